#pragma once

#include "widgets/Container.h"
#include "widgets/Loader.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// A bubble with a title and a text; GameTool::ShowToolTip shows it.
class UIToolTipFrame : public Container {
public:
    UI_COMPONENT(UIToolTipFrame, "Common/ToolTipFrame");

    Child<Controller> ctrlColor{this, "ctrlColor"};
    Child<Loader> imgBottom{this, "imgBottom"};
    Child<TextField> txtTitle{this, "txtTitle"};
    Child<TextField> txtContent{this, "txtContent"};
    Child<Transition> tShow{this, "tShow"};
};

}  // namespace tarnwick
