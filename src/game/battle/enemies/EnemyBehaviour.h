#pragma once

#include <array>
#include <string>

#include "engine/core/Map.h"
#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "game/battle/enemies/DamageSource.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hero/BuffContainer.h"
#include "game/battle/runtime/KnockBackParam.h"

namespace tarnwick {

class Animator;
class BehaviourTree;
class BoxCollider;
class EnemyBulletBehaviour;
class UIEnemyHeadBar;
struct BattleObjectInfoBase;

// A monster on the field: its hit points, buffs and cool-downs, and its death. What it does is up
// to its behaviour tree. It is pooled, and `Init` begins each life from nothing.
class EnemyBehaviour : public Behaviour {
public:
    static constexpr int BASE_LAYER = 0;
    static constexpr int HIT_LAYER = 1;
    static constexpr int NO_ATTACK = -1;
    static constexpr int LAST_PHASE = 4;

    // --- Set-up and moving (EnemyBehaviour.cpp) ---

    // `enemyHp` is its full hit points, and `enemyHpRatio` the share that it starts with.
    void Init(int id, int colorIndex, float enemyHp, float enemyHpRatio,
              const std::string& prefabPath, bool isSummonEnemy);
    void RemoveBehaviorTree();

    // Sets a trigger in place of the layer's last. The speed counts only for the base layer.
    void ChangeAniamtorState(const std::string& stateName, float animatorSpeed = 1,
                             int layer = BASE_LAYER);
    // Whether nothing that stops this kind of enemy lies within that distance in that direction.
    bool IsWayClear(Vec3 direction, float distance) const;
    // The same for a step, with room for its body.
    bool CheckCanTranslate(Vec3 translation) const;
    // Takes the bullets that follow it along.
    bool TryTranslate(Vec3 translation);
    void SetDefaultConstraints();
    // Turns on the spot.
    void Face(Vec3 point);
    // One step along a path, of which the points reached are taken off. Nothing blocks it.
    void FollowPath(List<Vec3>& path, float seconds);
    // While it is not, nothing can hit it and it hurts nobody. The dead stay out of reach.
    void SetTouchable(bool touchable);
    // A boss and the dead never show theirs.
    void ShowHeadBar(bool shown);

    // The row stays until the next life, so that what it fired may still ask.
    const EnemyData& GetEnemyData() const { return Must(_enemyData); }
    EnemyType GetEnemyType() const { return GetEnemyData().enemyType; }
    bool IsBoss() const { return GetEnemyType() == EnemyType::BOSS; }
    int GetHpMax() const { return static_cast<int>(_hpMax); }
    int GetCurrHp() const { return static_cast<int>(_hp); }
    float GetHpRatio() const { return static_cast<float>(_hp / _hpMax); }
    Animator& animator() const { return *_animator; }
    const BuffContainer& buffs() const { return _buffContainer; }

    void OnCreatedBulletDestroyed(EnemyBulletBehaviour& bullet);

    // --- Hits and buffs (EnemyBehaviourHits.cpp) ---

    void ReduceBlood(Shared<BattleObjectInfoBase> attacker, DamageSource source, int damage,
                     KnockBackParam knockback, float knockbackDistance, bool isCrit);
    // Ignores an id without a row.
    void CreateBuff(Shared<BattleObjectInfoBase> creater, int buffId);
    // The weapon's, less what it resists.
    float GetKnockbackDistance() const;
    // Pushes it backwards, unless it is being pushed already.
    void Knockback(float distance);

    // --- Death (EnemyBehaviourDeath.cpp) ---

    // It leaves the enemies' container at once, and the battle after its death has played.
    void SetSelfeDie(bool addMatchTokenExp, bool playDieSound);
    // Leaves the battle now, without loot. In its pool it counts as dead.
    void RemoveSelf();

    // Given by its template.
    List<Ref<SceneObject>> lstFirePos;
    Ref<SceneObject> selectTag;
    Ref<SceneObject> eliteEnemyTag;
    List<Ref<SceneObject>> lstNoRotatePart;
    JSON_FIELDS(lstFirePos, selectTag, eliteEnemyTag, lstNoRotatePart)

    int id = 0;
    int colorIndex = 0;
    // Seconds left, counted down without end. The skill attacks' are kept by attack id.
    float leftNormalAttackCd = 0;
    Map<int, float> dicLeftAttackCd;
    float leftTraceCd = 0;
    float leftPatrolCd = 0;
    // From 1; it rises as the hit points fall.
    int phase = 1;
    int currSelectAttackId = NO_ATTACK;
    bool isDead = false;
    // Frozen or paralysed.
    bool isStop = false;
    // The live bullets that it has fired.
    List<Ref<EnemyBulletBehaviour>> lstCreatedBullet;

    Signal<> onInit;
    Signal<> onRemoveSelf;

protected:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override { CollidePlayer(other); }
    void OnTriggerStay(Collider& other) override { CollidePlayer(other); }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    SceneObject& model() const { return *object().ChildAt(0); }
    void InitHeadBar();
    void InitTags();
    void SetListening(bool listening);
    void SetHp(double hp);
    void UpdateTrailingBar();
    void UpdatePhase();
    void CollidePlayer(Collider& other);
    void OnKillAllBoss() { SetSelfeDie(true, true); }
    void OnGMChangeHeadBarVisible();

    void PlayerHittedBehavior(const Shared<BattleObjectInfoBase>& attacker);
    void TriggerFirstHitEffects(const Shared<BattleObjectInfoBase>& attacker);
    void PlayHitSound();
    void PlayHitScale();
    void ShowHitText(int amount, DamageSource source, bool isHeadShot, bool isCrit) const;
    Routine StartKnockback(Vec3 direction, float distance);
    void CheckEnemyBehavior();
    void CheckEnemyColor();
    void ResetEnemyColor();
    Routine CheckTimeoutRemoveBuff();
    Routine CheckDamageOverTimeBuff();
    void TakeDamageOverTime(BuffInfo& buff);

    Routine PlayDieEffect(bool playDieSound);
    void TriggerKillEffects();
    Routine Split();
    Routine PlayLastBossDeath();
    Routine UpdateDieTimeScale();
    void ShowDeathEffect(bool isLastBoss, bool playDieSound) const;
    void DismissBullets();

    const EnemyData* _enemyData = nullptr;
    std::string _prefabPath;
    bool _isSummonEnemy = false;
    bool _inBattle = false;
    bool _isKnockback = false;
    double _hpMax = 1;
    // It may fall below 0.
    double _hp = 0;
    int _reduceHpCount = 0;
    float _lastPlayHitTime = 0;
    BuffContainer _buffContainer;
    // By animator layer.
    std::array<std::string, 2> _lastStates;

    Ref<SceneObject> _headBarTransform;
    Ref<UIEnemyHeadBar> _hpBar;
    Ref<BoxCollider> _boxCollider;
    Ref<Animator> _animator;
    Ref<BehaviourTree> _behaviorTree;
};

}  // namespace tarnwick
