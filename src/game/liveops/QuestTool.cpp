/*
 * Decides when a quest is handed out, which features that opens, how the quest lists are ordered
 * and what the daily point tiers pay. Init has to run before the rest, because it builds the
 * processors that receiving, describing and routing a quest look up. Starting values are set by
 * the processors, while states, points and claimed tiers live in QuestModel. Nothing is cached
 * here: each answer is worked out from the models when it is asked for.
 */
#include "game/liveops/QuestTool.h"

#include "engine/core/Text.h"
#include "game/bar/BarModel.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/TimeTool.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/heroes/HeroModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemTool.h"
#include "game/items/TalentModel.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/QuestCommonds.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestProcessors.h"
#include "game/liveops/SignInModel.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/liveops/TimeRewardTool.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using TierCheck = CanReceiveDailyQuestPointRewardCheckResult;

QuestModel& Model() { return *QuestModel::inst(); }
QuestState StateOf(int questId) { return Model().GetQuestInfo(questId).questState; }
const List<QuestPointRewardData>& Tiers() {
    return GameConfig::inst()->lstDailyQuestPointRewardData;
}

QuestProcessorBase* ProcessorOf(const QuestData& quest) {
    return QuestProcessors::inst()->GetQuestProcessor(quest.conditionType);
}

// The sort key: completed quests first, then unfinished ones, then the rest, each by questOrder.
// Pairs compare their first numbers before their second, so a completed quest with order 9, {0,
// 9}, stands before an unfinished one with order 1, {1, 1}.
std::pair<int, int> ListOrder(const QuestData& quest) {
    switch (StateOf(quest.questId)) {
        case QuestState::COMPLETED: return {0, quest.questOrder};
        case QuestState::NOT_COMPLETED: return {1, quest.questOrder};
        default: return {2, quest.questOrder};
    }
}

// A tier's coins and experience grow with the player: nothing for any other item.
std::optional<int> IdleIncomeOf(const std::string& itemId) {
    constexpr float MINUTES = QuestDefine::DAILY_POINT_REWARD_COIN_AND_EXPRIENCE_MINUTE;
    switch (ItemTool::GetItemCurrencyType(itemId)) {
        case CurrencyType::COIN:
            // The product is a float and the cast cuts off its fraction, so 12.9 coins pay 12.
            return static_cast<int>(TimeRewardTool::GetAddCoinPerMinute() * MINUTES);
        case CurrencyType::EXPERIENCE:
            return static_cast<int>(TimeRewardTool::GetAddExpriencePerMinute() * MINUTES);
        default: return std::nullopt;
    }
}

// Takes the model's own methods as pointers, so that one function serves models of unrelated
// types. Testing the lock first means that repeated calls do not unlock a feature twice.
template <class FeatureModel>
void UnlockBy(int questId, bool (FeatureModel::*isUnlocked)() const,
              void (FeatureModel::*unlock)()) {
    FeatureModel& feature = *FeatureModel::inst();
    if (!(feature.*isUnlocked)() && Model().IsQuestReceived(questId)) (feature.*unlock)();
}

}  // namespace

void QuestTool::Init() {
    // Must come before any quest is received. Without a processor, ReceiveQuest would note the
    // best section but leave the quest NOT_RECEIVED.
    QuestProcessors::inst()->InitQuestProcessors();
    ReceiveAllCanRecevieQuests();
    // Compares days and not elapsed time: after a reset at 23:50, the next is due at 00:10.
    if (!TimeTool::IsSameDay(Model().dailyQuestResetInfo.resetTime, Clock::Now()))
        ResetDailyQuestsCommond().Excute();
    // ReceiveQuest does this as well, but only when there is a new quest. This call covers those
    // received in earlier sessions.
    CheckGameFunctionsUnlocked();
}

void QuestTool::ReceiveAllCanRecevieQuests() {
    for (const QuestData& quest : Model().lstQuestData) {
        if (Model().IsQuestReceived(quest.questId)) continue;
        // A preQuestId of 0 means that nothing has to come before. Otherwise the earlier quest
        // must have been claimed; being completed is not enough. One pass will do, since a quest
        // received in it ends up COMPLETED at most and cannot open its successor yet.
        if (quest.preQuestId == 0 || StateOf(quest.preQuestId) == QuestState::REWARDED)
            ReceiveQuest(quest);
    }
}

void QuestTool::ReceiveQuest(const QuestData& quest) {
    // Written ahead of the processor's work, because the section is saved only with the next
    // change, and the processor's change of state is that one.
    Model().SetQuestBestSection(quest.questId,
                                GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE));
    if (auto* processor = ProcessorOf(quest)) processor->ReceiveQuest(quest);
    // Comes last, as it asks which quests are received, and this one counts only after the
    // processor has set its state.
    CheckGameFunctionsUnlocked();
}

void QuestTool::DiscardQuest(const QuestData& quest) {
    // Measured progress is never lowered by an update, so without this a quest handed out again
    // would start from its old value. The state set next lets ReceiveAllCanRecevieQuests pick it
    // up again.
    Model().ChangeQuestConditionValue(quest.questId, 0);
    Model().ChangeQuestState(quest.questId, QuestState::NOT_RECEIVED);
}

// Having received the right quest is what opens a feature, whatever state the quest has reached
// since. Features that are already open are passed over, so the expedition is reset here only as
// it opens.
void QuestTool::CheckGameFunctionsUnlocked() {
    UnlockBy(QuestId::HERO_MODE, &GameModel::heroModelUnlocked, &GameModel::UnlockHeroMode);
    // Written out because opening takes a time as its argument, which UnlockBy cannot pass.
    if (auto& activities = *ActivitySectionModel::inst();
        !activities.isActivitySectionOpen && Model().IsQuestReceived(QuestId::ACTIVITY_SECTION)) {
        activities.SetActivitySectionOpenTime(Clock::Now());
    }
    if (auto& expedition = *ExpeditionModel::inst();
        !expedition.expeditionOpened() && Model().IsQuestReceived(QuestId::EXPEDITION)) {
        expedition.SetExpeditionOpened(true);
        expedition.ResetExpedition();
    }
    UnlockBy(QuestId::BAR, &BarModel::barUnlocked, &BarModel::UnlockBar);
    UnlockBy(QuestId::DAILY_GIFT, &DailyGiftModel::dailyGiftUnlocked,
             &DailyGiftModel::UnlockDailyGift);
    UnlockBy(QuestId::HERO_SELECT, &HeroModel::heroSelectUnlocked, &HeroModel::UnlockHeroSelect);
    UnlockBy(QuestId::PET, &PetModel::petFunctionUnlocked, &PetModel::UnlockPetFunction);
    UnlockBy(QuestId::TALENT, &TalentModel::talentUnlocked, &TalentModel::UnlockTalent);
    UnlockBy(QuestId::MATCH_TOKEN, &MatchTokenModel::matchTokenUnlocked,
             &MatchTokenModel::UnlockMatchToken);
    UnlockBy(QuestId::TIME_REWARD, &TimeRewardModel::timeRewardUnlocked,
             &TimeRewardModel::UnlockTimeReward);
    UnlockBy(QuestId::HERO_SELECT, &SignInModel::signInUnlocked, &SignInModel::UnlockSignIn);
}

void QuestTool::GoToQuest(const QuestData& quest) {
    if (const auto* processor = ProcessorOf(quest)) processor->GoToQuest(quest);
}

std::string QuestTool::GetQuestDesc(const QuestData& quest) {
    const std::string ownText = quest.questDesc_t();
    // The quest's own text goes first; only without one does the processor describe the condition.
    if (ownText.empty()) {
        const auto* processor = ProcessorOf(quest);
        return processor ? processor->GetQuestDesc(quest) : "";
    }
    // Uses the section stored when the quest was handed out, so the text stays the same as the
    // player moves on.
    const SectionData* reached =
        GameManager::inst()->GetSectionData(Model().GetQuestInfo(quest.questId).bestSection);
    if (!reached) return ownText;
    return Text::Replace(
        ownText, "#BestSection#",
        GameText::QUEST_BEST_SECTION(reached->sectionName_t(), reached->logicSequenceNumber()));
}

List<const QuestData*> QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup group) {
    List<const QuestData*> quests;
    for (const QuestData& quest : Model().lstQuestData) {
        if (quest.questGroup != group || !Model().IsQuestReceived(quest.questId)) continue;
        // A claimed quest that has a successor makes room for it. The last one of a chain stays in
        // the list and is sorted to the end.
        const bool succeeded = quest.hasNextQuest && StateOf(quest.questId) == QuestState::REWARDED;
        if (!succeeded) quests.Add(&quest);
    }
    quests.Sort(
        [](const QuestData* a, const QuestData* b) { return ListOrder(*a) < ListOrder(*b); });
    return quests;
}

bool QuestTool::CanReceiveQuestRewardFromQuestGroup(QuestGroup group) {
    return Model().lstQuestData.Any([&](const QuestData& quest) {
        return quest.questGroup == group && StateOf(quest.questId) == QuestState::COMPLETED;
    });
}

bool QuestTool::MainQuestUnlocked() {
    return BattleModel::inst()->enterBattleCount >=
           QuestDefine::UNLOCK_MAIN_QUEST_ENTER_BATTLE_COUNT;
}

bool QuestTool::CanAutoOpenMainQuestView() {
    if (!MainQuestUnlocked() || WindowManager::HasWindowInStage()) return false;
    const auto quests = GetSortedValidQuestDataListByGroup(QuestGroup::MAIN);
    // Looking at the first quest is enough: completed ones are sorted to the front, so if this one
    // is not completed, none in the group is.
    return !quests.empty() && quests[0]->autoOpenQuestViewWhenComplete != 0 &&
           StateOf(quests[0]->questId) == QuestState::COMPLETED;
}

TierCheck QuestTool::CanReceiveDailyQuestPointReward(int tier) {
    // Asked before the points, so a claimed tier reports RECEIVED whatever the points are now. For
    // the others, reaching the threshold exactly is enough: 40 points open a tier of 40, 39 do
    // not.
    if (Model().DailyQuestPointRewardReceived(tier)) return TierCheck::RECEIVED;
    if (Model().dailyQuestPoint() < Tiers()[tier].questPoint)
        return TierCheck::QUEST_POINT_NOT_ENOUGH;
    return TierCheck::CAN_RECEIVE;
}

bool QuestTool::HasCanRecivieDailyQuestPointReward() {
    for (int tier = 0; tier < Tiers().Count(); ++tier) {
        if (CanReceiveDailyQuestPointReward(tier) == TierCheck::CAN_RECEIVE) return true;
    }
    return false;
}

DropList QuestTool::GetDailyQuestPointRewardItemList(int tier) {
    DropList drops = DropTool::RollDropInfos(Tiers()[tier].dropId);
    // For coins and experience the rolled count is thrown away and the idle income takes its
    // place; other items keep what was rolled.
    for (const auto& drop : drops)
        drop->dropItemCount = IdleIncomeOf(drop->dropItemId).value_or(drop->dropItemCount);
    return drops;
}

List<PreviewDropInfo> QuestTool::GetPreviewDailyQuestPointRewardItemList(int tier) {
    List<PreviewDropInfo> previews = DropTool::GetAllCanDropItems(Tiers()[tier].dropId);
    for (PreviewDropInfo& preview : previews) {
        if (const auto income = IdleIncomeOf(preview.dropItemId))
            preview.dropItemCountMin = preview.dropItemCountMax = *income;
    }
    return previews;
}

}  // namespace tarnwick
