#pragma once

#include "game/core/EventTable.h"
#include "game/core/MsgType.h"

namespace tarnwick {

// The bus for news that crosses features. A message carries one argument of any type, or none. A
// listener takes that very type, a std::optional of it or nothing; any other type is a fault.
//
//     Message::AddListener(MsgType::SHOW_GET_SKILL_DESC, this, &BattleScreen::OnSkill);
//     Message::Send(MsgType::SHOW_GET_SKILL_DESC, skillId);
//
// A listener ends with its owner, and need be removed only to stop listening before that.
class Message {
public:
    // A listener added twice is called twice.
    static void AddListener(EventKey type, const EventListener& listener);
    template <class O, class F>
    static void AddListener(EventKey type, const O& owner, F function) {
        AddListener(type, {owner, std::move(function)});
    }

    static void RemoveListener(EventKey type, const EventListener& listener);
    template <class O, class M>
    static void RemoveListener(EventKey type, const O& owner, M method) {
        RemoveListener(type, {owner, method});
    }

    // Listeners whose owner lives, of every type.
    static int ListenerCount();

    static void Send(EventKey type);
    template <class T>
    static void Send(EventKey type, T&& param) {
        Table().SendOne(type, std::forward<T>(param));
    }

private:
    static EventTable& Table();
};

}  // namespace tarnwick
