/*
 * Works out what idle time is worth and rolls the fast reward ahead. The rates share one ratio,
 * from talents and memberships, applied to the figures of the player's best normal section.
 * RollDrops and the per-minute rates feed both the gradual earnings and the fast packet, which the
 * model stores.
 */
#include "game/liveops/TimeRewardTool.h"

#include "game/battle/hero/AttributeTool.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/data/JsonTool.h"
#include "game/items/DropTool.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemTool.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/store/IAPCenter.h"

namespace tarnwick::TimeRewardTool {
namespace {

using namespace TimeRewardDefine;

constexpr float SUPREME_MEMBER_BONUS = 0.2f;
constexpr int AUTO_OPEN_INTERVAL = 7200;

const SectionData& Section() {
    return *GameManager::inst()->GetBestSectionData(SectionGroup::NORMAL_MODE);
}

// Bonuses are added, not multiplied: talents of 1.1 with the supreme bonus make 1.3. Nothing adds
// a base of 1 here, so the talents' figure is itself that base.
float Ratio(float passBonus = 0) {
    const float talents = AttributeTool::GetTimeRewardRatio();
    const bool supreme = IAPCenter::inst()->supremeMemberSubscriptionValid();
    return talents + passBonus + (supreme ? SUPREME_MEMBER_BONUS : 0);
}

}  // namespace

float GetAddCoinPerMinute() {
    // The pass raises coins alone; experience and drops call Ratio without it.
    const bool hasPass = MatchTokenModel::inst()->HasBuyMatchToken();
    return Ratio(hasPass ? MatchTokenDefine::MATCH_TOKEN_TIME_REWARD_COIN_RATIO : 0) *
           Section().timeRewardCoin;
}

float GetAddExpriencePerMinute() { return Ratio() * Section().timeRewardExprience; }

float GetTimeRewardDropRatio() { return Ratio(); }

DropList RollDrops(int hours) {
    DropList drops;
    // Each hour is a roll of its own, so an item can come up in several records until the list is
    // merged.
    for (int hour = 0; hour < hours; ++hour) {
        drops.AddRange(
            DropTool::RollDropInfos(Section().timeRewardDropId, GetTimeRewardDropRatio()));
    }
    return drops;
}

// The packet is rolled ahead, at the rates of the moment it is rolled, and granted as shown: one
// rolled in an early section pays that section's rates after the player has gone on, while the
// idle-reward window shows the rates of now.
void SetNextFastRewardDropItems() {
    // 21600 seconds make 360 minutes and 6 drop rolls; 1.01 coins a minute give 363.
    constexpr float MINUTES = FAST_REWARD_TIME / ADD_COIN_INTERVAL;
    DropList drops{DropInfo::Create(ItemDefine::COIN_ITEM_ID,
                                    Math::TruncateToInt(GetAddCoinPerMinute() * MINUTES)),
                   DropInfo::Create(ItemDefine::EXP_ITEM_ID,
                                    Math::TruncateToInt(GetAddExpriencePerMinute() * MINUTES))};
    drops.AddRange(RollDrops(FAST_REWARD_TIME / DROP_ITEM_INTERVAL));
    // Merging is required: LoadTimeRewardInfo throws away a stored packet that names an item
    // twice.
    TimeRewardModel::inst()->SetNextFastRewardDropItems(ItemTool::MergeDropInfos(drops));
}

bool CanAutoOpenTimeRewardWindow() {
    const TimeRewardModel& model = *TimeRewardModel::inst();
    if (!model.timeRewardUnlocked()) return false;
    const auto opened = LoadSavedDate(PrefsKey::LAST_AUTO_OPEN_TIME_REWARD_TIME);
    if (opened && (Clock::Now() - *opened).totalSeconds() < AUTO_OPEN_INTERVAL) return false;
    return model.CanDrawTimeReward() || model.CanDrawFastTimeReward();
}

}  // namespace tarnwick::TimeRewardTool
