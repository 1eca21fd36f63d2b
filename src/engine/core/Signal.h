#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Fault.h"

namespace tarnwick {

// A list of listeners, called in the order of their addition. A send goes to those that were listed
// when it began, less any whose owner has been destroyed since. A listener may do anything to the
// signal, even free it.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    // Adds even a listener that is already there.
    void Add(Listener listener) {
        Listeners listeners = Without([](const Listener&) { return false; });
        listeners.push_back(std::move(listener));
        Keep(std::move(listeners));
    }
    template <class O, class F>
    void Add(O&& owner, F function) {
        Add(Listener(std::forward<O>(owner), std::move(function)));
    }

    // Leaves the listener there once, in the last place.
    template <class... Parts>
    void AddOnce(Parts&&... parts) {
        const Listener listener(std::forward<Parts>(parts)...);
        Remove(listener);
        Add(listener);
    }

    // Makes it the only listener.
    template <class... Parts>
    void Set(Parts&&... parts) {
        Clear();
        Add(Listener(std::forward<Parts>(parts)...));
    }

    void Remove(const Listener& listener) {
        if (_listeners) Keep(Without([&](const Listener& each) { return each == listener; }));
    }
    template <class O, class M>
    void Remove(O&& owner, M method) {
        Remove(Listener(std::forward<O>(owner), method));
    }
    void RemoveAllOf(const OwnerRef& owner) {
        if (_listeners) Keep(Without([&](const Listener& each) { return each.owner() == owner; }));
    }
    void Clear() { _listeners = nullptr; }

    // Listeners whose owner is alive.
    int Count() const {
        return static_cast<int>(Without([](const Listener&) { return false; }).size());
    }
    bool IsEmpty() const { return !_listeners || Count() == 0; }

    // A listener's fault reaches the sender.
    void Send(Args... arguments) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) listener(arguments...);
    }

    // A listener's fault is logged, and the others are still called.
    void SendGuarded(std::string_view place, Args... arguments) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) Guard(place, [&] { listener(arguments...); });
    }

private:
    using Listeners = std::vector<Listener>;

    template <class F>
    Listeners Without(F unwanted) const {
        Listeners kept;
        if (!_listeners) return kept;
        for (const Listener& each : *_listeners) {
            if (each && !unwanted(each)) kept.push_back(each);
        }
        return kept;
    }
    void Keep(Listeners listeners) { _listeners.reset(new Listeners(std::move(listeners))); }

    // Replaced, never changed, so that a send need not copy it.
    std::shared_ptr<const Listeners> _listeners;
};

}  // namespace tarnwick
