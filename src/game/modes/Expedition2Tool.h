#pragma once

namespace tarnwick {

struct Expedition2SeasonRewardData;

// The second expedition's rules.
namespace Expedition2Tool {

// The best reward that the season's best floor has reached; null below the first.
const Expedition2SeasonRewardData* GetCurrSeasonRewardData();

}  // namespace Expedition2Tool
}  // namespace tarnwick
