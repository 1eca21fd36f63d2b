/*
 * Keeps the started coroutines in one list and resumes those that are due, after the frame's
 * updates or after a fixed step. An entry holds the outermost routine and the innermost frame,
 * which is the one that waits. Awaiting another routine passes control down to its frame, and the
 * end of that one passes it back up. A wait only records itself in the entry; a later pass over
 * the list finds out whether it is over. Ended entries stay listed until ResumeAfterUpdate frees
 * them.
 */
#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Global.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"

namespace tarnwick {
namespace {

struct Scheduler {
    std::vector<std::shared_ptr<detail::RunningRoutine>> running;
    // Of those, the ones that wait for a fixed step, until they are freed or wait for another.
    int waitingForFixedStep = 0;
};

Scheduler& TheScheduler() { return GlobalState<Scheduler>(); }

}  // namespace

// A started routine, with the routines that it is waiting in. What each frame reads of it shares
// one cache line.
struct alignas(64) detail::RunningRoutine {
    RunningRoutine(OwnerRef owner, Routine routine)
        : owner(std::move(owner)), root(std::move(routine)), innermost(root._frame) {
        innermost.promise().run = this;
    }

    bool IsOver() const { return ended || !owner; }

    void Await(Routine::Frame frame, Wait next) {
        // Each comparison counts as 0 or 1, so going from a frame wait to a fixed step adds 1, and
        // from one fixed step to the next adds 0.
        TheScheduler().waitingForFixedStep +=
            (next.kind == Wait::Kind::FIXED_STEP) - (wait.kind == Wait::Kind::FIXED_STEP);
        innermost = frame;
        wait = std::move(next);
        waitingSince = Time::FrameCount();
        elapsed = 0;
    }

    // Sums up as it asks, so it may be called only once a frame. Frames(2) begun in frame 10 does
    // not count in frame 10, reaches 1 in frame 11 and is due in frame 12.
    bool IsDueAfterUpdate() {
        if (waitingSince == Time::FrameCount()) return false;
        switch (wait.kind) {
            case Wait::Kind::FRAMES: elapsed += 1; break;
            case Wait::Kind::SECONDS: elapsed += Time::Delta(); break;
            case Wait::Kind::REAL_SECONDS: elapsed += Time::UnscaledDelta(); break;
            case Wait::Kind::CONDITION: return wait.condition();
            case Wait::Kind::FIXED_STEP: return false;
        }
        return Wait::Reached(elapsed, wait.amount);
    }

    template <class F>
    void ResumeIf(F isDue) {
        if (IsOver()) return;
        try {
            // A condition is the game's own code and may stop this routine or destroy its owner,
            // hence the second look.
            if (!isDue() || IsOver()) return;
            innermost.resume();
            // Only the outermost routine counts here: a fault in a nested one is first thrown
            // again in its caller, which may catch it.
            if (!root._frame.done()) return;
            ended = true;
            if (const auto fault = root._frame.promise().fault) std::rethrow_exception(fault);
        } catch (...) {
            ended = true;
            const Owner* host = owner.Get();
            ReportFault(host ? "a routine of " + TypeName(typeid(*host)) : "a routine");
        }
    }

    // Each frame reads these of every routine, most of which are not due, so they come first.
    OwnerRef owner;
    bool ended = false;
    int waitingSince = 0;
    double elapsed = 0;
    Wait wait;
    Routine root;
    // Must stay declared after `root`, from whose frame it is initialised.
    Routine::Frame innermost;
};

namespace {

auto& Running() { return TheScheduler().running; }

template <class F>
void ResumeDue(F isDue) {
    // A resumed routine may start others, which moves the vector's storage. So this goes by index,
    // and the fixed count leaves the newcomers for a later pass.
    const size_t count = Running().size();
    for (size_t index = 0; index < count; ++index) {
        if (index + PREFETCH_AHEAD < count) Prefetch(Running()[index + PREFETCH_AHEAD].get());
        detail::RunningRoutine& run = *Running()[index];
        run.ResumeIf([&] { return isDue(run); });
    }
}

// The locals of an ended routine may start or stop others as they go, so the list is put in order
// before any of them is freed.
void FreeEnded() {
    std::vector<std::shared_ptr<detail::RunningRoutine>> ended;
    for (auto& run : Running()) {
        if (!run->IsOver()) continue;
        if (run->wait.kind == Wait::Kind::FIXED_STEP) --TheScheduler().waitingForFixedStep;
        ended.push_back(std::move(run));
    }
    // Moving a pointer out left null behind. The routines themselves are freed when `ended` goes
    // out of scope, after this.
    std::erase(Running(), nullptr);
}

}  // namespace

void Routine::Waiting::await_suspend(Frame frame) {
    frame.promise().run->Await(frame, std::move(wait));
}

std::coroutine_handle<> Routine::Returning::await_suspend(Frame frame) const noexcept {
    // The caller goes on directly from here. The outermost routine has none, and control returns
    // to whoever resumed it.
    if (const Frame caller = frame.promise().caller) return caller;
    return std::noop_coroutine();
}

Routine::Frame Routine::Calling::await_suspend(Frame caller) const {
    callee._frame.promise().run = caller.promise().run;
    callee._frame.promise().caller = caller;
    return callee._frame;
}

void Routine::Calling::await_resume() const {
    if (const auto fault = callee._frame.promise().fault) std::rethrow_exception(fault);
}

RoutineHandle::operator bool() const {
    const auto run = _run.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
    // Only a mark, since the routine may be the one running now; its frame must last until it
    // suspends.
    if (const auto run = _run.lock()) run->ended = true;
}

Wait RoutineHandle::Completion() const {
    return Until([handle = *this] { return !handle; });
}

RoutineHandle Routines::Start(OwnerRef owner, Routine routine) {
    const auto run = std::make_shared<detail::RunningRoutine>(std::move(owner), std::move(routine));
    Running().push_back(run);
    run->ResumeIf([] { return true; });
    return RoutineHandle(run);
}

int Routines::Count() {
    return static_cast<int>(std::ranges::count_if(Running(), [](auto& r) { return !r->IsOver(); }));
}

void Routines::ResumeAfterUpdate() {
    ResumeDue([](detail::RunningRoutine& run) { return run.IsDueAfterUpdate(); });
    FreeEnded();
}

void Routines::ResumeAfterFixedStep() {
    if (TheScheduler().waitingForFixedStep == 0) return;
    ResumeDue([](detail::RunningRoutine& run) { return run.wait.kind == Wait::Kind::FIXED_STEP; });
}

}  // namespace tarnwick
