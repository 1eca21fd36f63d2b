/*
 * Moves quests from handed out to completed, writing every step into QuestModel. A subclass
 * supplies a value, then UpdateConditionValue raises the stored progress and completes the quest
 * once the target is reached. Counters add to the stored number, achievement processors measure
 * afresh, and the default kind skips both and completes on receipt.
 */
#include "game/liveops/QuestProcessorBase.h"

#include "engine/core/Math.h"
#include "game/liveops/QuestModel.h"

namespace tarnwick {
namespace {

QuestModel& Model() { return *QuestModel::inst(); }
int ProgressOf(const QuestData& quest) {
    return Model().GetQuestInfo(quest.questId).hasQuestConditionValue;
}

}  // namespace

List<const QuestData*> QuestProcessorBase::ReceivedQuests() const {
    List<const QuestData*> quests;
    for (const QuestData& quest : Model().lstQuestData) {
        if (quest.conditionType == _type && Model().IsQuestReceived(quest.questId))
            quests.Add(&quest);
    }
    return quests;
}

bool QuestProcessorBase::CanCompleteQuest(const QuestData& quest) {
    return ProgressOf(quest) >= quest.conditionValue;
}

void QuestProcessorBase::UpdateConditionValue(const QuestData& quest, int value) {
    if (ProgressOf(quest) < value) Model().ChangeQuestConditionValue(quest.questId, value);
    // Only an unfinished quest can complete, so a claimed one that goes on counting stays claimed.
    // With a target of 3, progress raised from 2 to 5 is stored as 5 and completes the quest.
    if (Model().GetQuestInfo(quest.questId).questState == QuestState::NOT_COMPLETED &&
        CanCompleteQuest(quest)) {
        Model().ChangeQuestState(quest.questId, QuestState::COMPLETED);
    }
}

void CounterQuestProcessorBase::ReceiveQuest(const QuestData& quest) {
    Model().ChangeQuestState(quest.questId, QuestState::NOT_COMPLETED);
    Model().ChangeQuestConditionValue(quest.questId, 0);
}

void CounterQuestProcessorBase::AddCurrConditionQuestsConfitionValue(int amount,
                                                                     const Filter& filter) {
    for (const QuestData* quest : ReceivedQuests()) {
        if (filter && !filter(*quest)) continue;
        UpdateConditionValue(*quest, Math::SaturatingAdd(ProgressOf(*quest), amount));
    }
}

void AchievementQuestProcessorBase::ReceiveQuest(const QuestData& quest) {
    // The state has to come first: UpdateConditionValue completes only a quest that is
    // NOT_COMPLETED, so one whose target was met long ago completes on the next line.
    Model().ChangeQuestState(quest.questId, QuestState::NOT_COMPLETED);
    UpdateConditionValue(quest, GetCurrConditionValue(quest));
}

void AchievementQuestProcessorBase::UpdateCurrConditionQuestsConditionValue() {
    for (const QuestData* quest : ReceivedQuests())
        UpdateConditionValue(*quest, GetCurrConditionValue(*quest));
}

void DefaultCompleteQuestProcessorBase::ReceiveQuest(const QuestData& quest) {
    Model().ChangeQuestState(quest.questId, QuestState::COMPLETED);
    Model().ChangeQuestConditionValue(quest.questId, quest.conditionValue);
}

}  // namespace tarnwick
