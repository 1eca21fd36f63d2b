#pragma once

#include "widgets/Label.h"
#include "widgets/Transition.h"

namespace tarnwick {

// One floating text. Each flight has the labels "RandomPos" and "RandomPosEnd".
class UIDamageTextFrame : public Label {
public:
    UI_COMPONENT(UIDamageTextFrame, "Battle/DamageTextFrame");

    // A flight with no labels, which no text takes.
    Child<Transition> tFly{this, "tFly"};
    // For numbers, for words, and for heavy hits.
    Child<Transition> tFly1{this, "tFly1"};
    Child<Transition> tFly2{this, "tFly2"};
    Child<Transition> tFly3{this, "tFly3"};
};

}  // namespace tarnwick
