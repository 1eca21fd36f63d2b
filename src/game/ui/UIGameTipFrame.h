#pragma once

#include "widgets/Container.h"
#include "widgets/TextField.h"

namespace tarnwick {

// The toast of GameTool::ShowGameTip.
class UIGameTipFrame : public Container {
public:
    UI_COMPONENT(UIGameTipFrame, "Common/GameTipFrame");

    // The pages are the values of GameTipBgStyle.
    Child<Controller> ctrlBgStyle{this, "ctrlBgStyle"};
    Child<TextField> txtTip{this, "txtTip"};
    Child<Transition> tShow{this, "tShow"};
};

}  // namespace tarnwick
