#pragma once

#include "widgets/Loader.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"

namespace tarnwick {

// The picture and name of an item that lies on the map.
class UIDropItem : public Container {
public:
    UI_COMPONENT(UIDropItem, "Battle/DropItem");

    Child<Loader> imgItem{this, "imgItem"};
    Child<TextField> txtItemName{this, "txtItemName"};
    // The leap out of the enemy.
    Child<Transition> t0{this, "t0"};
};

}  // namespace tarnwick
