#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// One of the two planes that hide what lies beyond the part of a surprise room that the hero may
// enter. It is added to a pooled fog for as long as the room stands.
class SurpriseMapFogBehaviour : public Behaviour {
public:
    bool isForwardFog = false;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    void SetTargetPosZ();
    void OnOpenMapDoor();
    void OnEnterMap();

    int _fogMapIndex = 0;
    float _targetPosZ = 0;
};

}  // namespace tarnwick
