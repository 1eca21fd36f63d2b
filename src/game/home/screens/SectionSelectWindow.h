#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The pages of `ctrlLock`, in the window and on an island.
enum class SectionLock { OPEN, LOCKED, NEW_CHALLENGE };

class UISectionSelectDesc : public Container {
public:
    UI_COMPONENT(UISectionSelectDesc, "Main/SectionSelectDesc");

    Child<TextField> txtDesc{this, "txtDesc"};
};

class UISectionSelectRenderer : public Container {
public:
    UI_COMPONENT(UISectionSelectRenderer, "Main/SectionSelectRenderer");

    Child<Controller> ctrlLock{this, "ctrlLock"};
    Child<Loader> imgIsland{this, "imgIsland"};
    Child<Graph> effectHolder{this, "effectHolder"};
    Child<TextField> txtMapCount{this, "txtMapCount"};
    Child<UISectionSelectDesc> frmDesc{this, "frmDesc"};
};

class UISectionSelectFrame : public Container {
public:
    UI_COMPONENT(UISectionSelectFrame, "Main/SectionSelectFrame");

    Child<Controller> ctrlLock{this, "ctrlLock"};
    Child<Controller> ctrlIsHeroMode{this, "ctrlIsHeroMode"};
    Child<Graph> imgBangs{this, "imgBangs"};
    Child<Graph> mainEffectHolder{this, "mainEffectHolder"};
    Child<Button> btnClose{this, "btnClose"};
    Child<Label> frmTitle{this, "frmTitle"};
    Child<ListView> lstSection{this, "lstSection"};
    Child<Button> btnEnter{this, "btnEnter"};
    Child<TextField> txtUnlockDesc{this, "txtUnlockDesc"};
    Child<Transition> tScrollStart{this, "tScrollStart"};
    Child<Transition> tScrollEnd{this, "tScrollEnd"};
};

// The islands of the selected mode in a row, and after them a portal to what is still to come. The
// player drags one to the middle and makes it the home page's.
class SectionSelectWindow : public WindowOf<UISectionSelectFrame> {
public:
    SectionSelectWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitView() override;
    void InitControl() override;
    void RenderSectionListItem(int index, UISectionSelectRenderer& item);
    void ScrollToCurrIndex(bool showAni);
    void RefreshView();
    SectionLock CurrLock() const;
    void OnSectionListScroll();
    void OnSectionListTouchBegin();
    void OnSectionListTouchEnd();
    void OnEnterBtnClick();

    // The number of sections stands for the portal.
    int _currSelectIndex = 0;
};

}  // namespace tarnwick
