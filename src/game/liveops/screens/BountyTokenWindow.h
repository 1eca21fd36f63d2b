/*
 * Declares the bounty pass window and the widgets it is built from. Each widget class binds its
 * members by name to children of a UI component, and the window fills them through its Render and
 * Refresh methods. The window keeps its goods, quests and opened flags in lists indexed by page,
 * with _currGoodsIndex as the page on show.
 */
#pragma once

#include "engine/core/Routine.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/UIStoreItemGrid.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Widgets.h"

namespace tarnwick {

// Only pointers and references to these types appear below, so their full definitions are left to
// the source file.
struct GoodsData;
struct QuestData;
class Template;

class UIBountyTokenBuyBtn : public Button {
public:
    UI_COMPONENT(UIBountyTokenBuyBtn, "BountyToken/BountyTokenBuyBtn");

    Child<TextField> txtPrice{this, "txtPrice"};
    Child<Transition> t0{this, "t0"};
};

class UIBountyTokenRewardBtn : public Button {
public:
    UI_COMPONENT(UIBountyTokenRewardBtn, "BountyToken/BountyTokenRewardBtn");

    Child<Controller> ctrlRewardState{this, "ctrlRewardState"};
    // 1 while its prize waits for the page to be bought.
    Child<Controller> ctrlBuyFirst{this, "ctrlBuyFirst"};
};

class UIBountyTokenListQuestItem : public Container {
public:
    UI_COMPONENT(UIBountyTokenListQuestItem, "BountyToken/BountyTokenListQuestItem");

    // The values are page indexes of ctrlRewardState, so they must keep matching the order of the
    // pages in the UI component.
    enum RewardState { CLAIMABLE = 0, IN_PROGRESS = 1, CLAIMED = 2, LOCKED = 3 };

    Child<Controller> ctrlQuality{this, "ctrlQuality"};
    Child<Controller> ctrlRewardState{this, "ctrlRewardState"};
    Child<TextField> txtDesc{this, "txtDesc"};
    Child<Loader> imgQuest{this, "imgQuest"};
    // Three reward slots; a quest with fewer rewards hides the rest.
    Children<UIItemGrid2> frmItemGrid{this, "frmItemGrid", 3};
    Child<UIBountyTokenRewardBtn> btnReward{this, "btnReward"};
    // On a claim, tMoveLeft takes the row out and tMoveUp lifts the rows below it. tMoveRight
    // brings rows in when a page is shown, and tRestore undoes the movement before a row is drawn
    // again.
    Child<Transition> tMoveLeft{this, "tMoveLeft"};
    Child<Transition> tMoveUp{this, "tMoveUp"};
    Child<Transition> tRestore{this, "tRestore"};
    Child<Transition> tMoveRight{this, "tMoveRight"};
};

class UIBountyTokenQuestList : public Container {
public:
    UI_COMPONENT(UIBountyTokenQuestList, "BountyToken/BountyTokenQuestList");

    Child<ListView> lstQuest{this, "lstQuest"};
};

class UIBountyTokenPageBtn : public Button {
public:
    UI_COMPONENT(UIBountyTokenPageBtn, "BountyToken/BountyTokenPageBtn");

    Child<Controller> ctrlPage{this, "ctrlPage"};
    // Shown for claimable prizes, except on an unbought page that has already been viewed.
    Child<Widget> imgRedDot{this, "imgRedDot"};
};

class UIBountyTokenFrame : public Container {
public:
    UI_COMPONENT(UIBountyTokenFrame, "BountyToken/BountyTokenFrame");

    // Page 1 when the pass of the shown page is bought, otherwise page 0.
    Child<Controller> ctrlBought{this, "ctrlBought"};
    Child<UIStoreDiscountFrame> frmDiscount{this, "frmDiscount"};
    Child<Button> btnClose{this, "btnClose"};
    Child<UIBountyTokenBuyBtn> btnBuy{this, "btnBuy"};
    Child<UIBountyTokenQuestList> frmQuestList{this, "frmQuestList"};
    Child<ListView> lstPageBtn{this, "lstPageBtn"};
};

// The bounty pass: one page of boss quests for each pass sold. The quests run for everyone; their
// prizes are paid only to those who bought the page's pass.
class BountyTokenWindow : public WindowOf<UIBountyTokenFrame> {
public:
    // The placeholder takes the quest's conditionValue2, so a value of 12 gives Boss12.
    static constexpr const char* QUEST_IMAGE_PATH = "ui://BountyToken/Boss{0}";

    BountyTokenWindow() : WindowOf(FULL_SCREEN) {}

    void Dispose() override;

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    void RefreshView();
    void RefreshBoughtState();
    void RefreshQuestList();
    void ShowQuestListAni();
    void RefreshPageBtnList();
    void RenderPageBtn(int index, UIBountyTokenPageBtn& button);
    void RenderQuestListItem(int index, UIBountyTokenListQuestItem& row);
    void OnPageBtnListClickItem(int index);
    void OnRewardClick(const QuestData& quest);
    void OnQuestStateChange(int questId);
    void OnBuyBtnClick();
    // Takes the row's position in the current list and must not be given the last row, as it waits
    // for the row below to finish rising.
    Routine CompleteQuestTransition(int row);
    void ReloadPageQuests();
    bool Bought(int page) const;
    // Follows _currGoodsIndex, so a reference obtained before a page switch still names the
    // earlier pass.
    const GoodsData& ShownGoods() const { return *_lstGoodsData[_currGoodsIndex]; }

    // One flag per page, 1 once it has been viewed in this window; read by Dispose for the show
    // event.
    List<int> _lstOpenedPage;
    List<const GoodsData*> _lstGoodsData;
    // The outer index is the page and the inner one the row. The inner order is the one the rows
    // are drawn in.
    List<List<const QuestData*>> _lstQuestData;
    int _currGoodsIndex = 0;
    const Template* _itemEffectPrefab = nullptr;
    // Tests true while a claimed row is moving away, which is how OnQuestStateChange knows to
    // leave the list alone.
    RoutineHandle _coroutineCompleteQuestTransition;
};

}  // namespace tarnwick
