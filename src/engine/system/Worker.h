#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <thread>

#include "engine/core/Callback.h"
#include "engine/core/Global.h"
#include "engine/core/Routine.h"

namespace tarnwick {

// While one stands, the work of every task started meanwhile waits for it to open, so that a
// test can set threads off at the same instant: they wait awake, so that none is still being woken
// as the others run. The game never raises one.
class WorkerGate {
public:
    using Latch = std::shared_ptr<const std::atomic<bool>>;

    WorkerGate() { Held() = _opened; }
    ~WorkerGate() { Open(); }
    WorkerGate(const WorkerGate&) = delete;
    WorkerGate& operator=(const WorkerGate&) = delete;

    void Open() {
        if (_opened->exchange(true)) return;
        Held() = nullptr;
    }

    // What a task starting now waits for; nothing when no gate stands.
    static Latch Current() { return Held(); }
    static void Pass(const Latch& latch) {
        while (latch && !*latch) continue;
    }

private:
    static Latch& Held() { return GlobalState<Latch>(); }

    std::shared_ptr<std::atomic<bool>> _opened = std::make_shared<std::atomic<bool>>(false);
};

// Blocking work on a thread of its own, whose outcome the main thread collects:
//
//     WorkerTask<HttpResponse> task([request] { return Http::Get(request); });
//     co_await task;
//     const HttpResponse response = task.Take();
//
// The work may outlive the task and the game, so it captures plain values only: no handle, no
// callback and no global.
template <class R>
class WorkerTask {
public:
    explicit WorkerTask(std::function<R()> work) {
        std::packaged_task<R()> task(std::move(work));
        _outcome = task.get_future().share();
        std::thread([task = std::move(task), gate = WorkerGate::Current()]() mutable {
            WorkerGate::Pass(gate);
            task();
        }).detach();
    }

    bool IsDone() const {
        return _outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    Wait Completion() const {
        return Until([task = *this] { return task.IsDone(); });
    }

    // What the work returned; throws what it threw.
    R Take() const { return _outcome.get(); }

private:
    std::shared_future<R> _outcome;
};

namespace Worker {

template <class R>
Routine Deliver(WorkerTask<R> task, Callback<const WorkerTask<R>&> done) {
    co_await NextFrame();
    co_await task;
    done(task);
}

// Calls back on the main thread, in a later frame, unless the callback's owner has gone by then.
template <class R>
void Run(std::function<R()> work, Callback<const WorkerTask<R>&> done) {
    const OwnerRef owner = done.owner();
    Routines::Start(owner, Deliver(WorkerTask<R>(std::move(work)), std::move(done)));
}

}  // namespace Worker
}  // namespace tarnwick
