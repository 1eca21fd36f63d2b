#pragma once

#include <string>

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

// Small components for the templates of effects and scenery.
namespace tarnwick {

class BoxCollider;

// Destroys an effect that belongs to no pool, once its particles have played.
class AutoDestroyEffect : public Behaviour {
    void OnStart() override;
};

// Moves and resizes the box collider beside it, from the start each time that it is enabled.
class BoxColliderTween : public Behaviour {
public:
    bool centerTween = false;
    Vec3 centerEnd{0};
    float centerTweenDuration = 0;
    Ease centerTweenEase = DEFAULT_EASE;
    bool sizeTween = false;
    Vec3 sizeEnd{1};
    float sizeTweenDuration = 0;
    Ease sizeTweenEase = DEFAULT_EASE;
    JSON_FIELDS(centerTween, centerEnd, centerTweenDuration, centerTweenEase, sizeTween, sizeEnd,
                sizeTweenDuration, sizeTweenEase)

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<BoxCollider> _boxCollider;
    Vec3 _startCenter{0};
    Vec3 _startSize{1};
};

// Spins its object about its own axes, even while the game is paused.
class EffectRotate : public Behaviour {
public:
    // Degrees a second.
    float SpeedX = 0;
    float SpeedY = 0;
    float SpeedZ = 0;
    JSON_FIELDS(SpeedX, SpeedY, SpeedZ)

private:
    void OnUpdate() override;
};

// Puts its children "001" and "002" at the right and left edges, a little closer on a tall screen.
class SomeingChangePos : public Behaviour {
public:
    // In pixels.
    void FitTo(int screenHeight);

private:
    void OnStart() override;
};

// Templates may carry these three, which change nothing.
class HideEffect : public Behaviour {};
class PEDestoryTimed : public Behaviour {};
class WaterMaterial : public Behaviour {
public:
    List<std::string> lstWaterMaterial;
    std::string materialPath = "Model/Obstacle/Materials/Water_";
    JSON_FIELDS(lstWaterMaterial, materialPath)
};

}  // namespace tarnwick
