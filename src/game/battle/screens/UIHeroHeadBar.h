#pragma once

#include "game/battle/screens/UIHpBar.h"

namespace tarnwick {

// The hit points over the hero's head. `barMiddle` lies behind `barTop`, to trail after a loss;
// the bar itself holds the hit points as they stand, over its own ground. The number on `barTop`
// is what is left, not the maximum: a battle starts full at the health that the equipment page
// and the profile show, and the least hit takes 50 of it, so a cloak's 800 soon reads 750 over a
// bar that still looks nearly full.
class UIHeroHeadBar : public ProgressBar {
public:
    UI_COMPONENT(UIHeroHeadBar, "Battle/HeroHeadBar");

    // On itself and both layers at once.
    void Show(int currHp, int hpMax) {
        for (ProgressBar* layer :
             std::initializer_list<ProgressBar*>{this, &*barMiddle, &*barTop}) {
            layer->SetMax(hpMax);
            layer->SetValue(currHp);
        }
    }

    Child<UIHpBar> barMiddle{this, "barMiddle"};
    Child<UIHpBar> barTop{this, "barTop"};
};

}  // namespace tarnwick
