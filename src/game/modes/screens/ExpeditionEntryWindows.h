#pragma once

#include "game/battle/runtime/BattleEnemyInfo.h"
#include "game/items/DropInfo.h"
#include "game/modes/screens/ExpeditionHeroSelectWindow.h"
#include "game/ui/WindowExtend.h"

// The small windows that preview a grid of the floor map before the team goes there.
namespace tarnwick {

struct ExpeditionData;
struct ExpeditionGridInfo;
struct ExpeditionMapData;

class UIExpeditionEnemyGrid : public Container {
public:
    UI_COMPONENT(UIExpeditionEnemyGrid, "Expedition/ExpeditionEnemyGrid");

    Child<Graph> enemyHolder{this, "enemyHolder"};
    Child<UIExpeditionHpBar> pgbHp{this, "pgbHp"};
};

class UIExpeditionBossGrid : public Container {
public:
    UI_COMPONENT(UIExpeditionBossGrid, "Expedition/ExpeditionBossGrid");

    Child<Graph> enemyHolder{this, "enemyHolder"};
    Child<UIExpeditionHpBar> pgbHp{this, "pgbHp"};
};

class UIExpeditionEnemyList : public Container {
public:
    UI_COMPONENT(UIExpeditionEnemyList, "Expedition/ExpeditionEnemyList");

    // One figure for each, with the hit points it has left.
    void ShowEnemies(const List<BattleEnemyInfo>& enemies);

    Child<ListView> lstEnemy{this, "lstEnemy"};
};

class UIExpeditionGoToBattleFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionGoToBattleFrame, "Expedition/ExpeditionGoToBattleFrame");

    Child<Controller> ctrlGridType{this, "ctrlGridType"};
    Child<TextField> txtWave{this, "txtWave"};
    Child<UIExpeditionEnemyList> frmEnemyList{this, "frmEnemyList"};
    Child<TextField> txtRewardTime{this, "txtRewardTime"};
    Child<ListView> lstReward{this, "lstReward"};
    Child<Button> btnGo{this, "btnGo"};
};

class UIExpeditionGoToLimitTimeSurviveFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionGoToLimitTimeSurviveFrame,
                 "Expedition/ExpeditionGoToLimitTimeSurviveFrame");

    Child<TextField> txtLimitTime{this, "txtLimitTime"};
    Child<ListView> lstReward{this, "lstReward"};
    Child<Button> btnGo{this, "btnGo"};
    Child<TextField> txtRewardTime{this, "txtRewardTime"};
};

class UIExpeditionGoToNpcFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionGoToNpcFrame, "Expedition/ExpeditionGoToNpcFrame");

    Child<Controller> ctrlGridType{this, "ctrlGridType"};
    Child<Button> btnGo{this, "btnGo"};
};

class UIExpeditionGoToSurpriseChestFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionGoToSurpriseChestFrame, "Expedition/ExpeditionGoToSurpriseChestFrame");

    Children<Graph> chestHolder{this, "chestHolder", 3};
    Child<Button> btnGo{this, "btnGo"};
};

class UIExpeditionGoToNextFloorFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionGoToNextFloorFrame, "Expedition/ExpeditionGoToNextFloorFrame");

    Child<Graph> transferEffectHolder{this, "transferEffectHolder"};
    Child<Button> btnGo{this, "btnGo"};
};

// A grid of the next line, by its column; `grid()` finds its rows.
struct ExpeditionGridRef {
    int column = 0;

    int line() const;
    const ExpeditionData& data() const;
    const ExpeditionMapData& layout() const;
    ExpeditionGridInfo& map() const;
    // Draws the grid's enemy groups once, and saves them, so that every look shows the same foes.
    void DrawEnemyGroups(int count) const;
};

// A battle grid: its foes, wave by wave where the grid fights in waves, and what it may drop.
class ExpeditionGoToBattleWindow : public WindowOf<UIExpeditionGoToBattleFrame> {
public:
    explicit ExpeditionGoToBattleWindow(int nextGridColumnIndex)
        : WindowOf(POPUP), _grid{nextGridColumnIndex} {}

    int enemyWave = 1;
    int currEnemyWaveIndex = -1;
    int nextWaveCountDown = 0;
    List<BattleEnemyInfo> lstBattleEnemyInfo;
    DropList lstDropInfo;

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnGo();

    ExpeditionGridRef _grid;
};

class ExpeditionGoToLimitTimeSurviveWindow
    : public WindowOf<UIExpeditionGoToLimitTimeSurviveFrame> {
public:
    explicit ExpeditionGoToLimitTimeSurviveWindow(int nextGridColumnIndex)
        : WindowOf(POPUP), _grid{nextGridColumnIndex} {}

    float leftTime = 0;
    DropList lstDropInfo;

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    ExpeditionGridRef _grid;
};

// The angel, the devil or the forge, before the team goes to meet it.
class ExpeditionGoToNpcWindow : public WindowOf<UIExpeditionGoToNpcFrame> {
public:
    explicit ExpeditionGoToNpcWindow(int nextGridColumnIndex)
        : WindowOf(POPUP), _grid{nextGridColumnIndex} {}

private:
    void InitView() override;
    void InitControl() override;

    ExpeditionGridRef _grid;
};

class ExpeditionGoToSurpriseChestWindow : public WindowOf<UIExpeditionGoToSurpriseChestFrame> {
public:
    explicit ExpeditionGoToSurpriseChestWindow(int nextGridColumnIndex)
        : WindowOf(POPUP), _grid{nextGridColumnIndex} {}

private:
    void InitView() override;
    void InitControl() override;

    ExpeditionGridRef _grid;
};

// Takes the team to the next floor. The map's portal leads on through the floor pass window.
class ExpeditionGoToNextFloorWindow : public WindowOf<UIExpeditionGoToNextFloorFrame> {
public:
    ExpeditionGoToNextFloorWindow() : WindowOf(POPUP) {}

private:
    void InitView() override;
    void InitControl() override;
};

}  // namespace tarnwick
