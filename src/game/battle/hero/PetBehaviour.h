#pragma once

#include <deque>
#include <functional>

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"
#include "game/battle/hero/BuffContainer.h"
#include "game/battle/hero/SkillTypes.h"

namespace tarnwick {

class Animator;
class BehaviourTree;
class CapsuleCollider;
struct BattlePetInfo;
struct PetData;
struct SkillEffectData;
struct SkillEffectInfo;

// A pet in battle: its buffs, cool-downs and skills. What it does next is up to its tree.
class PetBehaviour : public Behaviour {
public:
    using ExtraCheck = std::function<bool(const SkillEffectData&)>;
    static constexpr int NO_TARGET = -1;

    // Once the battle manager holds the object among its pets.
    void Init(Shared<BattlePetInfo> info, const std::string& prefabPath);
    void RemoveSelf();

    // False, and no move, when something that blocks pets is in the way.
    bool TryTranslate(Vec3 translation);
    void ChangeAniamtorState(const std::string& stateName, bool forceChange = false);
    Animator& animator() const { return *_animator; }

    void CreateBuff(Shared<BattleObjectInfoBase> creater, int buffId);
    void TryTriggerSkills(SkillTriggerType triggerType, Ref<SceneObject> targetEnemy = nullptr,
                          const ExtraCheck& extraCheck = nullptr);
    void TryTriggerSkill(SkillEffectInfo& held, Ref<SceneObject> targetEnemy = nullptr,
                         const ExtraCheck& extraCheck = nullptr);
    void AppendFlyTriggerSkill(int skillId) { _queWaitShowFlyTriggerSkill.push_back(skillId); }

    Shared<BattlePetInfo> battlePetInfo;
    const PetData* petData = nullptr;
    BuffContainer buffContainer;
    // Pets attack in pairs: 1 between the two.
    int consecutiveAtkCount = 0;
    float leftAttackCd = 0;
    float leftPatrolCd = 0;
    int targetEnemyId = NO_TARGET;
    int hitEnemyCurWave = 0;

    Ref<SceneObject> bulletCreateTransform;
    JSON_FIELDS(bulletCreateTransform)

private:
    void OnWake() override;
    void OnUpdate() override;

    Routine ExpireBuffs();
    Routine ShowPopUps();

    std::string _prefabPath;
    std::string _lastState;
    std::deque<int> _queWaitShowFlyTriggerSkill;
    Ref<BehaviourTree> _behaviorTree;
    Ref<CapsuleCollider> _capsuleCollider;
    Ref<Animator> _animator;
};

}  // namespace tarnwick
