#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick {

// How far a node is from its rest pose.
struct NodePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

// One for each node of a rig.
using Pose = std::vector<NodePose>;

void MixPose(Pose& pose, const Pose& other, float share);
void AddPose(Pose& pose, const Pose& other, float weight);

// The nodes of one figure that a controller's clips move. It writes only what some clip moves, and
// takes a value that other code has written since as the new rest pose.
class Rig {
public:
    Rig(SceneObject& root, const AnimatorController& controller);

    Pose RestPose() const { return Pose(_nodes.size()); }
    void Sample(const AnimationClip& clip, float seconds, Pose& pose) const;
    void Show(const Pose& pose);
    // What the clip does not switch is as it was at first.
    void Switch(const AnimationClip& clip, float seconds);

private:
    template <class T>
    struct Channel {
        // Notices what others have written.
        T RestGiven(T present) {
            if (present != shown) rest = present;
            return rest;
        }

        bool used = false;
        T rest{};
        T shown{};
    };

    struct Node {
        Ref<SceneObject> object;
        Channel<Vec3> position;
        Channel<Quat> rotation;
        Channel<Vec3> scale;
    };

    struct Toggle {
        int node;
        bool ofColliders;
        bool atFirst;
        bool shown;
    };

    void Bind(SceneObject& root, const AnimationClip& clip);
    void AddToggle(int node, bool ofColliders);
    // -1 if the figure lacks it.
    int NodeOf(const AnimationTrack& track) const;

    List<Node> _nodes;
    List<Toggle> _toggles;
    std::unordered_map<const AnimationTrack*, int> _nodeOfTrack;
};

}  // namespace tarnwick
