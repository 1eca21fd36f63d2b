/*
 * Ends battles of the two expedition modes and checks what is paid, saved, shown and carried on. A
 * test first writes the grid or the floors into the mode's model, enters the battle from there,
 * and then broadcasts RESULT instead of fighting it out. The grid mode and the run of floors have
 * separate models, but both gather their coins, diamonds and drops in the one battle model. What
 * must survive is read after Restart, so that it comes from the save and not from memory.
 */
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattlePreloadList.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/core/EventCenter.h"
#include "game/core/Message.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/screens/Expedition2ResultWindow.h"
#include "game/ui/WindowManager.h"
#include "support/game/BattleTest.h"
#include "support/game/Drops.h"

namespace tarnwick {
namespace {

using enum ExpeditionGridType;

class ExpeditionResults : public BattleTest {
protected:
    static ExpeditionModel& run() { return *ExpeditionModel::inst(); }
    static Expedition2Model& second() { return *Expedition2Model::inst(); }
    static std::string HeroId() { return HeroModel::inst()->selctedHeroId(); }
    static bool IsOpen(const std::string& window) { return WindowManager::IsOpened(window); }
    // Ends the battle by its event, so that the outcome does not hang on how the fight goes.
    static void End(bool won) { EventCenter::Broadcast(SelfEventType::RESULT, won); }
    // As a tap on it would.
    static void CloseIfOpen(const std::string& window) {
        // A window that is not open is passed over, so a RunUntil condition can call this at each
        // check.
        if (const auto open = WindowManager::GetWindow(window)) open->Close();
    }

    static void Begin() {
        // Both fields are set after the model's Enter call and before the load, so that the battle
        // is loaded with these values.
        game().Section = BattleDefine::NO_SECTION;
        battle().waitSelectSkillTimes = 0;
        LoadBattle();
    }
    static void FightGrid(ExpeditionGridType type, int line = 1) {
        run().SetExpeditionOpened(true);
        run().ResetExpedition();
        run().lstHeroOrder = {HeroId()};
        run().lstSelectGridIndex.resize(line);
        run().nextGridColumnIndex = 0;
        run().lstExpeditionMapData[0][line][0].gridType = type;
        run().lstExpeditionMapData[0][line][0].passRewardTime = 25;
        run().lstExpeditionGridInfo[line][0] = {"1", "A", 0};
        battle().EnterExpedition();
        Begin();
    }
    static void StartRun(List<ExpeditionGridType> floors) {
        second().lstMapData.resize(floors.size());
        for (int index = 0; index < floors.Count(); ++index) {
            // Each floor is a copy of the first and then gets its own type. A chest must not come
            // first in the list, since the floors after it would copy its emptied section ids.
            Expedition2MapData& floor = second().lstMapData[index] = second().lstMapData[0];
            floor.mapType = floors[index];
            if (floor.mapType == SURPRISE_CHEST) floor.lstBattleMapSectionId.clear();
        }
        second().ResetBattleInitInfo();
        second().InitBattleProgressInfo(HeroId());
        second().ResetCurrFloorMapInfo();
        battle().EnterExpedition2(false);
        Begin();
    }
    // Coins and diamonds add up over several calls, while the drops are replaced: two calls give
    // 80 coins but still 101x3.
    static void Collect() {
        battle().getedCoin += 40;
        battle().getedDiamond += 2;
        battle().lstDropedInfo = Drops("101x3");
    }
};

TEST_F(ExpeditionResults, AWonGridIsPaidSavedWithItsTimeAndShownInTurn) {
    const int coins = game().GetCoin();
    FightGrid(NORMAL_ENEMY);
    const float allowance = run().hasExpeditionBattleTime;
    Collect();
    // Values that a new hero would not have, so that finding them after the restart shows that the
    // win saved them.
    heroInfo().currHpRatio = 0.25f;
    battle().currBattleLv = 3;
    End(true);
    EXPECT_TRUE(IsOpen("ResultWinEffectWindow"));
    RunSeconds(1.6);
    EXPECT_TRUE(IsOpen("ExpeditionRewardTimeWindow")) << "the grid gives battle time back";
    // The windows come one after another: the items are shown only once the window before them is
    // closed.
    CloseIfOpen("ExpeditionRewardTimeWindow");
    EXPECT_TRUE(IsOpen("GetItemWindow"));
    RunUntil([] { return IsOpen("EnterMainLoadWindow"); }, 2.1);

    Restart();
    EXPECT_EQ(game().GetCoin(), coins + 40);
    EXPECT_EQ(ItemModel::inst()->GetItemCount("101"), 3);
    // The 25 is the passRewardTime that FightGrid gave the grid.
    EXPECT_EQ(run().hasExpeditionBattleTime, allowance + 25);
    EXPECT_EQ(run().lstSelectGridIndex.Count(), 2);
    EXPECT_EQ(run().dicHeroInfo.At(HeroId())->hpRatio, 0.25f);
    EXPECT_EQ(run().currLv, 3);
    EXPECT_EQ(run().passedFloor, 0);
}

// The chest pays the drop of its own grid, not that of the battle the team stands on.
TEST_F(ExpeditionResults, AChestPaysItsGridsDropPassesTheLastLineAndShowsNoResult) {
    constexpr int COINS_DROP = 80023, DIAMONDS_DROP = 80031;
    // With the last line to be fought, the team still stands on the line before it. That one would
    // pay coins and the chest's own pays diamonds, so 10 diamonds and no coins show which drop was
    // taken.
    const int last = run().lstExpeditionData[0].Count() - 1;
    run().lstExpeditionData[0][last - 1][0].dropId = COINS_DROP;
    run().lstExpeditionData[0][last][0].dropId = DIAMONDS_DROP;
    FightGrid(SURPRISE_CHEST, last);
    RunFrames(2);
    Message::Send(MsgType::SURPRISE_CHEST_SELECT, 0);
    RunUntil([] { return IsOpen("GetItemWindow"); }, 5);
    EXPECT_EQ(battle().getedDiamond, 10);
    EXPECT_EQ(battle().getedCoin, 0);
    End(true);
    // No time runs after the end, so the load window must open at once, with none of the windows
    // that follow a won fight.
    EXPECT_TRUE(IsOpen("EnterMainLoadWindow"));
    EXPECT_EQ(run().passedFloor, 1);
}

TEST_F(ExpeditionResults, ASnapshotKeepsEveryEnemyAndItsDelayThroughTwoReturns) {
    FightGrid(NORMAL_ENEMY);
    battle().currMapIndex = 1;
    Spawn({.enemyId = DUMMY, .enemyHpRatio = 0.5f, .createPos = {3, 0, 40}, .dropCoin = 9});
    manager().CreateEnemy({.enemyId = DUMMY, .createDelay = 20});
    RunSeconds(2);
    // No frame runs between this and the end of the battle, so the snapshot must also hold an
    // enemy that was only just ordered.
    manager().CreateEnemy({.enemyId = DUMMY});

    for (const float delayLeft : {18.f, 16.f}) {
        End(false);
        const auto snapshot = run().expeditionBattleProgress();
        const List<BattleEnemyInfo>& enemies = snapshot->lstBattleEnemyInfo;
        ASSERT_EQ(enemies.Count(), 3);
        EXPECT_NEAR(enemies[0].enemyHpRatio, 0.5f, 0.01f);
        EXPECT_EQ(enemies[0].dropCoin, 9);
        // The two waiting enemies may be stored in either order; the larger delay is that of the
        // 20 second one. Less the wave's own time it gives what is left: 20 - 2 = 18 in the first
        // round, and 16 after two more seconds in the second.
        const float latest = std::max(enemies[1].createDelay, enemies[2].createDelay);
        EXPECT_NEAR(latest - snapshot->currEnemyWaveTime, delayLeft, 0.2f);
        EXPECT_EQ(run().lstSelectGridIndex.Count(), 1);

        EXPECT_TRUE(IsOpen("ExpeditionBattleFailWindow"));
        // The old battle and its load window must both be gone before the expedition is entered
        // again.
        RunUntil([] {
            CloseIfOpen("ExpeditionBattleFailWindow");
            return !BattleManager::inst() && !IsOpen("EnterMainLoadWindow");
        });
        battle().EnterExpedition();
        Begin();
        RunSeconds(2);
    }
    End(true);
    EXPECT_FALSE(run().expeditionBattleProgress());
}

TEST_F(ExpeditionResults, ARunGoesFromFloorToFloorAndIsPaidAtItsEnd) {
    const int coins = game().GetCoin();
    StartRun({NORMAL_ENEMY, SURPRISE_CHEST, NORMAL_ENEMY});
    Collect();
    End(true);
    RunFrames(2);
    EXPECT_EQ(battle().currMapSurpriseType, SurprisePlayType::SURPRISE_CHEST);
    EXPECT_EQ(TextOf(second().battleProgressInfo->lstDropedInfo), "101x3");

    Collect();
    End(true);
    RunSeconds(1);
    // Both floors' 40 coins are held in the run's progress, and the player's own purse stays as it
    // was until the run ends.
    EXPECT_EQ(second().battleProgressInfo->getedCoin, 80);
    EXPECT_EQ(game().GetCoin(), coins);
    EXPECT_FALSE(battle().battleFinish);
    EXPECT_EQ(manager().hero->position().x, 0);
    EXPECT_GT(manager().hero->position().z, PlacedMap::OfStrip(1).nearEdge());
    EXPECT_GT(manager().liveEnemyCount, 0) << "the hero lands on the start of the fight";

    End(true);
    EXPECT_TRUE(IsOpen("ResultWinEffectWindow"));
    Restart();
    EXPECT_EQ(game().GetCoin(), coins + 80);
    EXPECT_EQ(second().seasonInfo.bestFloor, 3);
    EXPECT_FALSE(second().battleProgressInfo);
}

TEST_F(ExpeditionResults, ALostRunCountsTheFloorsBelowAndLowersNoRecord) {
    // The first floor is won and the second lost, which counts as one floor: a record of 0 rises
    // to 1, and a record of 2 stays.
    for (const auto [best, expected] : {std::pair{0, 1}, std::pair{2, 2}}) {
        second().seasonInfo.bestFloor = best;
        StartRun({NORMAL_ENEMY, NORMAL_ENEMY, NORMAL_ENEMY});
        End(true);
        RunFrames(2);
        End(false);
        EXPECT_EQ(second().seasonInfo.bestFloor, expected);
        ASSERT_TRUE(IsOpen("Expedition2ResultWindow"));
        WindowManager::Close<Expedition2ResultWindow>();
        RunUntil([] { return !BattleManager::inst() && !IsOpen("EnterMainLoadWindow"); });
    }
}

TEST_F(ExpeditionResults, TheLoadBetweenFloorsTopsThePoolsUpAndClearsNone) {
    StartRun({NORMAL_ENEMY, NORMAL_ENEMY});
    const auto floorPaths = BattlePreloadList::CountFloorAssets().dicPreloadGameObjectPath;
    std::string battleOnly;
    for (const auto& [path, count] :
         BattlePreloadList::CountPreloadAssets().dicPreloadGameObjectPath) {
        // Looks for a pool that the battle's list asks for and the floor's does not. It would be
        // the one to vanish if the load between floors cleared the pools; which path is found does
        // not matter.
        if (!floorPaths.Find(path) && BattleAssets::inst()->HasPool(path)) battleOnly = path;
    }
    ASSERT_FALSE(battleOnly.empty());

    End(true);
    EXPECT_TRUE(IsOpen("EnterExpedition2NextFloorLoadWindow"));
    RunFrames(3);
    EXPECT_FALSE(IsOpen("EnterExpedition2NextFloorLoadWindow"));
    EXPECT_TRUE(BattleAssets::inst()->HasPool(battleOnly));
    for (const auto& [path, count] :
         BattlePreloadList::CountFloorAssets().dicPreloadGameObjectPath) {
        EXPECT_TRUE(BattleAssets::inst()->HasPool(path)) << path;
    }
}

TEST_F(ExpeditionResults, TheRunsResultCountsItsFloorsOfTheWholeTable) {
    second().lstMapData.resize(30, second().lstMapData[0]);
    // 7 of 30 floors is 23.3 percent, shown as a whole number.
    EXPECT_EQ(Expedition2ResultWindow::PercentOfFloors(7), 23);
    EXPECT_EQ(Expedition2ResultWindow::PercentOfFloors(0), 0);
    EXPECT_EQ(Expedition2ResultWindow::PercentOfFloors(30), 100);
}

}  // namespace
}  // namespace tarnwick
