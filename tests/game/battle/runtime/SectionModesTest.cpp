/*
 * Runs one battle for each case in a table, from entering the section to a broadcast result,
 * inside a single test. A case first checks that the section's data row still has the mode and the
 * line-up flag it expects, so a change in the data stops the test before any fight. The cases
 * share the same models, so each one leaves its battle and closes the windows before the next
 * section is entered.
 */
#include "engine/core/Time.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/screens/BattleMultipleHeroSelectHeroWindow.h"
#include "game/core/EventCenter.h"
#include "game/heroes/HeroModel.h"
#include "game/ui/WindowManager.h"
#include "support/game/BattleScreenTest.h"

namespace tarnwick {
namespace {

using enum SectionMode;

class SectionModesTest : public BattleScreenTest {
protected:
    // A second hero, to go along where the section allows it.
    static void UnlockAssistant() {
        HeroModel& heroes = *HeroModel::inst();
        int sort = 0;
        for (const char* id : {"1008", "1001"}) heroes.dicHeroData.At(id).sort = sort++;
        heroes.GetHeroInfo("1001")->unlocked = true;
    }
    // Takes the first hero offered along.
    static void TakeAssistant() {
        using LineUp = BattleMultipleHeroSelectHeroWindow;
        RunUntil([] { return WindowManager::IsOpenedOrOpening<LineUp>(); });
        // RunUntil returns as soon as the window is opening; the extra time lets its entrance
        // finish before the taps.
        RunSeconds(0.6);
        const auto& skin = *WindowManager::GetWindow<LineUp>()->skin();
        Tap(skin.lstHero->ItemAt(0));
        Tap(skin.btnConfirm);
        RunUntil([] { return !WindowManager::HasWindowInStage(); });
    }
};

// Each mode of the campaign, from its first section: the fight of its first maps, and a result.
TEST_F(SectionModesTest, EveryModePlaysToItsResult) {
    const struct {
        int section;
        SectionMode mode;
        bool withAssistant;
    } cases[] = {{1, NORMAL, false},
                 {2, CHALLENGE, false},
                 {4, TIME_LIMIT_SURVIVE, false},
                 {6, NORMAL, true}};
    UnlockAssistant();
    for (const auto& [section, mode, withAssistant] : cases) {
        SCOPED_TRACE(section);
        const SectionData& row = *game().GetSectionData(section);
        ASSERT_EQ(row.sectionMode, mode);
        ASSERT_EQ(row.isMultipleHero, withAssistant);
        ReachSection(section);
        battle().EnterSection(section);
        // Zeroed after EnterSection and before LoadBattle, so that the battle loads with no skill
        // choice waiting.
        battle().waitSelectSkillTimes = 0;
        LoadBattle();
        if (withAssistant) TakeAssistant();
        RunSeconds(1);

        // Map and clock are both read before the fight, which moves the map index on by one.
        const int map = battle().currMapIndex;
        const float start = Time::Now();
        FightThroughNextMap();
        EXPECT_EQ(battle().currMapIndex, map + 1);
        EXPECT_GT(battle().totalEnemyWaveIndex, -1);
        if (mode == TIME_LIMIT_SURVIVE) {
            EXPECT_GE(Time::Now() - start, BattleTool::GetCurrMapLimitTime()) << "by the clock";
        }
        EXPECT_EQ(manager().lstAssistantHero.Count(), withAssistant ? 1 : 0);
        EXPECT_GT(hero().GetCurrHp(), 0);

        // The test broadcasts the result itself instead of playing the section's remaining maps.
        EventCenter::Broadcast(SelfEventType::RESULT, true);
        EXPECT_EQ(battle().GetSectionInfo(section).successCount, 1);
        EXPECT_FALSE(BattleModel::HasResumeRecords());
        LeaveBattle();
        WindowManager::CloseAllWindow();
    }
}

}  // namespace
}  // namespace tarnwick
