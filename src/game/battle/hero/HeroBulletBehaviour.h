#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Shared.h"
#include "engine/scene/Behaviour.h"
#include "game/battle/hero/BulletBrief.h"

namespace tarnwick {

class EnemyBehaviour;
class TrailRenderer;
struct BattleHeroInfo;
enum class SkillTriggerType;

// A bullet of a hero's normal attack. It sits on a child of the pooled holder, which is what moves
// and turns. What it can do (pierce, bounce, jump, home, return) is read from its shooter's record.
class HeroBulletBehaviour : public Behaviour {
public:
    // Once the holder is placed and turned. The target may be empty.
    void Init(const std::string& path, Shared<BattleHeroInfo> shooter,
              HeroBulletBallisticCurve ballisticCurve, bool isParallelBullet,
              Ref<EnemyBehaviour> target, float extraDamageRatio);
    // Without an explosion.
    void RemoveSelf();
    // The hit effect of the weapon worn.
    void CreateExplosion() const;
    void ClearAllTrails();
    // Where a jump from there leads: to the second nearest enemy, as the nearest is the one struck.
    static Ref<SceneObject> CountDistance(const SceneObject& from);
    // That enemy, if a jump is left and it is within reach.
    Ref<SceneObject> FindCatapultTarget(const SceneObject& from) const;
    bool CanCatapult() const;
    bool CanPierce() const;
    bool CanBounce() const;
    // `isCatapulz`: this hit starts a jump.
    void DamageToEnemy(SceneObject& enemyObject, bool isCatapulz);
    void OnTriggerEnter(Collider& other) override;

    BulletBrief bulletBrief;
    std::string prefabPath;
    Shared<BattleHeroInfo> createrHeroBattleInfo;
    float speed = 0;
    // A beam: it stands still, lives briefly and minds only enemies.
    bool isLineBullet = false;
    // Called at the end of every Init.
    Action initCallback;

protected:
    void OnWake() override;

private:
    void OnFixedStep() override;

    SceneObject& holder() const { return *object().parent(); }
    bool IsBornBehindWall() const;
    void Fly();
    void Trace();
    void HitEnemy(SceneObject& enemy);
    bool TryCatapult();
    void HitWall(Collider& wall);
    void BackOffFrom(const Collider& wall);
    void ExcuteWallBounce(Collider& wall);
    void Explode();
    // Returns what they add to the chance of a critical hit.
    float TriggerHitEffects(SkillTriggerType trigger, EnemyBehaviour& enemy);

    // Seconds of flight.
    float _timer = 0;
    float _startMoveTime = 0;
    float _startTraceTime = 0;
    Ref<Collider> _collider;
    List<Ref<TrailRenderer>> _trailRenderers;
    Ref<EnemyBehaviour> _targetEnemyBehaviour;
    // At the start of this fixed step, and whether it has bounced since.
    Vec3 _lastPosition{0};
    bool _wallBouncing = false;
};

}  // namespace tarnwick
