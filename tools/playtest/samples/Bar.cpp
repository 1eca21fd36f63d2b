#include "game/bar/roulette/SuperRouletteWindow.h"
#include "game/bar/screens/BarDialogPokerWindow.h"
#include "game/bar/screens/BarDialogWindows.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {

SAMPLE_WINDOW(BarDialogUniversalWindow, BarNpcType::WAITER);
SAMPLE_WINDOW(BarDialogMysteryShopWindow, BarNpcType::MYSTERY_MAN);
SAMPLE_WINDOW(BarDialogRouletteWindow, BarNpcType::ROULETTE_PLAYER);
SAMPLE_WINDOW(BarDialogPokerWindow, BarNpcType::POKER_PLAYER1, false, false);
SAMPLE_WINDOW(SuperRouletteShowItemWindow,
              List<ShownItem>{{"201", 40}, {"200", 1500}, {"211", 6}, {"1016", 1}}, 2);
SAMPLE_WINDOW(SuperRouletteItemPackageWindow,
              DropList{DropInfo::Create("201", 80), DropInfo::Create("211", 12)});

}  // namespace tarnwick
