#pragma once

#include "game/battle/screens/UIHpBar.h"

namespace tarnwick {

// The hit points over the hero's head. `barMiddle` lies behind `barTop`, to trail after a loss.
class UIHeroHeadBar : public Container {
public:
    UI_COMPONENT(UIHeroHeadBar, "Battle/HeroHeadBar");

    // On both layers at once.
    void Show(int currHp, int hpMax) {
        for (UIHpBar* layer : {&*barMiddle, &*barTop}) {
            layer->SetMax(hpMax);
            layer->SetValue(currHp);
        }
    }

    Child<UIHpBar> barMiddle{this, "barMiddle"};
    Child<UIHpBar> barTop{this, "barTop"};
};

}  // namespace tarnwick
