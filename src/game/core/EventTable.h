#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "game/core/EventListener.h"

namespace tarnwick {

// A value of any enumeration. Equal numbers of different enumerations are different keys.
struct EventKey {
    template <class E>
        requires std::is_enum_v<E>
    EventKey(E event) : type(&typeid(E)), number(static_cast<int>(event)) {}

    bool operator==(const EventKey& other) const {
        return number == other.number && *type == *other.type;
    }

    const std::type_info* type;
    int number;
};

// The listeners behind Message, EventCenter and ModelBase. A send goes, in the order of addition,
// to those that were listed when it began, less any whose owner has been destroyed since. A
// listener's fault reaches the sender.
class EventTable {
public:
    using Listeners = std::vector<EventListener>;

    EventTable();
    ~EventTable();

    // Adds even a listener that is already there.
    void Add(EventKey key, const EventListener& listener);
    // Removes the last that is equal, if there is one.
    void Remove(EventKey key, const EventListener& listener);
    void Clear();
    // Of all keys, without those whose owner is destroyed.
    int LivingCount() const;

    void Send(EventKey key, const EventArgument* arguments) const;
    template <class T>
    void SendOne(EventKey key, T&& value) const {
        // A copy, because a listener may change or free what the sender passed.
        const detail::Sent<std::decay_t<T>> sent(std::forward<T>(value));
        const EventArgument argument(sent);
        Send(key, &argument);
    }

    // Null for a key without listeners. It may hold some whose owner is destroyed.
    std::shared_ptr<const Listeners> Find(EventKey key) const;

private:
    struct Entry {
        EventKey key;
        // Replaced, never changed, so that a send need not copy it.
        std::shared_ptr<const Listeners> listeners;
    };

    Listeners Living(EventKey key) const;
    void Keep(EventKey key, Listeners listeners);

    std::vector<Entry> _entries;
};

}  // namespace tarnwick
