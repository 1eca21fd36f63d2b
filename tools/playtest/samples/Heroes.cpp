/*
 * Lists the hero windows as samples, some for fixed hero ids and some for the hero the player has
 * selected.
 */
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/HeroFetterWindow.h"
#include "game/heroes/screens/HeroOnlineNotifyWindow.h"
#include "game/heroes/screens/HeroStarUpSuccessWindow.h"
#include "game/heroes/screens/HeroUpgradeWindow.h"
#include "game/heroes/screens/NewHeroWindow.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {
namespace {

// The hero in use, as it is, against a copy of itself one star lower.
Ref<WindowExtend> StarUpWindow() {
    const Shared<HeroInfo> hero =
        HeroModel::inst()->GetHeroInfo(HeroModel::inst()->selctedHeroId());
    const Shared<HeroInfo> before = hero->Clone();
    // A hero without stars is raised to 1 first, or the copy would stand at -1. So 0 gives 0
    // against 1, and 3 gives 2 against 3.
    if (hero->heroStar == 0) hero->heroStar = 1;
    before->heroStar = hero->heroStar - 1;
    return Widget::Make<HeroStarUpSuccessWindow>(before, hero);
}

// Added by hand because the two heroes must be prepared before the window is made.
const bool SAMPLE_STAR_UP = SampleWindows::Add("HeroStarUpSuccessWindow", StarUpWindow);

}  // namespace

SAMPLE_WINDOW(HeroUpgradeWindow, HeroModel::inst()->selctedHeroId());
SAMPLE_WINDOW(NewHeroWindow, "1001", false);
SAMPLE_WINDOW(HeroFetterWindow, List<std::string>{"1003", "1001", "1002"});
SAMPLE_WINDOW(HeroOnlineNotifyWindow, "1001");

}  // namespace tarnwick
