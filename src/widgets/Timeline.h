#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace tarnwick {

class Transition;
class Widget;

// Something about a widget that a transition can move.
struct TweenProperty {
    // Null if there is none of that name.
    static const TweenProperty* Find(std::string_view name);

    std::string_view name;
    // How many numbers a value has; four is a colour.
    int width;
    Vec4 (*get)(const Widget&);
    void (*set)(Widget&, Vec4);
};

// What a transition does, and when.
struct Timeline {
    // One property of one widget, going through its values at even intervals.
    struct Track {
        Vec4 ValueAt(float share) const;

        Ref<Widget> target;
        const TweenProperty* property = nullptr;
        float at = 0;
        float time = 0;
        Ease ease = DEFAULT_EASE;
        List<Vec4> values;
        // The first value is whatever the widget has when the track begins.
        bool fromPresent = false;
        // Ends on its first value: for the effects that leave a widget unseen.
        bool restores = false;
        bool begun = false;
        bool done = false;
    };

    // Something that happens at one moment.
    struct Cue {
        float at = 0;
        Action action;
        // Whether it sets a state, which must also be reached when time is skipped.
        bool lasting = false;
        // The transition that the action plays.
        Ref<Transition> nested;
        // A labelled cue's action is its hook. The label may also name a value of a track.
        std::string label;
        int track = -1;
        int value = 0;
        bool done = false;
    };

    float duration() const;
    // Keeps the cues in the order of time, and among equals in that of their addition.
    void AddCue(Cue cue);
    // Puts every widget in the state from which its first track will start.
    void ShowFirstValues() const;
    void Rewind();
    void ApplyTracks(float time, bool backwards);

    List<Track> tracks;
    List<Cue> cues;
};

}  // namespace tarnwick
