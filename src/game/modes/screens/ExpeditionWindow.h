#pragma once

#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIHeroHeadFrame.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/FrameAnimation.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/TextField.h"

namespace tarnwick {

class Template;

// One grid of the floor map: an island, and a badge that says what stands on it.
class UIExpeditionGrid : public Container {
public:
    UI_COMPONENT(UIExpeditionGrid, "Expedition/ExpeditionGrid");

    void ShowIcon(bool shown);
    // A foe that the team cannot see yet.
    void ShowUnknown(bool shown) { txtUnknown->SetVisible(shown); }
    // Pulses while a tap on it would lead somewhere.
    void SetClickable(bool clickable);
    // Hops from a random moment of its bob, and then bobs for ever.
    void StartIdle();
    // The island breaks up, and the grid is gone once the dust has settled.
    void Explode();

    Child<Controller> ctrlGridType{this, "ctrlGridType"};
    Child<Controller> ctrlCanArrive{this, "ctrlCanArrive"};
    Child<Image> imgHalo{this, "imgHalo"};
    Child<Image> imgIsland{this, "imgIsland"};
    Child<FrameAnimation> mcExplosion{this, "mcExplosion"};
    Child<Widget> grpIcon{this, "grpIcon"};
    Child<Loader> imgGridType{this, "imgGridType"};
    Child<TextField> txtUnknown{this, "txtUnknown"};
    Child<Graph> effectPos{this, "effectPos"};
    Child<Transition> tIdle{this, "tIdle"};
    Child<Transition> tCanClick{this, "tCanClick"};
    Child<Transition> tHideIcon{this, "tHideIcon"};
    Child<Transition> tArriveGrid{this, "tArriveGrid"};

private:
    void OnConstructed() override;
};

// Where the team stands: its leader's head on a pin.
class UIExpeditionCurrGridFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionCurrGridFrame, "Expedition/ExpeditionCurrGridFrame");

    Child<UIHeroHeadFrame> frmHeroHead{this, "frmHeroHead"};
    Child<Transition> tGoToNextGrid{this, "tGoToNextGrid"};
};

// The portal to the next floor.
class UINextFloorTransferFrame : public Container {
public:
    UI_COMPONENT(UINextFloorTransferFrame, "Expedition/NextFloorTransferFrame");

    Child<Graph> effectHolder{this, "effectHolder"};
};

// The scrolling strip of the floor's grids, the entry at the bottom and the portal at the top.
class UIExpeditionGrids : public Container {
public:
    UI_COMPONENT(UIExpeditionGrids, "Expedition/ExpeditionGrids");

    static constexpr int GRID_COUNT = 24;

    Child<Container> grpContent{this, "grpContent"};
    Child<UINextFloorTransferFrame> frmNextFloorTransfer{this, "frmNextFloorTransfer"};
    Children<UIExpeditionGrid> frmGrid{this, "frmGrid", GRID_COUNT};
    Child<UIExpeditionCurrGridFrame> frmCurrGrid{this, "frmCurrGrid"};
};

class UIExpeditionBottomBtn : public Button {
public:
    UI_COMPONENT(UIExpeditionBottomBtn, "Expedition/ExpeditionBottomBtn");

    Child<Widget> imgRedDot{this, "imgRedDot"};
};

class UIExpeditionFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionFrame, "Expedition/ExpeditionFrame");

    Child<Controller> ctrlFinalFloor{this, "ctrlFinalFloor"};
    Child<Container> frmBg{this, "frmBg"};
    Child<UIExpeditionGrids> frmGrids{this, "frmGrids"};
    Child<Widget> imgTop{this, "imgTop"};
    Child<TextField> txtFloor{this, "txtFloor"};
    Child<TextField> txtCountDown{this, "txtCountDown"};
    Child<Button> btnClose{this, "btnClose"};
    Child<UIExpeditionBottomBtn> btnRank{this, "btnRank"};
    Child<UIExpeditionBottomBtn> btnReward{this, "btnReward"};
    Child<UIExpeditionBottomBtn> btnSummon{this, "btnSummon"};
    Child<UIExpeditionBottomBtn> btnReset{this, "btnReset"};
    Child<UIExpeditionBottomBtn> btnSkill{this, "btnSkill"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
};

// The expedition's floor map. The team stands on the grid it reached last; a tap on a grid of the
// next line that it may take opens that grid's entry window, and once the choice is made, the
// battle or the event. It keeps nothing of its own: all that it shows is the run's.
class ExpeditionWindow : public WindowOf<UIExpeditionFrame> {
public:
    // Every floor has these lines, from the entry at the bottom.
    static constexpr int LINE_WIDTHS[] = {1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 1};

    // After a won battle the team is first drawn where it stood, and then walks onto its grid.
    explicit ExpeditionWindow(bool isBattleWinAutoOpen = false)
        : WindowOf(FULL_SCREEN), _isBattleWinAutoOpen(isBattleWinAutoOpen) {}

    // Whether a tap on that grid leads anywhere now; public for the tests.
    static bool GridCanArrive(int line);
    static bool GridCanClick(int line, int column);

    // The grid of the display, by line and column.
    Ref<UIExpeditionGrid> GridAt(int line, int column) const { return _lstGrid[line][column]; }

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    UIExpeditionGrids& grids() const { return *skin()->frmGrids; }
    void RefreshFloor();
    void RefreshCountDown();
    void DrawAllGrids();
    void DrawGrid(int line, int column);
    void PlaceCurrGrid();
    void ScrollToCurrGrid();
    // Glides the strip so that the team, walking onto that grid, stays in the middle.
    void FollowTeamTo(const UIExpeditionGrid& grid);
    void RefreshTransfer();
    void RefreshHeroHead();
    void RefreshRewardRedDot();
    void RefreshSummonRedDot();
    void RefreshResetRedDot();
    void RefreshGuide();
    void RedrawFloor();

    void OnGridClick(int line, int column);
    void OnTransferClick();
    void OnSelectNextGrid();
    void OnHeroOrderChange();
    void GoToCurrGrid();
    void ArriveAtCurrGrid();
    void ShowEffect(const Template* effect, const Ref<UIExpeditionGrid>& grid);
    void OnSecond();

    bool _isBattleWinAutoOpen;
    // From the team's setting out to its arrival the grids still show where it stood, so a tap on
    // one of them would act on a map that is not the one shown.
    bool _teamMoving = false;
    List<List<Ref<UIExpeditionGrid>>> _lstGrid;
    const Template* _gridActivateEffect = nullptr;
    const Template* _gridIconHideEffect = nullptr;
    const Template* _arriveGridEffect = nullptr;
};

}  // namespace tarnwick
