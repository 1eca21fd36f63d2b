#pragma once

#include "widgets/Container.h"
#include "widgets/Transition.h"

namespace tarnwick {

// One star, lit on page 1; `tLight` celebrates a new one.
class UIStarFrame : public Container {
public:
    UI_COMPONENT(UIStarFrame, "Common/StarFrame");

    Child<Controller> ctrlLight{this, "ctrlLight"};
    Child<Transition> tLight{this, "tLight"};
};

// A small star, for cells.
class UIStarFrame2 : public Container {
public:
    UI_COMPONENT(UIStarFrame2, "Common/StarFrame2");

    Child<Controller> ctrlLight{this, "ctrlLight"};
    Child<Transition> tLight{this, "tLight"};
};

}  // namespace tarnwick
