#pragma once

#include "widgets/Container.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The tutorial's pointer: a finger, an arrow and a halo round its own centre, of which the
// transition that plays shows some. It takes no touch.
class UIGuideFrame : public Container {
public:
    UI_COMPONENT(UIGuideFrame, "Common/GuideFrame");

    void StopAllTransition() { StopTransitions(); }

    // Shows it on the target, playing one of its transitions for ever.
    void PointAt(const Ref<const Widget>& target, const Ref<Transition>& pointer) {
        SetVisible(true);
        MoveCenterTo(target);
        if (pointer->playing()) return;
        StopAllTransition();
        pointer->Loop();
    }
    void Hide() {
        StopAllTransition();
        SetVisible(false);
    }

    Child<Transition> tFinger{this, "tFinger"};
    Child<Transition> tLight{this, "tLight"};
    Child<Transition> tArrow{this, "tArrow"};
    Child<Transition> tFingerAndLight{this, "tFingerAndLight"};
    Child<Transition> tArrowAndLight{this, "tArrowAndLight"};
};

}  // namespace tarnwick
