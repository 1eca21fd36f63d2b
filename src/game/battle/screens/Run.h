#pragma once

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Flies a skill's icon in an arc to its anchor below the object "Controls", and there switches on
// the anchor's first child.
class Run : public Behaviour {
public:
    // Units in a second.
    float speed = 25;
    JSON_FIELDS(speed)

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Arrive();

    Ref<SceneObject> _target;
    float _distanceToTarget = 0;
};

}  // namespace tarnwick
