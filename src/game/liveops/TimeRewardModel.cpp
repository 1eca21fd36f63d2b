/*
 * Holds and saves what idle time has earned. The setters write to memory and to the saved
 * preferences together, and changes to the gathered coins, experience and drops also send an
 * event. After LoadTimeRewardInfo has set the marks, earnings are added as time is counted. A
 * collect then needs both SaveLastRewardTime, which restarts the waiting time, and ClearReward,
 * which empties the store.
 */
#include "game/liveops/TimeRewardModel.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/data/JsonTool.h"
#include "game/items/ItemTool.h"

namespace tarnwick {
namespace {

using namespace TimeRewardDefine;

// A missing date is saved at once, so that the next start counts from the same beginning and not
// from its own.
DateTime LoadOrBegin(std::string_view key, DateTime beginning) {
    const std::optional<DateTime> saved = LoadSavedDate(key);
    if (!saved) SaveDate(key, beginning);
    return saved.value_or(beginning);
}

DropList LoadDrops(std::string_view key) {
    DropList drops = LoadSavedOrNew<DropList>(key);
    // Null entries go here because the sums and the sorting below read through every pointer.
    std::erase(drops, nullptr);
    return drops;
}

}  // namespace

void TimeRewardModel::LoadTimeRewardInfo() {
    const DateTime now = Clock::Now();
    lastAddCoinTime = LoadOrBegin(PrefsKey::TIME_REWARD_LAST_ADD_COIN_TIME, now);
    lastDropItemTime = LoadOrBegin(PrefsKey::TIME_REWARD_LAST_DROP_ITEM_TIME, now);
    lastRewardTime = LoadOrBegin(PrefsKey::TIME_REWARD_LAST_REWARD_TIME, now);
    lstDropInfo = LoadDrops(PrefsKey::TIME_REWARD_DROPED_ITEM);
    // The first fast reward is there at once.
    fastRewardLastRewardTime = LoadOrBegin(PrefsKey::FAST_TIME_REWARD_LAST_REWARD_TIME,
                                           now.AddSeconds(-FAST_REWARD_INTERVAL_MIN));
    lstNextFastTimeRewardDropItem = LoadDrops(PrefsKey::NEXT_FAST_TIME_REWARD_DROPED_ITEM);
    // The fast reward is saved merged, each item once. A list that names an item twice was not
    // rolled here: paid, its copies would grant many times what one fast reward gives, and shown,
    // they would stall the window. It is left empty, and so rolled anew.
    if (ItemTool::MergeDropInfos(lstNextFastTimeRewardDropItem).Count() !=
        lstNextFastTimeRewardDropItem.Count())
        lstNextFastTimeRewardDropItem.clear();
}

bool TimeRewardModel::timeRewardUnlocked() const {
    return Prefs::HasKey(PrefsKey::TIME_REWARD_UNLOCKED);
}

void TimeRewardModel::UnlockTimeReward() {
    UnlockOnce(PrefsKey::TIME_REWARD_UNLOCKED, TimeRewardEvent::UNLOCK_TIME_REWARD);
}

void TimeRewardModel::AddCoin(float addCoin) {
    _rewardCoin += addCoin;
    SendEvent(TimeRewardEvent::REWARD_COIN_UPDATE);
}

void TimeRewardModel::AddExprience(float addExprience) {
    _rewardExperience += addExprience;
    SendEvent(TimeRewardEvent::REWARD_EXPRIENCE_UPDATE);
}

// Merges the new drops among themselves, then into a copy of the store, and sorts by count.
// SetDrops then replaces the store, so that listeners get one event, with the list complete.
void TimeRewardModel::AddDropItemList(const DropList& drops) {
    DropList all = lstDropInfo;
    for (const auto& drop : ItemTool::MergeDropInfos(drops)) {
        ItemTool::MergeNewDropToDropInfos(all, drop);
    }
    all.Sort([](const auto& a, const auto& b) { return a->dropItemCount > b->dropItemCount; });
    SetDrops(std::move(all));
}

void TimeRewardModel::SetDrops(DropList drops) {
    lstDropInfo = std::move(drops);
    SaveJson(PrefsKey::TIME_REWARD_DROPED_ITEM, lstDropInfo);
    SendEvent(TimeRewardEvent::DROP_ITEM_UPDATE);
}

void TimeRewardModel::ClearReward() {
    // Takes away the exact sum through AddCoin, so that the store falls to 0 and the event still
    // goes out.
    AddCoin(-rewardCoin());
    AddExprience(-rewardExperience());
    SetDrops({});
    SaveLastAddCoinTime(Clock::Now());
    SaveLastDropItemTime(Clock::Now());
}

void TimeRewardModel::SaveLastAddCoinTime(DateTime time) {
    SaveDate(PrefsKey::TIME_REWARD_LAST_ADD_COIN_TIME, lastAddCoinTime = time);
}

void TimeRewardModel::SaveLastDropItemTime(DateTime time) {
    SaveDate(PrefsKey::TIME_REWARD_LAST_DROP_ITEM_TIME, lastDropItemTime = time);
}

// Has to run before ClearReward: the report counts the drops still in store, and would give 0 for
// an emptied list. The span too is taken before lastRewardTime is overwritten, so a collect at
// 12:30 after one at 10:00 reports 150 minutes.
void TimeRewardModel::SaveLastRewardTime(DateTime time) {
    int dropCount = 0;
    for (const auto& drop : lstDropInfo) {
        dropCount = Math::SaturatingAdd(dropCount, drop->dropItemCount);
    }
    AnalysticsUtil::CollectGameGetHangUpTimeEvent(
        Math::TruncateToInt((time - lastRewardTime).totalMinutes()), dropCount);
    SaveDate(PrefsKey::TIME_REWARD_LAST_REWARD_TIME, lastRewardTime = time);
}

void TimeRewardModel::SaveFastRewardLastRewardTime(DateTime time) {
    SaveDate(PrefsKey::FAST_TIME_REWARD_LAST_REWARD_TIME, fastRewardLastRewardTime = time);
}

void TimeRewardModel::SetNextFastRewardDropItems(DropList drops) {
    lstNextFastTimeRewardDropItem = std::move(drops);
    SaveJson(PrefsKey::NEXT_FAST_TIME_REWARD_DROPED_ITEM, lstNextFastTimeRewardDropItem);
}

bool TimeRewardModel::CanDrawTimeReward() const {
    return (Clock::Now() - lastRewardTime).totalSeconds() >= REWARD_INTERVAL_MIN;
}

// At the first start the saved time is set 28800 seconds back, which meets this limit exactly.
bool TimeRewardModel::CanDrawFastTimeReward() const {
    return (Clock::Now() - fastRewardLastRewardTime).totalSeconds() >= FAST_REWARD_INTERVAL_MIN;
}

}  // namespace tarnwick
