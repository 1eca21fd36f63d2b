#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "game/battle/hero/BulletBrief.h"

namespace tarnwick {

class EnemyBehaviour;
class TrailRenderer;

// A bullet of a hero's or a pet's normal attack: how it flies, pierces, bounces, jumps, homes and
// returns. It sits on a child of the pooled holder, which is what moves and turns.
class NormalBullet : public Behaviour {
public:
    // What the shooter's skills let it do.
    struct Powers {
        int jumps = 0;
        int bounces = 0;
        bool pierces = false;
        bool homes = false;
        bool returns = false;
        bool passesWalls = false;
        bool beamPassesWalls = false;
    };

    // Without an explosion.
    void RemoveSelf();
    virtual void CreateExplosion() const = 0;
    void ClearAllTrails();

    // Where a jump from there leads: to the second nearest enemy, as the nearest is the one struck.
    static Ref<SceneObject> CountDistance(const SceneObject& from);
    // That enemy, if a jump is left and it is within reach.
    Ref<SceneObject> FindCatapultTarget(const SceneObject& from) const;
    virtual Powers powers() const = 0;
    bool CanCatapult() const { return bulletBrief.catapulzCount < powers().jumps; }
    bool CanBounce() const { return bulletBrief.wallBounceCount < powers().bounces; }
    // A beam jumps on from that enemy, which the next stretch will therefore touch again.
    virtual void OnBeamJumpsFrom(const SceneObject& enemy) {}

    // `isCatapulz`: this hit starts a jump.
    virtual void DamageToEnemy(SceneObject& enemyObject, bool isCatapulz) = 0;
    void OnTriggerEnter(Collider& other) override;

    BulletBrief bulletBrief;
    std::string prefabPath;
    float speed = 0;
    // A beam: it stands still and minds only enemies.
    bool isLineBullet = false;
    // Called at the end of every start.
    Action initCallback;

protected:
    // In seconds from the start.
    struct Timing {
        float life = 0;
        float move = 0;
        float trace = 0;
    };

    void OnWake() override;
    // Once the holder is placed and turned. The target may be empty.
    void Launch(const BulletBrief& brief, Ref<EnemyBehaviour> target, Timing timing);
    // Whom it returns to; empty if they are gone.
    virtual Ref<SceneObject> Home() const = 0;
    virtual void Fly();
    void Explode();
    SceneObject& holder() const { return *object().parent(); }

    Ref<Collider> _collider;

private:
    void OnFixedStep() override;

    void Trace();
    void HitEnemy(SceneObject& enemy);
    bool TryCatapult();
    void HitWall(Collider& wall);
    void BackOffFrom(const Collider& wall);
    void ExcuteWallBounce(Collider& wall);

    Timing _timing;
    float _timer = 0;
    List<Ref<TrailRenderer>> _trailRenderers;
    Ref<EnemyBehaviour> _targetEnemyBehaviour;
    // At the start of this fixed step, and whether it has bounced since.
    Vec3 _lastPosition{0};
    bool _wallBouncing = false;
};

}  // namespace tarnwick
