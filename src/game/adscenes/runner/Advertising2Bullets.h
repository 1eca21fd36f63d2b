#pragma once

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

// A twin-gun shot: it flies straight along its own forward axis and ends on the first enemy.
class Advertising2PlayerBullet : public Behaviour {
public:
    // World units a second.
    float moveSpeed = 20;
    // It gives up after so long, if it has met nobody.
    float lifetime = 3;
    JSON_FIELDS(moveSpeed, lifetime)

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
    void OnFixedStep() override;
};

// The runner's blast: every enemy within its sphere falls, for as long as its effects play.
class Advertising2PlayerSuperSkillBullet : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
};

}  // namespace tarnwick
