#pragma once

#include "game/battle/screens/UIHpBar.h"

namespace tarnwick {

// The hit points over an enemy's head. `barMiddle` lies behind `barTop`, to trail after a loss.
class UIEnemyHeadBar : public Container {
public:
    UI_COMPONENT(UIEnemyHeadBar, "Battle/EnemyHeadBar");

    // Its pages are numbered as EnemyType is.
    Child<Controller> ctrlEnemyType{this, "ctrlEnemyType"};
    Child<UIHpBar> barMiddle{this, "barMiddle"};
    Child<UIHpBar> barTop{this, "barTop"};
};

}  // namespace tarnwick
