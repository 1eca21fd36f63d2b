#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Transition.h"

namespace tarnwick {

class UITimeLimitSurvivePassMapEffectFrame : public Container {
public:
    UI_COMPONENT(UITimeLimitSurvivePassMapEffectFrame, "Battle/TimeLimitSurvivePassMapEffectFrame");

    Child<Transition> tShow{this, "tShow"};
};

// The flash that ends a survival map when its time is up. It closes itself.
class TimeLimitSurvivePassMapEffectWindow : public WindowOf<UITimeLimitSurvivePassMapEffectFrame> {
public:
    TimeLimitSurvivePassMapEffectWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitView() override {
        skin()->tShow->Play({this, &TimeLimitSurvivePassMapEffectWindow::Close});
    }
};

}  // namespace tarnwick
