#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"

namespace tarnwick {

class ADUnitBase;
struct AdEventInfo;

// How the ad layer calls back: into the game, and between its own parts.
using calleeBool2Void = Callback<bool>;  // a close with the reward flag; a video's readiness
using calleeVoid2Void = Callback<>;      // a plain close
using calleeStr2Void = Callback<const std::string&>;
using calleeUnitBack = Callback<ADUnitBase&>;  // a unit's close, failure or load result
// Those that answer are plain functions of the game, which outlives the layer.
using calleeString2Int = std::function<int(const std::string&)>;
using calleeVoid2Int = std::function<int()>;
using calleeVoid2Bool = std::function<bool()>;
using calleeMainThread = std::function<void(std::function<void()>)>;
using calleeCollectAD = std::function<void(const std::string& event, const AdEventInfo& ad)>;

}  // namespace tarnwick
