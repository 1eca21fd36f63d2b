#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// One of the two planes that hide the maps not yet opened, and those left behind.
class FogBehaviour : public Behaviour {
public:
    // After the map set has changed.
    void UpdateFogColor();
    void SetTargetPosZ();

    bool isForwardFog = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnOpenMapDoor();
    void OnEnterMap();

    // The map at whose edge it stands.
    int _fogMapIndex = 0;
    float _targetPosZ = 0;
};

}  // namespace tarnwick
