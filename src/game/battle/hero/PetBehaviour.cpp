/*
 * Keeps a pet's state in battle and acts for its behaviour tree and its bullets. Init makes a
 * pooled object ready for a new pet, grants its starting skills and starts two routines, one for
 * expiring buffs and one for pop-ups. Skill triggers pass through TryTriggerSkill, which checks
 * limit and chance, applies the effect and may queue a pop-up for the second routine.
 */
#include "game/battle/hero/PetBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/trees/BehaviourTree.h"
#include "game/battle/enemies/ObstacleBehaviour.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/hero/FlyTriggerSkillManager.h"
#include "game/battle/hero/HeldEffects.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattlePetInfo.h"
#include "game/core/GameManager.h"
#include "game/pets/PetModel.h"

namespace tarnwick {

REGISTER_COMPONENT(PetBehaviour);

namespace {

constexpr float BUFF_CHECK_INTERVAL = 0.1f;
constexpr float POP_UP_INTERVAL = 0.5f;

}  // namespace

void PetBehaviour::OnWake() {
    _capsuleCollider = object().Get<CapsuleCollider>();
    _animator = object().ChildAt(0)->Get<Animator>();
}

void PetBehaviour::Init(Shared<BattlePetInfo> info, const std::string& prefabPath) {
    battlePetInfo = std::move(info);
    _prefabPath = prefabPath;
    petData = &PetModel::inst()->dicPetData.At(battlePetInfo->petId);
    // Replaced before the starting skills are granted below, so that buffs they bring land in the
    // new container.
    buffContainer = BuffContainer(object());
    consecutiveAtkCount = hitEnemyCurWave = 0;
    leftAttackCd = leftPatrolCd = -1;
    targetEnemyId = NO_TARGET;
    _queWaitShowFlyTriggerSkill.clear();

    object().SetLocalScale(petData->modelScale);
    _capsuleCollider->SetEnabled(petData->canBlockEnemyBullet);
    // Forced, because a reused object still holds its last state's name and could otherwise skip a
    // second Idle.
    ChangeAniamtorState("Idle", true);
    if (_behaviorTree) _behaviorTree->DestroyComponent();
    _behaviorTree = object().Add<BehaviourTree>(GameManager::inst()->petExternalBehavior);

    // The loop walks a copy, so granting a skill may change the pet's own list without upsetting
    // it.
    for (const auto& skill : List(battlePetInfo->lstInitBattleSkill)) {
        if (skill->skillId > 0) BattleTool::PetGetSkill(battlePetInfo, skill, true);
    }
    StartRoutine(ExpireBuffs());
    StartRoutine(ShowPopUps());
}

void PetBehaviour::RemoveSelf() {
    buffContainer.RemoveAllBuff();
    if (_behaviorTree) _behaviorTree->DestroyComponent();
    BattleAssets::inst()->PushGameObjectToPool(_prefabPath, object());
}

void PetBehaviour::OnUpdate() {
    leftAttackCd -= Time::Delta();
    leftPatrolCd -= Time::Delta();
}

bool PetBehaviour::TryTranslate(Vec3 translation) {
    // The ray starts at the pet's position, so its reach adds the front of the capsule to the
    // step: a step of 0.1, a centre at 0 and a radius of 0.5 give 0.6.
    const float reach =
        Math::Length(translation) + _capsuleCollider->center().z + _capsuleCollider->radius();
    const Vec3 origin = object().position() + Math::UP * Walls::RAY_HEIGHT;
    // The nearest hit is not enough: an obstacle that lets pets by may stand in front of one that
    // does not.
    const bool blocked = Physics::RaycastAll(origin, translation, reach).Any([](const RayHit& hit) {
        return hit.tag() == "Obstacle" && hit.collider->Find<ObstacleBehaviour>()->CanBlockPet();
    });
    if (!blocked) object().Translate(translation);
    return !blocked;
}

void PetBehaviour::ChangeAniamtorState(const std::string& stateName, bool forceChange) {
    if (stateName == _lastState && !forceChange) return;
    // A trigger that the animator has not used yet could otherwise still fire after the new one.
    if (!_lastState.empty()) _animator->ResetTrigger(_lastState);
    _animator->SetTrigger(_lastState = stateName);
}

void PetBehaviour::CreateBuff(Shared<BattleObjectInfoBase> creater, int buffId) {
    if (!BuffModel::inst()->GetBuffData(buffId))
        return Log::Error("CreateBuff not found buffid = {0}", buffId);
    buffContainer.AddBuff(std::move(creater), buffId);
}

void PetBehaviour::TryTriggerSkills(SkillTriggerType triggerType, Ref<SceneObject> targetEnemy,
                                    const ExtraCheck& extraCheck) {
    ForHeldEffects(*battlePetInfo, triggerType, [&](SkillEffectInfo& held, const SkillEffectData&) {
        TryTriggerSkill(held, targetEnemy, extraCheck);
    });
}

void PetBehaviour::TryTriggerSkill(SkillEffectInfo& held, Ref<SceneObject> targetEnemy,
                                   const ExtraCheck& extraCheck) {
    const SkillEffectData& effect = *held.effectData;
    auto& firings = BattleModel::inst()->dicSkillEffectTriggeredTimes;
    // Noted even if a check below then refuses the effect.
    held.lastTriggerTime = Time::Now();
    // The count is kept by effect id in the battle model, so holders of the same effect share the
    // limit. A limit of 3 lets it act at counts 0, 1 and 2; a limit of 0 is none.
    if (effect.triggerTimesMax > 0 && firings.Get(effect.effectId) >= effect.triggerTimesMax)
        return;
    if (extraCheck && !extraCheck(effect)) return;
    if (!BattleTool::CanRandomTriggerSkillEffect(effect)) return;
    // Counted before it acts, so an effect that sets itself off again meets the raised count.
    ++firings[effect.effectId];

    using enum SkillTargetType;
    const SkillTargetType on = effect.skillRangeType;
    if (on == TARGET_ENEMY && targetEnemy)
        BattleTool::HandlePetSkillEffectToSingleEnemy(battlePetInfo, effect, targetEnemy);
    // PET_AND_HERO meets this condition and the next, so both are served.
    if (on == HERO || on == PET_AND_HERO)
        BattleTool::HandleSkillEffectToHero(BattleModel::inst()->mainHeroInfo, effect);
    if (on == PET || on == PET_AND_HERO) BattleTool::HandleSkillEffectToPet(battlePetInfo, effect);
    if (effect.showFlyTriggerSkill) AppendFlyTriggerSkill(held.skillId);
}

Routine PetBehaviour::ExpireBuffs() {
    while (true) {
        buffContainer.CheckTimeoutRemoveBuff();
        co_await Seconds(BUFF_CHECK_INTERVAL);
    }
}

Routine PetBehaviour::ShowPopUps() {
    co_await NextFrame();
    while (true) {
        co_await Until([this] { return !_queWaitShowFlyTriggerSkill.empty(); });
        // Pop-ups go one at a time: three skills queued together appear at about 0, 0.5 and 1
        // second.
        FlyTriggerSkillManager::inst()->ShowFlyTriggerSkill(battlePetInfo,
                                                            _queWaitShowFlyTriggerSkill.front());
        _queWaitShowFlyTriggerSkill.pop_front();
        co_await Seconds(POP_UP_INTERVAL);
    }
}

}  // namespace tarnwick
