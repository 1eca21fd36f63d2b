/*
 * Stores one immutable list of listeners per key. Add and Remove copy the living listeners, edit
 * the copy and let Keep put it in place of the old list, which also sheds those whose owner is
 * gone. A key whose list becomes empty loses its entry.
 */
#include "game/core/EventTable.h"

#include <algorithm>

namespace tarnwick {

EventTable::EventTable() = default;
EventTable::~EventTable() = default;

void EventTable::Add(EventKey key, const EventListener& listener) {
    Listeners listeners = Living(key);
    listeners.push_back(listener);
    Keep(key, std::move(listeners));
}

void EventTable::Remove(EventKey key, const EventListener& listener) {
    Listeners listeners = Living(key);
    const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    // A reverse iterator's base() lies one past its element, so it steps on first: for the last of
    // three listeners, next gives base() at index 2, the one to erase.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    Keep(key, std::move(listeners));
}

void EventTable::Clear() { _entries.clear(); }

int EventTable::LivingCount() const {
    int count = 0;
    for (const Entry& entry : _entries) count += static_cast<int>(Living(entry.key).size());
    return count;
}

void EventTable::Send(EventKey key, const EventArgument* arguments) const {
    // This shared pointer keeps the list alive while a listener adds or removes under the same
    // key.
    const auto listeners = Find(key);
    if (!listeners) return;
    for (const EventListener& listener : *listeners) listener(arguments);
}

std::shared_ptr<const EventTable::Listeners> EventTable::Find(EventKey key) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::key);
    return entry == _entries.end() ? nullptr : entry->listeners;
}

EventTable::Listeners EventTable::Living(EventKey key) const {
    Listeners living;
    const auto listeners = Find(key);
    if (!listeners) return living;
    for (const EventListener& listener : *listeners) {
        if (listener) living.push_back(listener);
    }
    return living;
}

void EventTable::Keep(EventKey key, Listeners listeners) {
    // What a dropped listener captured is freed last, when the table is whole again.
    const auto previous = Find(key);
    std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; });
    if (listeners.empty()) return;
    _entries.push_back({key, std::make_shared<const Listeners>(std::move(listeners))});
}

}  // namespace tarnwick
