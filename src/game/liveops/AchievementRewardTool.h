#pragma once

#include "game/items/ItemTypes.h"

// The rules of the ladder that the model's `heroMode` selects.
namespace tarnwick::AchievementRewardTool {

// The rung on show: the next to claim, or the last.
int GetAchievementRewardProgressIndex();
bool GetCanReward();
// Moves on by a rung. The caller grants it.
void UpdateAchievementRewardProgress();
int GetAchievementRewardItemCount(CurrencyType currencyType);

}  // namespace tarnwick::AchievementRewardTool
