#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Global.h"

namespace tarnwick {

using ThirdEventMainThread = std::function<void(std::function<void()>)>;

// Carries the services' results to the game through the main thread's queue, so that none arrives
// inside the call that asked for it. Until the hook is installed they are dropped.
class ThirdThread : public Global<ThirdThread> {
public:
    static void MainThreadRun(std::function<void()> action) {
        if (const ThirdEventMainThread& hook = inst()->mainThread) hook(std::move(action));
    }

    template <class Parameter, class T>
    static void MainThreadRun(const Callback<Parameter>& callback, T value) {
        if (callback) MainThreadRun([callback, value = std::move(value)] { callback(value); });
    }

    ThirdEventMainThread mainThread;
};

}  // namespace tarnwick
