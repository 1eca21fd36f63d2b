#pragma once

#include "engine/core/Map.h"
#include "engine/data/DateTime.h"
#include "game/core/ModelBase.h"
#include "game/liveops/QuestData.h"
#include "game/liveops/QuestDefine.h"

namespace tarnwick {

enum class QuestState { NOT_RECEIVED, NOT_COMPLETED, COMPLETED, REWARDED };

enum class QuestEvent {
    QUEST_STATE_CHANGE,            // int questId
    QUEST_CONDITION_VALUE_UPDATE,  // int questId
    DAILY_QUEST_POINT_UPDATE,      // int change
    RECEIVE_DAILY_QUEST_POINT_REWARD,
    DAILY_QUEST_RESET,
};

// The saved state of one quest.
struct QuestInfo {
    int questId = 0;
    // The progress, which may pass the target.
    int hasQuestConditionValue = 0;
    QuestState questState = QuestState::NOT_RECEIVED;
    // The normal section that the player had reached when the quest was handed out.
    int bestSection = 1;

    JSON_FIELDS(questId, hasQuestConditionValue, questState, bestSection)
};

struct QuestResetInfo {
    DateTime resetTime;

    JSON_FIELDS(resetTime)
};

// The quest table, the state of every quest, and today's points. It only stores what it is told:
// the rules are in QuestTool and the processors.
class QuestModel : public ModelBase, public Global<QuestModel> {
public:
    void LoadQuestData(std::string_view dataPath);
    void LoadQuestInfo();

    // Both throw for an id that the table lacks. A state is good until the save is read again.
    const QuestData& GetQuestData(int questId) const;
    const QuestInfo& GetQuestInfo(int questId) const { return _dicQuestInfo.At(questId); }
    // Handed out, whatever has become of it since.
    bool IsQuestReceived(int questId) const;

    void ChangeQuestState(int questId, QuestState state);
    void ChangeQuestConditionValue(int questId, int value);
    // Saved with the next change.
    void SetQuestBestSection(int questId, int section);

    int dailyQuestPoint() const { return _dailyQuestPoint; }
    void SetDailyQuestPoint(int value);
    void SetDailyQuestResetInfo();

    // A tier is a position in GameConfig::lstDailyQuestPointRewardData.
    bool DailyQuestPointRewardReceived(int tier) const;
    void SetDailyQuestPointRewardReceived(int tier);
    void ResetDailyQuestPointRewardReceivedState();

    List<QuestData> lstQuestData;
    QuestResetInfo dailyQuestResetInfo;

private:
    void LoadQuestStates();

    // Entries whose rows have left the table are kept.
    Map<int, QuestInfo> _dicQuestInfo;
    int _dailyQuestPoint = 0;
    // 1 for each tier that was claimed today.
    List<int> _lstPointRewardState;
};

}  // namespace tarnwick
