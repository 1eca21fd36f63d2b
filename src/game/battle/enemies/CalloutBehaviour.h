#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Keeps the mark over a figure that beckons in the player's sight. It bobs over the figure's head;
// where the battle's top rows would cover it there, as while the figure stands at the top of the
// screen, it comes down beside the figure, on the side of the screen's middle, as far as it must.
class CalloutBehaviour : public Behaviour {
public:
    template <class V>
    void Fields(V& visit) {
        visit("aside", aside);
    }

    // How far to the side of the figure's middle the mark stands once it has come down.
    float aside = 1.6f;

protected:
    void OnLateUpdate() override;

private:
    // Where the mark is to move from where the figure's motion puts it, in the figure's units.
    Vec3 ShiftIntoSight() const;

    Vec3 _shift{0};
    // Where it last left the mark, which the motion moves anew each frame it plays.
    Vec3 _left{0};
};

}  // namespace tarnwick
