#pragma once

#include <string>

#include "engine/core/Map.h"
#include "engine/core/Math.h"
#include "engine/data/JsonFields.h"
#include "engine/tween/Ease.h"

namespace tarnwick {

struct AnimationKey {
    float time = 0;
    Vec3 value{0};
    // Of the way from the key before to this one.
    Ease ease = Ease::IN_OUT_SINE;
    JSON_FIELDS(time, value, ease)
};

// What a clip does to one node. Motions are relative to the node's rest pose, so that figures of
// different builds share clips. Keys are in order of time, and every list may be empty.
struct AnimationTrack {
    // The first node of this name below the animator, or a path; empty for the animator's own
    // object. A track whose node is missing is skipped.
    std::string node;
    // Added to the rest position.
    List<AnimationKey> position;
    // Euler angles, about the node's own axes at rest; from 0 to 360 is a whole turn.
    List<AnimationKey> rotation;
    // Multiplies the rest scale.
    List<AnimationKey> scale;
    // These switch the node and its colliders on (not 0) or off (0) at each key.
    List<AnimationKey> active;
    List<AnimationKey> collider;
    JSON_FIELDS(node, position, rotation, scale, active, collider)
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    int value = 0;
    JSON_FIELDS(time, name, value)
};

struct AnimationClip {
    // In seconds.
    float length = 1;
    bool loop = false;
    List<AnimationTrack> tracks;
    List<AnimationEvent> events;
    JSON_FIELDS(length, loop, tracks, events)
};

// A clip that is shown alone when its state's blend parameter has the value `at`.
struct BlendedClip {
    float at = 0;
    AnimationClip clip;
    JSON_FIELDS(at, clip)
};

// A trigger of the state's name leads to it from anywhere, also from itself. A state never ends by
// itself: without a transition it loops, or holds its last pose while its time runs on.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    // In place of `clip`: several, in rising order of `at`, mixed by a float parameter.
    List<BlendedClip> blend;
    std::string blendParameter;
    // A float parameter that multiplies the state's speed.
    std::string speedParameter;
    // Seconds of cross-fade when its trigger leads to it.
    float fade = 0.08f;
    JSON_FIELDS(name, clip, blend, blendParameter, speedParameter, fade)
};

struct AnimatorTransition {
    // Empty for every state but `to`.
    std::string from;
    std::string to;
    // Conditions between blanks, all of which must hold: "IsShoot !IsDie Blend<6 Blend>1".
    std::string when;
    // Waits until the clip has played through.
    bool atEnd = false;
    float fade = 0.08f;
    JSON_FIELDS(from, to, when, atEnd, fade)
};

// It begins in its first state. Layers after the first add their motion, times their weight.
struct AnimatorLayer {
    // Null when it has none of that name.
    const AnimatorState* FindState(std::string_view name) const;

    float weight = 1;
    List<AnimatorState> states;
    // The first that fits is taken.
    List<AnimatorTransition> transitions;
    JSON_FIELDS(weight, states, transitions)
};

// A state may be named with its layer before it, as in "Base Layer.Die".
inline std::string_view WithoutLayer(std::string_view state) {
    return state.substr(state.rfind('.') + 1);
}

// The states and clips of one kind of figure: the JSON resource "<path>.animator".
struct AnimatorController {
    // Loaded once and kept. Null, and a recorded miss, when there is none.
    static const AnimatorController* Load(const std::string& path);

    // Throws if it names a state that it lacks, or has a malformed condition, length or key order.
    void Validate() const;

    // Starting values; any other parameter starts at 0, or false.
    Map<std::string, float> parameters;
    List<AnimatorLayer> layers;
    JSON_FIELDS(parameters, layers)
};

}  // namespace tarnwick
