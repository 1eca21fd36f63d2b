#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// The look of a warning marker: all its sprites blink.
class AttackAlarmUniversalEffect : public Behaviour {
public:
    virtual void Init();
    virtual void RemoveSelf();
};

// Chevrons, its children, that scroll along the part of a charge that is still ahead.
class AttackAlarm5Effect : public AttackAlarmUniversalEffect {
public:
    void Init() override;

    float alarmLength = 0;
    float initAlarmLength = 0;

private:
    void OnUpdate() override;
};

// A line that shows how a shot will bounce off the walls. Each child is one stretch of it.
class AttackAlarm6Effect : public AttackAlarmUniversalEffect {
public:
    // Also forgets the bounces of its last use.
    void RemoveSelf() override;

    int wallBounceCount = 0;

protected:
    void OnWake() override;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnLateUpdate() override;
    // Answers how many stretches end at a wall.
    int LayStretches();

    // The first stretch as designed, which is shown when there are no bounces.
    Pose _straight{};
};

// A cross whose four arms, of four children each after the centre, pulse outwards.
class AttackAlarm7Effect : public AttackAlarmUniversalEffect {
public:
    void Init() override;

protected:
    void OnWake() override;

private:
    void Spread(float distance);

    List<Vec3> _arrStartPos;
};

}  // namespace tarnwick
