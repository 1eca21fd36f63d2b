#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Owner.h"

namespace tarnwick {

namespace detail {
struct RunningRoutine;
}

// What a routine waits for; made by the functions below. Routines go on after the frame's updates.
struct Wait {
    enum class Kind { FRAMES, SECONDS, REAL_SECONDS, CONDITION, FIXED_STEP };

    Kind kind = Kind::FRAMES;
    float amount = 0;
    std::function<bool()> condition;

    // Whether frames or seconds summed up frame by frame have reached `amount`. Sums of frame
    // times fall a hair short of the round figures that they stand for.
    static bool Reached(double elapsed, float amount) {
        constexpr double SLACK = 1e-5;
        return elapsed + SLACK >= amount;
    }
};

// Frames go by even while time stands still.
inline Wait NextFrame() { return {Wait::Kind::FRAMES, 1}; }
inline Wait Frames(int count) { return {Wait::Kind::FRAMES, static_cast<float>(count)}; }
// These last at least one frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::SECONDS, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::REAL_SECONDS, seconds}; }
// Does not wait if the condition already holds; else asks once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::CONDITION, 0, std::move(condition)};
}
// Goes on after the next fixed step and its triggers.
inline Wait NextFixedStep() { return {Wait::Kind::FIXED_STEP}; }

// Names a started routine. It tests true until that has ended; dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> run) : _run(std::move(run)) {}

    explicit operator bool() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait Completion() const;

private:
    std::weak_ptr<detail::RunningRoutine> _run;
};

// A function that waits across frames. It can co_await a Wait, another Routine, or anything with
// `Wait Completion()`, such as a RoutineHandle or a tween.
//
// Take parameters by value, and never write a routine as a lambda that captures: references and
// captures are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    struct Waiting {
        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(Frame frame);
        void await_resume() const {}

        Wait wait;
    };

    struct Returning {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct Calling;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Returning final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { fault = std::current_exception(); }

        Waiting await_transform(Wait wait) const { return {std::move(wait)}; }
        Calling await_transform(Routine callee) const;
        template <class T>
            requires requires(const T& awaited) { awaited.Completion(); }
        Waiting await_transform(const T& awaited) const {
            return {awaited.Completion()};
        }

        detail::RunningRoutine* run = nullptr;
        Frame caller;
        std::exception_ptr fault;
    };

private:
    friend struct detail::RunningRoutine;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::Calling {
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const;

    Routine callee;
};

inline Routine::Calling Routine::promise_type::await_transform(Routine callee) const {
    return {std::move(callee)};
}

namespace Routines {

// Runs it at once, up to its first wait. It ends with its owner.
RoutineHandle Start(OwnerRef owner, Routine routine);
int Count();

// For the frame loop.
void ResumeAfterUpdate();
void ResumeAfterFixedStep();

}  // namespace Routines
}  // namespace tarnwick
