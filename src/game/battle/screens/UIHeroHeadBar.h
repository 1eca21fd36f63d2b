#pragma once

#include "game/battle/screens/UIHpBar.h"

namespace tarnwick {

// The hit points over the hero's head. `barMiddle` lies behind `barTop`, to trail after a loss;
// the bar itself holds the hit points as they stand, over its own ground.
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
