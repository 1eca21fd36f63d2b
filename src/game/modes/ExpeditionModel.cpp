/*
 * Moves the team through the tower and keeps its run, maps and reward marks saved. SelectNextGrid
 * notes a column, GoToNextGrid adds it to the path, and GoToNextFloor begins a new path and draws
 * the next maps. The path holds one column for each line reached, so its length gives the current
 * line. The tables must be loaded first, because floors and rewards are indexed straight into
 * them.
 */
#include "game/modes/ExpeditionModel.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameConfig.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/modes/ExpeditionMapPools.h"
#include "game/modes/ExpeditionTool.h"
#include "game/modes/RemoteExpeditionRankModel.h"

namespace tarnwick {

using ExpeditionDefine::EXPEDITION_STAGE_FLOOR_COUNT;

int ExpeditionModel::currMapFloorIndex() const {
    // Layouts repeat: with 8 of them, floor 10 uses layout 2. The minimum of 1 avoids dividing by
    // zero when the table is empty.
    return currFloorIndex % std::max(lstExpeditionMapData.Count(), 1);
}

void ExpeditionModel::SelectNextGrid(int column) {
    if (std::exchange(nextGridColumnIndex, column) == column) return;
    SendEvent(ExpeditionEvent::SELECT_NEXT_GRID);
    SaveExpeditionInfo();
}

void ExpeditionModel::GoToNextGrid() {
    if (nextGridColumnIndex == NO_GRID) Fail("no grid is chosen");
    // Taking the choice also clears it, so a second call without a new choice fails instead of
    // lengthening the path twice.
    lstSelectGridIndex.Add(std::exchange(nextGridColumnIndex, NO_GRID));
    SaveExpeditionInfo();
    SendEvent(ExpeditionEvent::GO_TO_NEXT_GRID);
    AnalysticsUtil::CollectGoToExpeditionGridEvent();
}

void ExpeditionModel::GoToNextFloor() {
    // Past the tower's top floor there is nothing to climb to: the run would index the floor
    // tables beyond their end at its next step and stop there.
    if (!lstExpeditionData.HasIndex(Math::SaturatingAdd(currFloorIndex, 1))) return;
    ++currFloorIndex;
    lstSelectGridIndex = {0};
    getedCurrFloorPassReward = false;
    // Going from floor 2 to 3 stays within the stage and keeps the run; going from 3 to 4 starts
    // the next stage with a fresh one.
    if (currFloorIndex % EXPEDITION_STAGE_FLOOR_COUNT != 0) {
        SaveExpeditionInfo();
    } else {
        // The old reset time is handed back in, so climbing does not count as a reset. The floor
        // has already been raised, so the stage start worked out inside is this very floor.
        ResetExpeditionInfo(_lastResetTime);
        UpdateExpeditionRecord(passedFloor, lastPassedFloorUsedBattleTime,
                               lastPassedFloorUsedBattleTime);
    }
    ResetExpeditionGridInfo();
    SendEvent(ExpeditionEvent::GO_TO_NEXT_FLOOR);
    AnalysticsUtil::CollectGoToExpeditionFloorEvent(currFloorIndex);
}

const ExpeditionData* ExpeditionModel::GetCurGridExpeditionData(
    const ExpeditionMapData*& mapData) const {
    const int line = lstSelectGridIndex.Count() - 1;
    const int column = lstSelectGridIndex.back();
    mapData = &lstExpeditionMapData[currMapFloorIndex()][line][column];
    return &lstExpeditionData[currFloorIndex][line][column];
}

void ExpeditionModel::ResetExpedition() {
    ResetExpeditionInfo(Clock::Now());
    ResetExpeditionGridInfo();
    SendEvent(ExpeditionEvent::EXPEDITION_RESET);
}

void ExpeditionModel::ResetExpeditionInfo(DateTime resetTime) {
    // Worked out before the run is wiped, as the floor is set again from it: floor 6 gives 6 - 2 =
    // 4.
    const int stageStart = currFloorIndex - currFloorIndex % EXPEDITION_STAGE_FLOOR_COUNT;
    run() = {};
    currFloorIndex = stageStart;
    lstSelectGridIndex = {0};
    hasExpeditionBattleTime = static_cast<float>(GameConfig::inst()->expeditionInitTime);
    currLv = 1;
    MatchHeroesToTable();
    ResetSkillList();
    SaveExpeditionInfo();
    SaveDate(PrefsKey::EXPEDITION_INFO_LAST_RESET_TIME, _lastResetTime = resetTime);
    SetExpeditionBattleProgress(nullptr);
    UpdateExpeditionRecord(currFloorIndex, lastPassedFinalBossFloorUsedBattleTime,
                           lastPassedFinalBossFloorUsedBattleTime);
}

void ExpeditionModel::ResetExpeditionGridInfo() {
    const auto& sections = lstExpeditionMapSectionData[currFloorIndex];
    ExpeditionMapPools pools(PrefsKey::EXPEDITION_ALTERNATIVE_BATTLE_GRID_INFO,
                             "dicAlternativeGridInfo");
    for (const auto& [type, row] : sections) pools.Refresh(type, row.lstBattleMapSectionId);
    // Saved before the draws, so that they only keep the grids of one floor apart.
    pools.Save();

    // Built aside, so that a draw that throws leaves the previous floor's maps in place.
    List<List<ExpeditionGridInfo>> lines;
    for (const auto& layoutLine : lstExpeditionMapData[currMapFloorIndex()]) {
        auto& line = lines.emplace_back();
        for (const ExpeditionMapData& grid : layoutLine) {
            const ExpeditionGridType type = grid.gridType;
            // Grids without a battle get an empty entry, which keeps lines and columns aligned
            // with the layout.
            line.Add(ExpeditionTool::IsEnemyGrid(type)
                         ? pools.Draw(type, sections.At(type).lstBattleMapSectionId)
                         : ExpeditionGridInfo());
        }
    }
    lstExpeditionGridInfo = std::move(lines);
    SaveExpeditionGridInfo();
}

int ExpeditionModel::GetSkillAcquireCount(int skillId) const {
    return lstSelectedSkill.Where([&](const auto& held) { return held->skillId == skillId; })
        .Count();
}

void ExpeditionModel::AddSkill(Shared<SelectSkillInfo> skill) {
    // Counted before the skill is added, so the first copy gets 0, the second 1 and the third 2.
    skill->skillStackCount = GetSkillAcquireCount(skill->skillId);
    lstSelectedSkill.Add(std::move(skill));
    SaveExpeditionInfo();
}

void ExpeditionModel::RemoveSkill(Shared<SelectSkillInfo> skill) {
    const int index = lstSelectedSkill.IndexOf(skill);
    lstSelectedSkill.RemoveAt(index);
    // After the removal, `index` is the first later skill. Taking out the middle of three copies
    // turns counts 0, 1, 2 into 0, 1. The skill must be in the list.
    for (const auto& later : std::span(lstSelectedSkill).subspan(index)) {
        if (later->skillId == skill->skillId) --later->skillStackCount;
    }
    SaveExpeditionInfo();
}

const ExpeditionRewardData* ExpeditionModel::GetRankRewardData(int rank) const {
    const ExpeditionRewardData* found = nullptr;
    for (const auto& row : dicExpeditionRewardData.At(ExpeditionRewardGroup::RANK_REWARD)) {
        // Rows must rise by stage: with stages 1, 2 and 4, rank 3 gets the row for 2, and ranks
        // past 4 keep the last row.
        if (row.stage <= rank) found = &row;
    }
    return found;
}

bool ExpeditionModel::HasRankReward() const {
    const RemoteExpeditionRankModel& ranking = *RemoteExpeditionRankModel::inst();
    if (ranking.RankOpening() != RemoteExpeditionRankOpenState::OPEN) return false;
    if (!ranking.IsUploadedRecord()) return false;
    const uint32_t now = TimeManager::GetRemoteUtcTimeStamp();
    const uint32_t claimed = lastGetedRankRewardTime();
    // Goes by the start of the day, not by hours passed: a claim at 23:50 allows another at 00:05.
    // A zero in either time means no reward.
    return now != 0 && claimed != 0 && claimed < TimeTool::GetDayBegin(now);
}

const List<ExpeditionRewardData>& ExpeditionModel::ProgressRewards() const {
    return dicExpeditionRewardData.At(ExpeditionRewardGroup::PROGRESS_REWARD);
}

bool ExpeditionModel::CanGetProgressReward(int index) const {
    return lstProgressRewardState[index] == 0 && passedBestFloor >= ProgressRewards()[index].stage;
}

bool ExpeditionModel::HasCanGetProgressReward() const {
    for (int index = 0; index < ProgressRewards().Count(); ++index) {
        if (CanGetProgressReward(index)) return true;
    }
    return false;
}

// Does not check the claim itself; ask CanGetProgressReward first.
void ExpeditionModel::GetProgressReward(int index) {
    lstProgressRewardState[index] = 1;
    SaveProgressRewardState();
}

// Marks everything claimable and saves once. Afterwards nothing tells new claims from old ones, so
// the caller must collect what to grant beforehand.
void ExpeditionModel::GetAllProgressReward() {
    for (int index = 0; index < ProgressRewards().Count(); ++index) {
        if (CanGetProgressReward(index)) lstProgressRewardState[index] = 1;
    }
    SaveProgressRewardState();
}

}  // namespace tarnwick
