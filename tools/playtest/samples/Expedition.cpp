#include "game/battle/screens/SkillDraw.h"
#include "game/modes/screens/ExpeditionEntryWindows.h"
#include "game/modes/screens/ExpeditionSkillWindows.h"
#include "game/modes/screens/ExpeditionStopWindows.h"
#include "game/modes/screens/ExpeditionWindow.h"
#include "playtest/SampleWindows.h"

// The grid previews show the first grid of the line after the team's.
namespace tarnwick {

SAMPLE_WINDOW(ExpeditionWindow, false);
SAMPLE_WINDOW(ExpeditionGoToBattleWindow, 0);
SAMPLE_WINDOW(ExpeditionGoToLimitTimeSurviveWindow, 0);
SAMPLE_WINDOW(ExpeditionGoToNpcWindow, 0);
SAMPLE_WINDOW(ExpeditionGoToSurpriseChestWindow, 0);
SAMPLE_WINDOW(ExpeditionRestoreHpWindow, 0);
SAMPLE_WINDOW(ExpeditionReviveWindow, 0);
SAMPLE_WINDOW(ExpeditionGoToNextFloorWindow);
SAMPLE_WINDOW(ExpeditionSelectSkillWindow, OpenSelectSkillSource::BATTLE_FORGING, nullptr);

}  // namespace tarnwick
