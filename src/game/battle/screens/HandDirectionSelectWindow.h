/*
 * Declares a dialog with a left and a right button, together with its skin, and overrides the
 * close handler so that closing counts as an answer.
 */
#pragma once

#include "game/core/GameModel.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Transition.h"

namespace tarnwick {

class UIHandDirectionSelectFrame : public Container {
public:
    UI_COMPONENT(UIHandDirectionSelectFrame, "HandDirectionSelect/HandDirectionSelectFrame");

    Child<Label> frame{this, "frame"};
    Child<Button> btnLeft{this, "btnLeft"};
    Child<Button> btnRight{this, "btnRight"};
    Child<Transition> t0{this, "t0"};
};

// Asks a new player which hand plays. Closing it unanswered chooses the right one.
class HandDirectionSelectWindow : public WindowOf<UIHandDirectionSelectFrame> {
public:
    HandDirectionSelectWindow() : WindowOf(DIALOG) {}

private:
    void InitView() override;
    void InitControl() override;
    // Goes through Choose instead of closing directly, so that a hand is stored on this path too;
    // Choose also does the closing.
    void OnCloseBtnClick() override { Choose(HandDirection::RIGHT); }
    void Choose(HandDirection hand);
};

}  // namespace tarnwick
