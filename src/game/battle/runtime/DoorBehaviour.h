#pragma once

#include "game/battle/enemies/ObstacleBehaviour.h"

namespace tarnwick {

// The gate at the far end of a map. Its animation clears the way, and it shuts behind the hero.
class DoorBehaviour : public ObstacleBehaviour {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;
    bool IsOpen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOpenMapDoor();
    void OnEnterMap();
    void SetOpen(bool open);
};

}  // namespace tarnwick
