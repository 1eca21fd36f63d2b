/*
 * Binds the roulette's layouts to typed widgets and declares the windows that show a spin's
 * prizes, list a visit's winnings and ask before leaving. Apart from the prize item, the
 * components hold bindings alone, and the code that uses them sets their texts and plays their
 * transitions. The prize item is an abstract base with the whole behaviour, and three small
 * classes fit it to layouts for one, two or four prizes. Counts are kept plain with the guess rate
 * beside them, and the product is formed only for display.
 */
#pragma once

#include "game/items/DropInfo.h"
#include "game/items/ItemTypes.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Widgets.h"

namespace tarnwick {

// Every slot has its own marker, so one slot can still be fading while the next lights up; no
// single marker travels over the board.
class UIRouletteRewardSelectCom : public Container {
public:
    UI_COMPONENT(UIRouletteRewardSelectCom, "Roulette/RouletteRewardSelectCom");

    Child<Transition> tFlash1{this, "tFlash1"};
    Child<Transition> tFlash2{this, "tFlash2"};
};

class UIRouletteRewardSelectFlashCom : public Container {
public:
    UI_COMPONENT(UIRouletteRewardSelectFlashCom, "Roulette/RouletteRewardSelectFlashCom");

    Child<Image> imgFlash1{this, "imgFlash1"};
    Child<Image> imgFlash2{this, "imgFlash2"};
    Child<Transition> tShow{this, "tShow"};
    Child<Transition> tSlowShow{this, "tSlowShow"};
};

// One slot of the board.
class UIRouletteRewardCom : public Container {
public:
    UI_COMPONENT(UIRouletteRewardCom, "Roulette/RouletteRewardCom");

    Child<Controller> clLevel{this, "clLevel"};
    Child<Loader> itemBg{this, "itemBg"};
    Child<Graph> holderRotate{this, "holderRotate"};
    Child<Loader> itemIcon{this, "itemIcon"};
    // The part badge of every other grid of gear: a bare part picture had none for rings and
    // necklaces, and stood apart from the gear pages.
    Child<UIEquipPartFrame> equipPart{this, "equipPart"};
    Child<TextField> lblCount{this, "lblCount"};
    Child<UIRouletteRewardSelectCom> selectCom{this, "selectCom"};
    Child<UIRouletteRewardSelectFlashCom> selectFlashCom{this, "selectFlashCom"};
    Child<Transition> tShowTrailing{this, "tShowTrailing"};
};

class UIRouletteRewardFrame : public Container {
public:
    UI_COMPONENT(UIRouletteRewardFrame, "Roulette/RouletteRewardFrame");

    Children<UIRouletteRewardCom> reward{this, "reward", 16};
    // Four holders of each kind stand against sixteen slots, so a slot's index cannot serve as a
    // holder's index.
    Children<Graph> holderSelectFlash{this, "holderSelectFlash", 4, 1};
    Children<Graph> holderUpgrade{this, "holderUpgrade", 4, 1};
};

class UIRouletteHeroIconCom : public Container {
public:
    UI_COMPONENT(UIRouletteHeroIconCom, "Roulette/RouletteHeroIconCom");

    Child<Graph> lightEffectHolder{this, "lightEffectHolder"};
    Child<Loader> imgHero{this, "imgHero"};
};

class UIRouletteHeroCom : public Container {
public:
    UI_COMPONENT(UIRouletteHeroCom, "Roulette/RouletteHeroCom");

    Child<TextField> lblTitle{this, "lblTitle"};
    Child<TextField> lblDesc{this, "lblDesc"};
    Child<UIRouletteHeroIconCom> heroIconCom{this, "heroIconCom"};
};

class UISuperRouletteNumberCom : public Container {
public:
    UI_COMPONENT(UISuperRouletteNumberCom, "Roulette/SuperRouletteNumberCom");

    Child<TextField> lblNumber1{this, "lblNumber1"};
    Child<TextField> lblNumber2{this, "lblNumber2"};
};

// Has the same three children as UISuperRouletteMaxBtn but stays a class of its own, because
// UI_COMPONENT ties a class to one layout. A change in how the pair comes and goes has to be made
// in both.
class UISuperRouletteMinBtn : public Button {
public:
    UI_COMPONENT(UISuperRouletteMinBtn, "Roulette/SuperRouletteMinBtn");

    Child<Graph> holder{this, "holder"};
    Child<Transition> tDisappear{this, "tDisappear"};
    Child<Transition> tShow{this, "tShow"};
};

class UISuperRouletteMaxBtn : public Button {
public:
    UI_COMPONENT(UISuperRouletteMaxBtn, "Roulette/SuperRouletteMaxBtn");

    Child<Graph> holder{this, "holder"};
    Child<Transition> tDisappear{this, "tDisappear"};
    Child<Transition> tShow{this, "tShow"};
};

class UISuperRouletteGetItemBtn : public Button {
public:
    UI_COMPONENT(UISuperRouletteGetItemBtn, "Roulette/SuperRouletteGetItemBtn");

    Child<Controller> ctrlFree{this, "ctrlFree"};
};

class UISuperRouletteSpinBtn : public Button {
public:
    UI_COMPONENT(UISuperRouletteSpinBtn, "Roulette/SuperRouletteSpinBtn");

    // Filling lblFree or lblDiamond does not turn this controller; whoever sets the price has to
    // set the page too, or the button shows the wrong one.
    Child<Controller> ctrlFree{this, "ctrlFree"};
    Child<TextField> lblFree{this, "lblFree"};
    Child<TextField> lblDiamond{this, "lblDiamond"};
    Child<Transition> tShow{this, "tShow"};
};

class UISuperRouletteAdSpinBtn : public Button {
public:
    UI_COMPONENT(UISuperRouletteAdSpinBtn, "Roulette/SuperRouletteAdSpinBtn");

    Child<Controller> ctrlRemoveAd{this, "ctrlRemoveAd"};
    Child<TextField> txtFree{this, "txtFree"};
};

class UISuperRpuletteGuessTipCom : public Container {
public:
    UI_COMPONENT(UISuperRpuletteGuessTipCom, "Roulette/SuperRpuletteGuessTipCom");

    Child<Graph> angelHolder{this, "angelHolder"};
};

// One won item, shown big; after a right guess its count doubles before the player's eyes.
class UISuperRouletteShowItemCom : public Container {
public:
    // Without a catalogue entry for the item it is left as built. The component owns the timer
    // of its staggered start, which ends with it.
    void SetReward(int index, const std::string& itemId, int itemCnt, int guessRate);
    // Only starts the transition and takes no callback, so a caller that must act after the prize
    // has vanished has to time that itself.
    void ShowRewardDisappearEffect() { tDisappear->Play(); }
    // The count once the guess has multiplied it.
    void ShowGuessRate(int guessRate);

    // Takes the glow of the prize's quality, while holderRoate takes the turning effect. Both are
    // filled when the entrance ends and keep their first effect from then on.
    Child<Graph> holder{this, "holder"};
    Child<Loader> itemBg{this, "itemBg"};
    // The string is the key by which the child is found, so it has to match the layout letter for
    // letter; the slot of the board spells its own holder differently.
    Child<Graph> holderRoate{this, "holderRoate"};
    Child<Loader> itemIcon{this, "itemIcon"};
    Child<UIEquipPartFrame> equipPart{this, "equipPart"};
    Child<TextField> lblCount{this, "lblCount"};
    // Plays first, and its end is the moment the label changes to the multiplied count;
    // tCntShowMin follows from the same callback.
    Child<Transition> tCntShowMax{this, "tCntShowMax"};
    Child<Transition> tCntShowMin{this, "tCntShowMin"};
    Child<Transition> tDisappear{this, "tDisappear"};
    Child<Transition> tShow{this, "tShow"};

protected:
    // Left pure so that each layout must give its own scale: 70 for a single prize, 60 for two and
    // 40 for four, as the prizes get less room.
    virtual float QualityEffectScale() const = 0;
    // Returning false starts the prize at once whatever its index; otherwise index 0 starts at
    // once and the rest wait in turn.
    virtual bool Staggered() const { return true; }

private:
    void DoubleCount();
    void OnShown();

    // The count before any guess. It is never overwritten with the product, so the rate can be
    // applied again without compounding.
    int _itemCnt = 0;
    // Starts at 1, which leaves a count as it is when multiplied.
    int _guessRate = 1;
    // Written by SetReward and read when the entrance has ended; NONE is shown with the white
    // glow.
    ItemQuality _itemQuality{};
};

// The base has no UI_COMPONENT, having no layout of its own; this class and the next two each tie
// it to one. A lone prize has no neighbours to wait for, so it skips the stagger.
class UISuperRouletteShowItem1Com : public UISuperRouletteShowItemCom {
public:
    UI_COMPONENT(UISuperRouletteShowItem1Com, "Roulette/SuperRouletteShowItem1Com");

private:
    float QualityEffectScale() const override { return 70; }
    bool Staggered() const override { return false; }
};

class UISuperRouletteShowItem2Com : public UISuperRouletteShowItemCom {
public:
    UI_COMPONENT(UISuperRouletteShowItem2Com, "Roulette/SuperRouletteShowItem2Com");

private:
    float QualityEffectScale() const override { return 60; }
};

class UISuperRouletteShowItem4Com : public UISuperRouletteShowItemCom {
public:
    UI_COMPONENT(UISuperRouletteShowItem4Com, "Roulette/SuperRouletteShowItem4Com");

private:
    float QualityEffectScale() const override { return 40; }
};

class UISuperRouletteShowItemFrame : public Container {
public:
    UI_COMPONENT(UISuperRouletteShowItemFrame, "Roulette/SuperRouletteShowItemFrame");

    // The three lists share the frame, and ShowRouletteItems fills one of them at most and empties
    // the others.
    Child<ListView> lstReward1{this, "lstReward1"};
    Child<ListView> lstReward2{this, "lstReward2"};
    Child<ListView> lstReward4{this, "lstReward4"};
    Child<TextField> lblTip{this, "lblTip"};
    Child<Button> btnGetItem{this, "btnGetItem"};
    Child<Transition> tGetBtnShow{this, "tGetBtnShow"};
};

class UISuperRouletteItemPackageFrame : public Container {
public:
    UI_COMPONENT(UISuperRouletteItemPackageFrame, "Roulette/SuperRouletteItemPackageFrame");

    Child<Button> btnClose{this, "btnClose"};
    Child<ListView> frmItemList{this, "frmItemList"};
};

class UISuperRouletteConfirmCloseFrame : public Container {
public:
    UI_COMPONENT(UISuperRouletteConfirmCloseFrame, "Roulette/SuperRouletteConfirmCloseFrame");

    // Page 1 while the hero is still locked, page 0 once it is unlocked; chosen once, when the
    // view is built.
    Child<Controller> ctrlHeroCount{this, "ctrlHeroCount"};
    Child<Button> btnOK{this, "btnOK"};
    Child<Button> btnCancel{this, "btnCancel"};
};

// Carries the count before the guess, with the rate passed separately. An entry already doubled to
// 10 would read 20 after a right guess at rate 2.
struct ShownItem {
    std::string itemId;
    int count = 0;
};

// Fills the list of as many components as there are items, 1, 2 or 4; any other number fills none.
void ShowRouletteItems(ListView& one, ListView& two, ListView& four, const List<ShownItem>& items,
                       int guessRate);

// What one spin won; with a guess rate of 2, the doubled counts and a button to collect them.
class SuperRouletteShowItemWindow : public WindowOf<UISuperRouletteShowItemFrame> {
public:
    // Takes the list by value and moves it in, so the window owns its prizes. The number is not
    // tested here: three prizes would open a window with empty lists that still closes by its
    // timer, or shows its button at once.
    SuperRouletteShowItemWindow(List<ShownItem> lstShowItemInfo, int guessRate)
        : WindowOf(FULL_SCREEN),
          _lstShowItemInfo(std::move(lstShowItemInfo)),
          _guessRate(guessRate) {}

private:
    void InitView() override;

    List<ShownItem> _lstShowItemInfo;
    // SUPER_NO_GUESS_RATE makes the window close by itself, and any other value brings the button.
    // The doubling hangs on SUPER_GUESS_CORRECT_RATE alone, so a new rate would get the button but
    // keep plain counts.
    int _guessRate;
};

// Everything won in this visit, by item.
class SuperRouletteItemPackageWindow : public WindowOf<UISuperRouletteItemPackageFrame> {
public:
    explicit SuperRouletteItemPackageWindow(const DropList& lstDropInfo);

private:
    void InitView() override;

    // Filled in the constructor and read by index from the list's renderer, so its length has to
    // stay equal to the count given to the list while the window is open.
    DropList _lstDropInfo;
};

// Asks before a visit with spins is left; answers by the message SUPER_ROULETTE_CONFIRM_CLOSE.
class SuperRouletteConfirmCloseWindow : public WindowOf<UISuperRouletteConfirmCloseFrame> {
public:
    // Just the two buttons send an answer, so a listener should not wait for one if the window
    // goes away by other means.
    SuperRouletteConfirmCloseWindow() : WindowOf(DIALOG) {}

private:
    void InitView() override;
    void InitControl() override;
};

}  // namespace tarnwick
