#pragma once

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

class NavMeshAgent;

// A twin-gun enemy: it chases the runner over the walkable ground, and falls to one hit.
class Advertising2Enemy : public Behaviour {
public:
    void OnHit();

    Ref<SceneObject> playerTransform;
    // The effect left where it falls.
    std::string dieEffect;
    JSON_FIELDS(playerTransform, dieEffect)

private:
    void OnWake() override;
    void OnStart() override;
    Routine Chase();

    Ref<NavMeshAgent> _agent;
};

}  // namespace tarnwick
