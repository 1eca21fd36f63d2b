#pragma once

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"
#include "game/adscenes/AdScenePress.h"

namespace tarnwick {

class Advertising2Player;

// The twin-gun scene's press: it drives the runner, and carries the camera at the runner's side.
class Advertising2GameManager : public Behaviour {
public:
    Ref<Advertising2Player> player;
    Ref<SceneObject> enemysTransform;
    JSON_FIELDS(player, enemysTransform)

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void ExcuteTouchBegin();
    void ExcuteTouchMoveOrStationary(Vec2 position);
    void ExcuteTouchEnd();

    Vec3 _playerOffset{0};
    bool _touchOnUI = false;
    Vec2 _touchBeginPosition{0};
    AdScenePress _press;
};

}  // namespace tarnwick
