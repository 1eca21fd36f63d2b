/*
 * Lists the shop windows as samples, with the main shop opened at its diamond page.
 */
#include "game/store/screens/DiamondToCoinWindow.h"
#include "game/store/screens/MainShopWindow.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {

SAMPLE_WINDOW(DiamondToCoinWindow, 3000);
SAMPLE_WINDOW(MainShopWindow, MainShopPage::DIAMOND);
SAMPLE_WINDOW(MainShopTipWindow, 0);

}  // namespace tarnwick
