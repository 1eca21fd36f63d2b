/*
 * Exercises the player's saved state: currencies, levels, daily counters, the hand setting, and
 * how they are read back. The tests change values through game() and the models or write straight
 * to Prefs, then restart, move the clock or call OnRemoteDataSyncOK, and look at the values and
 * the messages sent. The clock starts at noon on 11 March 2026, and its moves add up within a
 * test, so the calls in the day tests depend on their order.
 */
#include "game/core/GameManager.h"

#include "engine/data/JsonCodec.h"
#include "engine/data/Prefs.h"
#include "game/core/EventCenter.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/core/PlayerLvData.h"
#include "game/data/PrefsKey.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/online/PurchaseRecords.h"
#include "game/store/IAPCenter.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::Pair;

class GameManagerTest : public ModelTest {};

TEST_F(GameManagerTest, OnlyTheFirstRunWritesTheStartingValues) {
    EXPECT_EQ(game().GetCoin(), 1500);
    EXPECT_EQ(game().GetDiamant(), 100);
    EXPECT_EQ(game().GetPower(), 20);
    EXPECT_EQ(game().GetPlayerLv(), 1);
    EXPECT_EQ(game().GetPlayerName(), "Player0001");
    EXPECT_EQ(game().GetNewPlayers(), 0);
    // The month comes first here, while LogTime is written year first.
    EXPECT_EQ(Prefs::GetString("FirstEnterTime"), "03/11/2026 12:00:00");
    EXPECT_EQ(Prefs::GetString("音乐开关"), "false");

    game().ChangeCoin(-100);
    game().ChangeExpeditionHornCount(2);
    // 1500 less 100 is 1400, and the single horn of the start plus 2 is 3. A start that wrote the
    // starting values again would bring back 1500 and 1.
    RestartAfter(TimeSpan::FromHours(1));
    EXPECT_EQ(game().GetCoin(), 1400);
    EXPECT_EQ(game().GetExpeditionHornCount(), 3);
    EXPECT_EQ(game().firstEnterTime(), START());

    // With the store cleared and then only a name set, the next start keeps that name and does not
    // write Player0001 over it.
    Prefs::DeleteAll();
    game().SetPlayerName("Early");
    Restart();
    EXPECT_EQ(game().GetPlayerName(), "Early");
}

TEST_F(GameManagerTest, CurrencyChangesAreAnnouncedAndTotalled) {
    List<std::pair<int, bool>> heard;
    EventCenter::AddListener(SelfEventType::UPDATECOIN, GameLifetime(),
                             [&](int amount, bool flies) { heard.Add({amount, flies}); });
    // A change of nothing is not announced, so four calls give three messages.
    game().ChangeCoin(0, true, 1);
    game().ChangeCoin(20, true, 0.8f);
    game().ChangeCoin(5, false, 0.8f);
    // Spending is announced as not flying even when the caller asks for it. The balance may fall
    // below zero: 1500 + 20 + 5 - 2000 = -475. The third argument does not scale the amount.
    game().ChangeCoin(-2000, true, 0.5f);
    EXPECT_THAT(heard, ElementsAre(Pair(20, true), Pair(5, false), Pair(-2000, false)));
    EXPECT_EQ(game().GetCoin(), -475);
    EXPECT_EQ(game().totalGetCoin(), 25);
    // Coins and diamonds used are totalled as negative numbers, but power used as a positive one.
    // The 2 power gained do not lower that total: 20 - 5 + 2 leaves 17, with 5 used.
    EXPECT_EQ(game().totalUseCoin(), -2000);

    game().ChangeDiamond(-30);
    game().ChangePower(-5);
    game().ChangePower(2);
    EXPECT_EQ(game().totalUseDiamond(), -30);
    EXPECT_EQ(game().totalUsePower(), 5);
    EXPECT_EQ(game().GetPower(), 17);
}

TEST_F(GameManagerTest, SumsStopAtTheLimitsOfAnInt) {
    // The total of coins gained starts at 0 and only reaches the limit in the first round; it
    // takes the second to push it past.
    for (int round = 0; round < 2; ++round) {
        game().ChangeCoin(INT32_MAX);
        game().ChangePower(INT32_MIN);
        game().ChangeFreeReviveCount(INT32_MAX);
    }
    EXPECT_EQ(game().GetCoin(), INT32_MAX);
    EXPECT_EQ(game().totalGetCoin(), INT32_MAX);
    EXPECT_EQ(game().GetPower(), INT32_MIN);
    // INT32_MIN has no positive counterpart in an int, so the amount used stops one short of it.
    EXPECT_EQ(game().totalUsePower(), INT32_MAX);
    EXPECT_EQ(game().GetFreeReviveCount(), INT32_MAX);
}

TEST_F(GameManagerTest, VideoTotalsAnnounceTheDifference) {
    game().SetTotalVideos(4);
    int added = 0;
    // The listener joins after the total is 4, and hears 7 - 4 = 3 rather than the new total.
    Message::AddListener(MsgType::TOTAL_VIDEOS_COUNT_UPDATE, GameLifetime(),
                         [&](int count) { added = count; });
    game().SetTotalVideos(7);
    EXPECT_EQ(added, 3);
}

TEST_F(GameManagerTest, ExperienceRaisesTheLevelAndPaysDiamonds) {
    // Each row holds a level and the experience needed to leave it. The test brings its own table
    // so that the cases do not hang on the game's data.
    game().lstPlayerLvData = {{0, 0}, {1, 100}, {2, 200}, {3, 300}};
    // Reaching the need exactly is enough. From level 1, 1000 pays 100 and then 200 and leaves
    // 700; level 3 is the last row, so its 300 is not taken and experience piles up there, as far
    // as an int goes. Level -9000 counts as 0, which needs nothing, so it rises to 1 with all 50
    // left.
    const struct {
        int level, experience, added, gained, left;
    } cases[] = {
        {1, 50, 30, 0, 80},   {1, 50, 50, 1, 0},     {1, 0, 1000, 2, 700},
        {3, 700, 50, 0, 750}, {-9000, 0, 50, 1, 50}, {3, INT32_MAX, 1, 0, INT32_MAX},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("level {0} + {1}", each.level, each.added));
        game().SetPlayerLv(each.level);
        game().SetExperience(each.experience);
        // The balance is emptied first, so that it shows just the pay of 10 diamonds a level.
        game().SetDiamant(0);
        EXPECT_EQ(game().AddExperience(each.added), each.gained);
        EXPECT_EQ(game().GetPlayerLv(), std::max(each.level, 0) + each.gained);
        EXPECT_EQ(game().Getexperience(), each.left);
        EXPECT_EQ(game().GetDiamant(), 10 * each.gained);
    }
    EXPECT_EQ(game().GetExperienceMax(-1), 0);
    // A damaged level reads as the lowest, which opens what level 0 opens.
    game().SetPlayerLv(-7);
    EXPECT_EQ(game().GetPlayerLv(), 0);
    // A level past the end of the table reads the last row.
    EXPECT_EQ(game().GetExperienceMax(9), 300);
}

TEST_F(GameManagerTest, VideoEnergyRefillsAfterADayAndThenAtEachMidnight) {
    const auto leftAfter = [](int hours) {
        // The count is put back to 1 before each restart, so a 5 can come only from a refill.
        game().SetAdBuyPowerTimes(1);
        RestartAfter(TimeSpan::FromHours(hours));
        return game().GetAdBuyPowerTimes();
    };
    // The first wait is a whole day, not a date: at 11:00 on the 12th only 23 hours have passed
    // and midnight brought nothing, while 13:00 makes it 25.
    EXPECT_EQ(leftAfter(23), 1);
    EXPECT_EQ(leftAfter(2), 5);
    EXPECT_EQ(Prefs::GetString("LogTime"), "2026-03-12");
    // From then on the date decides. At 23:00 on the 12th the count stays, and one hour later, at
    // midnight, it refills.
    EXPECT_EQ(leftAfter(10), 1);
    EXPECT_EQ(leftAfter(1), 5);
}

TEST_F(GameManagerTest, AnyChangeOfDayResetsTheSweeps) {
    const auto leftAfter = [](double hours, bool closed) {
        GameModel::inst()->SetSweepedCountToday(2);
        if (closed) {
            RestartAfter(TimeSpan::FromHours(hours));
        } else {
            // Here the game stays open, so the new date has to be noticed while frames run and not
            // at a start.
            Clock::Set(Clock::Now().AddHours(hours));
            RunFrames();
        }
        return GameModel::inst()->sweepedCountToday();
    };
    // The times reached are 23:54, then 00:06 on the 12th, which resets, then 01:06, which does
    // not.
    EXPECT_EQ(leftAfter(11.9, false), 2);
    EXPECT_EQ(leftAfter(0.2, false), 0);
    EXPECT_EQ(leftAfter(1, false), 2);
    // Going back a day counts as a change too, so the dates are compared for being different, not
    // later. The two restarts then reach 02:06 on the same day and 01:06 on the next.
    EXPECT_EQ(leftAfter(-24, false), 0);
    EXPECT_EQ(leftAfter(1, true), 2);
    EXPECT_EQ(leftAfter(23, true), 0);
}

TEST_F(GameManagerTest, TheLeftHandIsSavedAsOneAndAnnouncedOnce) {
    int changes = 0;
    Message::AddListener(MsgType::HAND_DIRECTION_CHANGE, GameLifetime(), [&] { ++changes; });
    // RIGHT is already the setting, so only the change to LEFT is announced.
    GameModel::inst()->SetHandDirection(HandDirection::RIGHT);
    GameModel::inst()->SetHandDirection(HandDirection::LEFT);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Prefs::GetInt("HandDirection"), 1);
    Restart();
    EXPECT_EQ(GameModel::inst()->handDirection(), HandDirection::LEFT);
}

// Every record and date that is read at start.
TEST_F(GameManagerTest, ADamagedTextFailsARestoreButNotAStart) {
    // The list is kept by hand: a new saved record or date is covered only once its key is added
    // here.
    for (const char* key : {"FirstEnterTime",
                            "LogTime",
                            "SweepedCountLastResetTime",
                            "SectionPassInfo",
                            "GuideInfo",
                            "HeroInfoDictionary",
                            "EquipEquipInfoList",
                            "UnequipEquipInfoList",
                            "ItemInfo",
                            "TalentInfo",
                            "TimeRewardLastAddCoinTime",
                            "TimeRewardLastDropItemTime",
                            "TimeRewardLastRewardTime",
                            "TimeRewardDropedItem",
                            "FastTimeRewardLastRewardTime",
                            "NextFastTimeRewardDropedItem",
                            "StoreChestBlueLastFreeOpenTime",
                            "StoreChestPurpleLastFreeOpenTime",
                            "StorePetEggGreenLastFreeOpenTime",
                            "StoreThemeGiftInfo",
                            "StoreFreeCoinLastResetTime",
                            "StoreMainShopUnlockTime",
                            "DiamondMemberLastRewardTime",
                            "SupremeMemberLastRewardTime",
                            "SectionInfo",
                            "MatchTokeInfo",
                            "DailyGiftLastResetTime",
                            "BoughtDailyGiftGoods",
                            "WeeklyGiftLastResetTime",
                            "BoughtWeeklyGiftGoods",
                            "PurchaseWindowInfo",
                            "SuperRouletteLastOpenTime",
                            "ActivitySectionOpenTime",
                            "ActivitySectionLastResetTime",
                            "ActivitySectionInfo",
                            "SignInInfo",
                            "DiamondMemberInfo",
                            "BarNpcShowedDialog",
                            "BarEnterCountLastUpdateTime",
                            "TexasHoldemPokerCardPoolInfo",
                            "TexasHoldemPokerPlayedTimesTodayLastUpdateTime",
                            "ExpeditionRecord",
                            "ExpeditionLastBoughtHornTime",
                            "ExpeditionLastReceiveHornTime",
                            "ExpeditionProgressRewardState",
                            "PetInfo",
                            "BattlePet",
                            "QuestInfo",
                            "DailyQuestResetInfo",
                            "DailyQuestPointRewardState",
                            "Expedition2BattleInitInfo",
                            "Expedition2CurrFloorMapInfo",
                            "Expedition2BattleProgressInfo",
                            "Expedition2EnteredTimesLastResetTime",
                            "Expedition2SeasonInfo"}) {
        SCOPED_TRACE(key);
        // This text is neither JSON nor a date, so it spoils either kind of entry.
        Prefs::SetString(key, "{damaged");
        // A restore reports the failure and leaves the text as it was. A start has to finish
        // loading all the same, with a warning that names the key.
        EXPECT_FALSE(game().OnRemoteDataSyncOK());
        EXPECT_EQ(Prefs::GetString(key), "{damaged");
        Restart();
        EXPECT_TRUE(game().dataLoadedComplete);
        EXPECT_TRUE(WasWarned(key));
    }
}

TEST_F(GameManagerTest, ARestoreReadsTheSavedStateAgain) {
    game().SetPlayerName("Kept");
    // These entries go straight into the store behind models that have already loaded, so only the
    // restore can bring them in.
    Prefs::SetInt(PrefsKey::HERO_MODE_UNLOCKED, 1);
    Prefs::SetString(PrefsKey::SECTION_PASS_INFO, R"({"NORMAL_MODE":{"currSectionIndex":4}})");
    const PurchaseSubscriptData membership{.ProductId = "tarnwick.supreme",
                                           .ExpireDate = Clock::UtcNow().AddDays(3)};
    // Checked beforehand, so that the membership found valid below must come from the restore.
    ASSERT_FALSE(IAPCenter::inst()->supremeMemberSubscriptionValid());
    Prefs::SetString(PrefsKey::SUPREME_MEMBER_SUBSCRIPTION_INFO, ToJson(membership).Dump());
    // An empty list can be read, but the restore does not leave it empty.
    Prefs::SetString(PrefsKey::NEXT_FAST_TIME_REWARD_DROPED_ITEM, "[]");
    EXPECT_TRUE(game().OnRemoteDataSyncOK());
    EXPECT_TRUE(GameModel::inst()->heroModelUnlocked());
    // The saved index counts from 0 and the id from 1, so 4 becomes 5.
    EXPECT_EQ(game().GetBestSectionId(SectionGroup::NORMAL_MODE), 5);
    EXPECT_EQ(game().GetPlayerName(), "Kept");
    EXPECT_TRUE(IAPCenter::inst()->supremeMemberSubscriptionValid());
    EXPECT_FALSE(TimeRewardModel::inst()->lstNextFastTimeRewardDropItem.empty());
}

}  // namespace
}  // namespace tarnwick
