#pragma once

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Walks its object over the baked NavMesh to a destination, along the shortest way and at a steady
// speed, turning to face where it goes. Disabled, it stands; enabled again, it goes on.
class NavMeshAgent : public Behaviour {
public:
    // The way is found at once; a destination that cannot be reached leaves the agent standing.
    void SetDestination(Vec3 destination);
    Vec3 destination() const { return _destination; }
    // Whether it is within the stopping distance of its destination, or has none.
    bool arrived() const { return _arrived; }
    // Forgets the destination, and stands.
    void Stop();

    // World units a second.
    float speed = 3.5f;
    float stoppingDistance = 0;
    // Degrees a second; 0 does not turn.
    float angularSpeed = 720;
    JSON_FIELDS(speed, stoppingDistance, angularSpeed)

private:
    void OnUpdate() override;
    void Arrive();

    Vec3 _destination{0};
    List<Vec3> _corners;
    int _next = 0;
    bool _arrived = true;
};

}  // namespace tarnwick
