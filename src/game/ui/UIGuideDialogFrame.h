#pragma once

#include "widgets/Widgets.h"

namespace tarnwick {

// The panel in which the guide speaks.
class UIGuideDialogFrame : public Container {
public:
    UI_COMPONENT(UIGuideDialogFrame, "Common/GuideDialogFrame");

    // Its pages are named after the lessons.
    Child<Controller> ctrlGuideStep{this, "ctrlGuideStep"};
    Child<Graph> angelHolder{this, "angelHolder"};
    Child<Label> frmDialogBox{this, "frmDialogBox"};
    Child<TextField> txtContinue{this, "txtContinue"};
    Child<Transition> tDialogShow{this, "tDialogShow"};
};

}  // namespace tarnwick
