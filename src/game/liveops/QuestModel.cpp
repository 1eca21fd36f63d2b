/*
 * Holds the quest table and the player's progress, and writes changes to the saved preferences
 * before telling listeners. The table must be loaded before the progress, since each row is given
 * a record that the setters then look up by id. Daily points, claimed tiers and the time of the
 * last reset are kept apart from the quest records.
 */
#include "game/liveops/QuestModel.h"

#include "engine/core/Math.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {

std::string QuestData::questDesc_t() const { return GameText::_(_questDesc); }

void QuestModel::LoadQuestData(std::string_view dataPath) {
    lstQuestData = LoadTable<List<QuestData>>(dataPath);
    for (QuestData& quest : lstQuestData) {
        // Replaces whatever the table holds in this field. A quest has a follow-up when some row
        // names it as predecessor.
        quest.hasNextQuest = lstQuestData.Any(
            [&](const QuestData& other) { return other.preQuestId == quest.questId; });
    }
}

void QuestModel::LoadQuestInfo() {
    LoadQuestStates();
    if (const auto saved = LoadSaved<QuestResetInfo>(PrefsKey::DAILY_QUEST_RESET_INFO)) {
        dailyQuestResetInfo = *saved;
    } else {
        // On a first start the present moment counts as the last reset; this also saves it and
        // sends the reset event.
        SetDailyQuestResetInfo();
    }
    _dailyQuestPoint = Prefs::GetInt(PrefsKey::DAILY_QUEST_POINT);
    _lstPointRewardState = LoadSavedOrNew<List<int>>(PrefsKey::DAILY_QUEST_POINT_REWARD_STATE);
    const int tiers = GameConfig::inst()->lstDailyQuestPointRewardData.Count();
    // Only grows the list: with 3 saved tiers and 5 in the table, the two new ones start at 0,
    // unclaimed, and the old marks stay.
    if (_lstPointRewardState.Count() < tiers) _lstPointRewardState.resize(tiers);
}

void QuestModel::LoadQuestStates() {
    using SavedStates = Map<int, std::optional<QuestInfo>>;
    const SavedStates saved = LoadSavedOrNew<SavedStates>(PrefsKey::QUEST_INFO);
    _dicQuestInfo.clear();
    for (const auto& [questId, info] : saved) {
        // Null entries in the save are dropped here, and the loop below gives their quests a fresh
        // record if they are still in the table.
        if (info) _dicQuestInfo.Set(questId, *info);
    }
    for (const QuestData& quest : lstQuestData) {
        if (_dicQuestInfo.Contains(quest.questId)) continue;
        _dicQuestInfo.Set(quest.questId, {.questId = quest.questId});
    }
}

const QuestData& QuestModel::GetQuestData(int questId) const {
    return Must(
        lstQuestData.Find([&](const QuestData& quest) { return quest.questId == questId; }));
}

bool QuestModel::IsQuestReceived(int questId) const {
    return GetQuestInfo(questId).questState != QuestState::NOT_RECEIVED;
}

void QuestModel::ChangeQuestState(int questId, QuestState state) {
    _dicQuestInfo.At(questId).questState = state;
    SaveJson(PrefsKey::QUEST_INFO, _dicQuestInfo);
    SendEvent(QuestEvent::QUEST_STATE_CHANGE, questId);
}

void QuestModel::ChangeQuestConditionValue(int questId, int value) {
    _dicQuestInfo.At(questId).hasQuestConditionValue = value;
    SaveJson(PrefsKey::QUEST_INFO, _dicQuestInfo);
    SendEvent(QuestEvent::QUEST_CONDITION_VALUE_UPDATE, questId);
}

void QuestModel::SetQuestBestSection(int questId, int section) {
    // Neither saved nor announced by itself; it is written out with the next change of a state or
    // condition value.
    _dicQuestInfo.At(questId).bestSection = section;
}

void QuestModel::SetDailyQuestPoint(int value) {
    // Listeners get the difference, not the new value: going from 80 to 0 sends -80. It is taken
    // in 64 bits so that it cannot overflow.
    const int change = Math::Saturate(int64_t{value} - _dailyQuestPoint);
    _dailyQuestPoint = value;
    Prefs::SetInt(PrefsKey::DAILY_QUEST_POINT, value);
    SendEvent(QuestEvent::DAILY_QUEST_POINT_UPDATE, change);
}

void QuestModel::SetDailyQuestResetInfo() {
    dailyQuestResetInfo = {Clock::Now()};
    SaveJson(PrefsKey::DAILY_QUEST_RESET_INFO, dailyQuestResetInfo);
    SendEvent(QuestEvent::DAILY_QUEST_RESET);
}

bool QuestModel::DailyQuestPointRewardReceived(int tier) const {
    // Tiers count from 0 and are not checked against the list, so the quest info must be loaded
    // first.
    return _lstPointRewardState[tier] == 1;
}

void QuestModel::SetDailyQuestPointRewardReceived(int tier) {
    _lstPointRewardState[tier] = 1;
    SaveJson(PrefsKey::DAILY_QUEST_POINT_REWARD_STATE, _lstPointRewardState);
    SendEvent(QuestEvent::RECEIVE_DAILY_QUEST_POINT_REWARD);
}

// Sends no event, unlike the marking of a tier.
void QuestModel::ResetDailyQuestPointRewardReceivedState() {
    std::ranges::fill(_lstPointRewardState, 0);
    SaveJson(PrefsKey::DAILY_QUEST_POINT_REWARD_STATE, _lstPointRewardState);
}

}  // namespace tarnwick
