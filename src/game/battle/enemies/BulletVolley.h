#pragma once

#include "engine/core/Callback.h"
#include "engine/core/List.h"
#include "game/battle/enemies/EnemyType.h"

namespace tarnwick {

struct AttackShootData;
class EnemyAttackAlarmBehaviour;
class EnemyBulletBehaviour;
class SceneObject;

// One firing of a pattern. All its bullets are made at once and wait switched off, each with its
// warning marker, until their turn comes. Whatever it has told to call back ends with it.
class BulletVolley : public Owner {
public:
    // Leaves that many slots empty, at random.
    BulletVolley(const AttackShootData& pattern, int gapCount);

    // Places the waiting bullets and their markers; slot i fires from `firePoints`[i], in turn.
    void Aim(const List<Ref<SceneObject>>& firePoints, const SceneObject& creater);
    // Starts the pattern's timing.
    void Start();
    void LaunchDue(int createrId, EnemyType createrEnemyType,
                   const Callback<EnemyBulletBehaviour&>& onLaunch);
    bool IsSpent() const { return _launched == _slots.Count(); }

    // Take back what still waits. A marker whose bullet has left lives out its own time.
    void RemoveBullets();
    void RemoveMarkers();

private:
    struct Slot {
        Ref<EnemyBulletBehaviour> bullet;
        Ref<EnemyAttackAlarmBehaviour> marker;
    };

    void Fill(int index);

    const AttackShootData& _pattern;
    List<Slot> _slots;
    int _launched = 0;
    float _nextLaunchTime = 0;
};

}  // namespace tarnwick
