/*
 * Checks which talent a purchase raises, what is saved, and how a damaged save is read. Buy picks
 * a talent and raises it in one step, while LoadLevels writes a save and makes the model read it,
 * so that a test can start from chosen levels.
 */
#include "engine/data/Prefs.h"
#include "game/data/JsonTool.h"
#include "game/items/TalentModel.h"
#include "game/items/TalentTool.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

class TalentTest : public ModelTest {
protected:
    static TalentModel& talents() { return *TalentModel::inst(); }

    static void LoadLevels(const List<int>& levels) {
        List<TalentInfo> saved;
        for (int level : levels) saved.Add({level});
        SaveJson("TalentInfo", saved);
        talents().LoadTalentInfo();
    }

    static void Buy() { talents().UpgradeTalent(talents().RandomCanUpgradeTalent()); }
};

TEST_F(TalentTest, TheFirstPurchasesAreFixedAnnouncedAndSaved) {
    Owner listener;
    List<int> raised;
    talents().AddListener(TalentEvent::TALENT_INFO_UPDATE, &listener,
                          [&](int index) { raised.Add(index); });
    for (int purchase = 0; purchase < 3; ++purchase) Buy();
    EXPECT_THAT(raised, testing::ElementsAre(0, 2, 6));
    EXPECT_THAT(Prefs::GetString("TalentInfo"),
                testing::StartsWith(R"([{"talentLv":1},{"talentLv":0},{"talentLv":1},)"));
    Restart();
    EXPECT_EQ(talents().talentTotalLv, 3);
    // After three purchases the fourth is next, and its price stands at index 4: the table is
    // indexed by the total level that a purchase leads to.
    EXPECT_EQ(talents().upgradeNeedCoin(), talents().lstTalentUpgradeData[4].needCoin);
}

TEST_F(TalentTest, TalentsThatLagBehindAreLikelier) {
    // Equal base probabilities leave the lag in level as the only thing that weighs.
    for (TalentData& talent : talents().lstTalentData) talent.attributeProbability = 1;
    // The first three talents lag by 4, 2 and 1 levels and are drawn 8 : 2 : 1, so 2200 draws give
    // about 1600, 400 and 200. Those at level 10 are not drawn.
    LoadLevels({6, 8, 9, 10, 10, 10, 10, 10, 10});
    Map<int, int> picks;
    for (int draw = 0; draw < 2200; ++draw) ++picks[talents().RandomCanUpgradeTalent()];
    EXPECT_EQ(picks.Count(), 3);
    EXPECT_NEAR(picks[0], 1600, 80);
    EXPECT_NEAR(picks[1], 400, 60);
    EXPECT_NEAR(picks[2], 200, 50);
}

TEST_F(TalentTest, CountsThePurchasesThatLevelAndCoinsAllow) {
    // Each level costs 100; the first five need player level 1, the rest level 2. So 200 coins pay
    // for two purchases, and without counting coins the player level allows five.
    for (TalentUpgradeData& row : talents().lstTalentUpgradeData) {
        row = {row.talentLv, 100, row.talentLv <= 5 ? 1 : 2};
    }
    game().SetCoin(200);
    EXPECT_EQ(TalentTool::GetCanUpgradeTimes(true), 2);
    EXPECT_EQ(TalentTool::GetCanUpgradeTimes(false), 5);

    game().SetPlayerLv(2);
    while (TalentTool::GetCanUpgradeTimes(false) > 0) Buy();
    for (const TalentInfo& talent : talents().lstTalentInfo) EXPECT_EQ(talent.talentLv, 10);
}

TEST_F(TalentTest, NoSavePushesTheTotalOutsideTheTable) {
    // A short list is filled up; 99 counts as 10 and -4 as 0, which with 1 makes 11; a tenth entry
    // is left out of the total.
    for (const auto& [levels, total] : List<std::pair<List<int>, int>>{
             {{1, 2}, 3}, {{99, -4, 1}, 11}, {{1, 0, 0, 0, 0, 0, 0, 0, 0, 7}, 1}}) {
        LoadLevels(levels);
        EXPECT_EQ(talents().talentTotalLv, total);
        EXPECT_GE(talents().lstTalentInfo.Count(), talents().lstTalentData.Count());
    }
}

TEST_F(TalentTest, UnlocksOnceAndCountsByThePresenceOfTheKey) {
    Owner listener;
    int unlocks = 0;
    talents().AddListener(TalentEvent::UNLOCK_TALENT, &listener, [&] { ++unlocks; });
    talents().UnlockTalent();
    talents().UnlockTalent();
    EXPECT_EQ(unlocks, 1);
    Prefs::SetInt("TalentUnlocked", 0);
    Restart();
    EXPECT_TRUE(talents().talentUnlocked());
}

}  // namespace
}  // namespace tarnwick
