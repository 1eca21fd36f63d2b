/*
 * Computes eases from a table that holds just the IN curve of each family; OUT and IN_OUT are
 * derived by mirroring it. Family, form and name all follow from an ease's number, so the
 * enumeration, FAMILIES and FORM_NAMES must keep the same order.
 */
#include "engine/tween/Ease.h"

namespace tarnwick {
namespace {

// The highest arc at x wins. Time 0 gives x = 2.75, where the last arc is 1/64 - 0.125 * 0.125 =
// 0; time 1 gives x = 0 and the full height 1.
float BounceIn(float time) {
    // Four parabolas of one steepness, each a quarter as high as the one before.
    constexpr float SPAN = 2.75f;
    const float x = (1 - time) * SPAN;
    const auto arc = [x](float centre, float height) {
        return height - (x - centre) * (x - centre);
    };
    return std::max({arc(0, 1), arc(1.5f, 1 / 4.f), arc(2.25f, 1 / 16.f), arc(2.625f, 1 / 64.f)});
}

// A family gives three eases, in the order of the enumeration; `in` is the first of them.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr float OVERSHOOT = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr Family FAMILIES[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * Math::PI / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Back", [](float t) { return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT); }},
    {"Elastic",
     [](float t) {
         return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Math::PI / ELASTIC_PERIOD);
     }},
    {"Bounce", BounceIn},
};

enum Form { IN, OUT, IN_OUT, FORM_COUNT };
constexpr std::string_view FORM_NAMES[] = {"In", "Out", "InOut"};

// LINEAR is 0 and has no family, hence the - 1. OUT_CUBIC is 8: 7 / 3 = 2 picks "Cubic", and 7 % 3
// = 1 picks OUT.
const Family& FamilyOf(Ease ease) { return FAMILIES[(static_cast<int>(ease) - 1) / FORM_COUNT]; }
int FormOf(Ease ease) { return (static_cast<int>(ease) - 1) % FORM_COUNT; }

}  // namespace

float Eased(Ease ease, float time) {
    // Makes both ends exact: the Expo curve alone would start at 2^-10, not at 0.
    if (ease == Ease::LINEAR || time <= 0 || time >= 1) return Math::Clamp01(time);
    const auto in = FamilyOf(ease).in;
    switch (FormOf(ease)) {
        case IN: return in(time);
        case OUT: return 1 - in(1 - time);
        // Two half-size copies of the curve, the second turned round: IN_OUT_QUAD at 0.75 gives 1
        // - 0.25 / 2 = 0.875.
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

std::string EaseName(Ease ease) {
    if (ease == Ease::LINEAR) return "Linear";
    return std::string(FORM_NAMES[FormOf(ease)]).append(FamilyOf(ease).name);
}

std::optional<Ease> TryParseEase(std::string_view name) {
    // The bound names the last ease, so one added after it would not be found.
    for (int index = 0; index <= static_cast<int>(Ease::IN_OUT_BOUNCE); ++index) {
        if (EaseName(static_cast<Ease>(index)) == name) return static_cast<Ease>(index);
    }
    return std::nullopt;
}

Ease ParseEase(std::string_view name) {
    const std::optional<Ease> ease = TryParseEase(name);
    if (!ease) Fail("there is no ease \"{0}\"", name);
    return *ease;
}

}  // namespace tarnwick
