/*
 * Puts the battle map editor on screen: it passes button presses and cell clicks to a
 * BattleMapEditor, which holds the map and its rules, and draws what comes back. Commands copy the
 * text fields into the editor, run, and redraw everything through Refresh. Clicks on cells change
 * a single record, so they touch just the marker of that record. This works because each marker
 * list runs parallel to its record list, the current wave's enemies or the map's obstacles, and
 * whatever changes one must change the other at the same index.
 */
#include "game/tools/screens/BattleMapEditorScreen.h"

#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/data/Resources.h"
#include "engine/data/SourceTable.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/system/Settings.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/enemies/ObstacleBehaviour.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/MapGrid.h"
#include "game/data/JsonTool.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// OnStart sorts an enemy's templates by this ending: paths that have it become looks for the UI,
// the others looks for battle.
constexpr const char* UI_ENDING = "_UI";
constexpr const char* FOLDER_URL = "ui://BattleMapEditor/BattleMapEditorTreeFolder";
constexpr const char* OBSTACLE_URL = "ui://BattleMapEditor/BattleMapEditorObstacleItem";
// UI units to a unit of the world, on the map and in every look.
constexpr float UI_PER_UNIT = 100;
// The side of one map cell in UI units, from which RefreshMap sizes the pane under the grid.
constexpr float CELL = BattleDefine::MAP_GRID_SIZE * UI_PER_UNIT;
constexpr float LOOK_DEPTH = 2000;
// Larger than LOOK_DEPTH, so the ground and the pieces standing on it are kept 1000 units apart.
constexpr float GROUND_DEPTH = 3000;
constexpr Vec3 ENEMY_TURN{20, 145, -10};
// The head bar's size over a figure in the palette, before the figure's own scale is undone.
constexpr float HEAD_BAR_SCALE = 0.01f;
// How far obstacles lean back, so that their tops show.
constexpr float OBSTACLE_LEAN = -55;
// The alpha below which the grid counts as hidden.
constexpr float HIDDEN_ALPHA = 0.00001f;
// Obstacles of the shared group that a designer places: the rest of its characters come by rule.
constexpr const char* PLACEABLE_NPCS[] = {"Transfer_1", "Enemy20001CreateTransfer",
                                          "Enemy20001LeaveTransfer", "AssistantHeroBase_1"};

// Can be null when the group has no such template, so callers test the result before they use it.
const Template* ObstacleTemplate(const std::string& group, const std::string& name) {
    return Template::Load(Format(BattleDefine::OBSTACLE_PREFAB_PATH, group, name));
}

// The tag of the template decides, not the name. An obstacle whose template is missing counts as
// no trap.
bool IsTrap(const BattleMapObstacleData& obstacle) {
    const Template* prefab = ObstacleTemplate(obstacle.group, obstacle.name);
    return prefab && prefab->prototype().tag == "Trap";
}

// A copy that only shows: whatever acts in a battle is left out.
Ref<SceneObject> ShowLook(Graph& holder, const Template& prefab) {
    const Ref<SceneObject> copy = prefab.InstantiateLooks();
    holder.SetObject(copy);
    copy->SetLocalPosition({0, 0, LOOK_DEPTH});
    return copy;
}

Ref<SceneObject> ShowFigure(Graph& holder, const Template& prefab, float scale) {
    const Ref<SceneObject> copy = ShowLook(holder, prefab);
    copy->SetLocalEulerAngles(ENEMY_TURN);
    // The holder works in UI units, so a table scale of 1.5 becomes 150 here.
    copy->SetLocalScale(scale * UI_PER_UNIT);
    return copy;
}

// An enemy's battle look. On the map, and as the piece chosen, it stands without the marks that a
// battle shows over it; in the palette they keep the places and sizes that a battle gives them.
void ShowEnemy(Graph& holder, const Template& prefab, const EnemyData& row, bool onMap) {
    const Ref<SceneObject> copy = ShowFigure(holder, prefab, row.enemyScale);
    const Ref<SceneObject> headBar = copy->FindDescendant("HeadBar");
    const Ref<SceneObject> selectTag = copy->FindDescendant("SelectTag");
    const Ref<SceneObject> eliteTag = copy->FindDescendant("EliteTag");
    if (onMap) {
        // A model need not have all three marks, so each is tested before it is switched off.
        for (const Ref<SceneObject>& mark : {headBar, selectTag, eliteTag}) {
            if (mark) mark->SetActive(false);
        }
        return;
    }
    // The marks are children of the figure and inherit its scale, which this factor cancels. With
    // an enemyScale of 2 it is 0.5: the head bar gets 0.005, and the figure's 200 brings it back
    // to 1 UI unit, the same as for an enemy of scale 1.
    const float upright = 1 / row.enemyScale;
    if (headBar) {
        headBar->SetLocalPosition({0, row.headBarPosY, 0});
        headBar->SetLocalScale(HEAD_BAR_SCALE * upright);
    }
    // Just one axis of each tag is freed from the figure's scale: y for the select tag, z for the
    // elite tag. On the other axes the table's value is multiplied by the figure's scale.
    if (selectTag) selectTag->SetLocalScale({row.selectTagScale, upright, row.selectTagScale});
    if (eliteTag) eliteTag->SetLocalScale({row.eliteTagScale, row.eliteTagScale, upright});
}

void TurnObstacle(SceneObject& copy, float angelY) {
    // The turn about the upright axis is applied first and the lean after it, so obstacles tip the
    // same way on screen whatever their angle.
    copy.SetLocalRotation(Math::AngleAxis(OBSTACLE_LEAN, Math::RIGHT) * Math::Euler(0, angelY, 0));
}

void ShowObstacle(Graph& holder, const BattleMapObstacleData& obstacle) {
    const Template* prefab = ObstacleTemplate(obstacle.group, obstacle.name);
    // Clearing the holder also removes a figure shown there before, which would otherwise stand
    // for the wrong obstacle.
    if (!prefab) return holder.SetObject(nullptr);
    const Ref<SceneObject> copy = ShowLook(holder, *prefab);
    copy->SetLocalScale(UI_PER_UNIT);
    TurnObstacle(*copy, obstacle.angelY);
}

bool HiddenInPalette(const std::string& group, const std::string& name) {
    // These names are hidden in whichever group they appear; the tests below concern the shared
    // group alone.
    if (name.starts_with("Door") || name == "MapAirWall") return true;
    if (group != BattleMapEditor::SHARED_GROUP) return false;
    const Template* prefab = ObstacleTemplate(group, name);
    // Hiding needs a template tagged as a character. A shared obstacle with another tag, or
    // without a template, stays in the palette.
    if (!prefab || prefab->prototype().tag != "Npc") return false;
    return !std::ranges::any_of(PLACEABLE_NPCS, [&](const char* kept) { return name == kept; });
}

// One of the editor's tables, by its name under "Data/".
template <class T>
T EditorTable(const std::string& name) {
    // A table in the source folder wins over the packaged one, so the editor sees edits that have
    // not been packaged yet. Without the folder, or when the reader returns nothing for this name,
    // the packaged table is used.
    if (const auto folder = BattleMapEditorScreen::SourceTables()) {
        if (const std::optional<Json> written = SourceTable::Read(*folder, name)) {
            T table{};
            ReadJson(*written, table);
            return table;
        }
    }
    return LoadTable<T>("Data/" + name);
}

}  // namespace

REGISTER_COMPONENT(BattleMapEditorScreen);

std::optional<std::filesystem::path> BattleMapEditorScreen::SourceTables() {
    // The overloads that take an error code report failure instead of throwing, so an unreadable
    // working directory simply means that there are no source tables.
    std::error_code unknown;
    const std::filesystem::path folder = std::filesystem::current_path(unknown) / "assets/tables";
    if (unknown || !std::filesystem::is_directory(folder, unknown)) return std::nullopt;
    return folder;
}

// Sections and their floors are gathered first, because SectionGroups needs the complete floor
// table together with the packaged maps. The functions stored in the result run long after this
// one returns, so they must not refer to its locals.
BattleMapEditorTables BattleMapEditorScreen::LoadTables() {
    BattleMapEditorTables tables;
    Map<std::string, std::string> floors;
    for (const auto& [id, row] :
         EditorTable<Map<std::string, BattleMapSectionData>>("BattleMapSectionData")) {
        tables.sectionIds.Add(id);
        floors.Set(id, row.battleMapTextureId);
    }
    tables.sectionGroups = BattleMapEditor::SectionGroups(floors, PackagedMaps());
    // Copied into the function below, which outlives this map.
    Map<int, std::string> resources;
    for (const EnemyData& row : EditorTable<List<EnemyData>>("EnemyData")) {
        tables.enemyIds.Add(row.id);
        resources.Set(row.id, row.resourceName);
    }
    // The model by which a battle makes the enemy, which the palette's variants are too.
    tables.hasModel = [resources](int enemyId, int enemyColor) {
        const std::string* name = resources.Find(enemyId);
        // Colours count from 0 but the models' names from 1, so colour 0 looks for the model
        // numbered 1. The upper bound keeps the addition from overflowing, and an id missing from
        // the table has no model.
        return name && enemyColor >= 0 && enemyColor < INT32_MAX &&
               Template::Exists(
                   Format(BattleDefine::ENEMY_PREFAB_PATH, *name, *name, enemyColor + 1));
    };
    tables.obstacles = EditorTable<Map<std::string, List<std::string>>>("ObstacleData");
    tables.isDecoration = [](const BattleMapObstacleData& obstacle) {
        const Template* prefab = ObstacleTemplate(obstacle.group, obstacle.name);
        // An obstacle without a template is not taken for a decoration.
        return prefab && ObstacleBehaviour::IsDecoration(prefab->prototype());
    };
    return tables;
}

// The first source that answers wins: the setting, then a non-empty XDG_DESKTOP_DIR, then
// "Desktop" in the home folder, or in the working directory when HOME is not set.
std::filesystem::path BattleMapEditorScreen::DesktopFolder() {
    if (const auto chosen = Settings::Find("DESKTOP")) return *chosen;
    if (const char* xdg = std::getenv("XDG_DESKTOP_DIR"); xdg && *xdg) return xdg;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / "Desktop";
}

void BattleMapEditorScreen::OnStart() {
    // Made before the frame's lists are filled, since the obstacle tree and the renderers read
    // from it.
    _editor = std::make_unique<BattleMapEditor>(DesktopFolder(), LoadTables());
    _dicBattleMapSectionData =
        EditorTable<Map<std::string, BattleMapSectionData>>("BattleMapSectionData");
    _frame = UIBattleMapEditorFrame::CreateInstance();
    _frame->MakeFullScreen();
    UiRoot::inst()->AddChild(_frame);
    UIBattleMapEditorFrame& frame = *_frame;
    frame.txtEnemyGroupCount->SetText("1");
    frame.txtCurrEnemyGroup->SetText("1");
    _lstEnemyData = EditorTable<List<EnemyData>>("EnemyData");
    for (const EnemyData& row : _lstEnemyData) {
        // Several enemies can share a resource name, and so its templates. Without this test the
        // second such row would add every look again and shift the colours.
        if (_enemyTemplates.Contains(row.resourceName)) continue;
        // Both entries are created even when no path follows, so RenderEnemyListItem can look them
        // up without a test. The two references belong to different maps, so creating the second
        // cannot disturb the first.
        List<const Template*>& battle = _enemyTemplates[row.resourceName];
        List<const Template*>& ui = _enemyUITemplates[row.resourceName];
        // The order of these paths sets the colour: the third path without the UI ending is shown
        // for colour 2.
        for (const std::string& path : Template::PathsIn("Perfabs/Enemys/" + row.resourceName)) {
            (path.ends_with(UI_ENDING) ? ui : battle).Add(Template::Load(path));
        }
    }
    frame.lstEnemy->SetItemRenderer(this, &BattleMapEditorScreen::RenderEnemyListItem);
    frame.lstEnemy->SetItemCount(_lstEnemyData.Count());
    InitObstacleList();
    frame.lstMapGrid->SetItemRenderer(this, &BattleMapEditorScreen::RenderMapGridListItem);
    // The grid starts hidden by its alpha, and OnChangeMapVisibleBtnClick later reads the same
    // alpha to know which way to switch.
    frame.lstMapGrid->SetAlpha(0);

    Stage::inst()->onPointerMove.Add(this, &BattleMapEditorScreen::OnStageTouchMove);
    // A right click anywhere on the stage puts the chosen piece down. With nothing chosen this
    // does nothing.
    Stage::inst()->onRightClick.Add(this, [this](Vec2) {
        if (_editor->mode() != BattleMapEditor::MapEditorMode::NONE) {
            _editor->ClearSelectEnemyOrObstacle();
            ShowChoice();
        }
    });
    frame.lstMapGrid->onClickItem.Add(this, &BattleMapEditorScreen::OnMapGridListClickItem);
    frame.lstMapGrid->onRightClickItem.Add(this,
                                           &BattleMapEditorScreen::OnMapGridListRightClickItem);
    frame.lstObstacle->onClickNode.Add(this, [this](TreeViewNode& node) {
        const List<std::string> groups = _editor->obstacleGroups();
        // InitObstacleList adds its folders in the order of obstacleGroups, so a folder's place is
        // also the place of its group.
        const std::string& group = groups.at(node.parent()->IndexInParent());
        _editor->ChooseObstacle(group, _editor->obstacleNames(group).at(node.IndexInParent()));
        ShowChoice();
    });
    // Wraps an editor method as a click handler. The fields are read first because the editor
    // works from its own copy of them, not from the widgets; the redraw comes last to show the new
    // map and the log line.
    const auto command = [this](void (BattleMapEditor::*run)()) {
        return [this, run] {
            ReadFields();
            ((*_editor).*run)();
            Refresh();
        };
    };
    // As above, followed by a new count of enemy use. The count reads the indexed maps again, so
    // just loading and saving pay for it.
    const auto counted = [this, command](void (BattleMapEditor::*run)()) {
        return [this, step = command(run)] {
            step();
            CountEnemyUse();
        };
    };
    frame.btnLoadData->onClick.Add(this, counted(&BattleMapEditor::OnLoadDataBtnClick));
    frame.btnSaveData->onClick.Add(this, counted(&BattleMapEditor::OnSaveDataBtnClick));
    frame.btnChangeEnemyGroupCount->onClick.Add(
        this, command(&BattleMapEditor::OnChangeEnemyGroupCountBtnClick));
    frame.btnChangeCurrEnemyGroup->onClick.Add(
        this, command(&BattleMapEditor::OnChangeCurrEnemyGroupBtnClick));
    frame.btnReplaceObstacles->onClick.Add(this,
                                           command(&BattleMapEditor::OnReplaceObstaclesBtnClick));
    frame.btnClearAllObstacle->onClick.Add(this,
                                           command(&BattleMapEditor::OnClearAllObstacleBtnClick));
    frame.btnUseEnemyOffset->onClick.Add(this, [this] {
        _editor->useEnemyOffset = !_editor->useEnemyOffset;
        // The label names the way of placing now in force, unlike the buttons for the grid and the
        // attack ranges, whose labels name what the next click will do.
        _frame->btnUseEnemyOffset->SetText(_editor->useEnemyOffset ? "按像素放置怪物"
                                                                   : "按格子放置怪物");
    });
    frame.btnChangeMapVisible->onClick.Add(this,
                                           &BattleMapEditorScreen::OnChangeMapVisibleBtnClick);
    frame.btnChangeEnemyAttackRangeVisible->onClick.Add(
        this, &BattleMapEditorScreen::OnChangeEnemyAttackRangeVisibleBtnClick);
    frame.btnChangeEnemyScale->onClick.Add(this,
                                           &BattleMapEditorScreen::OnChangeEnemyScaleBtnClick);
    frame.btnQuit->onClick.Add(this, [] { Engine::RequestQuit(0); });
    frame.txtBattleMapGroup->txtInput->onChanged.Add(this, [this] {
        ReadFields();
        _editor->OnMapGroupTextChanged();
        // The editor changes the text in its own copy, so it has to be written back for the
        // designer to see it.
        _frame->txtBattleMapGroup->SetText(_editor->fields.group);
    });
    frame.ctrlMapSize->onChanged.Add(this, [this] {
        _editor->OnMapSizeChange(_frame->ctrlMapSize->selectedIndex());
        Refresh();
    });
    // The fields start from what the frame shows.
    ReadFields();
    // As long as there is no map, this hides the buttons that need one and empties the grid.
    Refresh();
}

void BattleMapEditorScreen::OnDestroy() {
    // There is no frame if OnStart has not got as far as making it.
    if (_frame) _frame->Dispose();
}

// A folder for each group, sorted, holding a node for each of its templates in the table's order.
// Hidden nodes keep their places, so a node's place is always the template's.
void BattleMapEditorScreen::InitObstacleList() {
    TreeViewNode& root = _frame->lstObstacle->root();
    _frame->lstObstacle->SetNodeRenderer(this, [](TreeViewNode& node, Container& item) {
        if (node.isFolder()) return;
        auto& cell = item.Expect<UIBattleMapEditorObstacleItem>();
        // Cells are rendered repeatedly, and building a figure is the costly part, so one that
        // already shows this name is kept. A cell left empty by a missing template has no object
        // and is tried again.
        if (cell.txtObstacleName->text() == node.text && cell.obstacleHolder->object()) return;
        cell.txtObstacleName->SetText(node.text);
        ShowObstacle(*cell.obstacleHolder, {.group = node.parent()->text,
                                            .name = node.text,
                                            .angelY = BattleMapEditor::PLACED_ANGLE});
    });
    for (const std::string& group : _editor->obstacleGroups()) {
        TreeViewNode& folder = root.AddChild(true, FOLDER_URL, group);
        folder.SetExpanded(true);
        for (const std::string& name : _editor->obstacleNames(group)) {
            TreeViewNode& node = folder.AddChild(false, OBSTACLE_URL, name);
            node.SetVisible(!HiddenInPalette(group, name));
        }
        folder.SetExpanded(false);
    }
}

Map<std::string, Map<std::string, List<BattleMapData>>> BattleMapEditorScreen::PackagedMaps() {
    Map<std::string, Map<std::string, List<BattleMapData>>> packaged;
    const auto index =
        LoadTable<Map<std::string, Map<std::string, List<std::string>>>>("Data/BattleMapDataName");
    for (const auto& [section, groups] : index) {
        for (const auto& [group, names] : groups) {
            // The entry is made before any map is read, so a group whose maps are all missing
            // still appears, with an empty list.
            List<BattleMapData>& maps = packaged[section][group];
            for (const std::string& name : names) {
                // A map that the index names but the build lacks counts for nothing.
                if (const auto text = Resources::ReadText("Data/BattleMapData/" + name))
                    maps.Add(JsonTool::ToObject<BattleMapData>(*text));
            }
        }
    }
    return packaged;
}

void BattleMapEditorScreen::CountEnemyUse() {
    _editor->CountEnemyFirstSectionAndUseCount(PackagedMaps());
    // Rendering the rows again is what puts the new counts on screen.
    _frame->lstEnemy->Refresh();
}

// Texts are copied as typed, without parsing or checking; making sense of them is left to the
// editor's commands.
void BattleMapEditorScreen::ReadFields() {
    BattleMapEditorFields& fields = _editor->fields;
    fields.sectionId = _frame->txtSectionId->text();
    fields.group = _frame->txtBattleMapGroup->text();
    fields.index = _frame->txtBattleMapIndex->text();
    fields.waveCount = _frame->txtEnemyGroupCount->text();
    fields.currentWave = _frame->txtCurrEnemyGroup->text();
    fields.sizePage = _frame->ctrlMapSize->selectedIndex();
}

void BattleMapEditorScreen::Refresh() {
    const BattleMapEditorFields& fields = _editor->fields;
    // A command may have changed these fields, so they go back to the widgets; the other text
    // fields are left alone.
    _frame->txtEnemyGroupCount->SetText(fields.waveCount);
    _frame->txtCurrEnemyGroup->SetText(fields.currentWave);
    const auto& map = _editor->map();
    // Before a map the page is the size that a new one takes.
    if (map) _frame->ctrlMapSize->SetSelectedIndexSilently(map->mapSizeIndex);
    // Loading, quitting and the map size stay available without a map, since they are the ways to
    // get one or to leave.
    for (const Ref<Button>& button :
         {_frame->btnChangeEnemyGroupCount, _frame->btnChangeCurrEnemyGroup,
          _frame->btnChangeMapVisible, _frame->btnChangeEnemyAttackRangeVisible,
          _frame->btnSaveData, _frame->btnReplaceObstacles, _frame->btnClearAllObstacle,
          _frame->btnUseEnemyOffset})
        button->SetVisible(static_cast<bool>(map));
    // This has to come before the markers: it fills the grid, whose cells give the markers their
    // positions and whose emptiness tells them not to draw.
    RefreshMap();
    RefreshMapObstacles();
    RefreshMapEnemys();
    // Comes last because RefreshMap may replace the editor's log line when it finds no section or
    // ground.
    _frame->txtLog->SetText(_editor->log());
}

// The ground of the typed section at the map's size, and a cell over each of its cells.
void BattleMapEditorScreen::RefreshMap() {
    const auto& map = _editor->map();
    // A count of 0 also serves as the sign that no ground is shown: RefreshMapEnemys and
    // RefreshMapObstacles then draw no markers.
    const auto grid = [this](int count) {
        _frame->lstMapGrid->SetItemCount(count);
        _frame->lstMapGrid->ResizeToFit();
    };
    if (!map) return grid(0);
    const std::string& sectionId = _editor->fields.sectionId;
    const BattleMapSectionData* section = _dicBattleMapSectionData.Find(sectionId);
    if (!section) {
        _editor->ShowLog("战斗地图章节数据id " + sectionId + " 不存在");
        return grid(0);
    }
    // The ground depends on both the section's floor and the map's size, so changing either one
    // leads to another template.
    const std::string path =
        Format(BattleDefine::BATTLE_MAP_PATH, section->battleMapTextureId, map->mapSizeIndex);
    const Template* ground = Template::Exists(path) ? Template::Load(path) : nullptr;
    if (!ground) {
        _editor->ShowLog("地面预制体不存在：" + path);
        return grid(0);
    }
    const MapSize size = map->size();
    _frame->mapPane->SetSize(CELL * static_cast<float>(size.columns),
                             CELL * static_cast<float>(size.lines));
    // The area is as tall as the map, so that none of it shows without ground.
    Container& area = *_frame->mapArea;
    area.SetSize(area.width(), std::min(_frame->mapPane->actualHeight(), area.parent()->height()));
    // Most refreshes leave section and size alone, so the ground is rebuilt just when its path
    // changes or the holder is empty.
    if (path != _groundPath || !_frame->mapHolder->object()) {
        _groundPath = path;
        const Ref<SceneObject> copy = ground->InstantiateLooks();
        // The template's own scale is kept and multiplied, not replaced, so grounds made at
        // different scales keep their proportions.
        const Vec3 scale = copy->localScale();
        _frame->mapHolder->SetObject(copy);
        copy->SetLocalPosition({0, 0, GROUND_DEPTH});
        copy->SetLocalScale(scale * UI_PER_UNIT);
        // Stands the flat ground up so that it faces the viewer of the UI.
        copy->SetLocalEulerAngles({-90, 0, 0});
    }
    // Filled last, once the map, the section and the ground are all known to be there. A map of 7
    // columns and 10 lines gets 70 cells.
    grid(size.columns * size.lines);
}

void BattleMapEditorScreen::RefreshMapEnemys() {
    // All markers are made anew in the order of the wave's list, which restores the match between
    // marker and record index that cell clicks rely on.
    for (const Ref<UIBattleMapEnemyHolder>& marker : _lstMapEnemyHolder) marker->Dispose();
    _lstMapEnemyHolder.clear();
    const auto& map = _editor->map();
    // A map can have no waves at all, in which case the current wave index would point at nothing.
    if (!map || map->lstEnemyData.empty() || _frame->lstMapGrid->itemCount() == 0) return;
    for (const BattleMapEnemyData& enemy : map->lstEnemyData[_editor->currentWaveIndex()])
        AddEnemyToMap(enemy);
}

void BattleMapEditorScreen::RefreshMapObstacles() {
    // Rebuilt in the order of the map's obstacle list, for the same match of indices as with the
    // enemies.
    for (const Ref<UIBattleMapObstacleHolder>& marker : _lstMapObstacleHolder) marker->Dispose();
    _lstMapObstacleHolder.clear();
    const auto& map = _editor->map();
    if (!map || _frame->lstMapGrid->itemCount() == 0) return;
    for (const BattleMapObstacleData& obstacle : map->lstObstacleData) AddObstacleToMap(obstacle);
}

Vec2 BattleMapEditorScreen::CellPosition(int column, int line) const {
    const MapSize size = _editor->map()->size();
    const int index = column + size.columns * (size.lines - 1 - line);
    return _frame->lstMapGrid->position() + _frame->lstMapGrid->ItemAt(index)->position();
}

// Markers lie beneath the grid, which takes the clicks.
void BattleMapEditorScreen::AddEnemyToMap(const BattleMapEnemyData& enemy) {
    const EnemyData* row =
        _lstEnemyData.Find([&](const EnemyData& each) { return each.id == enemy.enemyId; });
    const Ref<UIBattleMapEnemyHolder> marker = UIBattleMapEnemyHolder::CreateInstance();
    Container& pane = *_frame->mapPane;
    pane.AddChildAt(marker, pane.GetChildIndex(_frame->lstMapGrid));
    // Offsets are in world units with z pointing up the map, whereas y in the UI grows downward,
    // hence the minus sign.
    marker->SetPosition(CellPosition(enemy.gridColumn, enemy.gridLine) +
                        Vec2(enemy.posXOffset, -enemy.posZOffset) * UI_PER_UNIT);
    // Added before the return below, so an enemy missing from the table still has a marker and the
    // indices of those after it stay right.
    _lstMapEnemyHolder.Add(marker);
    if (!row) return;
    // The full width of the image, not half of it: an atkRange of 3 gives an image 300 units wide.
    const float range = row->atkRange * UI_PER_UNIT;
    marker->imgAttackRange->SetSize(range, range);
    marker->imgAttackRange->SetVisible(_showEnemyAttackRange && range > 0);
    const List<const Template*>* looks = _enemyTemplates.Find(row->resourceName);
    // A colour without a look leaves the marker in place but empty.
    if (looks && looks->HasIndex(enemy.enemyColor))
        ShowEnemy(*marker->holder, *(*looks)[enemy.enemyColor], *row, true);
}

void BattleMapEditorScreen::AddObstacleToMap(const BattleMapObstacleData& obstacle) {
    const Ref<UIBattleMapObstacleHolder> marker = UIBattleMapObstacleHolder::CreateInstance();
    Container& pane = *_frame->mapPane;
    pane.AddChildAt(marker, pane.GetChildIndex(_frame->lstMapGrid));
    marker->SetPosition(CellPosition(obstacle.gridColumn, obstacle.gridLine));
    ShowObstacle(*marker->holder, obstacle);
    marker->txtAngelY->SetText(ToText(static_cast<int>(obstacle.angelY)));
    // The label is filled for other obstacles too, but shown for traps alone, whose figures follow
    // the angle.
    marker->txtAngelY->SetVisible(IsTrap(obstacle));
    _lstMapObstacleHolder.Add(marker);
}

void BattleMapEditorScreen::RenderMapGridListItem(int index, UIBattleMapEditorMapGrid& cell) {
    // Dereferenced without a test because RefreshMap gives the grid items just when there is a
    // map.
    const BattleMapData& map = *_editor->map();
    const MapSize size = map.size();
    const int column = index % size.columns;
    const int line = size.lines - 1 - index / size.columns;
    // Numbers start from 1 at the bottom left and run along each line, so that same cell reads 3,
    // not its item index 65.
    cell.SetText(ToText(column + line * size.columns + 1));
    cell.ctrlCanThrough->SetSelectedIndex(map.lstMapGridCanThrough[column][line] ? 1 : 0);
    cell.imgCanThrough->SetVisible(_editor->showCanThrouth());
}

void BattleMapEditorScreen::RenderEnemyListItem(int index, UIBattleMapEditorEnemyList& row) {
    const EnemyData& enemy = _lstEnemyData.at(index);
    ListView& variants = *row.lstEnemy;
    // The looks and the click handler are made on the first rendering; later ones just update the
    // counts. This requires that a row keeps showing the same enemy.
    if (variants.itemCount() == 0) {
        variants.onClickItem.Add(this, [this, id = enemy.id](int color) {
            _editor->ChooseEnemy(id, color);
            ShowChoice();
        });
        const List<const Template*>& battle = _enemyTemplates.At(enemy.resourceName);
        const List<const Template*>& ui = _enemyUITemplates.At(enemy.resourceName);
        for (int color = 0; color < battle.Count(); ++color) {
            auto& item = variants.AddItem()->Expect<UIBattleMapEditorEnemyItem>();
            ShowEnemy(*item.enemyHolder, *battle[color], enemy, false);
            // The UI look is paired with the battle look by index; a colour that has none simply
            // leaves its UI holder empty.
            if (ui.HasIndex(color)) ShowFigure(*item.enemyUIHolder, *ui[color], enemy.enemyUIScale);
            // Rows built after the scale has been switched must start in the current state, since
            // the switch reaches just the items that exist at that moment.
            item.ctrlEnemyScaleScene->SetSelectedIndex(static_cast<int>(_enemyScaleScene));
            item.txtEnemyId->SetText(Format("{0}_{1}", enemy.id, color + 1));
        }
        variants.ResizeToFit();
    }
    const BattleMapEditor& editor = *_editor;
    const std::string* first = editor.dicEnemyFirstSection.Find(enemy.id);
    const int* used = editor.dicEnemyUseCount.Find(enemy.id);
    const int* here = editor.dicEnemySectionUseCount.Find(enemy.id);
    // An enemy that the count did not find has no entry, which shows as an empty section and zero
    // uses.
    row.txtFirstSection->SetText(first ? *first : std::string());
    row.txtSectionUseCount->SetText(ToText(here ? *here : 0));
    row.txtUseCount->SetText(ToText(used ? *used : 0));
}

// A click changes one record, and so one marker: the others stay as they are drawn, so an obstacle
// that is not a trap keeps its figure when its angle turns.
void BattleMapEditorScreen::OnMapGridListClickItem(int index) {
    if (!_editor->map()) return;
    const MapSize size = _editor->map()->size();
    const int column = index % size.columns;
    const int line = size.lines - 1 - index / size.columns;
    // Placing by point: where in the cell, y down, the click fell.
    const Widget& cell = *_frame->lstMapGrid->ItemAt(index);
    // Measured from the middle of the cell. A click 30 units right of it and 20 above gives (30,
    // -20), which is passed on below as 0.3 and 0.2 world units.
    const Vec2 at = cell.StageToLocal(Stage::inst()->touchPosition()) - cell.size() / 2.f;
    BattleMapEditor& editor = *_editor;
    const BattleMapData& map = *editor.map();
    using enum BattleMapEditor::MapEditorMode;
    const BattleMapEditor::MapEditorMode mode = editor.mode();
    const bool placesEnemy = mode == ENEMY && !map.lstEnemyData.empty();
    // Both indices must be taken before ClickCell, which changes the lists they refer to. An
    // obstacle matters when one is being placed, as the old one gives way, and when nothing is
    // chosen, as it is turned.
    const int obstacle = mode == ENEMY ? -1 : editor.ObstacleIndexOn(column, line);
    // When placing by point, several enemies may stand in one cell, so no marker is dropped.
    const int enemy =
        placesEnemy && !editor.useEnemyOffset ? editor.EnemyIndexOn(column, line) : -1;
    editor.ClickCell(column, line, at.x / UI_PER_UNIT, -at.y / UI_PER_UNIT);
    // The new record is read from the end of its list, so the marker lists change the same way:
    // with A, B and C drawn and B on the cell, dropping B and adding the new one gives A, C, new.
    if (mode == OBSTACLE) {
        DropMarker(_lstMapObstacleHolder, obstacle);
        AddObstacleToMap(map.lstObstacleData.back());
    } else if (placesEnemy) {
        DropMarker(_lstMapEnemyHolder, enemy);
        AddEnemyToMap(map.lstEnemyData[editor.currentWaveIndex()].back());
    } else if (mode == NONE && obstacle >= 0) {
        TurnMarker(obstacle);
    }
    _frame->txtLog->SetText(editor.log());
}

void BattleMapEditorScreen::OnMapGridListRightClickItem(int index) {
    if (!_editor->map()) return;
    const MapSize size = _editor->map()->size();
    const int column = index % size.columns;
    const int line = size.lines - 1 - index / size.columns;
    // With a piece chosen, the click does not delete, so both indices stay at -1 and no marker is
    // dropped.
    const bool deletes = _editor->mode() == BattleMapEditor::MapEditorMode::NONE;
    // Looked up before RightClickCell, after which the records would no longer be there to find.
    const int enemy = deletes ? _editor->EnemyIndexOn(column, line) : -1;
    const int obstacle = deletes ? _editor->ObstacleIndexOn(column, line) : -1;
    _editor->RightClickCell(column, line);
    DropMarker(_lstMapEnemyHolder, enemy);
    DropMarker(_lstMapObstacleHolder, obstacle);
    // The click may have ended the choice, so the preview is brought into line with the editor's
    // mode.
    ShowChoice();
}

template <class Marker>
void BattleMapEditorScreen::DropMarker(List<Ref<Marker>>& markers, int index) {
    // Callers pass -1 when the cell holds nothing to remove.
    if (!markers.HasIndex(index)) return;
    markers[index]->Dispose();
    // Disposing takes the marker off the screen; removing it here moves the later ones down, as
    // happened to their records.
    markers.RemoveAt(index);
}

// The new angle in the marker's label; a trap's figure turns to it.
void BattleMapEditorScreen::TurnMarker(int index) {
    const BattleMapObstacleData& obstacle = _editor->map()->lstObstacleData.at(index);
    UIBattleMapObstacleHolder& marker = *_lstMapObstacleHolder.at(index);
    marker.txtAngelY->SetText(ToText(static_cast<int>(obstacle.angelY)));
    // The figure is missing when the obstacle's template is, and then just the label changes.
    if (const Ref<SceneObject> copy = marker.holder->object(); copy && IsTrap(obstacle))
        TurnObstacle(*copy, obstacle.angelY);
}

void BattleMapEditorScreen::OnStageTouchMove(Vec2 position) {
    // Without a choice the preview is hidden, so there is nothing to move.
    if (_editor->mode() == BattleMapEditor::MapEditorMode::NONE) return;
    _frame->previewHolder->SetPosition(_frame->StageToLocal(position));
}

// The piece chosen, under the pointer; nothing when there is no choice.
void BattleMapEditorScreen::ShowChoice() {
    Graph& holder = *_frame->previewHolder;
    using enum BattleMapEditor::MapEditorMode;
    const BattleMapEditor::MapEditorMode mode = _editor->mode();
    holder.SetVisible(mode != NONE);
    if (mode == NONE) return holder.SetObject(nullptr);
    if (mode == OBSTACLE) {
        BattleMapObstacleData chosen = _editor->chosenObstacle();
        // Set on a local copy, so the editor's choice is untouched, and the preview faces the way
        // the palette shows the piece.
        chosen.angelY = BattleMapEditor::PLACED_ANGLE;
        ShowObstacle(holder, chosen);
    } else {
        const BattleMapEnemyData& chosen = _editor->chosenEnemy();
        const EnemyData* row =
            _lstEnemyData.Find([&](const EnemyData& each) { return each.id == chosen.enemyId; });
        const List<const Template*>* looks =
            row ? _enemyTemplates.Find(row->resourceName) : nullptr;
        // Clears the holder so that the piece chosen before does not linger under the pointer.
        if (!looks || !looks->HasIndex(chosen.enemyColor)) return holder.SetObject(nullptr);
        ShowEnemy(holder, *(*looks)[chosen.enemyColor], *row, true);
    }
    // Placed at once from the current pointer position; otherwise the preview would appear where
    // the last one was left until the pointer next moves.
    OnStageTouchMove(Stage::FromScreen(Input::inst()->pointer()));
}

void BattleMapEditorScreen::OnChangeMapVisibleBtnClick() {
    ListView& grid = *_frame->lstMapGrid;
    // Compared with a small threshold instead of zero, so a rounded alpha still counts as hidden.
    const bool shown = grid.alpha() > HIDDEN_ALPHA;
    grid.SetAlpha(shown ? 0 : 1);
    _frame->btnChangeMapVisible->SetText(shown ? "显示地图格子" : "隐藏地图格子");
}

void BattleMapEditorScreen::OnChangeEnemyAttackRangeVisibleBtnClick() {
    _showEnemyAttackRange = !_showEnemyAttackRange;
    _frame->btnChangeEnemyAttackRangeVisible->SetText(_showEnemyAttackRange ? "隐藏怪物攻击范围"
                                                                            : "显示怪物攻击范围");
    for (const Ref<UIBattleMapEnemyHolder>& marker : _lstMapEnemyHolder) {
        marker->imgAttackRange->SetVisible(_showEnemyAttackRange &&
                                           marker->imgAttackRange->width() > 0);
    }
}

// Items hold both the battle and the UI figure from the start, so switching turns a controller on
// each one and builds nothing.
void BattleMapEditorScreen::OnChangeEnemyScaleBtnClick() {
    _enemyScaleScene =
        _enemyScaleScene == EnemyScaleScene::BATTLE ? EnemyScaleScene::UI : EnemyScaleScene::BATTLE;
    _frame->btnChangeEnemyScale->SetText(
        _enemyScaleScene == EnemyScaleScene::BATTLE ? "怪物缩放：战斗" : "怪物缩放：UI");
    // A row that has not been rendered yet has no variants and is passed over; it picks up the
    // current state when RenderEnemyListItem builds it.
    for (int index = 0; index < _frame->lstEnemy->itemCount(); ++index) {
        ListView& variants = *_frame->lstEnemy->ItemAt<UIBattleMapEditorEnemyList>(index)->lstEnemy;
        for (int color = 0; color < variants.itemCount(); ++color) {
            variants.ItemAt<UIBattleMapEditorEnemyItem>(color)
                ->ctrlEnemyScaleScene->SetSelectedIndex(static_cast<int>(_enemyScaleScene));
        }
    }
}

}  // namespace tarnwick
