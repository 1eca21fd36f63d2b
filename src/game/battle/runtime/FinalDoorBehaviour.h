#pragma once

#include "game/battle/enemies/ObstacleBehaviour.h"

namespace tarnwick {

// The arch on the last map, whose portal lights up when the map before it is cleared.
class FinalDoorBehaviour : public ObstacleBehaviour {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;
    bool IsOpen() const { return _isOpened; }

    Ref<SceneObject> portal;

    JSON_FIELDS(obstacleType, portal)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOpenMapDoor();
    void SetOpen(bool open);
    Routine LetHeroIn();

    bool _isOpened = false;
};

// The trigger in that portal: it wins the battle, or leads out of a surprise room.
class OverGame : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnwick
