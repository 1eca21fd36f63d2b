/*
 * Parses colours, converts numbers and does the vector and rotation work that is too long for the
 * header. Angles are degrees throughout and become radians only around the trigonometric calls.
 * Degenerate input such as a zero vector mostly gets a fixed answer instead of a NaN, and
 * SafeNormalize with its zero result is what LookRotation tests to find its fallbacks.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <limits>

#include "engine/core/Fault.h"

namespace tarnwick {

std::optional<Color> Color::TryParse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    uint32_t bits = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, bits, 16);
    if (error != std::errc() || end != last) return std::nullopt;
    switch (text.size()) {
        // One digit per channel, so 15 is full: "#f80" gives 1, 8/15 and 0, the same as "#ff8800",
        // since 8/15 equals 136/255.
        case 3: return Color{(bits >> 8) / 15.f, (bits >> 4 & 15) / 15.f, (bits & 15) / 15.f};
        case 6: return Hex(bits);
        case 8: return Hex(bits >> 8, (bits & 255) / 255.f);
        default: return std::nullopt;
    }
}

Color Color::Parse(std::string_view text) {
    if (const auto color = TryParse(text)) return *color;
    Fail("\"{0}\" is not a colour", text);
}

namespace Math {
namespace {

constexpr float TINY = 1e-5f;
constexpr int INT_LOW = std::numeric_limits<int>::min();
constexpr int INT_HIGH = std::numeric_limits<int>::max();

template <class V>
V SafeNormalize(V v) {
    const float length = Length(v);
    return length > TINY ? v / length : V(0);
}

}  // namespace

int Saturate(int64_t value) { return static_cast<int>(Clamp(value, INT_LOW, INT_HIGH)); }

int TruncateToInt(double value) {
    // NaN passes through Clamp, as both comparisons are false, and casting it to int would be
    // undefined; hence the test. 3e9 becomes 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, INT_LOW, INT_HIGH));
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Descending ends work: from 10 to 0, the value 2.5 gives
    // 0.75.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero matters when maxStep is negative, where the second test fails and the
    // division would be by zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on length itself: a tiny negative value plus 360 is 360 as a float, which
    // must count as 0. A length of 0 gives NaN, which fails both tests and also ends as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference 340 becomes -20; from 350 to 10, -340 wraps to 20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec2 Normalized(Vec2 v) { return SafeNormalize(v); }
Vec3 Normalized(Vec3 v) { return SafeNormalize(v); }

float Angle(Vec3 a, Vec3 b) {
    // Needs no unit vectors, as both arguments scale alike. Adding 0.f turns a dot product of -0
    // into +0; with a zero vector atan2 would otherwise answer 180 instead of 0.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b) + 0.f) * RAD_TO_DEG;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 YawDirection(float yaw) { return {std::sin(yaw * DEG_TO_RAD), 0, std::cos(yaw * DEG_TO_RAD)}; }
float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * RAD_TO_DEG; }

Quat Euler(Vec3 angles) {
    return AngleAxis(angles.y, UP) * AngleAxis(angles.x, RIGHT) * AngleAxis(angles.z, FORWARD);
}

Vec3 EulerOf(Quat rotation) {
    const Vec3 right = rotation * RIGHT;
    const Vec3 up = rotation * UP;
    const Vec3 forward = rotation * FORWARD;
    const float level = Length(OnGround(forward));
    // Positive pitch looks down, hence the minus. As level is never negative, pitch stays within
    // -90 and 90 before wrapping.
    const float pitch = std::atan2(-forward.y, level) * RAD_TO_DEG;
    // Looking straight up or down, yaw and roll are one turn; it counts as yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-right.z, right.x) * RAD_TO_DEG : YawOf(forward);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y) * RAD_TO_DEG;
    // Without the snap to 0, a rounding error of -0.00001 would read as almost 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    if (angle == 0 || Length(axis) <= TINY) return Quat(1, 0, 0, 0);
    return glm::angleAxis(angle * DEG_TO_RAD, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return Quat(1, 0, 0, 0);
    Vec3 right = Normalized(glm::cross(up, forward));
    // An up that is parallel to forward, or zero, spans no plane with it, so the world's up stands
    // in, and then RIGHT if forward is vertical too.
    if (right == Vec3(0)) right = Normalized(glm::cross(UP, forward));
    if (right == Vec3(0)) right = RIGHT;
    // The up axis is computed anew, so the given one need not be at a right angle to forward.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the abs. The min keeps a dot
    // product rounded above 1 from making acos answer NaN, and the 2 is there because quaternions
    // hold half angles.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)) * RAD_TO_DEG;
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // Equal rotations return here, before the division by angle. A negative maxAngle gives a
    // negative t, which Slerp clamps to 0, so the result stays at from.
    return angle <= std::max(maxAngle, 0.f) ? to : Slerp(from, to, maxAngle / angle);
}

}  // namespace Math
}  // namespace tarnwick
