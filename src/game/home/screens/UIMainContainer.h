#pragma once

#include "game/home/screens/UIMainBottomBarFrame.h"
#include "game/home/screens/UIMainFrame.h"
#include "game/modes/screens/UIActivitySectionFrame.h"
#include "game/ui/UIMainTopBarFrame.h"

namespace tarnwick {

// The main screen: a strip of five pages, each as wide as the screen, between the two bars.
class UIMainContainer : public Container {
public:
    UI_COMPONENT(UIMainContainer, "Main/MainContainer");

    // Chooses the page to slide to. Anything that is no tab changes nothing.
    void TurnTo(BottomBarBtn tab);
    // One frame of that slide.
    void SlidePages();

    Child<Controller> ctrlIsHeroMode{this, "ctrlIsHeroMode"};
    Child<Loader> imgBg{this, "imgBg"};
    Child<Graph> mainEffect1Holder{this, "mainEffect1Holder"};
    Child<Graph> grpMain{this, "grpMain"};
    Child<Container> frmStore{this, "frmStore"};
    Child<Container> frmEquip{this, "frmEquip"};
    Child<UIMainFrame> frmMain{this, "frmMain"};
    Child<UIActivitySectionFrame> frmActivitySection{this, "frmActivitySection"};
    Child<Container> frmTalent{this, "frmTalent"};
    Child<UIMainTopBarFrame> frmTopBar{this, "frmTopBar"};
    Child<UIMainBottomBarFrame> frmBottomBar{this, "frmBottomBar"};

private:
    // A position in the strip.
    int _wantedPage = 0;
};

}  // namespace tarnwick
