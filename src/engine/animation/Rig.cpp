/*
 * Plays clips onto scene objects as offsets from each node's rest pose. The constructor gives an
 * index to each node that a track finds, and a pose has one entry for each index. Sample turns a
 * clip and a time into a pose, MixPose and AddPose combine poses, and Show writes the result to
 * the objects. On and off keys bypass the poses and go through Switch. Tracks are known by their
 * address, so the controller must outlive the rig and its lists must not move.
 */
#include "engine/animation/Rig.h"

#include "engine/physics/Collider.h"

namespace tarnwick {
namespace {

using Keys = List<AnimationKey>;

// A key at exactly this time counts as reached, and of several at one time the last wins.
Keys::const_iterator FirstAfter(const Keys& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
}

Vec3 ValueAt(const Keys& keys, float time) {
    const auto next = FirstAfter(keys, time);
    // Before the first key, that key's value holds. The list must not be empty, or this would read
    // past its end.
    if (next == keys.begin()) return next->value;
    const AnimationKey& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // The key ahead sets the ease. With keys at 1 s and 3 s, a time of 1.5 s is a quarter of the
    // way, which is then eased.
    return glm::mix(last.value, next->value,
                    Eased(next->ease, Math::InverseLerp(last.time, next->time, time)));
}

NodePose Mix(const NodePose& from, const NodePose& to, float share) {
    return {Math::Lerp(from.position, to.position, share),
            Math::Slerp(from.rotation, to.rotation, share),
            Math::Lerp(from.scale, to.scale, share)};
}

Ref<SceneObject> FindNode(SceneObject& root, const std::string& name) {
    if (name.empty()) return root;
    return name.find('/') == name.npos ? root.FindDescendant(name) : root.FindChild(name);
}

}  // namespace

void MixPose(Pose& pose, const Pose& other, float share) {
    for (size_t node = 0; node < pose.size(); ++node)
        pose[node] = Mix(pose[node], other[node], share);
}

void AddPose(Pose& pose, const Pose& other, float weight) {
    for (size_t node = 0; node < pose.size(); ++node) {
        // Weighs the offset from rest before it is applied: a scale of 2 at weight 0.5 multiplies
        // by 1.5.
        const NodePose added = Mix({}, other[node], weight);
        pose[node].position += added.position;
        pose[node].rotation *= added.rotation;
        pose[node].scale *= added.scale;
    }
}

Rig::Rig(SceneObject& root, const AnimatorController& controller) {
    for (const AnimatorLayer& layer : controller.layers) {
        for (const AnimatorState& state : layer.states) {
            Bind(root, state.clip);
            for (const BlendedClip& each : state.blend) Bind(root, each.clip);
        }
    }
}

void Rig::Bind(SceneObject& root, const AnimationClip& clip) {
    for (const AnimationTrack& track : clip.tracks) {
        const Ref<SceneObject> object = FindNode(root, track.node);
        if (!object) continue;
        // Different names may lead to one object. It must have a single entry, or Show would write
        // it twice.
        int index = _nodes.FindIndex([&](const Node& node) { return node.object == object; });
        if (index < 0) {
            index = _nodes.Count();
            _nodes.Add({object});
        }
        _nodeOfTrack[&track] = index;
        _nodes[index].position.used |= !track.position.empty();
        _nodes[index].rotation.used |= !track.rotation.empty();
        _nodes[index].scale.used |= !track.scale.empty();
        if (!track.active.empty()) AddToggle(index, false);
        if (!track.collider.empty()) AddToggle(index, true);
    }
}

void Rig::AddToggle(int node, bool ofColliders) {
    if (_toggles.Any(
            [&](auto& each) { return each.node == node && each.ofColliders == ofColliders; }))
        return;
    const SceneObject& object = *_nodes[node].object;
    const Ref<Collider> collider = object.Find<Collider>();
    const bool on = ofColliders ? collider && collider->enabled() : object.activeSelf();
    _toggles.Add({node, ofColliders, on, on});
}

int Rig::NodeOf(const AnimationTrack& track) const {
    const auto found = _nodeOfTrack.find(&track);
    return found == _nodeOfTrack.end() ? -1 : found->second;
}

void Rig::Sample(const AnimationClip& clip, float seconds, Pose& pose) const {
    // Starts at rest, so nodes that the clip leaves out stay there, and several tracks for one
    // node add up.
    pose.assign(_nodes.size(), {});
    for (const AnimationTrack& track : clip.tracks) {
        const int index = NodeOf(track);
        if (index < 0) continue;
        NodePose& node = pose[index];
        if (!track.position.empty()) node.position += ValueAt(track.position, seconds);
        if (!track.rotation.empty()) node.rotation *= Math::Euler(ValueAt(track.rotation, seconds));
        if (!track.scale.empty()) node.scale *= ValueAt(track.scale, seconds);
    }
}

void Rig::Show(const Pose& pose) {
    for (int index = 0; index < _nodes.Count(); ++index) {
        auto& [handle, position, rotation, scale] = _nodes[index];
        SceneObject* object = handle.Get();
        if (!object) continue;
        if (position.used) {
            // With a rest of 2 and a pose of 1, 3 is shown. While the object still has 3, the rest
            // stays 2; once other code sets 5, the rest is 5.
            object->SetLocalPosition(position.RestGiven(object->localPosition()) +
                                     pose[index].position);
            // Read back, so that any rounding by the object is not taken for a write by other
            // code.
            position.shown = object->localPosition();
        }
        if (rotation.used) {
            object->SetLocalRotation(rotation.RestGiven(object->localRotation()) *
                                     pose[index].rotation);
            rotation.shown = object->localRotation();
        }
        if (scale.used) {
            object->SetLocalScale(scale.RestGiven(object->localScale()) * pose[index].scale);
            scale.shown = object->localScale();
        }
    }
}

void Rig::Switch(const AnimationClip& clip, float seconds) {
    for (Toggle& toggle : _toggles) {
        bool on = toggle.atFirst;
        for (const AnimationTrack& track : clip.tracks) {
            const Keys& keys = toggle.ofColliders ? track.collider : track.active;
            const auto next = FirstAfter(keys, seconds);
            // A track has no say before its first key; of several that have, the last in the clip
            // wins.
            if (next != keys.begin() && NodeOf(track) == toggle.node) on = (next - 1)->value.x != 0;
        }
        SceneObject* object = _nodes[toggle.node].object.Get();
        // Writes only on a change, so a state set by other code stays until the clip next
        // switches.
        if (std::exchange(toggle.shown, on) == on || !object) continue;
        if (toggle.ofColliders) {
            for (const Ref<Collider>& collider : object->FindAll<Collider>())
                collider->SetEnabled(on);
        } else {
            object->SetActive(on);
        }
    }
}

}  // namespace tarnwick
