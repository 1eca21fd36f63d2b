#pragma once

#include "widgets/Container.h"
#include "widgets/Image.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The joystick, anchored at its centre. The height of `imgTop` is the reach of the knob;
// `tTouchEnd` draws it back from the size at its label "StartLength", and then hides the whole.
class UIMoveControlBubbleFrame : public Container {
public:
    UI_COMPONENT(UIMoveControlBubbleFrame, "Common/MoveControlBubbleFrame");

    Child<Image> imgTop{this, "imgTop"};
    Child<Image> imgBottom{this, "imgBottom"};
    Child<Transition> tTouchEnd{this, "tTouchEnd"};
};

}  // namespace tarnwick
