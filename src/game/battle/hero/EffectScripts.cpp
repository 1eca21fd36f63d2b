/*
 * Registers small components for templates and gives four of them behaviour: destruction after the
 * particles' time, a collider tween, a spin on unscaled time and a fit to the screen's edges. The
 * collider tween reads its box once on waking, and every enabling starts from those values.
 */
#include "game/battle/hero/EffectScripts.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "game/ui/ParticleSystemTool.h"

namespace tarnwick {

REGISTER_COMPONENT(AutoDestroyEffect);
REGISTER_COMPONENT(BoxColliderTween);
REGISTER_COMPONENT(EffectRotate);
REGISTER_COMPONENT(SomeingChangePos);
REGISTER_COMPONENT(HideEffect);
REGISTER_COMPONENT(PEDestoryTimed);
REGISTER_COMPONENT(WaterMaterial);

void AutoDestroyEffect::OnStart() {
    object().DestroyAfter(ParticleSystemTool::GetParticleSystemTime(object()));
}

void BoxColliderTween::OnWake() {
    _boxCollider = object().Get<BoxCollider>();
    _startCenter = _boxCollider->center();
    _startSize = _boxCollider->size();
}

void BoxColliderTween::OnEnable() {
    // Disabling kills the tweens wherever they stand, so the box is put back first. Centre and
    // size then run apart, and one whose flag is off stays at its start.
    _boxCollider->SetCenter(_startCenter);
    _boxCollider->SetSize(_startSize);
    if (centerTween) {
        Tweens::Value(this, _startCenter, centerEnd, centerTweenDuration, [this](Vec3 center) {
            _boxCollider->SetCenter(center);
        }).SetEase(centerTweenEase);
    }
    if (sizeTween) {
        Tweens::Value(this, _startSize, sizeEnd, sizeTweenDuration, [this](Vec3 size) {
            _boxCollider->SetSize(size);
        }).SetEase(sizeTweenEase);
    }
}

void BoxColliderTween::OnDisable() { Tweens::Kill(this); }

void EffectRotate::OnUpdate() {
    object().Rotate(Vec3(SpeedX, SpeedY, SpeedZ) * Time::UnscaledDelta());
}

void SomeingChangePos::OnStart() { FitTo(Screen::HEIGHT); }

void SomeingChangePos::FitTo(int screenHeight) {
    constexpr int TALL = 1920;
    // A height of exactly 1920 still gives 5.65, while 1921 gives 5.5 and so puts the children at
    // x 5.5 and -5.5.
    const float edge = screenHeight > TALL ? 5.5f : 5.65f;
    for (const auto& [name, x] : {std::pair("001", edge), std::pair("002", -edge)}) {
        SceneObject& side = *object().Child(name);
        side.SetLocalPosition({x, side.localPosition().y, side.localPosition().z});
    }
}

}  // namespace tarnwick
