#pragma once

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

class Animator;
class AudioClip;
class CapsuleCollider;

// The hero in the bar: walks where the finger points while it is held, and slides along what
// blocks it, each axis on its own.
class HeroInBarBehaviour : public Behaviour {
public:
    // Casts ahead, and moves only if nothing tagged as an obstacle lies on the way.
    bool TryTranslate(Vec3 translation);

    // Shows on the ground where the hero is heading.
    Ref<SceneObject> moveTag;
    JSON_FIELDS(moveTag)

protected:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAnimationEvent(std::string_view name, int argument) override;

private:
    void Walk();

    float _moveSpeed = 0;
    const AudioClip* _runAudio = nullptr;
    Ref<SceneObject> _modelTransform;
    Ref<CapsuleCollider> _capsuleCollider;
    Ref<Animator> _animator;
};

}  // namespace tarnwick
