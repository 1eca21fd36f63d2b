/*
 * Takes one game through two ways of reading a damaged save, key by key. Each round stores the
 * same broken text, calls the restore hook, which must report failure, and then restarts the game,
 * which must load to the end and warn about the key. The round ends by deleting the key, so that
 * the next one meets a single damaged value.
 */
#include "engine/data/Prefs.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using DamagedTexts = ModelTest;

// Every record and date that the models read at start: damaged, it fails a cloud restore, which
// leaves the text as it was, and a start sets it aside and goes on without it.
TEST_F(DamagedTexts, FailARestoreButNotAStart) {
    // The loop finds no keys by itself: a model that begins to save another record or date is
    // covered only once its key is added here.
    for (const char* key : {"GuideInfo",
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
        // The expectations are the same in each round, so without the key in the trace a failure
        // would not tell which record caused it.
        SCOPED_TRACE(key);
        // An open brace and a bare word are neither valid JSON nor a date, so one text serves both
        // kinds of key.
        Prefs::SetString(key, "{damaged");
        // The restore has to come before the restart: it leaves the text in place for the next
        // step, whereas a start takes the damaged text away and would leave the restore nothing to
        // fail on.
        EXPECT_FALSE(game().OnRemoteDataSyncOK());
        EXPECT_EQ(Prefs::GetString(key), "{damaged");
        Restart();
        EXPECT_TRUE(game().dataLoadedComplete);
        EXPECT_TRUE(WasWarned(key));
        // Whatever the start left under the key goes too, so that the next restore can fail only
        // through its own key.
        Prefs::DeleteKey(key);
    }
}

}  // namespace
}  // namespace tarnwick
