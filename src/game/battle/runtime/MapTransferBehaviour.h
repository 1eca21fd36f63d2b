#pragma once

#include "game/battle/enemies/ObstacleBehaviourBase.h"

namespace tarnwick {

// One of a pair of pads that carry the hero across a map. Without a partner it does nothing.
class MapTransferBehaviour : public ObstacleBehaviourBase {
public:
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> anotherTransfer;
};

}  // namespace tarnwick
