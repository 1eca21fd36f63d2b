/*
 * Moves and animates the hero in the bar from two values shared through BarModel: isHeroMoving
 * chooses between walking and standing, and heroMoveDirection gives the way. Each frame Walk turns
 * the model, tries the step through TryTranslate, raises the run blend and places the marker; when
 * the flag is off, the blend sinks back and the marker is hidden.
 */
#include "game/bar/HeroInBarBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/bar/BarModel.h"
#include "game/bar/screens/UIBarFrame.h"
#include "game/core/SoundTool.h"
#include "game/data/GameConfig.h"
#include "game/heroes/HeroModel.h"

namespace tarnwick {
namespace {

constexpr const char* RUN_AUDIO_PATH = "Sound/Battle/HeroRun";
constexpr const char* OBSTACLE_TAG = "BarObstacle";
// Blend units per second: from standing to RUN_BLEND takes 7.5 / 75 = 0.1 seconds, and as long
// back.
constexpr float BLEND_SPEED = 75;
constexpr float RUN_BLEND = 7.5f;
constexpr float DEPTH_SPEED_SHARE = 0.8f;
constexpr float LEAST_SQR_STEP = 0.00001f;
constexpr float RAY_HEIGHT = 0.3f;
constexpr float MOVE_TAG_HEIGHT = 0.01f;
// A drag this long puts the marker two units ahead rather than one.
constexpr float LONGEST_DRAG = 250;

}  // namespace

REGISTER_COMPONENT(HeroInBarBehaviour);

void HeroInBarBehaviour::OnWake() {
    _moveSpeed = GameConfig::inst()->heroMoveSpeed;
    _runAudio = AudioClip::Load(RUN_AUDIO_PATH);
    _modelTransform = object().ChildAt(0)->ChildAt(0);
    const HeroModel& heroes = *HeroModel::inst();
    _modelTransform->SetLocalScale(heroes.dicHeroData.At(heroes.selctedHeroId()).scale);
    _capsuleCollider = object().Find<CapsuleCollider>();
    _animator = object().FindInChildren<Animator>();
}

void HeroInBarBehaviour::OnStart() { _animator->Play("PlayerStay_run_shoot"); }

void HeroInBarBehaviour::OnAnimationEvent(std::string_view name, int) {
    if (name == "OnRunAStep") SoundTool::inst()->PlaySoundEffect(_runAudio);
}

void HeroInBarBehaviour::OnUpdate() {
    if (BarModel::inst()->isHeroMoving) return Walk();
    _animator->SetFloat("Blend",
                        std::max(_animator->GetFloat("Blend") - BLEND_SPEED * Time::Delta(), 0.f));
    if (moveTag) moveTag->SetActive(false);
}

void HeroInBarBehaviour::Walk() {
    const Vec3 direction = BarModel::inst()->heroMoveDirection;
    const Vec3 step = direction * _moveSpeed * Time::Delta();
    if (Math::SqrLength(step) > LEAST_SQR_STEP) {
        // Only the model turns, by the full step, so the hero faces the way asked for even when an
        // obstacle stops it. A step near zero gives no usable direction, hence the check above.
        _modelTransform->SetLocalRotation(Math::LookRotation(step));
        // Depth goes at 0.8 of the speed: a step of 0.1 on both axes moves 0.08 in depth and 0.1
        // sideways. The second try starts from wherever the first one ended.
        TryTranslate({0, 0, DEPTH_SPEED_SHARE * step.z});
        TryTranslate({step.x, 0, 0});
    }
    _animator->SetFloat(
        "Blend", std::min(_animator->GetFloat("Blend") + BLEND_SPEED * Time::Delta(), RUN_BLEND));
    if (!moveTag) return;
    moveTag->SetActive(true);
    // A drag of 125 gives 1.5; from 250 on it stays at 2.
    const float ahead = 1 + Math::Clamp(UIBarFrame::touchMoveDistance() / LONGEST_DRAG, 0.f, 1.f);
    Vec3 place = object().position() + direction * ahead;
    place.y = MOVE_TAG_HEIGHT;
    moveTag->SetPosition(place);
}

bool HeroInBarBehaviour::TryTranslate(Vec3 translation) {
    // The ray starts at the hero's middle, so the capsule's front is added to the step; otherwise
    // the body would enter an obstacle before the ray met it.
    const float reach =
        Math::Length(translation) + _capsuleCollider->center().z + _capsuleCollider->radius();
    const Vec3 origin = object().position() + Vec3(0, RAY_HEIGHT, 0);
    // Looks through all hits, because a collider without the tag may lie in front of an obstacle
    // and does not block by itself.
    for (const RayHit& hit : Physics::RaycastAll(origin, translation, reach)) {
        if (hit.tag() == OBSTACLE_TAG) return false;
    }
    object().Translate(translation);
    return true;
}

}  // namespace tarnwick
