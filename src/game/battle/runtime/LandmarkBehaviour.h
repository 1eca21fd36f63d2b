#pragma once

#include "game/battle/enemies/ObstacleBehaviourBase.h"

namespace tarnwick {

// The sign on the floor that gives a map's number, or warns of its boss.
class LandmarkBehaviour : public ObstacleBehaviourBase {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;
};

}  // namespace tarnwick
