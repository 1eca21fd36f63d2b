/*
 * Pays quest and daily point rewards and restarts the daily quests, keeping the state in
 * QuestModel and leaving the hand-out of quests to QuestTool. Both reward commands grant the items
 * first, then mark the claim and report it.
 */
#include "game/liveops/QuestCommonds.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameTool.h"
#include "game/data/GameText.h"
#include "game/items/DropTool.h"
#include "game/items/ItemTool.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float TOP_BAR_EFFECT_DELAY = 0.1f;

// Whatever flies to a counter on the screen needs no window.
bool NeedsWindow(const Shared<DropInfo>& drop) {
    const CurrencyType currency = ItemTool::GetItemCurrencyType(drop->dropItemId);
    return currency != CurrencyType::COIN && currency != CurrencyType::DIAMOND &&
           currency != CurrencyType::POWER && currency != CurrencyType::DAILY_QUEST_POINT;
}

void ShowGranted([[maybe_unused]] const GiveItemResult& granted) {
    WindowManager::Open<GetItemWindow>(granted);
}

}  // namespace

// The quest's state is not checked here, so the caller must run this only for a completed quest
// not yet paid.
bool ReceiveQuestRewardCommond::Excute() {
    const GiveItemResult granted =
        ItemTool::GetAllDropItems(DropTool::RollDropInfos(_quest.questRewardDropId),
                                  GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_QUEST_REWARD,
                                  GAIN_MATERIAL_TYPE::MATERIAL_GAIN_QUEST_REWARD,
                                  /*topBarEffect=*/true, TOP_BAR_EFFECT_DELAY);
    // A single drop that needs the window opens it, and it then receives the whole grant.
    if (granted.lstDropInfo.Any(NeedsWindow)) ShowGranted(granted);

    QuestModel& model = *QuestModel::inst();
    model.ChangeQuestState(_quest.questId, QuestState::REWARDED);
    AnalysticsUtil::CollectQuestDrawRewardEvent(_quest.questGroup, _quest.questId);
    // Several quests may name this one as their predecessor, and each of them is handed out.
    for (const QuestData& next : model.lstQuestData) {
        if (next.preQuestId == _quest.questId) QuestTool::ReceiveQuest(next);
    }
    return true;
}

bool ReceiveDailyQuestPointRewardCommond::Excute() {
    using enum CanReceiveDailyQuestPointRewardCheckResult;
    const auto check = QuestTool::CanReceiveDailyQuestPointReward(_tier);
    // Only a lack of points is explained to the player; other refusals end silently, with nothing
    // granted.
    if (check == QUEST_POINT_NOT_ENOUGH)
        GameTool::ShowGameTip(GameText::DAILY_QUEST_POINT_NOT_ENOUGH());
    if (check != CAN_RECEIVE) return false;

    ShowGranted(
        ItemTool::GetAllDropItems(QuestTool::GetDailyQuestPointRewardItemList(_tier),
                                  GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_DAILY_QUEST_POINT_REWARD,
                                  GAIN_MATERIAL_TYPE::MATERIAL_GAIN_DAILY_QUEST_POINT_REWARD,
                                  /*topBarEffect=*/true, TOP_BAR_EFFECT_DELAY));
    QuestModel::inst()->SetDailyQuestPointRewardReceived(_tier);
    // The tier goes where a quest's id otherwise stands, and the group tells the two apart.
    AnalysticsUtil::CollectQuestDrawRewardEvent(QuestGroup::DAILY_POINT, _tier);
    return true;
}

bool ResetDailyQuestsCommond::Excute() {
    QuestModel& model = *QuestModel::inst();
    for (const QuestData& quest : model.lstQuestData) {
        if (quest.questGroup != QuestGroup::DAILY) continue;
        // The old run is dropped before the quest is handed out again, so that the discard does
        // not fall on the new one.
        QuestTool::DiscardQuest(quest);
        QuestTool::ReceiveQuest(quest);
    }
    model.ResetDailyQuestPointRewardReceivedState();
    // This sends the reset event, after the tiers are cleared but before the points are set to 0,
    // which announce their own change.
    model.SetDailyQuestResetInfo();
    model.SetDailyQuestPoint(0);
    return true;
}

}  // namespace tarnwick
