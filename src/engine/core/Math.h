#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

// The world is left-handed: x right, y up, z forward. Angles are degrees; a positive yaw turns
// right and a positive pitch looks down.
namespace tarnwick {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    // Color::Hex(0xffe066)
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    // "#rgb", "#rrggbb" or "#rrggbbaa"; the "#" may be left out.
    static std::optional<Color> TryParse(std::string_view text);
    static Color Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    float r = 1, g = 1, b = 1, a = 1;
};

struct Rect {
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool operator==(const Rect&) const = default;

    float x = 0, y = 0, width = 0, height = 0;
};

// The area that two rectangles share; empty (zero wide or high) where they share none.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.f, std::min(a.right(), b.right()) - x),
            std::max(0.f, std::min(a.bottom(), b.bottom()) - y)};
}

namespace Math {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float GRAVITY = -9.81f;
inline const Vec3 UP{0, 1, 0};
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 FORWARD{0, 0, 1};

// Conversions to int stop at its limits, and make 0 of what is no number.
int Saturate(int64_t value);
inline int SaturatingAdd(int a, int b) { return Saturate(int64_t{a} + b); }
int TruncateToInt(double value);
// A half goes to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

// Unlike std::clamp it accepts high < low, where low is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
inline float Clamp01(float value) { return Clamp(value, 0, 1); }

// These hold t within 0 and 1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(Color a, Color b, float t);
Quat Slerp(Quat a, Quat b, float t);
float InverseLerp(float a, float b, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// Wraps into [0, length).
float Repeat(float value, float length);
// The shortest turn, from -180 to 180.
float DeltaAngle(float from, float to);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 OnGround(Vec3 v) { return WithY(v, 0); }
inline float GroundDistance(Vec3 a, Vec3 b) { return Length(OnGround(a - b)); }
// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
inline Vec3 Reflect(Vec3 v, Vec3 normal) { return glm::reflect(v, normal); }
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// (sin yaw, 0, cos yaw), and back.
Vec3 YawDirection(float yaw);
float YawOf(Vec3 direction);

// Roll about z, then pitch about x, then yaw about y.
Quat Euler(Vec3 angles);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
// Each from 0 to 360.
Vec3 EulerOf(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
// No rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxAngle);

}  // namespace Math
}  // namespace tarnwick
