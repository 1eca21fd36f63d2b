#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/tools/BattleMapEditor.h"
#include "widgets/Button.h"
#include "widgets/Controller.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"
#include "widgets/TextInput.h"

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
    Child<TextField> txtMark{this, "txtMark"};
};

// One colour variant of an enemy in the palette, with where the enemy is used.
class UIBattleMapEditorEnemyItem : public Button {
public:
    UI_COMPONENT(UIBattleMapEditorEnemyItem, "BattleMapEditor/BattleMapEditorEnemyItem");

    Child<TextField> txtUseCount{this, "txtUseCount"};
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
    Child<Button> btnLoadData{this, "btnLoadData"};
    Child<Button> btnSaveData{this, "btnSaveData"};
    Child<Button> btnQuit{this, "btnQuit"};
    Child<Button> btnChangeEnemyGroupCount{this, "btnChangeEnemyGroupCount"};
    Child<Button> btnChangeCurrEnemyGroup{this, "btnChangeCurrEnemyGroup"};
    Child<Button> btnClearAllObstacle{this, "btnClearAllObstacle"};
    Child<Button> btnReplaceObstacles{this, "btnReplaceObstacles"};
    Child<Button> btnUseEnemyOffset{this, "btnUseEnemyOffset"};
    Child<Button> btnCancelChoice{this, "btnCancelChoice"};
    Child<Button> btnDelete{this, "btnDelete"};
    Child<TextField> txtLog{this, "txtLog"};
    Child<ListView> lstMapGrid{this, "lstMapGrid"};
    Child<ListView> lstEnemy{this, "lstEnemy"};
    Child<ListView> lstObstacle{this, "lstObstacle"};
};

// The editor's screen: it fills the frame from the editor's rules and hands them each tap.
class BattleMapEditorScreen : public Behaviour {
public:
    // The tables come from the resources, plain or as the game ships them.
    static BattleMapEditorTables LoadTables();
    // The user's desktop: the setting DESKTOP, else the XDG desktop folder.
    static std::filesystem::path DesktopFolder();

    BattleMapEditor& editor() { return *_editor; }
    Ref<UIBattleMapEditorFrame> frame() const { return _frame; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    struct EnemyChoice {
        int enemyId;
        int color;
    };

    // Over the maps that the game ships, which the index lists.
    void CountEnemyUse();
    void ReadFields();
    void Refresh();
    void RenderMapGridListItem(int index, UIBattleMapEditorMapGrid& cell);
    void OnMapGridListClickItem(int index);

    std::unique_ptr<BattleMapEditor> _editor;
    Ref<UIBattleMapEditorFrame> _frame;
    List<EnemyChoice> _enemyChoices;
    List<std::pair<std::string, std::string>> _obstacleChoices;
};

}  // namespace tarnwick
