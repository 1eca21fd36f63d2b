#include "engine/core/Fault.h"
#include "game/battle/screens/SkillDraw.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/screens/ExpeditionEntryWindows.h"
#include "game/modes/screens/ExpeditionSkillWindows.h"
#include "game/modes/screens/ExpeditionStopWindows.h"
#include "game/modes/screens/ExpeditionWindow.h"
#include "playtest/SampleWindows.h"

// The grid previews show the first grid of the line after the team's.
namespace tarnwick {
namespace {

bool IsNpc(ExpeditionGridType type) {
    return type == ExpeditionGridType::ANGEL || type == ExpeditionGridType::DEVIL ||
           type == ExpeditionGridType::FORGING;
}

// The column of the first angel, devil or forge ahead of the team, with no grid chosen. When the
// next line has none, the team walks on down the first column to the line before one that does,
// as a player who had come that far.
int NpcColumn() {
    ExpeditionModel& expedition = *ExpeditionModel::inst();
    const auto& floor = expedition.lstExpeditionMapData[expedition.currMapFloorIndex()];
    for (int line = expedition.lstSelectGridIndex.Count(); line < floor.Count(); ++line) {
        for (int column = 0; column < floor[line].Count(); ++column) {
            if (!IsNpc(floor[line][column].gridType)) continue;
            while (expedition.lstSelectGridIndex.Count() < line)
                expedition.lstSelectGridIndex.Add(0);
            expedition.nextGridColumnIndex = ExpeditionRun::NO_GRID;
            return column;
        }
    }
    Fail("no angel, devil or forge lies ahead on this floor");
}

// The skill that the forge exchanges: the first the run holds, or one it is given first, as a run
// that has come to a forge holds some.
Shared<SelectSkillInfo> HeldSkill() {
    ExpeditionModel& expedition = *ExpeditionModel::inst();
    if (expedition.lstSelectedSkill.empty()) {
        expedition.AddSkill(SelectSkillInfo::Create(expedition.lstUpgradeSkill[0].skillId,
                                                    SkillSource::BATTLE_UPGRADE_SELECT_SKILL));
    }
    return expedition.lstSelectedSkill[0];
}

}  // namespace

SAMPLE_WINDOW(ExpeditionWindow, false);
SAMPLE_WINDOW(ExpeditionGoToBattleWindow, 0);
SAMPLE_WINDOW(ExpeditionGoToLimitTimeSurviveWindow, 0);
SAMPLE_WINDOW(ExpeditionGoToNpcWindow, NpcColumn());
SAMPLE_WINDOW(ExpeditionGoToSurpriseChestWindow, 0);
SAMPLE_WINDOW(ExpeditionRestoreHpWindow, 0);
SAMPLE_WINDOW(ExpeditionReviveWindow, 0);
SAMPLE_WINDOW(ExpeditionGoToNextFloorWindow);
SAMPLE_WINDOW(ExpeditionSelectSkillWindow, OpenSelectSkillSource::BATTLE_FORGING, HeldSkill());

}  // namespace tarnwick
