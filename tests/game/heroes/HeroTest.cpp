/*
 * Checks the rules for owning, levelling and awakening heroes on the models alone, without any
 * screen. HeroTool answers whether a step is possible, and the awakening command carries it out
 * and pays for it. The fixture sets exact amounts of an item and of coins, so a test can stand
 * right at a price or one below it. Restart makes the models load the save again, which shows what
 * was really stored and how bad values are repaired.
 */
#include "game/heroes/HeroAwakeCommond.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/HeroTool.h"
#include "game/items/ItemModel.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HeroTest : public ModelTest {
protected:
    static HeroModel& heroes() { return *HeroModel::inst(); }
    // Looked up at each call, so the tests can go on using it after Restart.
    static HeroInfo& wren() { return *heroes().GetHeroInfo("1003"); }
    static std::string Saved() { return Prefs::GetString("HeroInfoDictionary"); }
    static int Held(const std::string& itemId) { return ItemModel::inst()->GetItemCount(itemId); }
    static bool Awaken() { return HeroAwakeCommond("1003").Excute(); }

    static void Hold(const std::string& itemId, int count, int coins) {
        // Uses up what is held before giving the new amount, so the count is set, not added to:
        // with 3 held, asking for 5 ends at 5, not 8. Coins are overwritten.
        ItemModel::inst()->UseItem(itemId, Held(itemId));
        Give(Format("{0}x{1}", itemId, count));
        game().SetCoin(coins);
    }
};

TEST_F(HeroTest, ANewGameOwnsOnlyTheStarter) {
    EXPECT_EQ(heroes().GetHeroUnlockNum(), 1);
    EXPECT_EQ(heroes().GetHeroInfoList(false).Count(), heroes().dicHeroData.Count() - 1);
    EXPECT_EQ(heroes().selctedHeroId(), "1003");
    EXPECT_FALSE(heroes().heroSelectUnlocked());
    // Pins the names and the order of the saved fields, so a change to either shows up here.
    EXPECT_THAT(Saved(), HasSubstr(R"("1003":{"heroId":"1003","heroLv":1,"heroStar":0,)"
                                   R"("heroRank":0,"unlocked":true,"freeUnlock":false})"));
}

TEST_F(HeroTest, ChangesAreAnnouncedAndSurviveARestart) {
    Owner listener;
    List<std::string> heard;
    heroes().AddListener(HeroEvent::HERO_UNLOCK, &listener, [&](std::string id) { heard.Add(id); });
    heroes().AddListener(HeroEvent::UNLOCK_HERO_SELECT, &listener, [&] { heard.Add("roster"); });
    // Unlocking 1001 a second time is announced again, while the unknown 999 is passed over in
    // silence. The roster's own unlock below is announced just the first time.
    for (const char* heroId : {"1001", "1001", "999"}) heroes().UnlockNewHero(heroId);
    heroes().UnlockHeroSelect();
    heroes().UnlockHeroSelect();
    heroes().UpdateHeroLevel("1001", 4);
    heroes().SetSelctedHeroId("1001");
    EXPECT_THAT(heard, ElementsAre("1001", "1001", "roster"));

    Restart();
    EXPECT_EQ(heroes().GetHeroUnlockNum(), 2);
    // The starter is at level 1 and 1001 at level 4: (1 + 4) / 2 = 2.5.
    EXPECT_EQ(heroes().GetUnlockHeroAvgLv(), 2.5f);
    EXPECT_EQ(heroes().selctedHeroId(), "1001");
    EXPECT_TRUE(heroes().heroSelectUnlocked() && heroes().HasHeroUpgradeBefore());
}

TEST_F(HeroTest, ADamagedSaveIsMendedAndUnknownHeroesAreKept) {
    const std::string unknown = R"("77":{"heroId":"77","heroLv":500,"heroStar":9,"heroRank":0,)"
                                R"("unlocked":true,"freeUnlock":false})";
    // Four kinds of entry: an unknown hero, a null in place of the starter, one without an id and
    // with values out of range, and one below the lowest level with too many stars.
    Prefs::SetString("HeroInfoDictionary",
                     "{" + unknown + R"(,"1003":null,"1001":{"heroLv":999,"heroStar":-1,)" +
                         R"("heroRank":-4},"1002":{"heroLv":0,"heroStar":8}})");
    Prefs::SetString("SelectedHeroId", "77");
    Restart();

    const HeroInfo& poppy = *heroes().GetHeroInfo("1001");
    const HeroInfo& hob = *heroes().GetHeroInfo("1002");
    // The missing id is taken from the key, level 999 comes down to the player's maximum, and the
    // negative star and rank rise to 0.
    EXPECT_EQ(std::tuple(poppy.heroId, poppy.heroLv, poppy.heroStar, poppy.heroRank),
              std::tuple("1001", game().GetPlayerMaxLv(), 0, 0));
    EXPECT_EQ(std::pair(hob.heroLv, hob.heroStar), std::pair(1, 5));
    // The starter's null entry is replaced by an owned hero. Hero 77 is marked unlocked in the
    // save but is not listed.
    EXPECT_THAT(heroes().GetHeroInfoList(true), ElementsAre(heroes().GetHeroInfo("1003")));
    EXPECT_EQ(heroes().selctedHeroId(), "1003");
    // The unknown entry is written back as it was, even with its level of 500 and its 9 stars, and
    // is not brought into range like the others.
    EXPECT_THAT(Saved(), HasSubstr(unknown));

    Prefs::SetString("HeroInfoDictionary", "{oops");
    Restart();
    EXPECT_TRUE(WasWarned("HeroInfoDictionary"));
    EXPECT_TRUE(heroes().IsHeroUnlocked("1003"));
}

TEST_F(HeroTest, ALevelNeedsThePlayersLevelMedalsAndCoins) {
    const HeroUpgradeData& cost = heroes().GetUpgradeData(1);
    Hold("110", cost.needMedalCount, cost.needCoinCount);
    // Medals and coins suffice, but the hero may not pass the player's level; raising the player
    // to 2 is all that changes the answer.
    EXPECT_FALSE(heroes().HasAnyHeroCanUpgrade());
    game().SetPlayerLv(2);
    EXPECT_TRUE(heroes().CanUpgradeHero("1003"));
    EXPECT_FALSE(heroes().CanUpgradeHero("1001") || heroes().CanUpgradeHero("999"));

    Hold("110", cost.needMedalCount, cost.needCoinCount - 1);
    // The second argument says whether coins count. One coin short fails with true and passes with
    // false, while a missing medal fails even with false.
    EXPECT_FALSE(HeroTool::CanUpgrade(wren(), true));
    EXPECT_TRUE(HeroTool::CanUpgrade(wren(), false));
    Hold("110", cost.needMedalCount - 1, cost.needCoinCount);
    EXPECT_FALSE(HeroTool::CanUpgrade(wren(), false));
}

TEST_F(HeroTest, AwakeningTakesTheRanksAndThenTheStar) {
    const HeroAwakeCostData& cost = heroes().GetHeroAwakeCostData(0);
    for (int rank = 1; rank <= cost.rankCount; ++rank) {
        // Exactly the price of one rank is held in each round, so both the item and the coins must
        // end at 0.
        Hold("111", cost.rankUpNeedItemCount, cost.rankUpNeedCoin);
        EXPECT_TRUE(HeroTool::CanAwake(wren(), true));
        EXPECT_TRUE(Awaken());
        EXPECT_EQ(std::tuple(wren().heroRank, Held("111"), game().GetCoin()),
                  std::tuple(rank, 0, 0));
    }

    Hold("11003", cost.starUpNeedDebrisCount, cost.starUpNeedCoin);
    // The level is checked for the star: one below the required level refuses it although
    // everything else is paid for.
    heroes().UpdateHeroLevel("1003", cost.needHeroLv - 1);
    EXPECT_FALSE(HeroTool::CanAwake(wren(), false) || Awaken());
    heroes().UpdateHeroLevel("1003", cost.needHeroLv);
    EXPECT_TRUE(HeroTool::CanAwake(wren(), true) && Awaken());

    Restart();
    // Gaining the star sets the rank back to 0, ready for the next climb.
    EXPECT_EQ(std::tuple(wren().heroStar, wren().heroRank, Held("11003"), game().GetCoin()),
              std::tuple(1, 0, 0, 0));
}

TEST_F(HeroTest, ARefusedAwakeningSpendsNothing) {
    const HeroAwakeCostData& cost = heroes().GetHeroAwakeCostData(0);
    // First one flask short, then one coin short. In the second case the flasks would suffice, so
    // they must not be taken before the coins are checked.
    for (const auto [flasks, coins] :
         {std::pair(cost.rankUpNeedItemCount - 1, cost.rankUpNeedCoin),
          std::pair(cost.rankUpNeedItemCount, cost.rankUpNeedCoin - 1)}) {
        Hold("111", flasks, coins);
        EXPECT_FALSE(Awaken());
        EXPECT_EQ(std::tuple(wren().heroRank, Held("111"), game().GetCoin()),
                  std::tuple(0, flasks, coins));
    }

    // The level is put at its maximum so that it cannot be the reason for the refusal: five stars
    // are the end.
    wren().heroLv = game().GetPlayerMaxLv();
    wren().heroStar = 5;
    EXPECT_FALSE(HeroTool::CanAwake(wren(), false) || Awaken());
    EXPECT_EQ(wren().heroStar, 5);
}

TEST_F(HeroTest, OnlyALockedHerosShardsCallForASummons) {
    // Wren is owned, so her 500 shards count for nothing here, and 9 for the locked 1001 are one
    // too few. The tenth tips the answer.
    Give("11003x500 11001x9");
    EXPECT_FALSE(HeroTool::HasCanSummonHero());
    Give("11001x1");
    EXPECT_TRUE(HeroTool::HasCanSummonHero());
    // A locked hero that the tables no longer hold is passed over, before and after the one ready.
    for (const auto& hero : heroes().GetHeroInfoList(false))
        if (hero->heroId != "1001") heroes().dicHeroData.Remove(hero->heroId);
    EXPECT_TRUE(HeroTool::HasCanSummonHero());
    heroes().dicHeroData.Remove("1001");
    EXPECT_FALSE(HeroTool::HasCanSummonHero());
}

}  // namespace
}  // namespace tarnwick
