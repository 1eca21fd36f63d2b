#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// The pooled floor of one map.
class BattleMapBehaviour : public Behaviour {
public:
    void Init(const std::string& path, int index);
    void RemoveSelf();

    std::string prefabPath;
    int mapIndex = 0;
};

}  // namespace tarnwick
