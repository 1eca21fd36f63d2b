#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"

namespace tarnwick {

// The skin of GoHomeWindow.
class UIGoHomeFrame : public Container {
public:
    UI_COMPONENT(UIGoHomeFrame, "Battle/GoHomeFrame");

    Child<Button> btnCancel{this, "btnCancel"};
    Child<Button> btnSure{this, "btnSure"};
    Child<Transition> t0{this, "t0"};
};

// Asks, over the pause window, whether to abandon the battle. Nothing is paid out or refunded.
class GoHomeWindow : public WindowOf<UIGoHomeFrame> {
public:
    GoHomeWindow() : WindowOf(DIALOG) {}

private:
    void InitControl() override;
    void OnCancelBtnClick();
    void OnSureBtnClick();
};

}  // namespace tarnwick
