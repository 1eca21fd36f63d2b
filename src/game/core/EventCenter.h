#pragma once

#include <initializer_list>

#include "game/core/EventListener.h"
#include "game/core/SelfEventType.h"

namespace tarnwick {

// Game-wide events with typed arguments. An event's first listener fixes their types: a listener
// or a broadcast that disagrees is a fault, and a listener without parameters suits only an event
// without arguments.
//
//     EventCenter::AddListener(SelfEventType::UPDATECOIN, this, &TopBar::OnCoin);
//     EventCenter::Broadcast(SelfEventType::UPDATECOIN, amount, true);
//
// A listener ends with its owner, and need be removed only to stop listening before that.
class EventCenter {
public:
    // A listener added twice is called twice.
    static void AddListener(SelfEventType eventType, const EventListener& listener);
    template <class O, class F>
    static void AddListener(SelfEventType eventType, const O& owner, F function) {
        AddListener(eventType, {owner, std::move(function)});
    }

    // It is a fault to remove from an event that has no listeners.
    static void RemoveListener(SelfEventType eventType, const EventListener& listener);
    template <class O, class M>
    static void RemoveListener(SelfEventType eventType, const O& owner, M method) {
        RemoveListener(eventType, {owner, method});
    }

    // Listeners whose owner lives, of every event.
    static int ListenerCount();

    template <class... Args>
    static void Broadcast(SelfEventType eventType, Args... arguments) {
        Deliver(eventType, typeid(void(detail::Sent<Args>...)),
                {EventArgument(detail::Sent<Args>(arguments))...});
    }

private:
    static void Deliver(SelfEventType eventType, const std::type_info& signature,
                        std::initializer_list<EventArgument> arguments);
};

}  // namespace tarnwick
