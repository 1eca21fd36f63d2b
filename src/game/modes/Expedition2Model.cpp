/*
 * Keeps the second expedition's progress, floor map, weekly entry count and season in step with
 * their saved copies. LoadExpedition2Info judges the saved run against the floor table, so
 * LoadMapData has to come first. For a new run, InitBattleProgressInfo must precede
 * ResetCurrFloorMapInfo, which reads the floor from the progress. The data fields are public, and
 * a change to one lasts beyond the session once the matching save method has run.
 */
#include "game/modes/Expedition2Model.h"

#include "engine/core/Log.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleMapData.h"
#include "game/core/GameManager.h"
#include "game/core/RandomTool.h"
#include "game/core/TimeTool.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/modes/ExpeditionDefine.h"
#include "game/modes/ExpeditionMapPools.h"
#include "game/modes/ExpeditionTool.h"

namespace tarnwick {

void Expedition2Model::LoadMapData(std::string_view dataPath) {
    lstMapData = LoadTable<List<Expedition2MapData>>(dataPath);
}

void Expedition2Model::LoadSeasonRewardData(std::string_view dataPath) {
    lstSeasonRewardData = LoadTable<List<Expedition2SeasonRewardData>>(dataPath);
}

void Expedition2Model::LoadExpedition2Info() {
    battleInitInfo =
        LoadSavedOrNew<Shared<Expedition2BattleInitInfo>>(PrefsKey::EXPEDITION2_BATTLE_INIT_INFO);
    battleProgressInfo = LoadSavedOrNew<Shared<Expedition2BattleProgressInfo>>(
        PrefsKey::EXPEDITION2_BATTLE_PROGRESS_INFO);
    // Maps come and go between versions; a floor drawn on one that is gone cannot be played.
    const bool onFloor = battleProgressInfo && lstMapData.HasIndex(battleProgressInfo->floorIndex);
    // Without a run on a known floor, a blank row stands in, so that the saved map can still be
    // checked without indexing past the table.
    const Expedition2MapData floor =
        onFloor ? lstMapData[battleProgressInfo->floorIndex] : Expedition2MapData{};
    currFloorMapInfo = LoadSaved<Shared<Expedition2FloorMapInfo>>(
                           PrefsKey::EXPEDITION2_CURR_FLOOR_MAP_INFO,
                           [&](const auto& map) {
                               if (map) ExpeditionTool::CheckSavedMap(*map, floor.mapType, floor);
                           })
                           .value_or(nullptr);
    // Judged after the start data and the map are loaded, because CanContinueRun looks at both.
    // Dropping the run clears the progress alone; the other two stay until they are reset.
    if (battleProgressInfo && !CanContinueRun()) {
        Log::Warning("The second expedition's run cannot be continued, and is dropped");
        ClearBattleProgressInfo();
    }

    const auto resetTime = LoadSavedDate(PrefsKey::EXPEDITION2_ENTERED_TIMES_LAST_RESET_TIME);
    if (resetTime && TimeTool::IsSameWeek(Clock::Now(), *resetTime)) {
        enteredTimesLastResetTime = *resetTime;
    } else {
        // Reached with no saved date or one from another week. A clock moved back into an earlier
        // week also lands here, since the test is for the same week, not a later one.
        ResetEnteredTimes();
    }

    const auto season = LoadSaved<Expedition2SeasonInfo>(PrefsKey::EXPEDITION2_SEASON_INFO);
    seasonInfo = season.value_or(Expedition2SeasonInfo{1, Clock::Now()});
    // Saved at once so that the start date stays fixed; otherwise each launch would begin season 1
    // afresh.
    if (!season) SaveSeasonInfo();
}

// Needs a run in hand, as it dereferences the progress unchecked. A hero must be left to fight:
// with two heroes, a deadHeroCount of 1 points at the second, while 2 is past the end and the run
// is over.
bool Expedition2Model::CanContinueRun() const {
    const Expedition2BattleProgressInfo& run = *battleProgressInfo;
    return battleInitInfo && currFloorMapInfo && lstMapData.HasIndex(run.floorIndex) &&
           run.lstHeroOrder.HasIndex(run.deadHeroCount);
}

bool Expedition2Model::entered() const { return Prefs::GetInt(PrefsKey::EXPEDITION2_ENTERED) != 0; }

void Expedition2Model::SetEntered(bool entered) {
    Prefs::SetInt(PrefsKey::EXPEDITION2_ENTERED, entered);
}

int Expedition2Model::enteredTimesThisWeek() const {
    return Prefs::GetInt(PrefsKey::EXPEDITION2_ENTERED_TIMES_THIS_WEEK);
}

void Expedition2Model::SetEnteredTimesThisWeek(int times) {
    Prefs::SetInt(PrefsKey::EXPEDITION2_ENTERED_TIMES_THIS_WEEK, times);
    SendEvent(Expedition2Event::LEFT_ENTER_TIMES_CHANGE);
}

void Expedition2Model::ResetEnteredTimes() {
    SetEnteredTimesThisWeek(0);
    // The date tells which week the count belongs to. If it kept an old week, the next load would
    // set the count to zero again.
    enteredTimesLastResetTime = Clock::Now();
    SaveDate(PrefsKey::EXPEDITION2_ENTERED_TIMES_LAST_RESET_TIME, enteredTimesLastResetTime);
}

void Expedition2Model::EnterNextSeason() {
    // Replacing the whole struct also clears `entered` and `bestFloor`, so the old season's reward
    // has to be looked up before this call. The season number stays at its maximum instead of
    // overflowing.
    seasonInfo = {Math::SaturatingAdd(seasonInfo.season, 1), Clock::Now()};
    SaveSeasonInfo();
    SendEvent(Expedition2Event::ENTER_NEXT_SEASON);
}

void Expedition2Model::SaveSeasonInfo() { SaveJson(PrefsKey::EXPEDITION2_SEASON_INFO, seasonInfo); }

void Expedition2Model::ResetBattleInitInfo() {
    battleInitInfo = MakeShared<Expedition2BattleInitInfo>();
    ResetSkillList();
    SaveJson(PrefsKey::EXPEDITION2_BATTLE_INIT_INFO, battleInitInfo);
}

// Needs battleInitInfo to exist and does not save; ResetBattleInitInfo creates it first and saves
// afterwards.
void Expedition2Model::ResetSkillList() {
    battleInitInfo->Refill(BattleDefine::EXPEDITION2_BATTLE_LEVEL_DATA_ID);
}

void Expedition2Model::InitBattleProgressInfo(const std::string& mainHeroId) {
    battleProgressInfo = MakeShared<Expedition2BattleProgressInfo>();
    battleProgressInfo->lstHeroOrder = {mainHeroId};
    SaveBattleProgressInfo();
}

void Expedition2Model::SaveBattleProgressInfo() {
    SaveJson(PrefsKey::EXPEDITION2_BATTLE_PROGRESS_INFO, battleProgressInfo);
}

void Expedition2Model::ClearBattleProgressInfo() {
    battleProgressInfo = nullptr;
    Prefs::DeleteKey(PrefsKey::EXPEDITION2_BATTLE_PROGRESS_INFO);
}

void Expedition2Model::ResetCurrFloorMapInfo() {
    const Expedition2MapData& floor = lstMapData[battleProgressInfo->floorIndex];
    ExpeditionMapPools pools(PrefsKey::EXPEDITION2_ALTERNATIVE_BATTLE_MAP_INFO,
                             "dicAlternativeMapInfo");
    // Done before the draw, so that it cannot pick a map that its set no longer holds.
    pools.Refresh(floor.mapType, floor.lstBattleMapSectionId);
    Expedition2FloorMapInfo drawn;
    if (ExpeditionTool::IsEnemyGrid(floor.mapType)) {
        drawn = pools.Draw(floor.mapType, floor.lstBattleMapSectionId);
        // The enemy groups are picked from the map just drawn, so this has to follow the draw. A
        // floor without a battle skips both and keeps an empty entry.
        const BattleMapData& map = Must(GameManager::inst()->GetBattleMapData(
            drawn.battleMapDataSection, drawn.battleMapDataGroup, drawn.battleMapDataIndex));
        drawn.lstEnemyGroupIndex =
            RandomTool::RandomSomeElementFromList(floor.enemyWave, map.lstEnemyData);
    }
    currFloorMapInfo = MakeShared<Expedition2FloorMapInfo>(drawn);
    // Saved after the draw, so that the map counts as drawn on later floors too.
    pools.Save();
    SaveJson(PrefsKey::EXPEDITION2_CURR_FLOOR_MAP_INFO, currFloorMapInfo);
}

}  // namespace tarnwick
