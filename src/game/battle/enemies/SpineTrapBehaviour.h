#pragma once

#include "game/battle/enemies/TrapBehaviourBase.h"

namespace tarnwick {

// Spikes that are up for half of the time. They hurt once as they rise, or as the hero steps in.
class SpineTrapBehaviour : public TrapBehaviourBase {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Run() override;
};

}  // namespace tarnwick
