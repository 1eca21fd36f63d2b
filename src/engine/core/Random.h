#pragma once

#include <cstdint>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace tarnwick {

// A sequence of random numbers that is the same on every machine. What is only for show (particles)
// has a stream of its own, so that looks never change the course of a game.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : _state(seed) {}

    uint32_t Next();
    // Without `high`; `low` if the range is empty.
    int Range(int low, int high);
    // With both ends.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

private:
    uint64_t _state;
};

// The one source of chance for the game's rules.
namespace Random {

RandomStream& Source();
// For draws that must leave the source's sequence as it was: the order of a shuffle, a new
// identifier. The seed sets it too, so that it is as repeatable as the source.
RandomStream& Aside();
void Seed(uint64_t seed);
inline int Range(int low, int high) { return Source().Range(low, high); }
inline float Range(float low, float high) { return Source().Range(low, high); }
inline float Value() { return Source().Value(); }
inline Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
inline Vec3 OnUnitSphere() { return Source().OnUnitSphere(); }

// Throws for an empty list.
template <class T>
T Pick(const List<T>& items) {
    return items[Range(0, items.Count())];
}

}  // namespace Random
}  // namespace tarnwick
