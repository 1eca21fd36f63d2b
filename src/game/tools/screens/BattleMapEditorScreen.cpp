#include "game/tools/screens/BattleMapEditorScreen.h"

#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/data/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/system/Settings.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/MapGrid.h"
#include "game/data/JsonTool.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

constexpr const char* UI_ENDING = "_UI.template";
constexpr const char* TEMPLATE_ENDING = ".template";

// The colour variants of an enemy's figure: its templates but the UI looks.
int VariantCount(const std::string& resourceName) {
    int count = 0;
    for (const std::string& file : Resources::List("Perfabs/Enemys/" + resourceName)) {
        if (file.ends_with(TEMPLATE_ENDING) && !file.ends_with(UI_ENDING)) ++count;
    }
    return count;
}

}  // namespace

REGISTER_COMPONENT(BattleMapEditorScreen);

BattleMapEditorTables BattleMapEditorScreen::LoadTables() {
    BattleMapEditorTables tables;
    for (const auto& [id, row] :
         LoadTable<Map<std::string, BattleMapSectionData>>("Data/BattleMapSectionData"))
        tables.sectionIds.Add(id);
    for (const EnemyData& row : LoadTable<List<EnemyData>>("Data/EnemyData"))
        tables.enemyIds.Add(row.id);
    tables.obstacles = LoadTable<Map<std::string, List<std::string>>>("Data/ObstacleData");
    return tables;
}

std::filesystem::path BattleMapEditorScreen::DesktopFolder() {
    if (const auto chosen = Settings::Find("DESKTOP")) return *chosen;
    if (const char* xdg = std::getenv("XDG_DESKTOP_DIR"); xdg && *xdg) return xdg;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / "Desktop";
}

void BattleMapEditorScreen::OnStart() {
    _editor = std::make_unique<BattleMapEditor>(DesktopFolder(), LoadTables());
    _frame = UIBattleMapEditorFrame::CreateInstance();
    _frame->MakeFullScreen();
    UiRoot::inst()->AddChild(_frame);
    UIBattleMapEditorFrame& frame = *_frame;
    frame.txtEnemyGroupCount->SetText("1");
    frame.txtCurrEnemyGroup->SetText("1");

    for (const EnemyData& row : LoadTable<List<EnemyData>>("Data/EnemyData")) {
        for (int color = 0; color < VariantCount(row.resourceName); ++color)
            _enemyChoices.Add({row.id, color});
    }
    frame.lstEnemy->SetItemRenderer<UIBattleMapEditorEnemyItem>(
        this, [this](int index, UIBattleMapEditorEnemyItem& item) {
            const int enemyId = _enemyChoices[index].enemyId;
            item.SetText(Format("{0}_{1}", enemyId, _enemyChoices[index].color + 1));
            const BattleMapEditor& editor = *_editor;
            const std::string* first = editor.dicEnemyFirstSection.Find(enemyId);
            const int* used = editor.dicEnemyUseCount.Find(enemyId);
            const int* here = editor.dicEnemySectionUseCount.Find(enemyId);
            item.txtUseCount->SetText(Format("{0} | {1} | {2}", first ? *first : std::string(),
                                             here ? *here : 0, used ? *used : 0));
        });
    frame.lstEnemy->SetItemCount(_enemyChoices.Count());
    for (const auto& [group, names] :
         LoadTable<Map<std::string, List<std::string>>>("Data/ObstacleData")) {
        for (const std::string& name : names) {
            // Walls and doors belong to every map already.
            if (name.starts_with("Door") || name == "MapAirWall") continue;
            _obstacleChoices.Add({group, name});
        }
    }
    frame.lstObstacle->SetItemRenderer<Button>(this, [this](int index, Button& item) {
        item.SetText(_obstacleChoices[index].first + "/" + _obstacleChoices[index].second);
    });
    frame.lstObstacle->SetItemCount(_obstacleChoices.Count());
    frame.lstMapGrid->SetItemRenderer(this, &BattleMapEditorScreen::RenderMapGridListItem);

    frame.lstEnemy->onClickItem.Add(this, [this](int index) {
        _editor->ChooseEnemy(_enemyChoices[index].enemyId, _enemyChoices[index].color);
    });
    frame.lstObstacle->onClickItem.Add(this, [this](int index) {
        _editor->ChooseObstacle(_obstacleChoices[index].first, _obstacleChoices[index].second);
    });
    frame.lstMapGrid->onClickItem.Add(this, &BattleMapEditorScreen::OnMapGridListClickItem);
    const auto command = [this](void (BattleMapEditor::*run)()) {
        return [this, run] {
            ReadFields();
            ((*_editor).*run)();
            Refresh();
        };
    };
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
    frame.btnCancelChoice->onClick.Add(this, [this] { _editor->ClearSelectEnemyOrObstacle(); });
    frame.btnUseEnemyOffset->onClick.Add(this, [this] {
        _editor->useEnemyOffset = !_editor->useEnemyOffset;
        _frame->btnUseEnemyOffset->SetText(_editor->useEnemyOffset ? "按像素放置怪物"
                                                                   : "按格子放置怪物");
    });
    frame.btnQuit->onClick.Add(this, [] { Engine::RequestQuit(0); });
    frame.txtBattleMapGroup->txtInput->onChanged.Add(this, [this] {
        ReadFields();
        _editor->OnMapGroupTextChanged();
        _frame->txtBattleMapGroup->SetText(_editor->fields.group);
    });
    frame.ctrlMapSize->onChanged.Add(this, [this] {
        _editor->OnMapSizeChange(_frame->ctrlMapSize->selectedIndex());
        Refresh();
    });
    Refresh();
}

void BattleMapEditorScreen::OnDestroy() {
    if (_frame) _frame->Dispose();
}

void BattleMapEditorScreen::CountEnemyUse() {
    Map<std::string, Map<std::string, List<BattleMapData>>> packaged;
    const auto index =
        LoadTable<Map<std::string, Map<std::string, List<std::string>>>>("Data/BattleMapDataName");
    for (const auto& [section, groups] : index) {
        for (const auto& [group, names] : groups) {
            List<BattleMapData>& maps = packaged[section][group];
            for (const std::string& name : names) {
                // A map that the index names but the build lacks counts for nothing.
                if (const auto text = Resources::ReadText("Data/BattleMapData/" + name))
                    maps.Add(JsonTool::ToObject<BattleMapData>(*text));
            }
        }
    }
    _editor->CountEnemyFirstSectionAndUseCount(packaged);
    _frame->lstEnemy->Refresh();
}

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
    _frame->txtEnemyGroupCount->SetText(fields.waveCount);
    _frame->txtCurrEnemyGroup->SetText(fields.currentWave);
    const auto& map = _editor->map();
    // Before a map the page is the size that a new one takes.
    if (map) _frame->ctrlMapSize->SetSelectedIndexSilently(map->mapSizeIndex);
    _frame->txtLog->SetText(_editor->log());
    _frame->lstMapGrid->SetItemCount(map ? map->size().columns * map->size().lines : 0);
}

void BattleMapEditorScreen::RenderMapGridListItem(int index, UIBattleMapEditorMapGrid& cell) {
    const BattleMapData& map = *_editor->map();
    const MapSize size = map.size();
    const int column = index % size.columns;
    const int line = size.lines - 1 - index / size.columns;
    cell.SetText(ToText(column + line * size.columns + 1));
    cell.ctrlCanThrough->SetSelectedIndex(map.lstMapGridCanThrough[column][line] ? 1 : 0);
    std::string mark;
    for (const BattleMapObstacleData& obstacle : map.lstObstacleData) {
        if (obstacle.gridColumn == column && obstacle.gridLine == line)
            mark = obstacle.name.substr(0, 1) + ToText(static_cast<int>(obstacle.angelY));
    }
    if (!map.lstEnemyData.empty()) {
        for (const BattleMapEnemyData& enemy : map.lstEnemyData[_editor->currentWaveIndex()]) {
            if (enemy.gridColumn == column && enemy.gridLine == line) mark = ToText(enemy.enemyId);
        }
    }
    cell.txtMark->SetText(mark);
}

void BattleMapEditorScreen::OnMapGridListClickItem(int index) {
    if (!_editor->map()) return;
    const MapSize size = _editor->map()->size();
    const int column = index % size.columns;
    const int line = size.lines - 1 - index / size.columns;
    if (_frame->btnDelete->selected()) {
        _editor->DeleteEnemy(column, line);
        _editor->DeleteObstacle(column, line);
    } else {
        _editor->ClickCell(column, line);
    }
    Refresh();
}

}  // namespace tarnwick
