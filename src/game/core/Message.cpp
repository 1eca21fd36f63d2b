/*
 * Passes each call on to one global EventTable, which holds the listeners and does the sending.
 */
#include "game/core/Message.h"

#include "engine/core/Global.h"

namespace tarnwick {

namespace {

struct MessageTable : EventTable {};

}  // namespace

void Message::AddListener(EventKey type, const EventListener& listener) {
    Table().Add(type, listener);
}

void Message::RemoveListener(EventKey type, const EventListener& listener) {
    Table().Remove(type, listener);
}

// The nullptr stands for no argument, so this goes through the template like other messages.
void Message::Send(EventKey type) { Send(type, nullptr); }

int Message::ListenerCount() { return Table().LivingCount(); }

EventTable& Message::Table() { return GlobalState<MessageTable>(); }

}  // namespace tarnwick
