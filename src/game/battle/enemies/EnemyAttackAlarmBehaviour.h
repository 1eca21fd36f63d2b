#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "game/battle/enemies/AttackAlarmData.h"

namespace tarnwick {

class AttackAlarmUniversalEffect;

// A warning on the ground. It grows as its row says, and returns to its pool when its time is up.
class EnemyAttackAlarmBehaviour : public Behaviour {
public:
    // Takes the marker of that row from its pool and starts it. Empty, with an error, when the row
    // or the pool is missing.
    static Ref<EnemyAttackAlarmBehaviour> Create(int attackAlarmId);

    // Without a row it keeps its size, and stays until it is removed.
    void Init(const AttackAlarmData* attackAlarmData);
    void RemoveSelf();

    // Lays it under the attacker, heading as that does; or, if its row says so and there is a
    // target, on the target, heading away from the attacker.
    void Place(const SceneObject& attacker, const Vec3* target);
    const AttackAlarmData& data() const { return Must(_attackAlarmData); }

    // Sent once, and then cleared.
    Signal<EnemyAttackAlarmBehaviour&> onDestroyCallback;
    std::string prefabPath;

private:
    void OnUpdate() override;
    void Resize();

    const AttackAlarmData* _attackAlarmData = nullptr;
    float _timer = 0;
    Ref<AttackAlarmUniversalEffect> _alarmEffect;
};

}  // namespace tarnwick
