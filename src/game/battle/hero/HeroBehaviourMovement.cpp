#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/ads/SDKMgr.h"
#include "game/battle/hero/AfterImages.h"
#include "game/battle/hero/HeroAnimation.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/HeroBulletBehaviourBase.h"
#include "game/battle/hero/HeroSkillShootController.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/data/GameConfig.h"

namespace tarnwick {
namespace {

constexpr float ROLL_SPEED = 10;
// Makes up for the camera, which shortens that axis.
constexpr float Z_SPEED_FACTOR = 1.22f;
constexpr float LEAST_SQR_MOVE = 0.00001f;
// The drag, in screen units, at which the marker is farthest out.
constexpr float FULL_DRAG = 250;
constexpr float MOVE_TAG_HEIGHT = 0.01f;

}  // namespace

bool HeroBehaviour::IsDead() const { return _animator->GetBool(HeroAnimation::IS_DIE); }

bool HeroBehaviour::IsRolling() const {
    return _animator->currentState().IsName(HeroAnimation::ROLL) && !IsDead();
}

bool HeroBehaviour::IsRootedBySuperSkill() const {
    return battleHeroInfo->usingSuperSkill && SuperSkillOf(*battleHeroInfo).canMoveAndShoot != 1;
}

bool HeroBehaviour::CanWalk() const {
    const BattleModel& battle = *BattleModel::inst();
    return IsMainHero() && battle.isPlayerMoving && battle.bossShowStage <= 1 &&
           battle.battleGuideStep() != BattleGuideStep::BEFORE_ROLL && !IsDead() &&
           !IsRootedBySuperSkill();
}

void HeroBehaviour::ShowGhostTrail(bool shown) {
    if (_ghost) _ghost->openGhostTrail = shown;
}

void HeroBehaviour::Move() {
    const bool rolling = IsRolling();
    ShowGhostTrail(rolling);
    if (!rolling && !CanWalk()) return;

    const Vec3 direction = BattleModel::inst()->playerMoveDirection;
    const float speed = rolling ? ROLL_SPEED : GameConfig::inst()->heroMoveSpeed;
    const Vec3 step = direction * speed * Time::Delta();
    if (Math::SqrLength(rolling ? direction : step) <= LEAST_SQR_MOVE) return;
    object().SetRotation(Math::LookRotation(direction));
    if (rolling) {
        TryTranslate(step);
        return;
    }
    // One axis at a time, so that the hero slides along what blocks the other.
    TryTranslate({0, 0, step.z * Z_SPEED_FACTOR});
    TryTranslate({step.x, 0, 0});
}

bool HeroBehaviour::TryTranslate(Vec3 translation) {
    const Vec3 origin = object().position() + Math::UP * Walls::RAY_HEIGHT;
    const float reach =
        Math::Length(translation) + _capsuleCollider->center().z + _capsuleCollider->radius();
    for (const RayHit& hit : Physics::RaycastAll(origin, translation, reach)) {
        if (Walls::BlocksHero(hit.object(), *battleHeroInfo)) return false;
    }
    object().Translate(translation);
    for (const auto& bullet : lstCreatedBullet) {
        if (bullet && bullet->followCreater) bullet->object().Translate(translation);
    }
    return true;
}

void HeroBehaviour::UpdateMoveTag() {
    const Ref<SceneObject> holder = moveTag->parent();
    holder->SetActive(IsMainHero());
    if (!IsMainHero()) return;
    const BattleModel& battle = *BattleModel::inst();
    moveTag->SetActive(battle.isPlayerMoving);
    if (!battle.isPlayerMoving) return;

    _lastMovingTime = Time::Now();
    const float drag = UIBattleFrame::touchMoveDistance();
    const Vec3 offset = battle.playerMoveDirection * (1 + Math::Clamp01(drag / FULL_DRAG));
    moveTag->SetPosition(Math::WithY(holder->position() + offset, MOVE_TAG_HEIGHT));

    const bool due = _lastMoveEffectTime == 0 ||
                     Time::Now() - _lastMoveEffectTime > GameConfig::inst()->heroMoveEffectInterval;
    if (!due || !battle.HasSkillEffect(*battleHeroInfo, SkillTriggerType::MOVING)) return;
    _lastMoveEffectTime = Time::Now();
    Trigger(SkillTriggerType::MOVING);
}

void HeroBehaviour::OnRollStart() {
    if (!IsMainHero() || IsDead() || IsRolling()) return;
    _animator->SetBool(HeroAnimation::IS_SHOOT, false);
    _animator->Play(HeroAnimation::ROLL);
    _animator->Update(0);
    Trigger(SkillTriggerType::ROLL_START);
    StartRoutine(WaitTriggerRollEndSkills());
    ++SDKMgr::Instance()->RollCountCurStage;
}

}  // namespace tarnwick
