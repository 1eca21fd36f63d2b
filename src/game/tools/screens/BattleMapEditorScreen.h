#pragma once

#include <memory>
#include <optional>

#include "engine/draw/Template.h"
#include "engine/scene/Behaviour.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/tools/BattleMapEditor.h"
#include "widgets/Button.h"
#include "widgets/Controller.h"
#include "widgets/Graph.h"
#include "widgets/Label.h"
#include "widgets/ListView.h"
#include "widgets/TextInput.h"
#include "widgets/TreeView.h"

namespace tarnwick {

class UIEditorInput : public Container {
public:
    UI_COMPONENT(UIEditorInput, "BattleMapEditor/EditorInput");

    Child<TextInput> txtInput{this, "txtInput"};

    std::string text() const override { return txtInput->text(); }
    void SetText(const std::string& text) override { txtInput->SetText(text); }
};

class UIBattleMapEditorMapGrid : public Button {
public:
    UI_COMPONENT(UIBattleMapEditorMapGrid, "BattleMapEditor/BattleMapEditorMapGrid");

    Child<Controller> ctrlCanThrough{this, "ctrlCanThrough"};
    Child<Graph> imgCanThrough{this, "imgCanThrough"};
};

// One colour variant of an enemy in the palette, in its battle look or its UI look.
class UIBattleMapEditorEnemyItem : public Button {
public:
    UI_COMPONENT(UIBattleMapEditorEnemyItem, "BattleMapEditor/BattleMapEditorEnemyItem");

    Child<Controller> ctrlEnemyScaleScene{this, "ctrlEnemyScaleScene"};
    Child<Graph> enemyHolder{this, "enemyHolder"};
    Child<Graph> enemyUIHolder{this, "enemyUIHolder"};
    Child<TextField> txtEnemyId{this, "txtEnemyId"};
};

// One enemy of the table in the palette: its colour variants, and where it is used.
class UIBattleMapEditorEnemyList : public Container {
public:
    UI_COMPONENT(UIBattleMapEditorEnemyList, "BattleMapEditor/BattleMapEditorEnemyList");

    Child<ListView> lstEnemy{this, "lstEnemy"};
    Child<TextField> txtFirstSection{this, "txtFirstSection"};
    Child<TextField> txtSectionUseCount{this, "txtSectionUseCount"};
    Child<TextField> txtUseCount{this, "txtUseCount"};
};

class UIBattleMapEditorTreeFolder : public Label {
public:
    UI_COMPONENT(UIBattleMapEditorTreeFolder, "BattleMapEditor/BattleMapEditorTreeFolder");

    Child<Controller> expanded{this, "expanded"};
};

class UIBattleMapEditorObstacleItem : public Container {
public:
    UI_COMPONENT(UIBattleMapEditorObstacleItem, "BattleMapEditor/BattleMapEditorObstacleItem");

    Child<Graph> obstacleHolder{this, "obstacleHolder"};
    Child<TextField> txtObstacleName{this, "txtObstacleName"};
};

class UIBattleMapEnemyHolder : public Container {
public:
    UI_COMPONENT(UIBattleMapEnemyHolder, "BattleMapEditor/BattleMapEnemyHolder");

    Child<Controller> ctrlCanThrough{this, "ctrlCanThrough"};
    Child<Graph> imgAttackRange{this, "imgAttackRange"};
    Child<Graph> holder{this, "holder"};
};

class UIBattleMapObstacleHolder : public Container {
public:
    UI_COMPONENT(UIBattleMapObstacleHolder, "BattleMapEditor/BattleMapObstacleHolder");

    Child<Controller> ctrlCanThrough{this, "ctrlCanThrough"};
    Child<Graph> holder{this, "holder"};
    Child<TextField> txtAngelY{this, "txtAngelY"};
};

class UIBattleMapEditorFrame : public Container {
public:
    UI_COMPONENT(UIBattleMapEditorFrame, "BattleMapEditor/BattleMapEditorFrame");

    Child<Controller> ctrlMapSize{this, "ctrlMapSize"};
    Child<UIEditorInput> txtSectionId{this, "txtSectionId"};
    Child<UIEditorInput> txtBattleMapGroup{this, "txtBattleMapGroup"};
    Child<UIEditorInput> txtBattleMapIndex{this, "txtBattleMapIndex"};
    Child<UIEditorInput> txtEnemyGroupCount{this, "txtEnemyGroupCount"};
    Child<UIEditorInput> txtCurrEnemyGroup{this, "txtCurrEnemyGroup"};
    Children<Button> btnMapSize{this, "btnMapSize", 5};
    Child<Button> btnLoadData{this, "btnLoadData"};
    Child<Button> btnSaveData{this, "btnSaveData"};
    Child<Button> btnQuit{this, "btnQuit"};
    Child<Button> btnChangeEnemyGroupCount{this, "btnChangeEnemyGroupCount"};
    Child<Button> btnChangeCurrEnemyGroup{this, "btnChangeCurrEnemyGroup"};
    Child<Button> btnClearAllObstacle{this, "btnClearAllObstacle"};
    Child<Button> btnReplaceObstacles{this, "btnReplaceObstacles"};
    Child<Button> btnUseEnemyOffset{this, "btnUseEnemyOffset"};
    Child<Button> btnChangeMapVisible{this, "btnChangeMapVisible"};
    Child<Button> btnChangeEnemyAttackRangeVisible{this, "btnChangeEnemyAttackRangeVisible"};
    Child<Button> btnChangeEnemyScale{this, "btnChangeEnemyScale"};
    Child<TextField> txtLog{this, "txtLog"};
    Child<Container> mapArea{this, "mapArea"};
    Child<Container> mapPane{this, "mapPane"};
    Child<Graph> mapHolder{this, "mapHolder"};
    Child<Graph> previewHolder{this, "previewHolder"};
    Child<ListView> lstMapGrid{this, "lstMapGrid"};
    Child<ListView> lstEnemy{this, "lstEnemy"};
    Child<TreeView> lstObstacle{this, "lstObstacle"};
};

// The editor's screen: it fills the frame from the editor's rules and hands them each tap.
class BattleMapEditorScreen : public Behaviour {
public:
    // Started in a checkout, the editor reads the tables written there by hand, as they stand;
    // elsewhere those that the build packed.
    static BattleMapEditorTables LoadTables();
    // The folder of hand-written tables of the checkout that is the working folder, if it is one.
    static std::optional<std::filesystem::path> SourceTables();
    // The user's desktop: the setting DESKTOP, else the XDG desktop folder.
    static std::filesystem::path DesktopFolder();
    // The maps that the game ships, which the index lists: section id, group, the group's maps.
    static Map<std::string, Map<std::string, List<BattleMapData>>> PackagedMaps();

    BattleMapEditor& editor() { return *_editor; }
    Ref<UIBattleMapEditorFrame> frame() const { return _frame; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    enum class EnemyScaleScene { BATTLE, UI };

    // Over the maps that the game ships, which the index lists.
    void CountEnemyUse();
    void ReadFields();
    void Refresh();
    void RefreshMap();
    void RefreshMapEnemys();
    void RefreshMapObstacles();
    void InitObstacleList();
    void RenderMapGridListItem(int index, UIBattleMapEditorMapGrid& cell);
    void RenderEnemyListItem(int index, UIBattleMapEditorEnemyList& row);
    void OnMapGridListClickItem(int index);
    void OnMapGridListRightClickItem(int index);
    void OnStageTouchMove(Vec2 position);
    void OnChangeMapVisibleBtnClick();
    void OnChangeEnemyAttackRangeVisibleBtnClick();
    void OnChangeEnemyScaleBtnClick();
    void ShowChoice();
    void AddEnemyToMap(const BattleMapEnemyData& enemy);
    void AddObstacleToMap(const BattleMapObstacleData& obstacle);
    template <class Marker>
    static void DropMarker(List<Ref<Marker>>& markers, int index);
    void TurnMarker(int index);
    // Where a marker of that cell goes among the pane's children, and where it stands.
    Vec2 CellPosition(int column, int line) const;

    std::unique_ptr<BattleMapEditor> _editor;
    Ref<UIBattleMapEditorFrame> _frame;
    Map<std::string, BattleMapSectionData> _dicBattleMapSectionData;
    List<EnemyData> _lstEnemyData;
    Map<std::string, List<const Template*>> _enemyTemplates;
    Map<std::string, List<const Template*>> _enemyUITemplates;
    List<Ref<UIBattleMapEnemyHolder>> _lstMapEnemyHolder;
    List<Ref<UIBattleMapObstacleHolder>> _lstMapObstacleHolder;
    // The ground shown, so that it is made anew only when it changes.
    std::string _groundPath;
    EnemyScaleScene _enemyScaleScene = EnemyScaleScene::BATTLE;
    bool _showEnemyAttackRange = true;
};

}  // namespace tarnwick
