#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// One of the two planes that hide the maps not yet opened, and those left behind.
class FogBehaviour : public Behaviour {
public:
    static constexpr float FORWARD_FOG_SPEED = 10;
    static constexpr float BACK_FOG_SPEED = 5;
    static constexpr float FOG_HALF_LENGTH = 10.35f;
    // It floats above all that stands on a map, and so far back that the camera sees it in place.
    static constexpr float FOG_POS_Y = 10;
    static constexpr float FOG_OFFSET_Z = 7;

    // Where a fog stands that hides what lies beyond that edge of a map.
    static float TargetPosZ(bool isForwardFog, float mapCenterZ, float mapLength);
    // One frame's way towards its target: it glides forwards, and jumps back.
    static void StepTowards(SceneObject& fog, bool isForwardFog, float targetPosZ);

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
