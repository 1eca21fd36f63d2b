/*
 * Maps event names to signals, so that sender and listener share only a name and this one
 * instance. Enemies send kills through it and the player listens while enabled.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/Signal.h"

namespace tarnwick {

// The squad runner's one channel of named events, each with a whole number ("KillEnemy" sends 0).
class Advertising2EventDispatcher : public Global<Advertising2EventDispatcher> {
public:
    static Advertising2EventDispatcher* inst() { return Global::inst(); }

    template <class O, class M>
    void AddEventListener(const std::string& name, O&& owner, M method) {
        // Indexing creates the signal on first use, so a listener may register before anything is
        // sent.
        _events[name].Add(std::forward<O>(owner), method);
    }
    template <class O, class M>
    void RemoveEventListener(const std::string& name, O&& owner, M method) {
        if (const auto found = _events.find(name); found != _events.end())
            found->second.Remove(std::forward<O>(owner), method);
    }
    // An event whose name has no entry is dropped, not kept for later listeners.
    void DispatchEvent(const std::string& name, int value = 0) const {
        if (const auto found = _events.find(name); found != _events.end())
            found->second.Send(value);
    }

private:
    std::map<std::string, Signal<int>, std::less<>> _events;
};

}  // namespace tarnwick
