#pragma once

#include "widgets/Controller.h"
#include "widgets/Label.h"

namespace tarnwick {

// A map's number, as painted on its floor.
class UILandmarkFrame : public Label {
public:
    UI_COMPONENT(UILandmarkFrame, "Battle/LandmarkFrame");

    // 1 shows a skull instead.
    Child<Controller> ctrlIsBoss{this, "ctrlIsBoss"};
};

}  // namespace tarnwick
