/*
 * Adds checked positions, int counts and searches to std::vector. Element access by position goes
 * through Checked, which throws by way of FailIndex, and most searches rest on FindIndex. Nothing
 * here is virtual, so iterators, data() and calls through a reference to the base vector stay
 * unchecked.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tarnwick {

[[noreturn]] void FailIndex(int64_t index, size_t size);

// A vector that throws on a position out of range, and counts in int as the rules do.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List() = default;
    List(Base items) : Base(std::move(items)) {}

    // decltype(auto) passes on exactly what the vector returns: a reference, or the proxy object
    // of a List<bool>.
    decltype(auto) operator[](int64_t index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](int64_t index) const { return Base::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    // On an empty list this asks for position -1 and so throws, where the vector's own back()
    // would be undefined.
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(int64_t index) const { return index >= 0 && index < Count(); }

    // Taking the item by value lets a list add one of its own elements, even when its storage
    // moves as it grows.
    void Add(T item) { this->push_back(std::move(item)); }
    // The items must belong to another vector: insert does not allow a range from the one it
    // changes.
    void AddRange(const Base& items) { this->insert(this->end(), items.begin(), items.end()); }
    void Insert(int index, T item) {
        // Count() itself is a valid place, meaning the end, though it is no valid position to
        // read.
        if (index != Count()) Checked(index);
        this->insert(this->begin() + index, std::move(item));
    }

    // These two answer -1 when there is none.
    template <class F>
    int FindIndex(F matches) const {
        for (int index = 0; index < Count(); ++index) {
            if (matches(Base::operator[](index))) return index;
        }
        return -1;
    }
    template <class U>
    int IndexOf(const U& item) const {
        return FindIndex([&](const T& each) { return each == item; });
    }

    template <class U>
    bool Contains(const U& item) const {
        return IndexOf(item) >= 0;
    }
    template <class F>
    bool Any(F matches) const {
        return FindIndex(matches) >= 0;
    }

    // The first match, or null. For a list of handles or pointers, see FindOrEmpty.
    template <class F>
    T* Find(F matches) {
        const int index = FindIndex(matches);
        return index < 0 ? nullptr : this->data() + index;
    }
    template <class F>
    const T* Find(F matches) const {
        return const_cast<List*>(this)->Find(matches);
    }
    // Answers a copy, or a value-initialized T, which is null for a pointer, when nothing matches.
    template <class F>
    T FindOrEmpty(F matches) const {
        const T* found = Find(matches);
        return found ? *found : T();
    }
    template <class F>
    List Where(F matches) const {
        List result;
        for (const T& each : *this) {
            if (matches(each)) result.Add(each);
        }
        return result;
    }

    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }
    // Removes the first that is equal.
    template <class U>
    bool Remove(const U& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    template <class F>
    int RemoveIf(F matches) {
        return static_cast<int>(std::erase_if(static_cast<Base&>(*this), matches));
    }

    // Stable.
    template <class F = std::less<>>
    void Sort(F before = {}) {
        std::stable_sort(this->begin(), this->end(), before);
    }

private:
    size_t Checked(int64_t index) const {
        // One comparison covers both ends, since a negative index turns into a huge unsigned
        // number.
        if (static_cast<size_t>(index) >= this->size()) FailIndex(index, this->size());
        return static_cast<size_t>(index);
    }
};

}  // namespace tarnwick
