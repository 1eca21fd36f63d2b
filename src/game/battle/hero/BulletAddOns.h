#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

class HeroPassiveSkillBulletBehaviour;

// Sits beside a passive bullet and steers its place, size or speed. The hits stay the bullet's.
// Its tweens and routines end with each flight.
class BulletAddOn : public Behaviour {
protected:
    void OnWake() override;
    virtual void OnInit() = 0;
    virtual void OnRemove();

    Ref<HeroPassiveSkillBulletBehaviour> _bullet;
};

// A beam from the bullet to its target point, which draws in towards that point over its life.
class LaserBulletBehaviour : public BulletAddOn {
    void OnInit() override;
};

// A bolt that grows to the target point. The bullet then leaps there, and so strikes.
class ThunderChainBulletBehaviour : public BulletAddOn {
    void OnInit() override;
    void OnRemove() override;
    void Leap();
    void ShowBoltTo(Vec3 head) const;
};

// A fireball that rises and swells over the main hero, then flies off as it sinks and shrinks.
class GodFireBallBulletBehaviour : public BulletAddOn {
    void OnInit() override;
    void OnRemove() override;
    Routine Launch();

    Vec3 _originScale{1};
};

}  // namespace tarnwick
