#pragma once

#include "game/items/DropInfo.h"

// The rates of idle rewards, which grow with the furthest normal section.
namespace tarnwick::TimeRewardTool {

float GetAddCoinPerMinute();
float GetAddExpriencePerMinute();
float GetTimeRewardDropRatio();
// The items of that many hours.
DropList RollDrops(int hours);

void SetNextFastRewardDropItems();
bool CanAutoOpenTimeRewardWindow();

}  // namespace tarnwick::TimeRewardTool
