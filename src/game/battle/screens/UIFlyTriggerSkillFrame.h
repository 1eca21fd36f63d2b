#pragma once

#include "widgets/Container.h"
#include "widgets/Loader.h"
#include "widgets/Transition.h"

namespace tarnwick {

// A skill's icon on a small tile.
class UIFlySkillGrid : public Container {
public:
    UI_COMPONENT(UIFlySkillGrid, "Battle/FlySkillGrid");

    Child<Loader> imgSkillIcon{this, "imgSkillIcon"};
};

// That tile, as it pops up over a unit's head and floats off.
class UIFlyTriggerSkillFrame : public Container {
public:
    UI_COMPONENT(UIFlyTriggerSkillFrame, "Battle/FlyTriggerSkillFrame");

    Child<UIFlySkillGrid> frmSkillGrid{this, "frmSkillGrid"};
    Child<Transition> tFly{this, "tFly"};
};

}  // namespace tarnwick
