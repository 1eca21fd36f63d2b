#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Keeps the mark over a figure that beckons in the player's sight. It bobs over the figure's head;
// where the battle's top rows would cover it there, as while the figure stands at the top of the
// screen, it comes down beside the figure, on the side of the screen's middle, as far as it must.
// It moves its own node, which holds the mark's picture in a child that the figure's motion bobs:
// the motion takes any other hand's move of the node it animates for a new place to bob from.
class CalloutBehaviour : public Behaviour {
public:
    template <class V>
    void Fields(V& visit) {
        visit("aside, bob", aside, bob);
    }

    // How far to the side of the figure's middle the mark stands once it has come down.
    float aside = 1.6f;
    // How high the motion lifts the mark at the top of its bob.
    float bob = 0;

protected:
    void OnLateUpdate() override;

private:
    // Where the node is to stand, in its parent's units, for the mark to be in sight.
    Vec3 PlaceInSight() const;
};

}  // namespace tarnwick
