/*
 * Declares the ranking window and the reward window, with the rows, buttons and item lists they
 * are built from. The row types are passive: the windows fill them by index through list
 * renderers, apart from the player row and the item list, which fill themselves. Each window keeps
 * its own copy of what the ranking answered, while the reward tables are only pointed to.
 */
#pragma once

#include "game/modes/ExpeditionData.h"
#include "game/modes/ExpeditionRankTool.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/UIPlayerHeadFrame.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"

// The expedition's ranking, and the rewards for rank and for floors passed.
namespace tarnwick {

// One player's line, used for the rows of the list and for the player's own row below it.
class UIExpeditionRankPlayerFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionRankPlayerFrame, "Expedition/ExpeditionRankPlayerFrame");

    void RefreshPlayerInfo(const ExpeditionRankPlayerInfo& row);

    // Page 0 serves every rank that has no page of its own, unranked players included.
    Child<Controller> ctrlRank{this, "ctrlRank"};
    Child<Controller> ctrlSelf{this, "ctrlSelf"};
    Child<TextField> txtRank{this, "txtRank"};
    Child<UIPlayerHeadFrame> frmPlayerHead{this, "frmPlayerHead"};
    Child<TextField> txtPlayerName{this, "txtPlayerName"};
    Child<TextField> txtUsedTime{this, "txtUsedTime"};
    Child<TextField> txtFloor{this, "txtFloor"};
};

class UIExpeditionRankFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionRankFrame, "Expedition/ExpeditionRankFrame");

    // The pages of `ctrlState`.
    enum State { WAITING, LIST, TIP };

    Child<Controller> ctrlState{this, "ctrlState"};
    Child<TextField> txtDivision{this, "txtDivision"};
    Child<ListView> lstPlayer{this, "lstPlayer"};
    Child<UIExpeditionRankPlayerFrame> frmSelfRank{this, "frmSelfRank"};
    Child<TextField> txtTip{this, "txtTip"};
};

// The players of the player's zone, robots among them, best floor first, and the player's own row
// below. A tap on a row shows that player.
class ExpeditionRankWindow : public WindowOf<UIExpeditionRankFrame> {
public:
    ExpeditionRankWindow() : WindowOf(FULL_SCREEN) {}

    const ExpeditionRankTool::RankList& lstPlayerInfo() const { return _lstPlayerInfo; }

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    // Handles an arrived list and a refused query alike; the latter is passed as rank 0 with no
    // rows.
    void OnList(int selfRank, const ExpeditionRankTool::RankList& rows);
    // Call it after _lstPlayerInfo has been set, since the rows are drawn from that list.
    void ShowList();

    int _division = 0;
    // The rows on show; a tap finds its player here by the same index.
    ExpeditionRankTool::RankList _lstPlayerInfo;
};

class UIExpeditionRewardItemList : public Container {
public:
    UI_COMPONENT(UIExpeditionRewardItemList, "Expedition/ExpeditionRewardItemList");

    // One roll of the drop, up to four items; a tap on one tells of it, if asked.
    void SetRewardItems(int dropId, bool showItemInfoWindowWhenClick);

    // Four grids, the number the filling loop runs over; change both together.
    Children<UIItemGrid2> frmItem{this, "frmItem", 4, 1};
};

class UIExpeditionRewardPageBtn : public Button {
public:
    UI_COMPONENT(UIExpeditionRewardPageBtn, "Expedition/ExpeditionRewardPageBtn");

    Child<Widget> imgRedDot{this, "imgRedDot"};
};

// One band of ranks with its reward. The band's end is taken from the row after it, so the table
// must be sorted by rank.
class UIExpeditionRankRewardItem : public Container {
public:
    UI_COMPONENT(UIExpeditionRankRewardItem, "Expedition/ExpeditionRankRewardItem");

    Child<Controller> ctrlRank{this, "ctrlRank"};
    Child<Controller> ctrlIsLast{this, "ctrlIsLast"};
    Child<TextField> txtRank{this, "txtRank"};
    Child<UIExpeditionRewardItemList> frmRewardList{this, "frmRewardList"};
};

class UIExpeditionSelfRankRewardBtn : public Button {
public:
    UI_COMPONENT(UIExpeditionSelfRankRewardBtn, "Expedition/ExpeditionSelfRankRewardBtn");

    Child<TextField> txtRewardCountDown{this, "txtRewardCountDown"};
};

class UIExpeditionSelfRankRewardItem : public Container {
public:
    UI_COMPONENT(UIExpeditionSelfRankRewardItem, "Expedition/ExpeditionSelfRankRewardItem");

    Child<TextField> txtSelfRank{this, "txtSelfRank"};
    Child<UIExpeditionRewardItemList> frmItemList{this, "frmItemList"};
    Child<UIExpeditionSelfRankRewardBtn> btnReward{this, "btnReward"};
    // Takes the place of the items and the button until the player's rank is known.
    Child<Widget> frmConnect{this, "frmConnect"};
};

class UIExpeditionProgressRewardItem : public Container {
public:
    UI_COMPONENT(UIExpeditionProgressRewardItem, "Expedition/ExpeditionProgressRewardItem");

    // Takes its page from ExpeditionRewardWindow::RewardState, so the order of that enum must
    // follow the pages.
    Child<Controller> ctrlRewardState{this, "ctrlRewardState"};
    // Page 1 on the first floor of a stage, where txtBigFloor is filled as well.
    Child<Controller> ctrlBigFloor{this, "ctrlBigFloor"};
    Child<TextField> txtFloor{this, "txtFloor"};
    Child<TextField> txtBigFloor{this, "txtBigFloor"};
    Child<Image> imgPassed{this, "imgPassed"};
    Child<UIExpeditionRewardItemList> frmItemList{this, "frmItemList"};
};

class UIExpeditionRewardFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionRewardFrame, "Expedition/ExpeditionRewardFrame");

    Child<Controller> ctrlPage{this, "ctrlPage"};
    // Page 0 when the ranking can be offered, page 1 when it cannot.
    Child<Controller> ctrlShowPages{this, "ctrlShowPages"};
    // Page 1 once two or more progress rewards can be claimed together.
    Child<Controller> ctrlShowOncereward{this, "ctrlShowOncereward"};
    Child<Graph> imgBangs{this, "imgBangs"};
    Child<ListView> lstRankReward{this, "lstRankReward"};
    Child<UIExpeditionSelfRankRewardItem> frmSelfRankReward{this, "frmSelfRankReward"};
    Child<ListView> lstProgressReward{this, "lstProgressReward"};
    Child<Widget> imgOnceProgressRewardBg{this, "imgOnceProgressRewardBg"};
    Child<Button> btnOnceProgressReward{this, "btnOnceProgressReward"};
    Child<UIExpeditionRewardPageBtn> btnPageRankReward{this, "btnPageRankReward"};
    Child<UIExpeditionRewardPageBtn> btnPageProgressReward{this, "btnPageProgressReward"};
};

// The daily reward for the rank held, and a reward for each floor threshold passed.
class ExpeditionRewardWindow : public WindowOf<UIExpeditionRewardFrame> {
public:
    // The pages of a progress row's state.
    enum RewardState { GETED, CAN_GET, CANT_GET };

    ExpeditionRewardWindow() : WindowOf(FULL_SCREEN) {}

    uint32_t rankRewardCountDown() const { return _getRankRewardCountDown; }
    int selfRank() const { return _selfRank; }

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    // Run at opening and again around a claim, as it derives the wait from the stored claim time.
    // It may also write that time, for a player who has none yet.
    void InitCountDown();
    void RenderRankReward(int index, UIExpeditionRankRewardItem& item);
    // The index is a list row, counted from the highest floor, and not an index into
    // _progressRows.
    void RenderProgressReward(int index, UIExpeditionProgressRewardItem& item);
    void RefreshPages();
    void RefreshOnceReward();
    void RefreshSelfRank();
    // Reads both _getRankRewardCountDown and _selfRank, so it has to follow any change to either.
    void RefreshRankRewardState();
    void OnRankRewardClick();
    void OnProgressRewardClick(int index);
    void OnOnceProgressRewardClick();
    void OnSecond();

    // Borrowed from the expedition model and null until InitModel; the progress rows run from the
    // lowest floor up.
    const List<ExpeditionRewardData>* _rankRows = nullptr;
    const List<ExpeditionRewardData>* _progressRows = nullptr;
    // Seconds until the rank reward opens. As it is unsigned, OnSecond must stop at 0 or it would
    // wrap round to a huge wait.
    uint32_t _getRankRewardCountDown = 0;
    // 0 until a ranking list arrives; a real rank starts at 1.
    int _selfRank = 0;
};

}  // namespace tarnwick
