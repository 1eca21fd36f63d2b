#pragma once

#include <optional>
#include <string_view>

#include "engine/data/JsonCodec.h"

namespace tarnwick {

// How a motion spreads over its time: IN starts slowly, OUT ends slowly.
// clang-format off
enum class Ease {
    LINEAR,
    IN_SINE, OUT_SINE, IN_OUT_SINE,
    IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
    IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
    IN_QUART, OUT_QUART, IN_OUT_QUART,
    IN_EXPO, OUT_EXPO, IN_OUT_EXPO,
    IN_BACK, OUT_BACK, IN_OUT_BACK,
    IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC,
    IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE,
};
// clang-format on

inline constexpr Ease DEFAULT_EASE = Ease::OUT_QUAD;

// The share of the way that is done after a share of the time. Back and elastic overshoot.
float Eased(Ease ease, float time);

// Assets write an ease as "Linear", "OutQuad" or "InOutSine".
std::optional<Ease> TryParseEase(std::string_view name);
Ease ParseEase(std::string_view name);
std::string EaseName(Ease ease);

template <>
struct JsonCodec<Ease> {
    static void Read(const Json& json, Ease& ease) { ease = ParseEase(json.AsText()); }
    static Json Write(Ease ease) { return EaseName(ease); }
};

}  // namespace tarnwick
