/*
 * Holds the entries in a linked list, in order of insertion, and beside it a sorted index from key
 * to list position. Look-ups go through the index in logarithmic time, while iteration follows the
 * list. Both must hold the same keys, so new entries go through Append and Remove erases from
 * both. A pointer to a value stays good until its entry is removed or the map is cleared, assigned
 * to or destroyed.
 */
#pragma once

#include <list>
#include <map>

#include "engine/core/Fault.h"
#include "engine/core/List.h"

namespace tarnwick {

// A dictionary that keeps the order of insertion. Its values never move.
template <class K, class V>
class Map {
public:
    using value_type = std::pair<const K, V>;

    Map() = default;
    Map(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }
    // Rebuilds the index entry by entry, because a copied one would still point into the other
    // map's list.
    Map(const Map& other) {
        for (const auto& [key, value] : other) Set(key, value);
    }
    Map(Map&&) noexcept = default;
    // Taken by value, so this serves copies and moves alike. Swapping lists keeps their iterators
    // valid, and the old entries go with the parameter.
    Map& operator=(Map other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    // Null when the key is absent.
    V* Find(const K& key) {
        const auto found = _index.find(key);
        // The first second is the list position, the next one the value in that entry.
        return found == _index.end() ? nullptr : &found->second->second;
    }
    const V* Find(const K& key) const { return const_cast<Map*>(this)->Find(key); }

    // Throws when the key is absent.
    V& At(const K& key) {
        if (V* value = Find(key)) return *value;
        // The key appears in the message only if its type can be a FormatArgument.
        if constexpr (std::is_constructible_v<FormatArgument, K>) {
            Fail("no {0} under the key {1}", TypeName(typeid(V)), key);
        } else {
            Fail("no {0} under that key", TypeName(typeid(V)));
        }
    }
    const V& At(const K& key) const { return const_cast<Map*>(this)->At(key); }

    V Get(const K& key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    // Adds an empty value when the key is absent.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : Append(key, V());
    }

    // A key that is there keeps its place.
    V& Set(const K& key, V value) {
        V* existing = Find(key);
        return existing ? (*existing = std::move(value)) : Append(key, std::move(value));
    }

    bool Remove(const K& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        // Copied out first, because erasing from the index frees the node that holds it.
        const auto entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }
    void clear() { *this = Map(); }

    bool Contains(const K& key) const { return _index.contains(key); }
    int Count() const { return static_cast<int>(_entries.size()); }
    bool empty() const { return _entries.empty(); }

    List<K> Keys() const {
        List<K> keys;
        for (const auto& entry : _entries) keys.Add(entry.first);
        return keys;
    }
    List<V> Values() const {
        List<V> values;
        for (const auto& entry : _entries) values.Add(entry.second);
        return values;
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    // Compares the lists, so order counts: the same entries inserted in another order are not
    // equal.
    bool operator==(const Map& other) const { return _entries == other._entries; }

private:
    // The key must be absent. Otherwise the index would keep its old position while the list
    // gained a second entry.
    V& Append(const K& key, V value) {
        _index.emplace(key, _entries.emplace(_entries.end(), key, std::move(value)));
        return _entries.back().second;
    }

    std::list<value_type> _entries;
    std::map<K, typename std::list<value_type>::iterator> _index;
};

}  // namespace tarnwick
