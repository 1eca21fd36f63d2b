#pragma once

#include "widgets/Widgets.h"

namespace tarnwick {

// One layer of a head bar. It has no ground of its own, so that a lower layer shows through.
class UIHpBar : public ProgressBar {
public:
    UI_COMPONENT(UIHpBar, "Battle/HpBar");

    // 0 green, 1 red, 2 pale for a trailing layer.
    Child<Controller> ctrlColor{this, "ctrlColor"};
    // 1 shows the value above it.
    Child<Controller> ctrlShowTitle{this, "ctrlShowTitle"};
};

}  // namespace tarnwick
