#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/battle/enemies/EnemyDamageType.h"
#include "game/battle/hero/BuffContainer.h"
#include "game/battle/runtime/BattleHeroInfo.h"

namespace tarnwick {

class AboutVFXGhostTrail;
class Animator;
class AudioClip;
class CapsuleCollider;
class HeroBulletBehaviourBase;
class UIHeroHeadBar;
struct SkillEffectData;
enum class DamageTextType;

// A hero's body in a battle. Every hero aims and shoots; only the main one, whom the player steers,
// walks, rolls and is hurt. It is pooled: `Init` begins a life and `RemoveSelf` ends it.
class HeroBehaviour : public Behaviour {
public:
    // --- The actor (HeroBehaviour.cpp) ---

    // It must be the battle manager's hero for that record by now, as it takes its skills here.
    void Init(Shared<BattleHeroInfo> info, const std::string& prefabPath);
    void RemoveSelf();
    bool IsMainHero() const;
    // Shows the record's `bodyScale`.
    void ChangeBodyScale();
    // Only the main hero can be touched, and not during a super skill that roots it.
    void UpdateColliderEnableState();
    void OnCreatedBulletRemoved(Ref<HeroBulletBehaviourBase> bullet);
    void OnAnimationEvent(std::string_view name, int argument) override;

    // --- Aiming and the normal attack (HeroBehaviourAttack.cpp) ---

    // The nearest living enemy in clear view, or else the nearest. Empty when none is alive.
    Ref<SceneObject> FindTargetEnemy();
    // One shot at the present target, from the first or second gun.
    void OnShoot(int weaponIndex);

    // --- Hit points (HeroBehaviourHealth.cpp) ---

    int GetHpMax() const { return battleHeroInfo->hpMax; }
    int GetCurrHp() const { return battleHeroInfo->currHp; }
    bool CanGetCollideDamage() const { return _collideDeltaTime >= COLLIDE_DAMAGE_INTERVAL; }
    // A hit as BattleTool::GetMonsterDamage reckoned it. `tag` is that of what struck, and
    // `casterId` the object id of the enemy behind it, or 0.
    void SubtractBlood(int damage, std::string_view tag, int casterId,
                       EnemyDamageType enemyDamageType, bool isDodge);
    // Heals the living.
    void ReplyBloodValue(int value);
    // Reckons the maximum anew, and keeps the share of it that the hero has.
    void ChangeBloodMaxValue();
    void Revive();
    void CreateReviveExplosion();

    // --- Triggers and buffs (HeroBehaviourSkills.cpp) ---

    // Applies an effect to the targets that it names. `tag` and `objectId` are those of a hit.
    void HandleSkillEffect(const SkillEffectData& effect, std::string_view tag = {},
                           int objectId = 0);
    // Every enemy tells the main hero of any damage that it takes.
    void OnHitEnemy(Ref<SceneObject> enemy);
    void OnNextWaveStart() { _hitEnemyCurWave = 0; }
    void CreateBuff(Shared<BattleObjectInfoBase> creater, int buffId);
    void RemoveBuff(int buffId, bool removeAll = false);
    const BuffList& GetAllBuffs() const { return buffContainer.GetAllBuffs(); }
    // Brings invincibility, and the bubble that shows it, in line with the buffs.
    void CheckInvincible();
    bool invincible() const { return _invincible; }

    Shared<BattleHeroInfo> battleHeroInfo;
    // To read; CreateBuff and RemoveBuff also see to what depends on the buffs.
    BuffContainer buffContainer;
    // The living bullets of this hero's skill shots, oldest first.
    List<Ref<HeroBulletBehaviourBase>> lstCreatedBullet;

    // From the template: the mark on the ground where the stick points, and the bubble.
    Ref<SceneObject> moveTag;
    Ref<SceneObject> shield;

    template <class V>
    void Fields(V& visit) {
        visit("moveTag, shield", moveTag, shield);
    }

protected:
    void OnWake() override;

private:
    static constexpr float COLLIDE_DAMAGE_INTERVAL = 0.5f;

    struct Volley;
    struct Candidate {
        SceneObject* enemy;
        float sqrDistance;
    };

    void OnUpdate() override;

    void InitWeapon();
    void InitHeadBar();
    void RegainSkills();
    void SetListening(bool listening);
    void OnWeaponChange();
    void OnGMChangeHeadBarVisible();
    void ShowGetSkillEffect();
    void OnRunAStep() const;

    // HeroBehaviourMovement.cpp
    void ShowGhostTrail(bool shown);
    bool IsDead() const;
    bool IsRolling() const;
    bool IsRootedBySuperSkill() const;
    bool CanWalk() const;
    void Move();
    bool TryTranslate(Vec3 translation);
    bool IsBlocked(Vec3 from, Vec3 translation) const;
    // The nearest thing that stops that translation, if any.
    const SceneObject* BlockerOf(Vec3 from, Vec3 translation) const;
    float OpeningBeside(Vec3 forward, float lean) const;
    float DoorwayBeside(Vec3 forward) const;
    void UpdateMoveTag();
    void OnRollStart();

    // HeroBehaviourAttack.cpp
    void StateCheck();
    void UpdateShooting();
    void SetTarget(Ref<SceneObject> enemy);
    bool CanShootTarget() const;
    bool HasClearLineTo(Vec3 enemyPosition) const;
    Routine CreateBullet(Ref<SceneObject> target);
    void SpendAttackBuffs(Volley& volley);
    void FireVolley(const Volley& volley);
    void PlayFireSound();
    Routine TryCreateMissile();
    bool IsMissileDue() const;
    ElementType NextMissileElement();
    Routine LaunchMissiles(List<Ref<SceneObject>> enemies);

    // HeroBehaviourHealth.cpp
    void InitHp();
    void SetHpMax(int hpMax, int currHp);
    void SetCurrHp(int currHp);
    void UpdateTrailingBar();
    void ShowText(const std::string& text, DamageTextType type) const;
    void FireHitTriggers(int damage, std::string_view tag, int casterId, EnemyDamageType kinds);
    void LoseHp(int damage);
    void Die(float resultDelay);
    Routine OpenResultWindow(float delayTime);

    // HeroBehaviourSkills.cpp
    void Trigger(SkillTriggerType trigger, std::string_view tag = {}, int objectId = 0);
    Ref<SceneObject> FindSingleTarget(SkillTargetType type, std::string_view tag,
                                      int objectId) const;
    Routine CheckIntervalTriggerSkill();
    void TriggerDueIntervalSkills();
    void CheckHpTriggerSkill(float oldRatio);
    Routine WaitTriggerRollEndSkills();
    Routine CheckTimeoutRemoveBuff();
    void OnBuffChanged(const BuffData* row);
    void OnMoveStart();
    void CheckRemoveBelowHpRatioBuff();

    std::string _prefabPath;
    bool _invincible = false;
    int _hitEnemyCurWave = 0;
    // Seconds since the last hit by an enemy's body.
    float _collideDeltaTime = 0;
    // Game times; 0 is never.
    float _lastMovingTime = 0;
    float _lastMoveEffectTime = 0;
    float _lastCreateMissileTime = 0;
    int _lastCreateMissileElementIndex = -1;

    List<std::string> _arrBulletPath;
    List<std::string> _arrStrengtheningBulletPath;
    List<const AudioClip*> _lstFireAudio;
    int _lastFireAudioIndex = 0;
    // The muzzle of the last shot, and those of the two guns.
    Ref<SceneObject> _bulletFireTransform;
    Ref<SceneObject> _bulletFireTransform1;
    Ref<SceneObject> _bulletFireTransform2;
    Ref<SceneObject> _targetEnemy;
    // Only kept so that aiming allocates nothing.
    List<Candidate> _candidates;

    Ref<Animator> _animator;
    Ref<CapsuleCollider> _capsuleCollider;
    Ref<AboutVFXGhostTrail> _ghost;
    Ref<SceneObject> _headBar;
    Ref<UIHeroHeadBar> _hpBar;
    float _hpBarInitWidth = 0;
};

}  // namespace tarnwick
