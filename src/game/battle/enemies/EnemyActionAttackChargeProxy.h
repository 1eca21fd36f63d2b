#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "game/battle/enemies/AttackChargeData.h"
#include "game/battle/enemies/EnemyActionAttackProxyBase.h"

namespace tarnwick {

class AttackAlarm5Effect;
class EnemyAttackAlarmBehaviour;

// A rush at some point: running, jumping or under the ground. It hurts only by touch.
class EnemyActionAttackChargeProxy : public EnemyActionAttackProxyBase {
public:
    EnemyActionAttackChargeProxy(EnemyBehaviour& enemy, const EnemyAttackData& attack,
                                 bool isAdditional);

    void OnEnd() override;

private:
    enum class BurrowPhase { GOING_DOWN, UNDERGROUND, COMING_UP };

    void AttackReady() override;
    void AttackReadyUpdate() override;
    void AttackEnter() override;
    void AttackStart() override;
    void AttackUpdate() override;
    void AttackFixedUpdate() override;

    bool Is(AttackChargeType type) const { return _chargeData->chargeType == type; }
    // Empty, with an error, for a direction that this kind of charge does not have.
    std::optional<Vec3> PickTarget() const;
    void UpdateTargetPos();
    bool CheckAttackChargeValid() const;
    // False for a row that leaves one of them undefined.
    bool ReckonSpeedAndTime();
    bool IsTimeUp() const;
    void UpdateBurrow();
    void FinishCharge();
    void SetHeight(float height);
    float DistanceLeft() const;

    void ShowAttackAlarm();
    void UpdateAttackAlarm();
    void RemoveAttackAlarm();
    // Empty unless the marker is a path of chevrons.
    Ref<AttackAlarm5Effect> Chevrons() const;

    const AttackChargeData* _chargeData;
    Vec3 _targetPos{0};
    float _chargeSpeed = 0;
    float _chargeTime = 0;
    float _chargeStartTime = 0;
    float _velocityY = 0;
    BurrowPhase _chargePhase = BurrowPhase::GOING_DOWN;
    Ref<EnemyAttackAlarmBehaviour> _alarmBehaviour;
};

}  // namespace tarnwick
