#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "game/battle/enemies/BulletMoveProxy.h"
#include "game/battle/enemies/EnemyDamageType.h"
#include "game/battle/enemies/EnemyType.h"
#include "game/battle/enemies/ValueChange.h"

namespace tarnwick {

class HeroBehaviour;
class LineRenderer;
class TrailRenderer;

// A bullet of an enemy or a trap, driven by one row of the bullet table. It is placed and aimed by
// EnemyBulletCreater, may wait switched off, flies from Init on, and ends back in its pool.
class EnemyBulletBehaviour : public Behaviour {
public:
    static constexpr const char* TAG = "EnemyBullet";

    EnemyBulletBehaviour();
    ~EnemyBulletBehaviour() override;

    // `createrId` is the object id of the enemy behind it, or 0 for a trap.
    void Init(int bulletId, int createrId, EnemyType createrEnemyType);
    void RemoveSelf(bool triggerDestroyEffect);
    void CreateExplosion();
    // How most flights end: an explosion, and removal with the destroy effect.
    void Explode();
    void ExcuteWallBounce(Collider& wall);
    void UpdateBulletScale(Vec3 scale);
    void ClearAllTrails();
    EnemyDamageType GetDamageType() const;
    // Carries it, and what it aims at, along with whatever made it.
    void Follow(Vec3 offset);

private:
    template <class T>
    struct Drawn {
        Ref<T> renderer;
        float width;
    };

    // What lasts for one flight, apart from a changing scale.
    struct Flight {
        const BulletData* data = nullptr;
        float effectTimer = 0;
        int effectCount = 0;
        int bounces = 0;
        bool bouncedThisStep = false;
        float lastDamageTime = 0;
    };

    void OnWake() override;
    void OnUpdate() override;
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void StepScale(float slowRatio);
    void Turn(Vec3 step);
    void HitWall(Collider& wall);
    bool IsStoppedBy(Collider& other, const SceneObject& body) const;
    void Hurt(HeroBehaviour& hero);
    void FireEffect(BulletEffectType type, int value);

    // What every step and update reads comes first, together, and within four cache lines: a
    // storm of bullets runs through thousands of them at each step. The mover comes first, as the
    // only part that needs its alignment.
    // Outlives the flight, which it may end in the middle of its own step.
    BulletMoveProxySlot _moveProxy;
    Flight _flight;
    // Tells this flight from earlier ones of the same pooled object.
    int _flightNumber = 0;

public:
    float activeTimer = 0;
    // Where the last fixed step left it.
    Vec3 lastPosition;
    // Drawn by line renderers, which take the scale in the object's place; walls never bounce it.
    bool isLineBullet = false;
    // On its way back to its creator.
    bool isBack = false;
    bool hasTargetPos = false;

private:
    List<Ref<EnemyBulletBehaviour>> _lstCreatedBullet;

public:
    EnemyType createrEnemyType = EnemyType::NORMAL;

private:
    List<Drawn<TrailRenderer>> _trails;

public:
    Vec3 targetPos;

private:
    // Of this flight, for a bullet whose scale changes.
    ValueChange _scaleChanges[3];
    List<Drawn<LineRenderer>> _lines;
    Ref<Collider> _collider;

public:
    bool canDestroyPlayerBullet = false;
    bool followCreater = false;
    bool destroyWhenCreaterDestroy = false;
    int createrId = 0;
    int wallBounceCount = 0;
    // Sent once, when it is back in the pool, and then cleared.
    Signal<EnemyBulletBehaviour&> destroyCallback;
    // Sent at every start.
    Signal<> initCallback;
    std::string prefabPath;
};

}  // namespace tarnwick
