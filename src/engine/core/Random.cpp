/*
 * Turns a 64-bit counter into random numbers and builds every other draw on Next(), so the number
 * and order of draws decide what a seed yields.
 */
#include "engine/core/Random.h"

#include <random>

namespace tarnwick {

// SplitMix64.
uint32_t RandomStream::Next() {
    uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomStream::Range(int low, int high) {
    // An empty range draws nothing, so the sequence stays where it was.
    if (high <= low) return low;
    const uint64_t span = int64_t{high} - low;
    // Scales 32 random bits to the span: in Range(1, 7), a draw of 0x80000000 times 6, shifted by
    // 32, gives 3, so 4.
    return static_cast<int>(low + static_cast<int64_t>(Next() * span >> 32));
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, and both 0 and 1 can come out.
    constexpr float LARGEST = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / LARGEST;
}

Vec2 RandomStream::InsideUnitCircle() {
    const Vec3 direction = Math::YawDirection(Range(0.f, 360.f));
    // Without the root, points would crowd towards the centre.
    return Vec2(direction.x, direction.z) * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const Vec3 direction = Math::YawDirection(Range(0.f, 360.f));
    return Math::WithY(direction * std::sqrt(1 - height * height), height);
}

// Belongs to the process, like the clock: it is seeded before the game starts.
RandomStream& Random::Source() {
    static RandomStream source(std::random_device{}());
    return source;
}

RandomStream& Random::Aside() {
    static RandomStream aside(std::random_device{}());
    return aside;
}

void Random::Seed(uint64_t seed) {
    Source() = RandomStream(seed);
    Aside() = RandomStream(~seed);
}

}  // namespace tarnwick
