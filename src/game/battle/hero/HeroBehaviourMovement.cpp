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
#include "game/battle/runtime/DoorBehaviour.h"
#include "game/battle/runtime/FinalDoorBehaviour.h"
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
// Steered within 30 degrees of straight ahead or back into the edge of a gap, such as a door
// post, the hero slides sideways into the gap when it lies this near, in steps of the probe: as
// far as a cell and a half and more beyond the edge, so that a rough aim at a door takes it
// through, and the middle of a block three cells wide is no dead end.
constexpr float SLIDE_SHARE = 0.5f;
constexpr float SLIDE_REACH = 1.45f;
constexpr float SLIDE_PROBE = 0.05f;

// The door whose wing this is, the line to one side of its doorway, when the door stands open.
const SceneObject* OpenDoorOfWing(const SceneObject& thing) {
    const SceneObject* door = thing.parent().Get();
    if (!door) return nullptr;
    if (const auto gate = door->Find<DoorBehaviour>()) return gate->IsOpen() ? door : nullptr;
    if (const auto arch = door->Find<FinalDoorBehaviour>()) return arch->IsOpen() ? door : nullptr;
    return nullptr;
}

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
    const Vec3 forward{0, 0, step.z * Z_SPEED_FACTOR};
    Vec3 sideways{step.x, 0, 0};
    if (!TryTranslate(forward) && std::abs(direction.x) < SLIDE_SHARE) {
        float opening = OpeningBeside(forward, direction.x);
        if (opening == 0) opening = DoorwayBeside(forward);
        if (opening != 0) {
            sideways.x = std::copysign(std::min(std::abs(opening), Math::Length(step)), opening);
        }
    }
    TryTranslate(sideways);
}

bool HeroBehaviour::IsBlocked(Vec3 from, Vec3 translation) const {
    return BlockerOf(from, translation) != nullptr;
}

// One ray, from the hero's middle along the step and as far again as its radius: the hero stops
// that far short of what it walks into, but what lies beside its way is not looked at. Going past
// the side of a pond or a rock, its middle may brush the very edge, and half of it stands over.
const SceneObject* HeroBehaviour::BlockerOf(Vec3 from, Vec3 translation) const {
    const Vec3 origin = from + Math::UP * Walls::RAY_HEIGHT;
    const float reach =
        Math::Length(translation) + _capsuleCollider->center().z + _capsuleCollider->radius();
    const SceneObject* nearest = nullptr;
    float nearestDistance = reach;
    for (const RayHit& hit : Physics::RaycastAll(origin, translation, reach)) {
        if (hit.distance <= nearestDistance && Walls::BlocksHero(hit.object(), *battleHeroInfo)) {
            nearest = &hit.object();
            nearestDistance = hit.distance;
        }
    }
    return nearest;
}

// How far to the side the hero could make the forward step that is blocked where it stands: the
// nearer way round, or 0 when none is in reach. Something met squarely is as near to go round
// either way, and is gone round the way the stick leans, or to the right when it does not lean at
// all, as a drag straight up with a mouse does not.
float HeroBehaviour::OpeningBeside(Vec3 forward, float lean) const {
    const Vec3 position = object().position();
    // Clear a little to either side too: the seam between two blocks that meet lets a single ray
    // through, and is no way round.
    const auto clearAt = [&](float offset) {
        const Vec3 aside = Math::RIGHT * offset;
        const Vec3 margin = Math::RIGHT * (SLIDE_PROBE / 2);
        return !IsBlocked(position + aside - margin, forward) &&
               !IsBlocked(position + aside + margin, forward) && !IsBlocked(position, aside);
    };
    for (float offset = SLIDE_PROBE; offset <= SLIDE_REACH + SLIDE_PROBE / 2;
         offset += SLIDE_PROBE) {
        const bool right = clearAt(offset);
        const bool left = clearAt(-offset);
        if (right != left) return right ? offset : -offset;
        if (right) return lean < 0 ? -offset : offset;
    }
    return 0;
}

// Pressed against the line beside an open door, the hero makes for the doorway however far along
// the line it is, as long as nothing stands between: how far to the side the doorway is, or 0.
float HeroBehaviour::DoorwayBeside(Vec3 forward) const {
    const Vec3 position = object().position();
    const SceneObject* wing = BlockerOf(position, forward);
    const SceneObject* door = wing ? OpenDoorOfWing(*wing) : nullptr;
    if (!door) return 0;
    const Vec3 aside = Math::RIGHT * (door->position().x - position.x);
    return IsBlocked(position, aside) ? 0 : aside.x;
}

bool HeroBehaviour::TryTranslate(Vec3 translation) {
    if (IsBlocked(object().position(), translation)) return false;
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
