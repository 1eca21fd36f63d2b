/*
 * Trades energy for a section's rewards in one call, without a battle. Excute checks the energy,
 * pays it, counts the entry and the sweep, and then rolls, grants and shows the rewards. One
 * ratio, raised for diamond members, scales coins and experience and is passed on to the drop
 * roll.
 */
#include "game/modes/SweepSectionCommond.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/GameTool.h"
#include "game/items/DropTool.h"
#include "game/items/ItemTool.h"
#include "game/modes/ActivitySectionTool.h"
#include "game/store/IAPCenter.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float DIAMOND_MEMBER_REWARD_SWEEP_REWARD_ADD_RATIO = 0.2f;
constexpr const char* COIN_ITEM = "200";
constexpr const char* EXPERIENCE_ITEM = "210";

// A count of zero adds no entry at all. Fractions are cut off: at a ratio of 1.2, 7 becomes 8 and
// 1 stays 1.
void AddScaled(DropList& rewards, const char* itemId, int count, float ratio) {
    if (count <= 0) return;
    rewards.Add(DropInfo::Create(itemId, Math::TruncateToInt(static_cast<float>(count) * ratio)));
}

}  // namespace

float SweepSectionCommond::GetSweepRewardRatio() {
    return IAPCenter::inst()->diamondMemberSubscriptionValid()
               ? 1 + DIAMOND_MEMBER_REWARD_SWEEP_REWARD_ADD_RATIO
               : 1;
}

bool SweepSectionCommond::Excute() {
    // Comes before any change, so a refused sweep costs and counts nothing. Energy equal to the
    // price is enough.
    if (GameManager::inst()->GetPower() < sectionData.cosrPower) {
        GameTool::ShowBuyPowerWindow();
        return false;
    }
    GameManager::inst()->ChangePower(-sectionData.cosrPower);
    BattleModel::inst()->AddEnterCount(sectionData.section);
    ActivitySectionTool::CountEntry(sectionData.sectionGroup);
    GameModel& game = *GameModel::inst();
    // Stops at the largest value instead of overflowing. The event below reads the count
    // afterwards, so it includes this sweep.
    game.SetSweepedCountToday(Math::SaturatingAdd(game.sweepedCountToday(), 1));
    AnalysticsUtil::CollectSweepMapEvent(sectionData.section, game.sweepedCountToday());

    const float ratio = GetSweepRewardRatio();
    DropList rewards;
    AddScaled(rewards, COIN_ITEM, sectionData.dropCoin, ratio);
    AddScaled(rewards, EXPERIENCE_ITEM, sectionData.dropExperience, ratio);
    rewards.AddRange(DropTool::RollDropInfos(sectionData.dropId, ratio));
    // The window shows the result of the granting, not the list that was rolled.
    const GiveItemResult given =
        ItemTool::GetAllDropItems(rewards, GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_CHAPTER_DROP,
                                  GAIN_MATERIAL_TYPE::MATERIAL_GAIN_CHAPTER_DROP);
    WindowManager::Open<GetItemWindow>(given);
    return true;
}

}  // namespace tarnwick
