// The end of a battle, and the records that a section's result changes.

#include "game/ads/AnalysticsUtil.h"
#include "game/ads/SDKMgr.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleResult.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/screens/ResultTool.h"
#include "game/battle/screens/ResultWindowManager.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/core/TimeTool.h"
#include "game/items/DropTool.h"
#include "game/items/ItemTool.h"
#include "game/modes/Expedition2Model.h"
#include "game/pets/PetModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/offers/PurchaseWindowModel.h"

namespace tarnwick {
namespace {

constexpr int FIRST_SECTION = 1;
// The losses in a row after which the first section offers its gift.
constexpr int FIRST_GIFT_LOSSES = 2;
constexpr int SECOND_GIFT_LOSSES = 5;
// Passing these brings the offer of the membership, and the second pet's slot.
constexpr int MEMBERSHIP_SECTION = 2;
constexpr int SECOND_PET_SECTION = 4;
// The end of a section's later entries is not reported in detail.
constexpr int LAST_DETAILED_END = 9;

BattleModel& battle() { return *BattleModel::inst(); }
GameManager& game() { return *GameManager::inst(); }
PurchaseWindowModel& offers() { return *PurchaseWindowModel::inst(); }

void SendBattleEndEvent() {
    if (battle().IsTutorial()) return;
    if (battle().GetSectionEnterCount(game().Section) > LAST_DETAILED_END) return;
    AnalysticsUtil::CollectBattleEndEvent(battle().enterNotCompleteBattle);
}

void FinishSection(BattleFinishType cause, bool newRecord) {
    if (cause == BattleFinishType::PLAYER_QUIT_APP_CLOSE && !battle().IsTutorial()) {
        battle().SaveBattleProgressInfo(BattleSaveProgressType::DURATION);
    }
    AnalysticsUtil::CollectGameEndEvent(battle().enterNotCompleteBattle, battle().gameDuration());
    if (cause == BattleFinishType::SUCCESS && newRecord) {
        AnalysticsUtil::CollectFacebookPassSectionEvent(game().Section);
    }
    SendBattleEndEvent();
}

// Whether it is the section to pass next in its group, or the group's last.
bool IsFrontier(const SectionData& row) {
    return game().GetSectionPassInfo(row.sectionGroup).currSectionIndex == row.indexInGroup();
}

// False if an earlier attempt came as far.
bool TryRecordAttempt(const SectionData& row, const BattleResult& result) {
    const SectionPassInfo& best = game().GetSectionPassInfo(row.sectionGroup);
    if (best.passMapCount >= result.passMapCount && best.passWaveCount >= result.passWaveCount) {
        return false;
    }
    game().SaveSectionPassInfo(row.sectionGroup, best.currSectionIndex, result.passMapCount,
                               result.passWaveCount);
    return true;
}

void MoveFrontier(SectionGroup group, int nextIndex) {
    game().SaveSectionPassInfo(group, nextIndex, 0, 0);
    const int normalIndex = game().GetSectionPassInfo(SectionGroup::NORMAL_MODE).currSectionIndex;
    if (group == SectionGroup::NORMAL_MODE) {
        game().SetSelectSectionIndex(nextIndex);
    } else if (group == SectionGroup::HERO_MODE && normalIndex >= nextIndex) {
        game().SetSelectSectionIndexHeroMode(nextIndex);
    }
}

void RewardFirstPass(const SectionData& row) {
    const bool isMember = IAPCenter::inst()->supremeMemberSubscriptionValid();
    if (row.section == MEMBERSHIP_SECTION && !isMember) {
        offers().purchaseWindowInfo().memberSubscriptionPassSectionAutoOpen = true;
        offers().SavePurchaseWindowInfo();
    }
    const DropList portraits = DropTool::RollDropInfos(row.passGetPlayerHeadDropId);
    if (!portraits.empty()) ItemTool::GetAllDropItems(portraits);
}

// These two answer whether the battle set a record.
bool WinFrontier(const SectionData& row, const BattleResult& result) {
    offers().ClearSectionGiftData();
    const int nextIndex = row.indexInGroup() + 1;
    if (Must(game().GetSectionDatasByGroup(row.sectionGroup)).HasIndex(nextIndex)) {
        MoveFrontier(row.sectionGroup, nextIndex);
    } else if (!TryRecordAttempt(row, result)) {
        return false;
    }
    RewardFirstPass(row);
    return true;
}

bool IsGiftDue(int section) {
    if (section == FIRST_SECTION) {
        const int losses = battle().GetConsecutiveFailCount(section);
        return losses == FIRST_GIFT_LOSSES || losses == SECOND_GIFT_LOSSES;
    }
    const PurchaseWindowInfo& offer = offers().purchaseWindowInfo();
    const int64_t sinceOffered = int64_t{TimeTool::GetUtcSecond()} - offer.sectionGiftLastOpenTime;
    return offer.sectionGiftSectionId != section || sinceOffered >= TimeTool::DAY_SECOND;
}

bool LoseFrontier(const SectionData& row, const BattleResult& result) {
    if (IsGiftDue(row.section)) {
        offers().ClearSectionGiftData();
        offers().purchaseWindowInfo().sectionGiftSectionId = row.section;
        offers().SavePurchaseWindowInfo();
    }
    return TryRecordAttempt(row, result);
}

void CountAttempt(const BattleResult& result) {
    SectionInfo& counters = battle().GetSectionInfo(result.section);
    counters.passStage = std::max(counters.passStage, result.passMapCount);
    counters.consecutiveFailCount =
        result.success ? 0 : Math::SaturatingAdd(counters.consecutiveFailCount, 1);
    if (result.success) counters.successCount = Math::SaturatingAdd(counters.successCount, 1);
}

void OnShowResultsWindow(BattleResult result) {
    result.firstPass = result.newRecord && result.success;
    result.lstResultDropInfo = BattleTool::GetResultDropInfo();
    result.addExp = BattleTool::GetBattleEndExp();
    ResultWindowManager::inst()->OnBattleEnd(std::move(result));
    BattleModel::DeleteResumeRecords();
}

}  // namespace

void BattleManager::ShowResultUI(bool success) {
    // A battle is paid once, even if the hero falls in the frame in which it reaches the door.
    if (battle().battleFinish) return;

    battle().isWin = success;
    switch (battle().battleType) {
        case BattleType::SECTION_BATTLE: return ShowSectionBattleResutl(success);
        case BattleType::EXPEDITION_BATTLE: return ShowExpeditionBattleResult(success);
        case BattleType::EXPEDITION2_BATTLE: return ShowExpedition2BattleResult(success);
        case BattleType::TEST_BATTLE: return ResultTool::ReturnToMain();
    }
}

void BattleManager::OnGameFinish(BattleFinishType finishType, bool bNewRecord) {
    if (std::exchange(battle().battleFinish, true)) return;

    const int played = Math::TruncateToInt(battle().gameDurationWithoutPreBattle());
    game().SetTotalBattleTime(game().totalBattleTime() + played);
    SDKMgr::Instance()->Cause = finishType;

    if (battle().IsSectionBattle()) {
        FinishSection(finishType, bNewRecord);
    } else if (battle().battleType == BattleType::EXPEDITION_BATTLE) {
        AnalysticsUtil::CollectExpeditionGameEnd(battle().gameDuration());
    } else if (battle().battleType == BattleType::EXPEDITION2_BATTLE) {
        const Expedition2Model& mode = *Expedition2Model::inst();
        AnalysticsUtil::CollectExpedition2GameEnd(mode.battleProgressInfo->floorIndex,
                                                  mode.enteredTimesThisWeek(),
                                                  battle().gameDuration());
    }
}

void BattleManager::ShowSectionBattleResutl(bool success) {
    const SectionData& row = battle().sectionData();
    // Both counts are of what was passed, not of where the battle ended: a fall on stage 16 of a
    // chapter of stages reads 15, and a fall in the one wave of map 5 of a chapter of waves, after
    // the six waves of maps 1, 2 and 4, reads 6. A win adds the last wave, which is then passed.
    BattleResult result{.sectionMode = row.sectionMode,
                        .section = row.section,
                        .passMapCount = battle().GetPassMapCount(),
                        .passWaveCount = battle().totalEnemyWaveIndex + (success ? 1 : 0),
                        .success = success};
    CountAttempt(result);
    if (IsFrontier(row)) {
        result.newRecord = success ? WinFrontier(row, result) : LoseFrontier(row, result);
    }
    const bool earnsPetSlot = success && row.section == SECOND_PET_SECTION;
    if (earnsPetSlot && !PetModel::inst()->battleGrid2Unlocked()) {
        PetModel::inst()->SetBattleGrid2Unlocked(true);
    }

    OnShowResultsWindow(result);
    if (success) Message::Send(MsgType::PASS_SECTION);
    battle().UpdateSectionInfos();
    OnGameFinish(success ? BattleFinishType::SUCCESS : BattleFinishType::FAILED, result.newRecord);
    if (success && result.newRecord) AnalysticsUtil::CollectPlayerChapterUpdate();
}

}  // namespace tarnwick
