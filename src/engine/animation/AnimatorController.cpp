/*
 * Loads animator controllers and checks the rules that `Animator` relies on without testing them
 * again: at least one layer, at least one state in each, clips with a length, keys and blends in
 * order, and transitions that lead to real states. A broken rule ends in `Fail` with a message
 * that says what is wrong.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Condition.h"
#include "engine/data/JsonResource.h"

namespace tarnwick {
namespace {

void ValidateClip(const AnimationClip& clip, const std::string& state) {
    // Written this way round so that NaN is refused too. The animator divides by this length.
    if (!(clip.length > 0)) Fail("the clip of \"{0}\" has no length", state);
    for (const AnimationTrack& track : clip.tracks) {
        for (const auto* keys :
             {&track.position, &track.rotation, &track.scale, &track.active, &track.collider}) {
            // Keys with equal times pass.
            if (std::ranges::is_sorted(*keys, {}, &AnimationKey::time)) continue;
            Fail("the keys of \"{0}\" in \"{1}\" are out of order", track.node, state);
        }
    }
    for (const AnimationEvent& event : clip.events) {
        // Both ends are allowed; an event at the very end still counts for the play that it
        // closes.
        if (event.time >= 0 && event.time <= clip.length) continue;
        Fail("the event {0} lies outside the clip of \"{1}\"", event.name, state);
    }
}

void ValidateLayer(const AnimatorLayer& layer) {
    if (layer.states.empty()) Fail("a layer has no states");
    for (const AnimatorState& state : layer.states) {
        ValidateClip(state.clip, state.name);
        for (const BlendedClip& each : state.blend) ValidateClip(each.clip, state.name);
        // `Animator::BlendOf` finds its two clips by binary search, which needs this order.
        if (!std::ranges::is_sorted(state.blend, {}, &BlendedClip::at)) {
            Fail("the blended clips of \"{0}\" are out of order", state.name);
        }
    }
    const auto require = [&](const std::string& name) {
        if (!layer.FindState(name)) Fail("there is no state \"{0}\"", name);
    };
    for (const AnimatorTransition& transition : layer.transitions) {
        // An empty `from` stands for any state, so there is nothing to look up.
        if (!transition.from.empty()) require(transition.from);
        require(transition.to);
        // Reads the conditions through once and drops the results, in the same walk that
        // `Animator::Holds` makes at play time.
        for (std::string_view when = transition.when; !when.empty();) Condition::Take(when);
    }
}

}  // namespace

const AnimatorState* AnimatorLayer::FindState(std::string_view name) const {
    // The name may carry a layer's prefix, while states are compared by their bare names.
    name = WithoutLayer(name);
    return states.Find([&](const AnimatorState& state) { return state.name == name; });
}

const AnimatorController* AnimatorController::Load(const std::string& path) {
    return LoadJsonResource<AnimatorController>(path + ".animator");
}

void AnimatorController::Validate() const {
    if (layers.empty()) Fail("it has no layers");
    for (const AnimatorLayer& layer : layers) ValidateLayer(layer);
}

}  // namespace tarnwick
