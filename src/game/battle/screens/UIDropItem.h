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
    // A hop of the package's own; a pickup leaves it be and scatters by a move of its own.
    Child<Transition> t0{this, "t0"};
};

}  // namespace tarnwick
