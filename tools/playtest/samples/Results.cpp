/*
 * Lists the windows that end or interrupt a battle as samples, with one made-up result shared by
 * the two that report a whole battle.
 */
#include "game/battle/screens/ContinueBattleWindow.h"
#include "game/battle/screens/ResultChallengeWindow.h"
#include "game/battle/screens/ResultPassiveSkillWindow.h"
#include "game/battle/screens/ResultPlayerUpgradeWindow.h"
#include "game/battle/screens/ResultWindow.h"
#include "playtest/SampleWindows.h"

namespace tarnwick {
namespace {

// Only the section and the outcome vary; maps, waves and drops are fixed. A won battle is also a
// new record, so SampleResult(1, true) sets both flags and SampleResult(2, false) clears both.
BattleResult SampleResult(int section, bool success) {
    return {.section = section,
            .passMapCount = 8,
            .passWaveCount = 13,
            .success = success,
            .newRecord = success,
            .lstResultDropInfo = {DropInfo::Create("200", 820), DropInfo::Create("201", 15),
                                  DropInfo::Create("1024", 1), DropInfo::Create("101", 3)}};
}

}  // namespace

SAMPLE_WINDOW(ResultWindow, SampleResult(1, true));
SAMPLE_WINDOW(ResultChallengeWindow, SampleResult(2, false));
SAMPLE_WINDOW(ResultPlayerUpgradeWindow, 5, false);
SAMPLE_WINDOW(ResultPassiveSkillWindow, 2);
SAMPLE_WINDOW(ContinueBattleWindow, BattleType::SECTION_BATTLE);

}  // namespace tarnwick
