#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

// Makes one body of the colliders on its object and below it: their notices also reach this
// object's behaviours, and they never notice each other. It moves nothing; code does that.
class RigidBody : public Component {
public:
    static constexpr int FREEZE_ROTATION_X = 16;
    static constexpr int FREEZE_ROTATION_Y = 32;
    static constexpr int FREEZE_ROTATION_Z = 64;

    // Only kept: there are no forces to hold back.
    int constraints = 0;
};

}  // namespace tarnwick
