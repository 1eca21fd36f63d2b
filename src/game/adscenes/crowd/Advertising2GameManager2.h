#pragma once

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"
#include "game/adscenes/AdScenePress.h"

namespace tarnwick {

class Advertising2Player2;

// The crowd runner's press and keys; it carries the camera after the leader, a little behind.
class Advertising2GameManager2 : public Behaviour {
public:
    Ref<Advertising2Player2> player;
    // Hit points that Space gives.
    int hpPerKey = 5;
    JSON_FIELDS(player, hpPerKey)

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Vec3 _playerOffset{0};
    bool _touchOnUI = false;
    AdScenePress _press;
};

}  // namespace tarnwick
