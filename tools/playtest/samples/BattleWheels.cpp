/*
 * Lists the battle's wheel, mystery man and surprise chest windows as samples. The two wheels take
 * different enum types, so their values cannot be swapped.
 */
#include "game/battle/screens/BattleLuckyWheel1Window.h"
#include "game/battle/screens/BattleLuckyWheel2Window.h"
#include "game/battle/screens/BattleMysteryManWindow.h"
#include "game/modes/screens/SurpriseChestWindow.h"
#include "playtest/SampleWindows.h"

// These need a running battle.
namespace tarnwick {

SAMPLE_WINDOW(BattleLuckyWheel1Window, ChiefWheelType::WHEEL_PASS);
SAMPLE_WINDOW(BattleLuckyWheel2Window, BossWheelType::WHEEL_NORMAL);
SAMPLE_WINDOW(BattleMysteryManWindow);
SAMPLE_WINDOW(SurpriseChestWindow, true);
SAMPLE_WINDOW(SurpriseChestWatchAdWindow);

}  // namespace tarnwick
