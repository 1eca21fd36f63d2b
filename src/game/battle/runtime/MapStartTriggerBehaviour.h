#pragma once

#include "game/battle/enemies/ObstacleBehaviourBase.h"

namespace tarnwick {

// Makes its map the current one when the hero walks in. It fires once.
class MapStartTriggerBehaviour : public ObstacleBehaviourBase {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnwick
