/*
 * Gives the activity windows sample arguments. The first takes a whole section group, the other
 * two a single section out of the game's own data.
 */
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/modes/screens/ActivitySectionWindows.h"
#include "game/modes/screens/Expedition2ResultWindow.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {
namespace {

// The easiest difficulty of the first activity on the page.
const SectionData& SampleActivity() {
    // The group must hold at least one section, since element 0 is read unchecked. The result is a
    // reference to that section, not a copy.
    return *(
        *GameManager::inst()->GetSectionDatasByGroup(SectionGroup::LIMIT_TIME_SURVIVE_ACTIVITY))[0];
}

}  // namespace

SAMPLE_WINDOW(ActivitySectionSelectDifficultyWindow, SectionGroup::CHRISTMAS_ACTIVITY);
SAMPLE_WINDOW(ActivitySectionBuyEnterCountWindow, SampleActivity());
SAMPLE_WINDOW(ActivitySweepWindow, SampleActivity());
SAMPLE_WINDOW(Expedition2ResultWindow, 7, false, true,
              DropList{DropInfo::Create("200", 1859), DropInfo::Create("214", 22)});

}  // namespace tarnwick
