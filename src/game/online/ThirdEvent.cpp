/*
 * Keeps a signal of listeners for each event type and delivers events through the main thread's
 * queue.
 */
#include "game/online/ThirdEvent.h"

#include "game/online/ThirdThread.h"

namespace tarnwick {

void ThirdEvent::AddListener(THIRD_EVENT_TYPE type, const ThirdEventListener& listener) {
    inst()->_list[type].AddOnce(listener);
}

void ThirdEvent::RemoveListener(THIRD_EVENT_TYPE type, const ThirdEventListener& listener) {
    auto* listeners = inst()->_list.Find(type);
    if (!listeners) return;
    listeners->Remove(listener);
    if (listeners->IsEmpty()) inst()->_list.Remove(type);
}

void ThirdEvent::SendEvent(THIRD_EVENT_TYPE type, std::any parameter) {
    // The action owns the parameter and looks up listeners only when it runs, so one removed in
    // the meantime is not called.
    ThirdThread::MainThreadRun([type, parameter = std::move(parameter)] {
        if (const auto* listeners = inst()->_list.Find(type)) listeners->Send(parameter);
    });
}

}  // namespace tarnwick
