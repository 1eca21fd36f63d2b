#pragma once

#include <string>

#include "game/items/DropInfo.h"
#include "game/liveops/QuestData.h"

namespace tarnwick {

enum class CanReceiveDailyQuestPointRewardCheckResult {
    CAN_RECEIVE,
    QUEST_POINT_NOT_ENOUGH,
    RECEIVED,
};

// The rules of quests: handing them out, the features that this opens, and what windows list.
class QuestTool {
public:
    // Once, after the saved state is read: starts counting, and catches up on what is due.
    static void Init();

    static void ReceiveQuest(const QuestData& quest);
    static void DiscardQuest(const QuestData& quest);
    // Sends the player to where the quest can be done.
    static void GoToQuest(const QuestData& quest);
    static std::string GetQuestDesc(const QuestData& quest);

    // Claims that wait come first, then quests in progress, then the claimed ends of chains.
    static List<const QuestData*> GetSortedValidQuestDataListByGroup(QuestGroup group);
    static bool CanReceiveQuestRewardFromQuestGroup(QuestGroup group);
    static bool MainQuestUnlocked();
    static bool CanAutoOpenMainQuestView();

    static CanReceiveDailyQuestPointRewardCheckResult CanReceiveDailyQuestPointReward(int tier);
    static bool HasCanRecivieDailyQuestPointReward();
    static DropList GetDailyQuestPointRewardItemList(int tier);
    static List<PreviewDropInfo> GetPreviewDailyQuestPointRewardItemList(int tier);

private:
    static void ReceiveAllCanRecevieQuests();
    static void CheckGameFunctionsUnlocked();
};

}  // namespace tarnwick
