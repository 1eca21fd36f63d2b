/*
 * Moves widget properties along timed tracks, forwards or backwards. Each property is a table
 * entry with a getter and a setter that pass values as a Vec4, so one piece of code can blend
 * numbers, pairs and colours. ApplyTracks sorts the unfinished tracks and applies them for a given
 * time; a finished track is left alone until Rewind clears its flags.
 */
#include "widgets/Timeline.h"

#include "widgets/Transition.h"
#include "widgets/Widget.h"

namespace tarnwick {
namespace {

Vec4 Of(float value) { return {value, 0, 0, 0}; }
Vec4 Of(Vec2 value) { return {value, 0, 0}; }
Vec4 Of(Color value) { return {value.r, value.g, value.b, value.a}; }

// clang-format off
#define PROPERTY(name, width, read, write) \
    {name, width, [](const Widget& w) { return Of(read); }, [](Widget& w, Vec4 v) { write; }}

// Each entry's read and write expressions become lambdas in which w is the widget and v the new
// value; components beyond the width are ignored.
const TweenProperty PROPERTIES[] = {
    PROPERTY("x", 1, w.offset().x, w.SetOffset({v.x, w.offset().y})),
    PROPERTY("y", 1, w.offset().y, w.SetOffset({w.offset().x, v.x})),
    PROPERTY("xy", 2, w.offset(), w.SetOffset(Vec2(v))),
    PROPERTY("w", 1, w.width(), w.SetWidth(v.x)),
    PROPERTY("h", 1, w.height(), w.SetHeight(v.x)),
    PROPERTY("size", 2, w.size(), w.SetSize(Vec2(v))),
    PROPERTY("scale", 2, w.scale(), w.SetScale(Vec2(v))),
    PROPERTY("rotation", 1, w.rotation(), w.SetRotation(v.x)),
    PROPERTY("alpha", 1, w.alpha(), w.SetAlpha(v.x)),
    PROPERTY("tint", 4, w.tint(), w.SetTint({v.r, v.g, v.b, v.a})),
    PROPERTY("amount", 1, w.fillAmount(), w.SetFillAmount(v.x)),
    PROPERTY("shift", 2, w.overlay.shift, w.overlay.shift = Vec2(v)),
    PROPERTY("zoom", 2, w.overlay.zoom, w.overlay.zoom = Vec2(v)),
    PROPERTY("tilt", 1, w.overlay.tilt, w.overlay.tilt = v.x),
    PROPERTY("fade", 1, w.overlay.fade, w.overlay.fade = v.x),
};

#undef PROPERTY
// clang-format on

void Apply(Timeline::Track& track, float time, bool backwards) {
    const float end = track.at + track.time;
    // A track from 2 to 3 waits for time 2 going forwards, and for time 3 or less going backwards.
    if (track.done || !track.target || (backwards ? time > end : time < track.at)) return;
    if (!std::exchange(track.begun, true) && track.fromPresent && !backwards) {
        // Read once, on the first step forwards, and kept as the first value for the rest of the
        // run.
        track.values.front() = track.property->get(*track.target);
    }
    // Settled before the division below, so a track of zero length goes straight to its final
    // value and never divides by zero.
    track.done = backwards ? time <= track.at : time >= end;
    if (!track.done) {
        track.property->set(*track.target, track.ValueAt((time - track.at) / track.time));
    } else {
        const bool atStart = backwards || track.restores;
        track.property->set(*track.target, atStart ? track.values.front() : track.values.back());
    }
}

}  // namespace

const TweenProperty* TweenProperty::Find(std::string_view name) {
    const auto found = std::ranges::find(PROPERTIES, name, &TweenProperty::name);
    return found == std::end(PROPERTIES) ? nullptr : found;
}

Vec4 Timeline::Track::ValueAt(float share) const {
    // Needs at least two values. With 0, 10 and 30, a share of 0.75 gives 1.5: leg 1, half way, so
    // 20 if the ease is linear. At share 1 the clamp keeps leg at 1, so leg + 1 stays in the list.
    // The ease runs anew on each leg.
    const float along = share * static_cast<float>(values.Count() - 1);
    const int leg = Math::Clamp(Math::FloorToInt(along), 0, values.Count() - 2);
    return glm::mix(values[leg], values[leg + 1], Eased(ease, along - static_cast<float>(leg)));
}

float Timeline::duration() const {
    float end = 0;
    for (const Track& track : tracks) end = std::max(end, track.at + track.time);
    for (const Cue& cue : cues)
        end = std::max(end, cue.at + (cue.nested ? cue.nested->duration() : 0));
    return end;
}

void Timeline::AddCue(Cue cue) {
    cues.insert(std::ranges::upper_bound(cues, cue.at, {}, &Cue::at), std::move(cue));
}

void Timeline::ShowFirstValues() const {
    for (const Track& track : tracks) {
        // Only the earliest track on a property sets it; a later one would overwrite the state in
        // which the widget starts.
        const bool follows = tracks.Any([&](const Track& other) {
            return other.target == track.target && other.property == track.property &&
                   other.at < track.at;
        });
        if (follows || track.fromPresent || !track.target) continue;
        track.property->set(*track.target, track.values.front());
    }
}

void Timeline::Rewind() {
    // Clearing begun also makes a fromPresent track read its widget again on the next run.
    for (Track& track : tracks) track.begun = track.done = false;
    for (Cue& cue : cues) cue.done = false;
}

// In the order of time, so that of two tracks on one property the later holds.
void Timeline::ApplyTracks(float time, bool backwards) {
    List<Track*> due;
    for (Track& track : tracks) {
        if (!track.done) due.Add(&track);
    }
    std::ranges::sort(due, [&](const Track* a, const Track* b) {
        // If one long step finishes two tracks on a property, the last written wins: forwards the
        // later track, backwards the earlier one. Equal starts are ordered by address, reversed
        // when going backwards.
        return backwards ? std::tie(b->at, b) < std::tie(a->at, a)
                         : std::tie(a->at, a) < std::tie(b->at, b);
    });
    for (Track* track : due) Apply(*track, time, backwards);
}

}  // namespace tarnwick
