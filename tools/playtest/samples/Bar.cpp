#include "game/bar/TexasHoldemPokerModel.h"
#include "game/bar/poker/TexasHoldemPokerWindow.h"
#include "game/bar/roulette/SuperRouletteWindow.h"
#include "game/bar/screens/BarDialogPokerWindow.h"
#include "game/bar/screens/BarDialogWindows.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {

SAMPLE_WINDOW(BarDialogUniversalWindow, BarNpcType::WAITER);
SAMPLE_WINDOW(BarDialogMysteryShopWindow, BarNpcType::MYSTERY_MAN);
SAMPLE_WINDOW(BarDialogRouletteWindow, BarNpcType::ROULETTE_PLAYER);
SAMPLE_WINDOW(BarDialogPokerWindow, BarNpcType::POKER_PLAYER1, false, false);
// The table plays the hand it is given: deal one at the first stake, as the poker dialog does.
static const bool SAMPLE_TexasHoldemPokerWindow = SampleWindows::Add("TexasHoldemPokerWindow", [] {
    TexasHoldemPokerModel::inst()->Init(0);
    return Widget::Make<TexasHoldemPokerWindow>();
});
SAMPLE_WINDOW(SuperRouletteShowItemWindow,
              List<ShownItem>{{"201", 40}, {"200", 1500}, {"211", 6}, {"1016", 1}}, 2);
SAMPLE_WINDOW(SuperRouletteItemPackageWindow,
              DropList{DropInfo::Create("201", 80), DropInfo::Create("211", 12)});

}  // namespace tarnwick
