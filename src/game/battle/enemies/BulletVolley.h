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
// warning marker, until their turn comes. The bullets and the markers wait in two queues, a slot
// left out holding an empty place in both; one that goes back to its pool early leaves its queue,
// so those behind it move up a turn. Whatever it has told to call back ends with it.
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
    bool IsSpent() const { return _launched >= _slotCount; }

    // Take back what still waits. A marker whose bullet has left lives out its own time.
    void RemoveBullets();
    void RemoveMarkers();

private:
    void Fill();
    void LeaveEmpty();

    const AttackShootData& _pattern;
    int _slotCount;
    List<Ref<EnemyBulletBehaviour>> _bullets;
    List<Ref<EnemyAttackAlarmBehaviour>> _markers;
    int _launched = 0;
    float _nextLaunchTime = 0;
};

}  // namespace tarnwick
