#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

class EnemyBehaviour;

// Makes a thief of an enemy: it runs for the way out, and vanishes there with all that it carries.
class Enemy20001Leave : public Behaviour {
public:
    // To be set in the frame of its birth.
    Vec3 leavePos{0};

protected:
    void OnWake() override;

private:
    void OnEnemyInit();
    Routine Leave();

    Ref<EnemyBehaviour> _enemyBehaviour;
};

}  // namespace tarnwick
