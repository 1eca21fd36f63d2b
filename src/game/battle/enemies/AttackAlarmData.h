#pragma once

#include <string>

#include "engine/data/JsonFields.h"

namespace tarnwick {

// A row of "Data/AttackAlarmData": the marker that shows where an attack will land.
struct AttackAlarmData {
    int id = 0;
    std::string attackAlarmName;
    // It lies on the bullet's target instead of under the bullet.
    bool attackAlarmIsTargetAlarm = false;
    // Width and length each go from value 1 to value 2 in their interval.
    float attackAlarmScaleX1 = 0;
    float attackAlarmScaleX2 = 0;
    float attackAlarmScaleXChangeInterval = 0;
    float attackAlarmScaleZ1 = 0;
    float attackAlarmScaleZ2 = 0;
    float attackAlarmScaleZChangeInterval = 0;
    float attackAlarmActiveTime = 0;
    bool alarmShowWallBounce = false;

    JSON_FIELDS(id, attackAlarmName, attackAlarmIsTargetAlarm, attackAlarmScaleX1,
                attackAlarmScaleX2, attackAlarmScaleXChangeInterval, attackAlarmScaleZ1,
                attackAlarmScaleZ2, attackAlarmScaleZChangeInterval, attackAlarmActiveTime,
                alarmShowWallBounce)
};

}  // namespace tarnwick
