#pragma once

#include "widgets/Image.h"
#include "widgets/Transition.h"

namespace tarnwick {

// A joystick that appears under the finger: a ring, and an arm with the knob at its end.
class UIMoveControlBubbleFrame : public Container {
public:
    UI_COMPONENT(UIMoveControlBubbleFrame, "Common/MoveControlBubbleFrame");

    // At a point of its parent.
    void Press(Vec2 position) {
        tTouchEnd->Stop();
        SetVisible(true);
        SetPosition(position);
    }

    // Points the arm at a finger that has moved so far, y down.
    void Drag(Vec2 delta, float longestArm) {
        imgTop->SetHeight(Math::Clamp(Math::Length(delta), height() / 2, longestArm));
        SetRotation(std::atan2(delta.x, -delta.y) * Math::RAD_TO_DEG);
    }

    // The arm springs back, and it vanishes.
    void Release() {
        tTouchEnd->SetValue("StartLength", imgTop->size());
        tTouchEnd->Play();
    }

    Child<Image> imgTop{this, "imgTop"};
    Child<Image> imgBottom{this, "imgBottom"};
    Child<Transition> tTouchEnd{this, "tTouchEnd"};
};

}  // namespace tarnwick
