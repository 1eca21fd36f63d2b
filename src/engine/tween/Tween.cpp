/*
 * Plays timelines, each either a tween that applies an eased share or a sequence that passes its
 * time on to its steps. Player owns them and once a frame moves each clock on and calls Seek,
 * which works out loop and direction and makes the callbacks. Handles hold weak pointers, so they
 * go quiet once a timeline is dropped. A timeline put into a sequence leaves Player's list and is
 * kept and driven by that sequence instead. Callbacks may kill a timeline or destroy its owner,
 * which is why IsLive is asked again after them.
 */
#include "engine/tween/Tween.h"

#include <limits>

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

namespace tarnwick {

// A tween if it has `begin`, else a sequence of its steps.
struct detail::Timeline {
    struct Step {
        float at;
        std::shared_ptr<Timeline> timeline;
    };

    bool IsLive() const { return !killed && owner; }
    // Without the delay. Negative loops never reach an end.
    float PlayingTime() const {
        return loops < 0 ? std::numeric_limits<float>::infinity() : length * loops;
    }

    // Shows it as it is at that time, its delay included. Passing the end forwards completes it.
    void Seek(float time);

    OwnerRef owner;
    // Of one loop.
    float length = 0;
    // Called once, at the start; the function it returns is then called for each change of time.
    std::function<std::function<void(float)>()> begin;
    std::vector<Step> steps;
    // Where Join puts its tween.
    float lastAppendedAt = 0;

    Ease ease = DEFAULT_EASE;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::RESTART;
    float timeScale = 1;
    bool unscaled = false;
    std::function<void()> onStart, onUpdate, onComplete;

    // A double, so that small frame times still add up accurately after a long run.
    double clock = 0;
    bool inSequence = false;
    bool killed = false;
    bool completed = false;

private:
    // By value, because the action may replace itself.
    void Notify(std::function<void()> action) const {
        if (action && IsLive()) action();
    }
    void ShowLoops(float time, bool atEnd);
    void Show(float time, bool atEnd);
    void SeekSteps(float time);

    std::function<void(float)> _apply;
    // Empty until the timeline has started.
    std::optional<float> _shownTime;
    // The time last given to the steps; a smaller one means going backwards.
    float _stepsTime = 0;
    int _loop = 0;
};

using detail::Timeline;

void Timeline::Seek(float time) {
    time -= delay;
    // Before its start a timeline ignores negative time. Once started it is taken back to 0
    // instead, which is how a looping sequence rewinds its steps.
    if (!IsLive() || (time < 0 && !_shownTime)) return;
    if (!_shownTime) {
        Notify(onStart);
        // After onStart, so that `begin` sees what that changed. It is not called again on a
        // rewind, so later loops start from the same values.
        if (begin && IsLive()) _apply = begin();
    }
    const bool atEnd = time >= PlayingTime();
    time = Math::Clamp(time, 0, PlayingTime());
    // The first time differs from the empty value, so even time 0 is shown.
    if (std::exchange(_shownTime, time) != time) {
        ShowLoops(time, atEnd);
        if (onUpdate && IsLive()) onUpdate();
    }
    // Seeking back clears the flag, so a step completes again in each loop of its sequence.
    if (!std::exchange(completed, atEnd) && atEnd) Notify(onComplete);
}

// Plays out every loop on the way, so that a long frame loses no call.
void Timeline::ShowLoops(float time, bool atEnd) {
    // At the end the division would give one loop too many: with length 2 and 3 loops, time 6
    // belongs to loop 2, not 3.
    const int loop = atEnd ? loops - 1 : (length > 0 ? static_cast<int>(time / length) : 0);
    for (; _loop < loop; ++_loop) {
        Show(length, true);
        // Less than 0, because a step of no length placed at 0 would still count as complete at 0
        // and not call again.
        if (loopType == LoopType::RESTART) SeekSteps(-1);
    }
    _loop = loop;
    Show(loop > 0 ? time - length * loop : time, atEnd);
}

void Timeline::Show(float time, bool atEnd) {
    const bool backwards = loopType == LoopType::YOYO && _loop % 2 == 1;
    if (!begin) {
        // Well past the end, so that rounding leaves no step unfinished.
        if (atEnd) time = length + 1;
        // At the end of a backward loop this gives -1, which is before every step's start.
        SeekSteps(backwards ? length - time : time);
    } else if (IsLive()) {
        // A tween of no length goes straight to its end value.
        const float share = atEnd || length <= 0 ? 1 : time / length;
        _apply(Eased(ease, backwards ? 1 - share : share));
    }
}

void Timeline::SeekSteps(float time) {
    const bool backwards = time < std::exchange(_stepsTime, time);
    const size_t count = steps.size();
    for (size_t index = 0; index < count && IsLive(); ++index) {
        // Going back, later steps are undone first, so that where two steps set the same thing the
        // earlier one has the last word.
        const Step& step = steps[backwards ? count - 1 - index : index];
        step.timeline->Seek(time - step.at);
    }
}

namespace {

class Player : public Owner {
public:
    Player() { Engine::On(Phase::TWEENS).Add(this, &Player::Advance); }

    std::shared_ptr<Timeline> Add(OwnerRef owner) {
        timelines.push_back(std::make_shared<Timeline>());
        timelines.back()->owner = std::move(owner);
        return timelines.back();
    }

    static bool IsPlaying(const std::shared_ptr<Timeline>& timeline) {
        return timeline->IsLive() && !timeline->completed && !timeline->inSequence;
    }

    std::vector<std::shared_ptr<Timeline>> timelines;

private:
    // Those that are started meanwhile begin in the next frame.
    void Advance() {
        // By index, because a callback may start a tween and so make the vector reallocate.
        for (size_t index = 0, count = timelines.size(); index < count; ++index) {
            if (!IsPlaying(timelines[index])) continue;
            Timeline& timeline = *timelines[index];
            const float delta = timeline.unscaled ? Time::UnscaledDelta() : Time::Delta();
            // A timeline that stands still is not even started.
            if (delta * timeline.timeScale <= 0) continue;
            timeline.clock += delta * timeline.timeScale;
            if (!Guard("a tween", [&] { timeline.Seek(static_cast<float>(timeline.clock)); })) {
                // One that throws is dropped, and the others play on.
                timeline.killed = true;
            }
        }
        // Removal waits until the loop is over. Steps survive it, as their sequence shares them.
        std::erase_if(timelines, std::not_fn(IsPlaying));
    }
};

// Changes nothing when the timeline is gone, but still returns a handle for chaining. T is deduced
// from the member alone, so the value converts to its type.
template <class T>
Tween With(const std::weak_ptr<Timeline>& handle, T Timeline::* setting,
           std::type_identity_t<T> value) {
    if (const auto timeline = handle.lock()) (*timeline).*setting = std::move(value);
    return Tween(handle);
}

}  // namespace

Tween::operator bool() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsLive() && !timeline->completed;
}

void Tween::Kill() const { With(_timeline, &Timeline::killed, true); }

Wait Tween::Completion() const {
    return Until([tween = *this] { return !tween; });
}

Tween Tween::SetEase(Ease ease) const { return With(_timeline, &Timeline::ease, ease); }
Tween Tween::SetDelay(float seconds) const { return With(_timeline, &Timeline::delay, seconds); }
Tween Tween::SetTimeScale(float scale) const {
    return With(_timeline, &Timeline::timeScale, scale);
}
Tween Tween::SetUnscaled(bool unscaled) const {
    return With(_timeline, &Timeline::unscaled, unscaled);
}
Tween Tween::SetLoops(int count, LoopType type) const {
    // A count of 0 would make the last loop -1.
    With(_timeline, &Timeline::loops, count == 0 ? 1 : count);
    return With(_timeline, &Timeline::loopType, type);
}

Tween Tween::OnStart(std::function<void()> action) const {
    return With(_timeline, &Timeline::onStart, std::move(action));
}
Tween Tween::OnUpdate(std::function<void()> action) const {
    return With(_timeline, &Timeline::onUpdate, std::move(action));
}
Tween Tween::OnComplete(std::function<void()> action) const {
    return With(_timeline, &Timeline::onComplete, std::move(action));
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    const auto sequence = _timeline.lock();
    const auto step = tween._timeline.lock();
    if (!sequence || !step) return *this;
    step->inSequence = true;
    sequence->steps.push_back({at, step});
    // Measured now, so a delay or loop count set on the step later is not allowed for. At 1, with
    // delay 0.5 and 3 loops of 2 seconds, it ends at 7.5.
    sequence->length = std::max(sequence->length, at + step->delay + step->PlayingTime());
    return *this;
}

// After a tween of 2 seconds, the next one appended starts at 2, and so does one that is then
// joined.
Sequence Sequence::Append(const Tween& tween) const {
    if (const auto sequence = _timeline.lock()) sequence->lastAppendedAt = sequence->length;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto sequence = _timeline.lock();
    return sequence ? Insert(sequence->lastAppendedAt, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = _timeline.lock()) {
        sequence->lastAppendedAt = sequence->length;
        sequence->length += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    const auto sequence = _timeline.lock();
    if (!sequence) return *this;
    // An empty sequence has no length, so it completes as soon as the clock reaches its place.
    return Append(Tweens::Sequence(sequence->owner).OnComplete(std::move(action)));
}

Tween Tweens::Start(OwnerRef owner, float seconds,
                    std::function<std::function<void(float)>()> begin) {
    const auto timeline = GlobalState<Player>().Add(std::move(owner));
    timeline->length = std::max(0.f, seconds);
    timeline->begin = std::move(begin);
    return Tween(timeline);
}

Sequence Tweens::Sequence(OwnerRef owner) {
    return tarnwick::Sequence(GlobalState<Player>().Add(std::move(owner)));
}

void Tweens::Kill(const OwnerRef& owner) {
    for (const auto& timeline : GlobalState<Player>().timelines) {
        // Only marks them, because this may be called from a callback while Advance walks the
        // list.
        if (timeline->owner == owner) timeline->killed = true;
    }
}

int Tweens::Count() {
    // A sequence counts as one, without its steps.
    const auto& timelines = GlobalState<Player>().timelines;
    return static_cast<int>(std::ranges::count_if(timelines, Player::IsPlaying));
}

}  // namespace tarnwick
