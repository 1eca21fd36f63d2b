#pragma once

#include "engine/data/DateTime.h"
#include "game/battle/hero/SelectSkillInfo.h"
#include "game/core/ModelBase.h"
#include "game/items/DropInfo.h"
#include "game/modes/ExpeditionData.h"
#include "game/modes/ExpeditionGridInfo.h"
#include "game/modes/ExpeditionSkillPools.h"

namespace tarnwick {

enum class Expedition2Event { ENTER_NEXT_SEASON, LEFT_ENTER_TIMES_CHANGE };

// A run as it stood when its current floor began.
struct Expedition2BattleProgressInfo {
    int floorIndex = 0;
    // The hero at `deadHeroCount` fights.
    List<std::string> lstHeroOrder;
    int deadHeroCount = 0;
    // The shares of maximum hit points sold to devils.
    List<float> lstReduceHpRatio;
    List<Shared<SelectSkillInfo>> lstSelectedSkill;
    int currLv = 1;
    int currExperience = 0;
    float currHpRatio = 1;
    float currEnergyRatio = 0;
    int leftReviveTimes = 0;
    int leftFreeReviveTimes = 0;
    float getedCoin = 0;
    int getedDiamond = 0;
    DropList lstDropedInfo;
    JSON_FIELDS(floorIndex, lstHeroOrder, deadHeroCount, lstReduceHpRatio, lstSelectedSkill, currLv,
                currExperience, currHpRatio, currEnergyRatio, leftReviveTimes, leftFreeReviveTimes,
                getedCoin, getedDiamond, lstDropedInfo)
};

// A season lasts for the calendar month of its start.
struct Expedition2SeasonInfo {
    int season = 0;
    DateTime startTime;
    bool entered = false;
    int bestFloor = 0;
    JSON_FIELDS(season, startTime, entered, bestFloor)
};

// The second expedition: runs of floor after floor, three a week, in monthly seasons.
class Expedition2Model : public ModelBase, public Global<Expedition2Model> {
public:
    void LoadMapData(std::string_view dataPath);
    void LoadSeasonRewardData(std::string_view dataPath);
    void LoadExpedition2Info();

    // Whether a run was ever started.
    bool entered() const;
    void SetEntered(bool entered);
    int enteredTimesThisWeek() const;
    void SetEnteredTimesThisWeek(int times);
    void ResetEnteredTimes();

    void EnterNextSeason();
    void SaveSeasonInfo();

    void ResetBattleInitInfo();
    void ResetSkillList();
    static bool FindUnlockSkill(const SkillGroupData& entry) {
        return ExpeditionSkillPools::FindUnlockSkill(entry);
    }

    void InitBattleProgressInfo(const std::string& mainHeroId);
    void SaveBattleProgressInfo();
    void ClearBattleProgressInfo();
    // Draws the map of the run's current floor.
    void ResetCurrFloorMapInfo();

    List<Expedition2MapData> lstMapData;
    List<Expedition2SeasonRewardData> lstSeasonRewardData;
    Shared<Expedition2BattleInitInfo> battleInitInfo;
    Shared<Expedition2FloorMapInfo> currFloorMapInfo;
    // Empty while no run is in hand.
    Shared<Expedition2BattleProgressInfo> battleProgressInfo;
    Expedition2SeasonInfo seasonInfo;
    DateTime enteredTimesLastResetTime;

private:
    bool CanContinueRun() const;
};

}  // namespace tarnwick
