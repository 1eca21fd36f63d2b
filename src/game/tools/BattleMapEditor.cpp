/*
 * Holds the state of a battle map editor and carries out its commands: load or create a map, paint
 * obstacles and enemies, check it, and save it as a JSON file. Input arrives as text in fields, is
 * parsed by each command, and is written back when a command changes it. Map edits do nothing
 * until a map is open. Loading and saving share FaultOf, so a map that could not be loaded again
 * is not written. The enemy wave being edited is a zero-based index that must lie within the wave
 * list, or be 0 when there are no waves. Two further methods gather statistics from packaged maps.
 */
#include "game/tools/BattleMapEditor.h"

#include "engine/core/Fault.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/data/Files.h"
#include "game/battle/runtime/MapGrid.h"
#include "game/battle/runtime/WalkGrid.h"
#include "game/data/JsonTool.h"

namespace tarnwick {
namespace {

constexpr int FULL_TURN = 360;
constexpr int TURN_STEP = 90;

// Does not check the index; callers test it with ValidSize first.
MapSize SizeOf(int sizeIndex) { return BattleDefine::LST_MAP_SIZE[sizeIndex]; }

bool ValidSize(int sizeIndex) {
    return sizeIndex >= 0 && sizeIndex < BattleDefine::LST_MAP_SIZE.Count();
}

// The outer list runs over columns and the inner one over lines, the layout FaultOf expects. Every
// cell starts passable.
List<List<bool>> OpenGrid(int sizeIndex) {
    const MapSize size = SizeOf(sizeIndex);
    return List<List<bool>>(size.columns, List<bool>(size.lines, true));
}

// Section id and group become part of a file name, where a separator of either kind would lead to
// another folder.
bool HasSeparator(const std::string& text) {
    return text.find('/') != std::string::npos || text.find('\\') != std::string::npos;
}

}  // namespace

BattleMapEditor::BattleMapEditor(std::filesystem::path desktop, BattleMapEditorTables tables)
    : _desktop(std::move(desktop)), _tables(std::move(tables)) {}

// Orders ids that are numbers by value, so 9 comes before 10, which plain text order would
// reverse. Numbers come before other ids, and those are compared as text.
bool BattleMapEditor::SectionIdLess(const std::string& a, const std::string& b) {
    const std::optional<int64_t> left = TryParseLong(a);
    const std::optional<int64_t> right = TryParseLong(b);
    if (left && right) return *left < *right;
    if (left || right) return static_cast<bool>(left);
    return a < b;
}

List<std::string> BattleMapEditor::obstacleGroups() const {
    List<std::string> groups;
    for (const auto& [group, names] : _tables.obstacles) groups.Add(group);
    // Sorted so that the order does not depend on how the table's map is walked.
    groups.Sort();
    return groups;
}

std::optional<int> BattleMapEditor::Index() const { return TryParseInt(fields.index); }

// Section 3, group A and index 2 give 3_A_2.json. The result is empty for a bad index as well as
// for a separator, so callers test Index first to report the right one.
std::optional<std::filesystem::path> BattleMapEditor::MapFile() const {
    const std::optional<int> index = Index();
    if (!index || HasSeparator(fields.sectionId) || HasSeparator(fields.group)) return {};
    return _desktop / FOLDER / Format("{0}_{1}_{2}.json", fields.sectionId, fields.group, *index);
}

void BattleMapEditor::OnMapGroupTextChanged() { fields.group = Text::ToUpper(fields.group); }

// Returns the first fault found, or nothing when the map fits the tables. The size index is
// checked before the rest, because SizeOf would read outside the table with a bad one.
std::optional<std::string> BattleMapEditor::FaultOf(const BattleMapData& map) const {
    if (!ValidSize(map.mapSizeIndex)) return Format("地图尺寸不存在：{0}", map.mapSizeIndex);
    const MapSize size = SizeOf(map.mapSizeIndex);
    if (map.lstMapGridCanThrough.Count() != size.columns) return "地图格子数量不对";
    for (const List<bool>& column : map.lstMapGridCanThrough) {
        if (column.Count() != size.lines) return "地图格子数量不对";
    }
    for (const BattleMapObstacleData& obstacle : map.lstObstacleData) {
        // The name must exist within that very group; the same name in another group is not
        // enough.
        const List<std::string>* names = _tables.obstacles.Find(obstacle.group);
        if (!names || !names->Contains(obstacle.name))
            return Format("阻挡不存在：{0}/{1}", obstacle.group, obstacle.name);
        if (!size.Contains(obstacle.gridColumn, obstacle.gridLine))
            return Format("阻挡不在地图上：{0}/{1}", obstacle.group, obstacle.name);
    }
    for (const List<BattleMapEnemyData>& wave : map.lstEnemyData) {
        for (const BattleMapEnemyData& enemy : wave) {
            if (!_tables.enemyIds.Contains(enemy.enemyId))
                return Format("怪物id不存在：{0}", enemy.enemyId);
            // A battle would count such an enemy among the living, and never see it die.
            if (_tables.hasModel && !_tables.hasModel(enemy.enemyId, enemy.enemyColor))
                return Format("怪物颜色没有模型：{0}_{1}", enemy.enemyId,
                              static_cast<int64_t>(enemy.enemyColor) + 1);
            if (!size.Contains(enemy.gridColumn, enemy.gridLine))
                return Format("怪物不在地图上：{0}", enemy.enemyId);
        }
    }
    return std::nullopt;
}

void BattleMapEditor::OnLoadDataBtnClick() {
    // Parsed here but judged only when a new map is made; an existing file brings its own number
    // of waves.
    const std::optional<int> waveCount = TryParseInt(fields.waveCount);
    if (!Index()) return ShowLog("地图序号不是整数：" + fields.index);
    const std::optional<std::filesystem::path> file = MapFile();
    if (!file) return ShowLog("章节id和地图组不能含有 / 或 \\");
    // A section outside the table still loads; drawing its ground says that it is missing.

    if (std::filesystem::exists(*file)) {
        const std::optional<std::string> text = Files::Read(*file);
        // Read into a local and checked before it replaces the open map, so a failed load keeps
        // the map being edited.
        BattleMapData loaded;
        try {
            loaded = JsonTool::ToObject<BattleMapData>(text.value_or(""));
        } catch (const Fault& fault) {
            return ShowLog(Format("地图文件无法读取：{0}", fault.what()));
        }
        if (const auto fault = FaultOf(loaded)) return ShowLog(*fault);
        _battleMapData = std::move(loaded);
        // The fields now follow the file, replacing what was typed for size and wave count.
        fields.sizePage = _battleMapData->mapSizeIndex;
        fields.waveCount = ToText(_battleMapData->lstEnemyData.Count());
    } else {
        if (!waveCount || *waveCount < 0)
            return ShowLog("怪物组数不是非负整数：" + fields.waveCount);
        if (!ValidSize(fields.sizePage)) return ShowLog("地图尺寸不存在");
        BattleMapData fresh;
        fresh.mapSizeIndex = fields.sizePage;
        fresh.lstMapGridCanThrough = OpenGrid(fields.sizePage);
        // The waves start empty, and each needs at least one enemy before the map can be saved.
        fresh.lstEnemyData.resize(*waveCount);
        _battleMapData = std::move(fresh);
    }
    // The map before may have had more waves, so the old index could lie past the end. The field
    // counts from 1 and the index from 0.
    _currEditorEnemyGroupIndex = 0;
    fields.currentWave = "1";
    // The flag is set again by a save, which is when the walk grid is computed.
    _showCanThrouth = false;
    ShowLog("地图已载入：" + file->stem().string());
}

void BattleMapEditor::OnSaveDataBtnClick() {
    if (!_battleMapData) return;
    if (!Index()) return ShowLog("地图序号不是整数：" + fields.index);
    const std::optional<std::filesystem::path> file = MapFile();
    if (!file) return ShowLog("章节id和地图组不能含有 / 或 \\");
    BattleMapData& map = *_battleMapData;
    // Empty waves are allowed while editing, so they are refused here and not in FaultOf, which
    // loading uses as well.
    for (int wave = 0; wave < map.lstEnemyData.Count(); ++wave) {
        if (map.lstEnemyData[wave].empty())
            return ShowLog(Format("数据保存失败：怪物组{0}怪物数量为0", wave + 1));
    }
    if (const auto fault = FaultOf(map)) return ShowLog("数据保存失败：" + *fault);
    // Grid and name are set on a copy, so a failed write leaves the open map as it was.
    BattleMapData saved = map;
    // Without an isDecoration function in the tables, no obstacle counts as decoration.
    const auto isDecoration = [this](const BattleMapObstacleData& obstacle) {
        return _tables.isDecoration && _tables.isDecoration(obstacle);
    };
    saved.lstMapGridCanThrough = ComputeWalkGrid(saved, fields.group, isDecoration);
    // The name inside the map leaves out the section: the file 3_A_2.json holds A_2.
    saved.name = Format("{0}_{1}", fields.group, *Index());
    try {
        Files::Write(*file, JsonTool::ToJson(saved));
    } catch (const Fault& fault) {
        return ShowLog(Format("数据保存失败：{0}", fault.what()));
    }
    // The reference stands for the open map, so this puts the saved copy, with its new walk grid,
    // in its place.
    map = std::move(saved);
    _showCanThrouth = true;
    ShowLog("数据保存成功:" + file->stem().string());
}

void BattleMapEditor::OnMapSizeChange(int sizePage) {
    if (!_battleMapData || !ValidSize(sizePage)) return;
    BattleMapData& map = *_battleMapData;
    fields.sizePage = map.mapSizeIndex = sizePage;
    const int lines = SizeOf(sizePage).lines;
    for (List<bool>& column : map.lstMapGridCanThrough) column.resize(lines, true);
    map.lstObstacleData.RemoveIf(
        [&](const BattleMapObstacleData& obstacle) { return obstacle.gridLine >= lines; });
    for (List<BattleMapEnemyData>& wave : map.lstEnemyData) {
        wave.RemoveIf([&](const BattleMapEnemyData& enemy) { return enemy.gridLine >= lines; });
    }
}

void BattleMapEditor::OnChangeEnemyGroupCountBtnClick() {
    if (!_battleMapData) return;
    const std::optional<int> count = TryParseInt(fields.waveCount);
    if (!count || *count < 0) return ShowLog("怪物组数不是非负整数：" + fields.waveCount);
    // Shrinking drops waves from the end together with their enemies: from 5 to 3, waves 4 and 5
    // are lost. The index then returns to the first wave, as the edited one may be gone.
    _battleMapData->lstEnemyData.resize(*count);
    _currEditorEnemyGroupIndex = 0;
    fields.currentWave = "1";
    ShowLog(Format("怪物组数修改为：{0}", *count));
}

void BattleMapEditor::OnChangeCurrEnemyGroupBtnClick() {
    if (!_battleMapData) return;
    const std::optional<int> wave = TryParseInt(fields.currentWave);
    if (!wave || *wave < 1) return ShowLog("当前编辑怪物组不是正整数：" + fields.currentWave);
    // The upper bound keeps the index within the list. With no waves even 1 is refused.
    if (*wave > _battleMapData->lstEnemyData.Count())
        return ShowLog("当前编辑怪物组超出怪物总组数");
    _currEditorEnemyGroupIndex = *wave - 1;
    ShowLog(Format("切换编辑怪物组：{0}", *wave));
}

void BattleMapEditor::OnClearAllObstacleBtnClick() {
    if (_battleMapData) _battleMapData->lstObstacleData.clear();
}

// Moves obstacles to the group that belongs to the section, keeping name, cell and angle. Shared
// obstacles stay, and so does one whose name the new group lacks, since the changed pair would
// fail FaultOf.
void BattleMapEditor::OnReplaceObstaclesBtnClick() {
    if (!_battleMapData) return;
    const std::string* group = _tables.sectionGroups.Find(fields.sectionId);
    const List<std::string>* names = group ? _tables.obstacles.Find(*group) : nullptr;
    if (!names) return ShowLog(Format("章节{0}没有阻挡", fields.sectionId));
    for (BattleMapObstacleData& obstacle : _battleMapData->lstObstacleData) {
        if (obstacle.group != SHARED_GROUP && names->Contains(obstacle.name))
            obstacle.group = *group;
    }
    ShowLog("阻挡替换完毕");
}

// Finds the obstacle group of each section by counting the obstacles on all packaged maps with the
// same floor. If sections 1 and 2 share a floor, with 3 of group A in the first and 2 of A and 4
// of B in the second, A wins by 5 to 4 for both. A section without maps thus gets a group from its
// floor, and one whose floor has no count is left out.
Map<std::string, std::string> BattleMapEditor::SectionGroups(
    const Map<std::string, std::string>& floors,
    const Map<std::string, Map<std::string, List<BattleMapData>>>& packaged) {
    // Floor to group to the obstacles placed.
    Map<std::string, Map<std::string, int>> uses;
    for (const auto& [section, groups] : packaged) {
        const std::string* floor = floors.Find(section);
        if (!floor) continue;
        for (const auto& [group, maps] : groups) {
            for (const BattleMapData& map : maps) {
                for (const BattleMapObstacleData& obstacle : map.lstObstacleData) {
                    // The floor's entry is created only when an obstacle is counted, so a floor
                    // found in uses has at least one group, and most is set by the time it is read
                    // below.
                    if (obstacle.group != SHARED_GROUP) uses[*floor][obstacle.group] += 1;
                }
            }
        }
    }
    Map<std::string, std::string> own;
    for (const auto& [section, floor] : floors) {
        const Map<std::string, int>* counted = uses.Find(floor);
        if (!counted) continue;
        const std::pair<const std::string, int>* most = nullptr;
        for (const auto& entry : *counted) {
            // On a tie the group met first stays.
            if (!most || entry.second > most->second) most = &entry;
        }
        own.Set(section, most->first);
    }
    return own;
}

// Counts waves, not heads: three of enemy 7 in one wave and one in another make 2. The section
// count is for the section id in the fields at the time of the call, so it has to be run again
// when that changes.
void BattleMapEditor::CountEnemyFirstSectionAndUseCount(
    const Map<std::string, Map<std::string, List<BattleMapData>>>& packaged) {
    // Cleared first, so that a second run does not add to the first.
    dicEnemyFirstSection.clear();
    dicEnemyUseCount.clear();
    dicEnemySectionUseCount.clear();
    List<std::string> sections;
    for (const auto& [section, groups] : packaged) sections.Add(section);
    // The first section is simply the first one met, so the walk must go in ascending order.
    sections.Sort(SectionIdLess);
    for (const std::string& section : sections) {
        for (const auto& [group, maps] : packaged.At(section)) {
            for (const BattleMapData& map : maps) {
                for (const List<BattleMapEnemyData>& wave : map.lstEnemyData) {
                    List<int> seen;
                    for (const BattleMapEnemyData& enemy : wave) {
                        if (seen.Contains(enemy.enemyId)) continue;
                        seen.Add(enemy.enemyId);
                        if (!dicEnemyFirstSection.Contains(enemy.enemyId))
                            dicEnemyFirstSection.Set(enemy.enemyId, section);
                        dicEnemyUseCount[enemy.enemyId] += 1;
                        if (section == fields.sectionId)
                            dicEnemySectionUseCount[enemy.enemyId] += 1;
                    }
                }
            }
        }
    }
}

// Replaces the whole brush, so no cell or offset of an earlier one remains. There is one mode at a
// time, and choosing an enemy puts an obstacle brush aside.
void BattleMapEditor::ChooseEnemy(int enemyId, int enemyColor) {
    _currEditorEnemyData = {.enemyId = enemyId, .enemyColor = enemyColor};
    _mapEditorMode = MapEditorMode::ENEMY;
}

void BattleMapEditor::ChooseObstacle(const std::string& group, const std::string& name) {
    _currEditorObstacleData = {.group = group, .name = name};
    _mapEditorMode = MapEditorMode::OBSTACLE;
}

void BattleMapEditor::ClickCell(int column, int line, float posXOffset, float posZOffset) {
    if (!_battleMapData) return;
    BattleMapData& map = *_battleMapData;
    if (!map.size().Contains(column, line)) return;
    if (_mapEditorMode == MapEditorMode::OBSTACLE) {
        // Removes the obstacle that was on the cell, so that painting over it replaces it.
        DeleteObstacle(column, line);
        BattleMapObstacleData placed = _currEditorObstacleData;
        placed.gridColumn = column;
        placed.gridLine = line;
        placed.angelY = PLACED_ANGLE;
        map.lstObstacleData.Add(placed);
    } else if (_mapEditorMode == MapEditorMode::ENEMY) {
        // Without waves the wave index points at nothing, so this must come before the list is
        // indexed below.
        if (map.lstEnemyData.empty()) return ShowLog("怪物组数为0，无法添加怪物");
        BattleMapEnemyData placed = _currEditorEnemyData;
        placed.gridColumn = column;
        placed.gridLine = line;
        // With offsets, enemies of one wave may share a cell, so nothing is removed. Without them
        // the new enemy takes the place of one already there.
        if (useEnemyOffset) {
            placed.posXOffset = posXOffset;
            placed.posZOffset = posZOffset;
        } else {
            DeleteEnemy(column, line);
        }
        map.lstEnemyData[_currEditorEnemyGroupIndex].Add(placed);
    } else {
        const int index = ObstacleIndexOn(column, line);
        if (index < 0) return;
        BattleMapObstacleData& obstacle = map.lstObstacleData[index];
        // Steps through quarter turns: 270 + 90 = 360 becomes 0. The cast drops a fraction, so an
        // angle of 45.5 turns to 135.
        obstacle.angelY =
            static_cast<float>((static_cast<int>(obstacle.angelY) + TURN_STEP) % FULL_TURN);
    }
}

void BattleMapEditor::RightClickCell(int column, int line) {
    // With a brush in hand, the first right click only puts it down; it takes another one to
    // delete something.
    if (_mapEditorMode != MapEditorMode::NONE) return ClearSelectEnemyOrObstacle();
    DeleteEnemy(column, line);
    DeleteObstacle(column, line);
}

// Looks only in the wave being edited, so enemies of other waves on the same cell are neither
// found nor deleted. Of several on the cell, the earliest in the list is returned.
int BattleMapEditor::EnemyIndexOn(int column, int line) const {
    if (!_battleMapData || _battleMapData->lstEnemyData.empty()) return -1;
    return _battleMapData->lstEnemyData[_currEditorEnemyGroupIndex].FindIndex(
        [&](const BattleMapEnemyData& enemy) {
            return enemy.gridColumn == column && enemy.gridLine == line;
        });
}

int BattleMapEditor::ObstacleIndexOn(int column, int line) const {
    if (!_battleMapData) return -1;
    const List<BattleMapObstacleData>& obstacles = _battleMapData->lstObstacleData;
    // Searched from the end, so where several obstacles share a cell, the one added last is turned
    // or deleted first.
    for (int index = obstacles.Count() - 1; index >= 0; --index) {
        if (obstacles[index].gridColumn == column && obstacles[index].gridLine == line)
            return index;
    }
    return -1;
}

void BattleMapEditor::DeleteEnemy(int column, int line) {
    const int index = EnemyIndexOn(column, line);
    // An index of 0 or more means that a map is open and the wave exists, so neither is tested
    // again.
    if (index >= 0) _battleMapData->lstEnemyData[_currEditorEnemyGroupIndex].RemoveAt(index);
}

// Removes one obstacle per call; others on the same cell stay.
void BattleMapEditor::DeleteObstacle(int column, int line) {
    const int index = ObstacleIndexOn(column, line);
    if (index >= 0) _battleMapData->lstObstacleData.RemoveAt(index);
}

}  // namespace tarnwick
