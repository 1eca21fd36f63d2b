/*
 * Plays a timeline of cues and tracks on a widget. The ways to play lead to Start, which stops the
 * run before, sets the range and subscribes Update to the stage. Update adds up the time and lets
 * AdvanceTo run the cues that are due and apply the tracks. Finish ends a run and raises `_run`,
 * by which an AdvanceTo still in its loop learns that a cue's action stopped or restarted the
 * transition.
 */
#include "widgets/Transition.h"

#include "engine/core/Time.h"
#include "widgets/Stage.h"
#include "widgets/Timeline.h"
#include "widgets/Widget.h"

namespace tarnwick {

Transition::Transition(Widget& widget, std::string name)
    : _widget(widget), _name(std::move(name)), _timeline(std::make_unique<Timeline>()) {}

Transition::~Transition() = default;

float Transition::duration() const { return _timeline->duration(); }

void Transition::Play(int times, float delay, Action onComplete) {
    Start(0, duration(), times, delay, std::move(onComplete));
}

void Transition::PlayReverse(int times, float delay, Action onComplete) {
    Start(duration(), 0, times, delay, std::move(onComplete));
}

void Transition::PlayRange(float from, float to, int times, Action onComplete) {
    Start(from, to < 0 ? duration() : to, times, 0, std::move(onComplete));
}

void Transition::Start(float from, float to, int times, float delay, Action onComplete) {
    if (!IsAlive()) return;
    Stop();
    _from = from;
    _to = to;
    _passesLeft = times;
    // The delay is waited out in scaled time: with a delay of 1 and a time scale of 2 it lasts
    // half a second.
    _elapsed = -delay;
    _onComplete = std::move(onComplete);
    _playing = true;
    _paused = false;
    Stage::inst()->onUpdate.Add(this, &Transition::Update);
    BeginPass();
    // Without a delay the cues at the very start run within this call, not at the next update.
    if (delay <= 0) AdvanceTo(0);
}

void Transition::BeginPass() {
    _timeline->Rewind();
    if (_to >= _from) _timeline->ShowFirstValues();
}

void Transition::Update() {
    if (!_playing || _paused) return;
    _elapsed += (_usesGameTime ? Time::Delta() : Time::UnscaledDelta()) * _timeScale;
    const float length = std::abs(_to - _from);
    if (_elapsed < 0 || !AdvanceTo(std::min(_elapsed, length)) || _elapsed < length) return;

    // One pass left becomes 0 and ends the run. ENDLESS is tested first, so it is never counted
    // down.
    if (_passesLeft != ENDLESS && --_passesLeft <= 0) {
        Finish();
        // Taken out before it is called, so that a completion may start the transition again and
        // leave a new one here.
        return std::exchange(_onComplete, nullptr)();
    }
    // What ran over the end goes into the next pass: a length of 2 and 2.3 elapsed go on at 0.3.
    // The test for zero keeps fmod from giving NaN.
    _elapsed = length > 0 ? std::fmod(_elapsed, length) : 0;
    BeginPass();
    AdvanceTo(_elapsed);
}

// Each cue sees the tracks as they are at its own moment. False if one of them ended this run.
bool Transition::AdvanceTo(float elapsed) {
    const bool backwards = _to < _from;
    // Past the end this is exactly `_to`, free of rounding. From 3 back to 1, 0.5 elapsed gives
    // 2.5.
    const float time =
        elapsed >= std::abs(_to - _from) ? _to : _from + (backwards ? -elapsed : elapsed);
    const auto before = [&](float a, float b) { return backwards ? a > b : a < b; };
    const int run = _run;
    auto& cues = _timeline->cues;
    for (int i = 0; i < cues.Count(); ++i) {
        Timeline::Cue& cue = cues[backwards ? cues.Count() - 1 - i : i];
        // Stopping at the first cue not yet due relies on the cues being in order of time.
        if (before(time, cue.at)) break;
        // Marked before its action runs: a Stop from inside that action comes back to this loop
        // and must not run it again.
        if (std::exchange(cue.done, true)) continue;
        // Cues that lie before the start of the range, or that a Stop jumps over, run only if they
        // are lasting.
        const bool skipped = before(cue.at, _from) || !_playing;
        if (skipped && !cue.lasting) continue;
        _timeline->ApplyTracks(cue.at, backwards);
        Guard("a transition's cue", cue.action);
        // Leaves before the tracks are applied, which would overwrite the values of a newer run or
        // touch a widget that is gone.
        if (_run != run || !IsAlive()) return false;
    }
    _timeline->ApplyTracks(time, backwards);
    return true;
}

void Transition::Finish() {
    _playing = false;
    ++_run;
    Stage::inst()->onUpdate.Remove(this, &Transition::Update);
}

// Finish comes first, so that AdvanceTo finds `_playing` false and passes over the cues that are
// not lasting. The completion runs last, when it may start a new run.
void Transition::Stop(bool jumpToEnd, bool runCompletion) {
    if (!_playing || !IsAlive()) return;
    Finish();
    const Action onComplete = std::exchange(_onComplete, nullptr);
    for (const Timeline::Cue& cue : _timeline->cues) {
        if (cue.nested) cue.nested->Stop(jumpToEnd);
    }
    if (jumpToEnd) AdvanceTo(std::abs(_to - _from));
    if (runCompletion) onComplete();
}

Wait Transition::Completion() const {
    // Holding a Ref rather than `this` lets the wait end when the transition is destroyed. A
    // paused run still counts as playing.
    return Until([self = Ref<const Transition>(this)] { return !self || !self->_playing; });
}

void Transition::SetAutoPlay(AutoPlay autoPlay) {
    _autoPlay = autoPlay;
    if (_widget.onStage()) FollowStage();
}

void Transition::FollowStage() {
    // With NEVER, a run started by hand goes on even when the widget leaves the stage.
    if (_autoPlay == AutoPlay::NEVER) return;
    if (!_widget.onStage()) return Stop();
    if (!_playing) Play(_autoPlay == AutoPlay::LOOP ? ENDLESS : 1);
}

size_t Transition::FindLabel(std::string_view label) const {
    const int index =
        _timeline->cues.FindIndex([&](const auto& cue) { return cue.label == label; });
    // An empty label would match the first cue that has none, so it counts as not found.
    if (index >= 0 && !label.empty()) return index;
    Fail("{0}: the transition \"{1}\" has no label \"{2}\"", _widget.Describe(), _name, label);
}

void Transition::SetHook(std::string_view label, Action hook) {
    _timeline->cues[FindLabel(label)].action = std::move(hook);
}

void Transition::ClearHooks() {
    for (Timeline::Cue& cue : _timeline->cues) {
        if (!cue.label.empty()) cue.action = nullptr;
    }
}

float Transition::LabelTime(std::string_view label) const {
    return _timeline->cues[FindLabel(label)].at;
}

std::pair<int, int> Transition::TweenValueAt(std::string_view label) const {
    const Timeline::Cue& cue = _timeline->cues[FindLabel(label)];
    if (cue.track < 0) Fail("{0}: the label \"{1}\" is on no tween", _widget.Describe(), label);
    return {cue.track, cue.value};
}

Vec2 Transition::Value(std::string_view label) const {
    const auto [track, index] = TweenValueAt(label);
    const Vec4& value = _timeline->tracks[track].values[index];
    return {value.x, value.y};
}

void Transition::SetValue(std::string_view label, Vec2 value) {
    const auto [index, at] = TweenValueAt(label);
    Timeline::Track& track = _timeline->tracks[index];
    track.values[at] = Vec4(value, 0, 0);
    // Only a new first value clears `fromPresent`; a change to a later one leaves it.
    if (at == 0) track.fromPresent = false;
}

}  // namespace tarnwick
