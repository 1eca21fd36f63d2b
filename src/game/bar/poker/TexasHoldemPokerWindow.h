/*
 * Declares the poker table's widget tree and the three windows of the game: the table itself, its
 * rules and the guide's opening line. The component classes are bindings, each field tying a typed
 * member to a child of the layout by its string name. Cards nest two deep, so a suit picture is
 * reached through the card frame and then its front. The table window keeps a pointer to the model
 * and the chip count on show, and splits play into steps that deal, wait, raise, discard and show
 * the result.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/ui/UIGuideDialogFrame.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Widgets.h"

namespace tarnwick {

// This header holds no more than a pointer to TexasHoldemPokerModel and a Ref to Animator, so
// their names are enough and their headers stay out of whatever includes it.
class Animator;
class ItemModel;
class TexasHoldemPokerModel;

class UIPokerCardFrontFrame : public Container {
public:
    UI_COMPONENT(UIPokerCardFrontFrame, "TexasHoldemPoker/PokerCardFrontFrame");

    Child<Controller> ctrlPokerCard{this, "ctrlPokerCard"};
    Child<Loader> imgCard{this, "imgCard"};
    Child<Loader> imgSuit{this, "imgSuit"};
};

// One card of the table, face down until it is turned.
class UIPokerCardFrame : public Container {
public:
    UI_COMPONENT(UIPokerCardFrame, "TexasHoldemPoker/PokerCardFrame");

    // Shrinks the back away and the face in, about the card's upright middle.
    void ShowOpenCardAnimation();

    Child<UIPokerCardFrontFrame> frmFront{this, "frmFront"};
    // Back and front are siblings, not two pages of a controller, so that ShowOpenCardAnimation
    // can scale each on its own.
    Child<Widget> frmBack{this, "frmBack"};
    Child<Widget> imgCardType{this, "imgCardType"};
};

// One class serves both sides of the table, bound as frmCurrResultSelf and frmCurrResultAdverse,
// so a change here has to suit both.
class UICurrResultFrame : public Container {
public:
    UI_COMPONENT(UICurrResultFrame, "TexasHoldemPoker/CurrResultFrame");

    Child<Controller> ctrlWin{this, "ctrlWin"};
};

class UIOpenCardTipFrame : public Container {
public:
    UI_COMPONENT(UIOpenCardTipFrame, "TexasHoldemPoker/OpenCardTipFrame");

    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
    Child<Transition> tTip{this, "tTip"};
};

class UIAddWagerOpenCardBtn : public Button {
public:
    UI_COMPONENT(UIAddWagerOpenCardBtn, "TexasHoldemPoker/AddWagerOpenCardBtn");

    Child<Controller> ctrlFree{this, "ctrlFree"};
    Child<TextField> txtDiamondCount{this, "txtDiamondCount"};
};

class UIWinEffectFrame : public Container {
public:
    UI_COMPONENT(UIWinEffectFrame, "TexasHoldemPoker/WinEffectFrame");

    Child<Controller> ctrlWin{this, "ctrlWin"};
    Child<TextField> txtWonChipCount{this, "txtWonChipCount"};
    Child<Transition> tWin{this, "tWin"};
};

class UITexasHoldemPokerFrame : public Container {
public:
    UI_COMPONENT(UITexasHoldemPokerFrame, "TexasHoldemPoker/TexasHoldemPokerFrame");

    Child<Controller> ctrlOpenCardCount{this, "ctrlOpenCardCount"};
    // A controller belongs to the component it is bound to: frmCurrResultSelf,
    // frmCurrResultAdverse and frmWinEffect each have a ctrlWin of their own, and setting this one
    // leaves those as they were.
    Child<Controller> ctrlWin{this, "ctrlWin"};
    Child<Controller> ctrlWaitOpenCard{this, "ctrlWaitOpenCard"};
    Child<Widget> frmTop{this, "frmTop"};
    Child<TextField> txtCardPoolCount{this, "txtCardPoolCount"};
    Child<Image> imgRewardChip{this, "imgRewardChip"};
    Child<TextField> txtRewardChipCount{this, "txtRewardChipCount"};
    Child<Button> btnTip{this, "btnTip"};
    Children<Image> imgAdverseCardBg{this, "imgAdverseCardBg", 5};
    Children<Image> imgSelfCardBg{this, "imgSelfCardBg", 5};
    // Both sides' cards share one list of ten, as many as the five backgrounds of each side
    // together; Card() indexes it.
    Children<UIPokerCardFrame> frmPokerCard{this, "frmPokerCard", 10};
    Child<UICurrResultFrame> frmCurrResultSelf{this, "frmCurrResultSelf"};
    Child<UICurrResultFrame> frmCurrResultAdverse{this, "frmCurrResultAdverse"};
    Child<UIOpenCardTipFrame> frmOpenCardTip{this, "frmOpenCardTip"};
    Child<Button> btnClose{this, "btnClose"};
    Child<Button> btnDiscard{this, "btnDiscard"};
    Child<UIAddWagerOpenCardBtn> btnAddWagerOpenCard{this, "btnAddWagerOpenCard"};
    Child<Image> imgVS{this, "imgVS"};
    Child<TextField> frmAdverseCardType{this, "frmAdverseCardType"};
    Child<TextField> frmSelfCardType{this, "frmSelfCardType"};
    Child<UIWinEffectFrame> frmWinEffect{this, "frmWinEffect"};
    Child<Graph> leftEffectHolder{this, "leftEffectHolder"};
    Child<Graph> rightEffectHolder{this, "rightEffectHolder"};
    Child<Widget> grpFree{this, "grpFree"};
    Child<Image> imgHasChip{this, "imgHasChip"};
    Child<TextField> txtHasChipCount{this, "txtHasChipCount"};
    Child<Transition> tShow{this, "tShow"};
    Child<Transition> tResult{this, "tResult"};
    Child<Transition> tStartGuide{this, "tStartGuide"};
    Child<Transition> tWaitOpenCard{this, "tWaitOpenCard"};
};

// Binds no child, because the rules are fixed content of the layout; the window that shows it
// needs nothing beyond what WindowOf gives.
class UITexasHoldemPokerRulesFrame : public Container {
public:
    UI_COMPONENT(UITexasHoldemPokerRulesFrame, "TexasHoldemPoker/TexasHoldemPokerRulesFrame");
};

// The poker table: plays the game that the model has dealt, takes the raises and pays the pot.
// Everything it starts ends with it, so leaving mid-deal stops the cards where they are.
class TexasHoldemPokerWindow : public WindowOf<UITexasHoldemPokerFrame> {
public:
    TexasHoldemPokerWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;
    Routine StartRoutine();
    void ShowWaitOpenCard();
    // The sequence comes in by value and one is handed back, so the caller must carry on with the
    // returned sequence and not with the one it passed.
    Sequence AppendCurrResultTweener(Sequence sequence);
    void OnAddWager();
    void OpenCardHandle();
    void OnDiscard();
    void ShowResult();
    void ReturnToDialog(bool won);
    int BaseWager() const;
    int Pot() const;
    // Goes straight through skin(), so it may be used only once the skin exists, and with a
    // position that names one of the ten cards.
    UIPokerCardFrame& Card(int position) { return *skin()->frmPokerCard[position]; }
    // Hops the cards that make a side's hand.
    void HopHandCards(const List<int>& sorted, int count);

    // Null until assigned, so nothing may read the model before then. The window has no destructor
    // that would delete it, so it does not end the model's life when it goes.
    TexasHoldemPokerModel* _modelTexasHoldemPoker = nullptr;
    // The one number this class stores itself; BaseWager() and Pot() are const calls without a
    // field of their own here.
    int _currShowRewardChipCount = 0;
};

// Shows the full rules of the poker game.
class TexasHoldemPokerRulesWindow : public WindowOf<UITexasHoldemPokerRulesFrame> {
public:
    TexasHoldemPokerRulesWindow() : WindowOf(FULL_SCREEN) {}
};

// The first game's one-line rule, said by the guide, who leaves by a tap or after a while.
class TexasHoldemPokerGuideDialogWindow : public WindowOf<UIGuideDialogFrame> {
public:
    // Names fitType alone; whatever else the options hold falls back to its default.
    TexasHoldemPokerGuideDialogWindow() : WindowOf({.fitType = FitScreen::FullScreen}) {}

    void Close() override;

private:
    void InitView() override;
    void OnDialogShown();

    // Belongs to the one window, so a guide opened anew starts out as not closed.
    bool _closed = false;
    Ref<Animator> _animator;
};

}  // namespace tarnwick
