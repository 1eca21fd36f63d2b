/*
 * Lists the reward windows as samples, along with the start animation. The amounts are written out
 * here rather than read from the player's holdings.
 */
#include "game/ui/FlyCurrencyWindows.h"
#include "game/ui/GameStartAnimationWindow.h"
#include "game/ui/GetItemWayWindow.h"
#include "game/ui/GetItemWindow.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {

// Seven different drops, with counts from 1 to 1200, so single items and large amounts appear side
// by side.
SAMPLE_WINDOW(GetItemWindow, DropList{DropInfo::Create("200", 1200), DropInfo::Create("201", 30),
                                      DropInfo::Create("1002", 1), DropInfo::Create("1004", 1),
                                      DropInfo::Create("101", 8), DropInfo::Create("1006", 1),
                                      DropInfo::Create("203", 2)});
SAMPLE_WINDOW(GetItemWayWindow, "111", 20, 7);
SAMPLE_WINDOW(FlyCoinWindow, 5000);
SAMPLE_WINDOW(FlyDiamondWindow, 100);
SAMPLE_WINDOW(FlyPowerWindow, 10);
SAMPLE_WINDOW(FlyDailyQuestPointWindow, 10);
SAMPLE_WINDOW(FlyChipWindow, 600);
SAMPLE_WINDOW(GameStartAnimationWindow);

}  // namespace tarnwick
