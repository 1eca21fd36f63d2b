#pragma once

#include "engine/data/DateTime.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/core/ModelBase.h"
#include "game/modes/ExpeditionData.h"
#include "game/modes/ExpeditionDefine.h"
#include "game/modes/ExpeditionGridInfo.h"
#include "game/modes/ExpeditionRun.h"

namespace tarnwick {

// The expedition: a tower of floors, each a strip of lines on which the player picks one grid. Four
// floors are a stage, and each stage is a fresh run. Whoever changes the run's fields saves them.
class ExpeditionModel : public ModelBase,
                        public ExpeditionRun,
                        public ExpeditionRecord,
                        public Global<ExpeditionModel> {
public:
    // By floor, line and column.
    template <class Row>
    using Floors = List<List<List<Row>>>;

    void LoadExpeditionData(std::string_view dataPath);
    void LoadExpeditionMapData(std::string_view dataPath);
    void LoadExpeditionMapSectionData(std::string_view dataPath);
    void LoadExpeditionHeroCountAttributeData(std::string_view dataPath);
    void LoadExpeditionRewardData(std::string_view dataPath);

    void LoadExpeditionInfo();
    void SaveExpeditionInfo();
    void SaveExpeditionGridInfo();

    bool expeditionOpened() const;
    void SetExpeditionOpened(bool opened);
    // Manual resets made.
    int resetTimes() const;
    void SetResetTimes(int times);
    DateTime lastResetTime() const { return _lastResetTime; }
    DateTime lastReceiveHornTime() const { return _lastReceiveHornTime; }
    void SetLastReceiveHornTime(DateTime time);
    DateTime lastBoughtHornTime() const { return _lastBoughtHornTime; }
    void SetLastBoughtHornTime(DateTime time);
    // On the network clock; 0 is never.
    uint32_t lastGetedRankRewardTime() const;
    void SetLastGetedRankRewardTime(uint32_t seconds);
    Shared<ExpeditionBattleProgress> expeditionBattleProgress() const { return _battleProgress; }
    void SetExpeditionBattleProgress(Shared<ExpeditionBattleProgress> progress);

    int currMapFloorIndex() const;
    void SelectNextGrid(int column);
    void GoToNextGrid();
    // Does nothing on the last floor.
    void GoToNextFloor();
    // The two rows of the grid that the team stands on.
    const ExpeditionData* GetCurGridExpeditionData(const ExpeditionMapData*& mapData) const;

    // Back to the first floor of the stage.
    void ResetExpedition();
    void ResetExpeditionInfo(DateTime resetTime);
    // Draws the maps of the current floor.
    void ResetExpeditionGridInfo();
    void UpdateExpeditionRecord(int floor, float usedTime, float finalBossUsedTime);

    void ResetSkillList() { Refill(BattleDefine::EXPEDITION_BATTLE_LEVEL_DATA_ID); }
    int GetSkillAcquireCount(int skillId) const;
    void AddSkill(Shared<SelectSkillInfo> skill);
    void RemoveSkill(Shared<SelectSkillInfo> skill);

    // Rank 1 is the best. Null if no row is for that rank.
    const ExpeditionRewardData* GetRankRewardData(int rank) const;
    bool HasRankReward() const;
    bool CanGetProgressReward(int index) const;
    bool HasCanGetProgressReward() const;
    // These only mark; the caller grants.
    void GetProgressReward(int index);
    void GetAllProgressReward();

    Floors<ExpeditionData> lstExpeditionData;
    Floors<ExpeditionMapData> lstExpeditionMapData;
    List<Map<ExpeditionGridType, ExpeditionMapSectionData>> lstExpeditionMapSectionData;
    List<ExpeditionHeroCountAttributeData> lstHeroCountAttributeData;
    Map<ExpeditionRewardGroup, List<ExpeditionRewardData>> dicExpeditionRewardData;

    // For each progress reward, 1 once it is claimed.
    List<int> lstProgressRewardState;
    // The current floor, by line and column.
    List<List<ExpeditionGridInfo>> lstExpeditionGridInfo;

private:
    ExpeditionRun& run() { return *this; }
    ExpeditionRecord& record() { return *this; }
    const List<ExpeditionRewardData>& ProgressRewards() const;

    bool LoadRun();
    void CheckRun(const ExpeditionRun& saved) const;
    void MatchHeroesToTable();
    // False when the saved maps could not be used, and the floor's maps were drawn anew.
    bool LoadGridInfo();
    void SaveProgressRewardState();

    DateTime _lastResetTime;
    DateTime _lastReceiveHornTime;
    DateTime _lastBoughtHornTime;
    Shared<ExpeditionBattleProgress> _battleProgress;
};

}  // namespace tarnwick
