#pragma once

#include <functional>

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

// A pooled shot of the crowd: it flies until it strikes an enemy or leaves the lanes, and then
// goes back to its pool.
class Advertising2PlayerBullet2 : public Behaviour {
public:
    // Beyond this, either side of the course's middle, a shot is gone.
    static constexpr float LANE_HALF_WIDTH = 10.8f;

    float moveSpeed = 30;
    float knockbackSpeed = 12;
    std::function<void()> onRecycleBullet;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnFixedStep() override;
    void Recycle();
};

// The crowd's blast: every enemy that it reaches loses a hundred, for four seconds.
class Advertising2SuperSkillBullet2 : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    void OnWake() override;
};

}  // namespace tarnwick
