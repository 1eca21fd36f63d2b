#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Keeps the mark over a figure that beckons in the player's sight. It bobs over the figure's head;
// where the battle's top rows would cover it there, as while the figure stands at the top of the
// screen as its map is entered, it comes straight down over the figure, as far as it must, so
// that it is never taken for the mark of what stands beside.
// It moves its own node, which holds the mark's picture in a child that the figure's motion bobs:
// the motion takes any other hand's move of the node it animates for a new place to bob from.
class CalloutBehaviour : public Behaviour {
public:
    template <class V>
    void Fields(V& visit) {
        visit("bob", bob);
    }

    // How high the motion lifts the mark at the top of its bob.
    float bob = 0;

protected:
    void OnLateUpdate() override;

private:
    // Where the node is to stand, in its parent's units, for the mark to be in sight.
    Vec3 PlaceInSight() const;
};

}  // namespace tarnwick
