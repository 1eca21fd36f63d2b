// The steps that delete, move or reword plain keys.

#include <initializer_list>

#include "game/data/JsonTool.h"
#include "game/data/migration/DataVersionUpdates.h"

namespace tarnwick {
namespace {

// Consecutive numbers, with both ends.
struct Run {
    int first;
    int last;
};

void DeleteKeys(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) Prefs::DeleteKey(key);
}

// Puts each number straight after the prefix: "BossFirstDrop_" with {0, 24} gives 25 keys, from
// BossFirstDrop_0 to BossFirstDrop_24. A run of one number repeats it as both ends.
List<std::string> NumberedKeys(std::string_view prefix, std::initializer_list<Run> runs) {
    List<std::string> keys;
    for (const Run run : runs) {
        for (int number = run.first; number <= run.last; ++number) {
            keys.Add(Format("{0}{1}", prefix, number));
        }
    }
    return keys;
}

void DeleteNumberedKeys(std::string_view prefix, std::initializer_list<Run> runs) {
    for (const std::string& key : NumberedKeys(prefix, runs)) Prefs::DeleteKey(key);
}

void DropExpeditionRun() {
    // Key texts must match the save letter for letter, odd spellings included, since a tidied one
    // would miss the stored entry.
    DeleteKeys({"IsExpeditionOpened", "ExpeditionInfo", "ExpeditionGridIno",
                "ExpeditionInfoLastResetTime", "ExpeditionBattleProgress"});
}

// Without the old key the new one is kept: a current save may have lost only its version.
void MoveInt(std::string_view oldKey, std::string_view newKey) {
    // If neither key exists, the new one is still written, with what GetInt gives for a missing
    // key. If both exist, the old one wins.
    Prefs::SetInt(newKey, Prefs::GetInt(Prefs::HasKey(oldKey) ? oldKey : newKey));
    Prefs::DeleteKey(oldKey);
}

}  // namespace

void DropBattleResume::Update() { DeleteKeys({"BattleInitIno", "BattleProgressInfo"}); }

// Goes one key further than the reset in step 11, which leaves the alternative battle grid alone.
void DropExpedition::Update() {
    DropExpeditionRun();
    Prefs::DeleteKey("ExpeditionAlternativeBattleGridInfo");
}

void DataVersionUpdate2::Update() {
    DropBattleResume::Update();
    // Stored as the text "true", not as a number.
    Prefs::SetString("是否允许翻滚", "true");
}

void DataVersionUpdate4::Update() {
    DropBattleResume::Update();
    DeleteKeys({"FireStoreLockInfo", "玩家当前选择的英雄"});
}

void DataVersionUpdate6::Update() { DeleteKeys({"language", "languageType"}); }

// Must run before later steps that load these dates or expect the game's own format. Some of the
// keys, such as LastEnterBattleTime, are deleted again by step 11.
void DataVersionUpdate10::Update() {
    for (const char* key :
         {"ActivitySectionOpenTime", "BarEnterCountLastUpdateTime", "LastEnterBattleTime",
          "DailyGiftLastResetTime", "WeeklyGiftLastResetTime", "ExpeditionInfoLastResetTime",
          "LogTime", "FirstEnterTime", "LastAutoOpenTimeRewardTime", "SuperRouletteLastOpenTime",
          "StoreChestBlueLastFreeOpenTime", "StoreChestPurpleLastFreeOpenTime",
          "StoreFreeCoinLastResetTime", "TimeRewardLastAddCoinTime", "TimeRewardLastDropItemTime",
          "TimeRewardLastRewardTime"}) {
        // A key that yields no date is passed over, so no date is made up for it.
        if (const std::optional<DateTime> date = LoadSavedDate(key)) SaveDate(key, *date);
    }
}

void DataVersionUpdate11::Update() {
    DropExpeditionRun();
    EndPassSubscription();
    // The count has to be copied before the old key is deleted below: 2 purchases of 4005 become 2
    // of 4305. With none bought, whatever 4305 holds is left alone.
    if (const int bought = Prefs::GetInt("StoreGoodsBuyTimes_4005"); bought > 0) {
        Prefs::SetInt("StoreGoodsBuyTimes_4305", bought);
    }
    DeleteKeys({"PurchaseWindowInfo", "StoreGoodsBuyTimes_4005", "EnterBattleCountToday",
                "LastEnterBattleTime"});
    // The three runs cover 11, 10 and 3 numbers, 24 keys in total.
    DeleteNumberedKeys("GameEndTimeChapter_", {{0, 10}, {2001, 2010}, {3001, 3003}});
    DoubleRevaluedItem();
}

void DataVersionUpdate12::Update() {
    DropBattleResume::Update();
    // Repeats the deletions of step 11 and adds the alternative grid, for saves that start from
    // version to version in between.
    DropExpedition::Update();
}

void DataVersionUpdate14::Update() {
    DeleteKeys({"广告冷却中", "商城当天可看广告次数", "FireStoreCacheInfo", "FireStoreInfo",
                "FinishSection2ClickHeroGrid", "RemoveAdSubscriptionVaild"});
    DeleteKeys({"ShowedGameStartAnimation", "SelectedHeroGender", "ADTime",
                "StoreChestBlueIsFirstOpen", "StoreDiamond2FirstTimeBuy"});
    DeleteNumberedKeys("StoreDiamondFirstTimeBuy", {{0, 5}});
    DeleteNumberedKeys("BossFirstDrop_", {{0, 24}});
    DeleteKeys({"ClickVampireGiftWindow", "VampireGiftAutoPopupWindow",
                "VampireGiftWindowLastOpenTime", "hasBuyNoAd", "isScored", "StoreSale",
                "StoreSale2FirstShowTime"});
    DeleteKeys({"DailyRewardProgress", "DailyRewardAdTime", "DailyRewardAdCountDown",
                "DailyRewardLastRewardTime"});
    DeleteKeys({"SuperRouletteNotifyFuncOpen", "SuperRouletteUnlocked", "SuperRouletteCycleInfo"});
}

void DataVersionUpdate15::Update() {
    // Both ends count, so {5001, 5001} is a single item. The run from 4001 spans 4005, whose
    // counter step 11 removes; it stays absent here.
    const std::initializer_list<Run> goods = {
        {1000, 1013},   {1201, 1213},   {2001, 2005},   {2101, 2105},   {3001, 3002},
        {3011, 3013},   {4001, 4008},   {4101, 4108},   {4305, 4307},   {5001, 5001},
        {10001, 10003}, {12001, 12001}, {13001, 13002}, {14001, 14002}, {15001, 15001}};
    for (const std::string& key : NumberedKeys("StoreGoodsBuyTimes_", goods)) {
        // Only a stored zero is raised to 1. Without the HasKey test, items with no counter could
        // gain one and look bought.
        if (Prefs::HasKey(key) && Prefs::GetInt(key) == 0) Prefs::SetInt(key, 1);
    }
}

// Steps from 25 on read the level as PlayerLv, so this move has to come before them.
void DataVersionUpdate18::Update() {
    DropBattleResume::Update();
    MoveInt("拥有金币数量", "CoinCount");
    MoveInt("拥有钻石数量", "DiamondCount");
    MoveInt("拥有体力值", "PowerCount");
    MoveInt("当前等级", "PlayerLv");
    MoveInt("当前经验值", "PlayerExp");
}

void DataVersionUpdate20::Update() { Prefs::DeleteKey("ActivitySectionInfo"); }

}  // namespace tarnwick
