#pragma once

namespace tarnwick {

struct Expedition2SeasonRewardData;

// The second expedition's rules.
namespace Expedition2Tool {

// The best reward that the season's best floor has reached; null below the first.
const Expedition2SeasonRewardData* GetCurrSeasonRewardData();

// A season lasts its calendar month; once the month has turned it is over.
bool SeasonIsOver();

}  // namespace Expedition2Tool
}  // namespace tarnwick
