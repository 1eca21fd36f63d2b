#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Map.h"
#include "game/battle/runtime/BattleMapData.h"

namespace tarnwick {

// What the designer typed into the editor's fields.
struct BattleMapEditorFields {
    std::string sectionId;
    std::string group;
    std::string index;
    std::string waveCount;
    // Counted from 1.
    std::string currentWave;
    int sizePage = 0;
};

// The tables that the editor checks a map against.
struct BattleMapEditorTables {
    List<std::string> sectionIds;
    List<int> enemyIds;
    // Group to the names of its templates.
    Map<std::string, List<std::string>> obstacles;
    // Section id to the group of its own obstacles, those of its setting, where it has one.
    Map<std::string, std::string> sectionGroups;
    // Of the templates above: which are decorations, that block no cell. None is, without it.
    std::function<bool(const BattleMapObstacleData&)> isDecoration;
    // Of the enemies above: whether a colour, counted from 0, has the model that a battle loads.
    // Every colour has, without it.
    std::function<bool(int enemyId, int enemyColor)> hasModel;
};

// The battle map editor's rules, apart from what draws them: it loads or starts a map, changes its
// size, waves and pieces, and saves it in the shipped form. Every outcome is one line in `log`,
// and a command that fails leaves the map as it was.
class BattleMapEditor {
public:
    enum class MapEditorMode { NONE, ENEMY, OBSTACLE };

    static constexpr const char* FOLDER = "Tarnwick战斗地图数据";
    static constexpr float PLACED_ANGLE = 180;
    // The group of the obstacles that every setting shares.
    static constexpr const char* SHARED_GROUP = "Universal";

    BattleMapEditor(std::filesystem::path desktop, BattleMapEditorTables tables);

    void OnLoadDataBtnClick();
    void OnSaveDataBtnClick();
    void OnMapSizeChange(int sizePage);
    void OnChangeEnemyGroupCountBtnClick();
    void OnChangeCurrEnemyGroupBtnClick();
    void OnClearAllObstacleBtnClick();
    // Moves the obstacles whose names the section's own group has into that group.
    void OnReplaceObstaclesBtnClick();
    // Where each enemy is first used and how many waves hold it, over the given maps: section id,
    // then group, then the group's maps.
    void CountEnemyFirstSectionAndUseCount(
        const Map<std::string, Map<std::string, List<BattleMapData>>>& packaged);
    // The group field is written in capitals.
    void OnMapGroupTextChanged();

    // Clicks on a cell, by mode: place the chosen piece, or turn an obstacle.
    void ClickCell(int column, int line, float posXOffset = 0, float posZOffset = 0);
    // Without a choice, deletes the current wave's enemy and the obstacle on the cell.
    void RightClickCell(int column, int line);
    void ChooseEnemy(int enemyId, int enemyColor);
    void ChooseObstacle(const std::string& group, const std::string& name);
    void ClearSelectEnemyOrObstacle() { _mapEditorMode = MapEditorMode::NONE; }
    MapEditorMode mode() const { return _mapEditorMode; }
    const BattleMapEnemyData& chosenEnemy() const { return _currEditorEnemyData; }
    const BattleMapObstacleData& chosenObstacle() const { return _currEditorObstacleData; }
    // Whether cells show whether they can be walked: after a save, until the next load.
    bool showCanThrouth() const { return _showCanThrouth; }
    void DeleteEnemy(int column, int line);
    void DeleteObstacle(int column, int line);
    // The place in its list of the record that a click on the cell deletes or turns, or -1: the
    // current wave's first enemy there, and the last obstacle there.
    int EnemyIndexOn(int column, int line) const;
    int ObstacleIndexOn(int column, int line) const;

    // The obstacle groups, by text, and the templates of one in the table's order.
    List<std::string> obstacleGroups() const;
    const List<std::string>& obstacleNames(const std::string& group) const {
        return _tables.obstacles.At(group);
    }

    // Each section's own group: the one, besides the shared group, that the packaged maps on its
    // floor use most. Sections that share a floor share a setting, so a section without maps of
    // its own takes its floor's. `floors` is section id to floor id.
    static Map<std::string, std::string> SectionGroups(
        const Map<std::string, std::string>& floors,
        const Map<std::string, Map<std::string, List<BattleMapData>>>& packaged);

    // Section ids that read as integers come first, by value; the others follow by text.
    static bool SectionIdLess(const std::string& a, const std::string& b);

    BattleMapEditorFields fields;
    bool useEnemyOffset = false;
    Map<int, std::string> dicEnemyFirstSection;
    Map<int, int> dicEnemyUseCount;
    Map<int, int> dicEnemySectionUseCount;

    const std::optional<BattleMapData>& map() const { return _battleMapData; }
    int currentWaveIndex() const { return _currEditorEnemyGroupIndex; }
    const std::string& log() const { return _log; }
    // The map's file, or none when a typed name would leave the folder.
    std::optional<std::filesystem::path> MapFile() const;

    // Replaces the line in the log field.
    void ShowLog(std::string text) { _log = std::move(text); }

private:
    // The fault of a map read from a file or about to be written, or none.
    std::optional<std::string> FaultOf(const BattleMapData& map) const;
    std::optional<int> Index() const;

    std::filesystem::path _desktop;
    BattleMapEditorTables _tables;
    std::optional<BattleMapData> _battleMapData;
    int _currEditorEnemyGroupIndex = 0;
    MapEditorMode _mapEditorMode = MapEditorMode::NONE;
    BattleMapEnemyData _currEditorEnemyData;
    BattleMapObstacleData _currEditorObstacleData;
    std::string _log;
    bool _showCanThrouth = false;
};

}  // namespace tarnwick
