#pragma once

#include "game/core/ModelBase.h"
#include "game/items/DropInfo.h"

namespace tarnwick {

enum class AchievementRewardEvent { BLUE_KEY_COUNT_CHANGE, PURPLE_KEY_COUNT_CHANGE };

// One rung of a ladder: the reward for passing `grade` maps of a section, or waves of a challenge.
struct AchievementRewardData {
    int rewardIndex() const { return section * 1000 + grade; }

    int section = 0;
    int grade = 0;
    int dropId = 0;
    JSON_FIELDS(section, grade, dropId)
};

// The two ladders of rewards for progress, claimed rung by rung; and the player's chest keys.
class AchievementRewardModel : public ModelBase, public Global<AchievementRewardModel> {
public:
    // Needs the section table.
    void LoadAchievementRewardData(std::string_view dataPath);
    void LoadAchievementRewardInfo();

    // These address the ladder that `heroMode` selects.
    const List<AchievementRewardData>& lstAchievementRewardData() const;
    // The `rewardIndex` of the last rung claimed.
    int achievementRewardProgress() const;
    void SetAchievementRewardProgress(int rewardIndex);
    // The next rung to claim; the ladder's length once all are.
    int achievementRewardIndex() const;
    // Rolls the rung on show into `lstTotalDropData`.
    void GetAchievementRewardDataByDropId();

    int blueKeyCount() const;
    void SetBlueKeyCount(int count);
    int purpleKeyCount() const;
    void SetPurpleKeyCount(int count);

    bool heroMode = false;
    DropList lstTotalDropData;

private:
    std::string_view ProgressKey() const;

    List<AchievementRewardData> _normalLadder;
    List<AchievementRewardData> _heroLadder;
};

}  // namespace tarnwick
