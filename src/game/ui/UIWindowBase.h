#pragma once

#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Loader.h"

namespace tarnwick {

// The standard frame of a dialog: the child "frame" of its skin.
class UIWindowBase : public Label {
public:
    UI_COMPONENT(UIWindowBase, "Common/WindowBase");

    Child<Controller> ctrlHideCloseBtn{this, "ctrlHideCloseBtn"};
    // A picture over the panel's ground; empty unless a window sets it.
    Child<Loader> imgBg{this, "imgBg"};
    Child<Button> btnClose{this, "btnClose"};
};

}  // namespace tarnwick
