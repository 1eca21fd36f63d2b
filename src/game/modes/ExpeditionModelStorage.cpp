/*
 * Fills the expedition model from its data tables and from saved preferences, and writes its saved
 * parts back. The tables have to be loaded before LoadExpeditionInfo, because the saved run and
 * maps are checked against them. That method restores the record, horn times and reward states,
 * then hands over to LoadRun for the run, its heroes, its maps and a battle left in progress.
 * Unfit maps are made anew while the run goes on; an unreadable run is given up for a new one.
 */
#include "engine/core/Log.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/data/Tables.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionTool.h"

namespace tarnwick {
namespace {

// Cuts the table by floor and then by gridLine, so the result is indexed as
// floors[floor][line][column], from 0.
template <class Row>
ExpeditionModel::Floors<Row> LoadFloors(std::string_view dataPath) {
    ExpeditionModel::Floors<Row> floors;
    for (const auto& floor : Runs(LoadTable<List<Row>>(dataPath), &Row::floor)) {
        floors.Add(Runs(floor, &Row::gridLine));
    }
    return floors;
}

// In the saved run each list and dictionary is a text that holds its JSON.
Json WriteRun(const ExpeditionRun& run) {
    const Json plain = ToJson(run);
    Json saved;
    for (const auto& [name, value] : plain.members()) {
        // What an outer list or dictionary holds stays plain JSON inside the text: a path of 0 and
        // 2 is saved as the text [0,2], while currFloorIndex stays a number.
        saved.Set(name, value.IsArray() || value.IsObject() ? Json(value.Dump()) : value);
    }
    return saved;
}

// A default run supplies the names to look for, so saved members that the run does not know are
// dropped. A text at this level is parsed as JSON, so a std::string field added to the run would
// need its own case here.
ExpeditionRun ReadRun(const Json& saved) {
    const Json required = ToJson(ExpeditionRun());
    Json plain;
    for (const auto& [name, example] : required.members()) {
        const Json& value = saved.At(name);
        plain.Set(name, value.IsText() ? Json::Parse(value.AsText()) : value);
    }
    return FromJson<ExpeditionRun>(plain);
}

}  // namespace

void ExpeditionModel::LoadExpeditionData(std::string_view dataPath) {
    lstExpeditionData = LoadFloors<ExpeditionData>(dataPath);
}

void ExpeditionModel::LoadExpeditionMapData(std::string_view dataPath) {
    lstExpeditionMapData = LoadFloors<ExpeditionMapData>(dataPath);
}

void ExpeditionModel::LoadExpeditionMapSectionData(std::string_view dataPath) {
    using Row = ExpeditionMapSectionData;
    lstExpeditionMapSectionData.clear();
    for (const auto& floor : Runs(LoadTable<List<Row>>(dataPath), &Row::floor)) {
        auto& byType = lstExpeditionMapSectionData.emplace_back();
        for (const Row& row : floor) {
            if (byType.Contains(row.gridType)) Fail("{0} repeats a type on one floor", dataPath);
            byType.Set(row.gridType, row);
        }
    }
}

void ExpeditionModel::LoadExpeditionHeroCountAttributeData(std::string_view dataPath) {
    lstHeroCountAttributeData = LoadTable<List<ExpeditionHeroCountAttributeData>>(dataPath);
}

void ExpeditionModel::LoadExpeditionRewardData(std::string_view dataPath) {
    dicExpeditionRewardData = LoadGrouped(dataPath, &ExpeditionRewardData::rewardGroup);
}

void ExpeditionModel::LoadExpeditionInfo() {
    record() = LoadSavedOrNew<ExpeditionRecord>(PrefsKey::EXPEDITION_RECORD);
    _lastBoughtHornTime =
        LoadSavedDate(PrefsKey::EXPEDITION_LAST_BOUGHT_HORN_TIME).value_or(DateTime());
    _lastReceiveHornTime =
        LoadSavedDate(PrefsKey::EXPEDITION_LAST_RECEIVE_HORN_TIME).value_or(DateTime());
    lstProgressRewardState = LoadSavedOrNew<List<int>>(PrefsKey::EXPEDITION_PROGRESS_REWARD_STATE);
    // A reward table that has grown gets 0 for its new rows: saved states 1, 1 with four rewards
    // become 1, 1, 0, 0. A longer saved list is not cut.
    while (lstProgressRewardState.Count() < ProgressRewards().Count()) {
        lstProgressRewardState.Add(0);
    }

    // Emptied first, so that nothing of an earlier run stays when the expedition is not opened.
    run() = {};
    lstExpeditionGridInfo.clear();
    _battleProgress = nullptr;
    if (!expeditionOpened() || LoadRun()) return;
    Log::Warning("The expedition's run is lost; its stage begins anew");
    // passedFloor is a count and currFloorIndex starts at 0, so the same number names the next
    // floor: after 4 passed floors the index becomes 4, the fifth. The clamp stays on the last
    // floor once the tower is passed.
    currFloorIndex = Math::Clamp(passedFloor, 0, lstExpeditionData.Count() - 1);
    ResetExpedition();
}

// Returns false if the run's text or its reset time cannot be had. Damaged maps alone still return
// true, since they are replaced.
bool ExpeditionModel::LoadRun() {
    const auto resetTime = LoadSavedDate(PrefsKey::EXPEDITION_INFO_LAST_RESET_TIME);
    const bool readable = ReadSavedText(PrefsKey::EXPEDITION_INFO, [&](const std::string& text) {
        ExpeditionRun saved = ReadRun(Json::Parse(text));
        // Checked before the move, so a run that breaks a rule does not replace run().
        CheckRun(saved);
        run() = std::move(saved);
    });
    if (!resetTime || !readable) return false;

    _lastResetTime = *resetTime;
    MatchHeroesToTable();
    if (!LoadGridInfo()) {
        // A battle left on maps that are gone cannot be resumed.
        SetExpeditionBattleProgress(nullptr);
        return true;
    }
    _battleProgress =
        LoadSavedOrNew<Shared<ExpeditionBattleProgress>>(PrefsKey::EXPEDITION_BATTLE_PROGRESS);
    return true;
}

void ExpeditionModel::CheckRun(const ExpeditionRun& saved) const {
    if (!lstExpeditionData.HasIndex(saved.currFloorIndex)) Fail("the tower has no such floor");
    if (saved.lstSelectGridIndex.empty()) Fail("the path is empty");
    if (saved.lstSelectedSkill.Contains(nullptr)) Fail("a skill is empty");
    List<int> path = saved.lstSelectGridIndex;
    if (saved.nextGridColumnIndex != NO_GRID) path.Add(saved.nextGridColumnIndex);
    const auto& lines = lstExpeditionData[saved.currFloorIndex];
    for (int line = 0; line < path.Count(); ++line) {
        if (!lines.HasIndex(line) || !lines[line].HasIndex(path[line])) {
            Fail("the path leaves the floor");
        }
    }
}

// Heroes that the table lacks leave the dictionary and both orders. A table hero without an entry
// gets a default one, alive with hpRatio 1, but is not put into either order here.
void ExpeditionModel::MatchHeroesToTable() {
    const List<std::string> heroIds = HeroModel::inst()->dicHeroData.Keys();
    const auto isUnknown = [&](const std::string& heroId) { return !heroIds.Contains(heroId); };
    for (const std::string& heroId : dicHeroInfo.Keys().Where(isUnknown))
        dicHeroInfo.Remove(heroId);
    lstHeroOrder.RemoveIf(isUnknown);
    lstLastSetHeroOrder.RemoveIf(isUnknown);
    for (const std::string& heroId : heroIds) {
        if (!dicHeroInfo[heroId]) dicHeroInfo[heroId] = ExpeditionHeroInfo::GetDefaultInfo(heroId);
    }
}

bool ExpeditionModel::LoadGridInfo() {
    using Lines = List<List<ExpeditionGridInfo>>;
    const auto saved = LoadSaved<Lines>(PrefsKey::EXPEDITION_GRID_INFO, [&](const Lines& lines) {
        const auto& layout = lstExpeditionMapData[currMapFloorIndex()];
        const auto& rows = lstExpeditionData[currFloorIndex];
        const auto sameWidth = [](const auto& a, const auto& b) { return a.size() == b.size(); };
        // Compares the number of lines as well as their widths: saved widths 1, 3, 3 do not fit 1,
        // 3. Both tables must match, because the loop below indexes them with the saved line and
        // column.
        if (!std::ranges::equal(lines, layout, sameWidth) ||
            !std::ranges::equal(lines, rows, sameWidth))
            Fail("the grids do not fit the floor");
        for (int line = 0; line < lines.Count(); ++line) {
            for (int column = 0; column < lines[line].Count(); ++column) {
                ExpeditionTool::CheckSavedMap(lines[line][column], layout[line][column].gridType,
                                              rows[line][column]);
            }
        }
    });
    if (saved) {
        lstExpeditionGridInfo = *saved;
        return true;
    }
    ResetExpeditionGridInfo();
    return false;
}

void ExpeditionModel::SaveExpeditionInfo() { SaveJson(PrefsKey::EXPEDITION_INFO, WriteRun(run())); }

void ExpeditionModel::SaveExpeditionGridInfo() {
    SaveJson(PrefsKey::EXPEDITION_GRID_INFO, lstExpeditionGridInfo);
}

void ExpeditionModel::SaveProgressRewardState() {
    SaveJson(PrefsKey::EXPEDITION_PROGRESS_REWARD_STATE, lstProgressRewardState);
    SendEvent(ExpeditionEvent::PROGRESS_REWARD_STATE_CHANGE);
}

void ExpeditionModel::UpdateExpeditionRecord(int floor, float usedTime, float finalBossUsedTime) {
    // The old best floor is read before the assignment replaces the record: floor 3 with a best of
    // 8 gives passedFloor 3 and best floor 8.
    record() = {floor, std::max(floor, passedBestFloor), usedTime, finalBossUsedTime};
    SaveJson(PrefsKey::EXPEDITION_RECORD, record());
    SendEvent(ExpeditionEvent::RECORD_UPDATE);
}

bool ExpeditionModel::expeditionOpened() const {
    return Prefs::GetInt(PrefsKey::EXPEDITION_OPENED) == 1;
}

void ExpeditionModel::SetExpeditionOpened(bool opened) {
    Prefs::SetInt(PrefsKey::EXPEDITION_OPENED, opened);
    SendEvent(ExpeditionEvent::UNLOCK_EXPEDITION);
}

int ExpeditionModel::resetTimes() const { return Prefs::GetInt(PrefsKey::EXPEDITION_RESET_TIMES); }

void ExpeditionModel::SetResetTimes(int times) {
    Prefs::SetInt(PrefsKey::EXPEDITION_RESET_TIMES, times);
}

void ExpeditionModel::SetLastReceiveHornTime(DateTime time) {
    SaveDate(PrefsKey::EXPEDITION_LAST_RECEIVE_HORN_TIME, _lastReceiveHornTime = time);
}

void ExpeditionModel::SetLastBoughtHornTime(DateTime time) {
    SaveDate(PrefsKey::EXPEDITION_LAST_BOUGHT_HORN_TIME, _lastBoughtHornTime = time);
}

uint32_t ExpeditionModel::lastGetedRankRewardTime() const {
    return Prefs::GetInt(PrefsKey::EXPEDITION_LAST_GETED_RANK_REWARD_TIME);
}

void ExpeditionModel::SetLastGetedRankRewardTime(uint32_t seconds) {
    // Stored as a signed int and turned back by the getter, so 2147483648 is kept as -2147483648
    // and read as 2147483648 again.
    Prefs::SetInt(PrefsKey::EXPEDITION_LAST_GETED_RANK_REWARD_TIME, static_cast<int>(seconds));
    SendEvent(ExpeditionEvent::LAST_GET_RANK_REWARD_TIME_UPDATE);
}

// Null means that no battle is waiting, and removes the saved one so that the next load does not
// bring it back.
void ExpeditionModel::SetExpeditionBattleProgress(Shared<ExpeditionBattleProgress> progress) {
    _battleProgress = std::move(progress);
    if (_battleProgress) {
        SaveJson(PrefsKey::EXPEDITION_BATTLE_PROGRESS, _battleProgress);
    } else {
        Prefs::DeleteKey(PrefsKey::EXPEDITION_BATTLE_PROGRESS);
    }
}

}  // namespace tarnwick
