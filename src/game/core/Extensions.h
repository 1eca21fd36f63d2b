#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/List.h"
#include "engine/core/Random.h"

// Small operations on lists, texts and numbers.
namespace tarnwick::Extensions {

// An iterator that yields each item together with its index.
template <class Iterator>
struct Counted {
    std::pair<int, std::iter_reference_t<Iterator>> operator*() const { return {index, *position}; }
    void operator++() {
        ++position;
        ++index;
    }
    bool operator!=(const Counted& other) const { return position != other.position; }

    Iterator position;
    int index = 0;
};

// `for (auto [index, item] : Enumerate(items))`; the items are not copied.
template <class Range>
struct Enumerate {
    explicit Enumerate(Range& range) : items(range) {}
    auto begin() const { return Counted<decltype(items.begin())>{items.begin()}; }
    auto end() const { return Counted<decltype(items.end())>{items.end()}; }

    Range& items;
};

// Removes the first match only.
template <class T, class F>
void RemoveOne(List<T>& list, F matches) {
    if (const int index = list.FindIndex(matches); index >= 0) list.RemoveAt(index);
}

template <class T>
void Swap(List<T>& list, int indexA, int indexB) {
    std::swap(list[indexA], list[indexB]);
}

// Leaves the game's own random source alone.
template <class T>
void Shuffle(List<T>& list) {
    RandomStream& stream = Random::Aside();
    for (int index = 0; index + 1 < list.Count(); ++index) {
        Swap(list, index, stream.Range(index, list.Count()));
    }
}

// The index of an item, drawn in proportion to its weight; -1 when the weights sum to 0 or less.
// `weight` is a function of an item, or a pointer to its member.
template <class T, class F>
int RollIndex(const List<T>& list, F weight) {
    int64_t sum = 0;
    for (const T& item : list) sum += std::invoke(weight, item);
    if (sum <= 0) return -1;
    const int drawn = Random::Range(0, Math::Saturate(sum));
    int64_t reached = 0;
    return list.FindIndex([&](const T& item) {
        reached += std::invoke(weight, item);
        return drawn < reached;
    });
}

// Swaps the case of the ASCII letters, whatever the device's language: keys are derived with it.
std::string SwitchCase(std::string_view value);

// At most `maxLength` UTF-16 units of a UTF-8 text; no character is cut in half.
std::string Truncate(std::string_view value, int maxLength);

inline bool NearlyEqual(double a, double b, double epsilon) {
    return a == b || std::abs(a - b) < epsilon;
}
inline bool NearlyEqual(float a, float b, float epsilon) {
    return a == b || std::abs(a - b) < epsilon;
}

}  // namespace tarnwick::Extensions
