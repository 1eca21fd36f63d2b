#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace tarnwick {

struct EnemyData;

// The base of all that is placed on a battle map. It is pooled: `Init` sets it up each time.
class ObstacleBehaviourBase : public Behaviour {
public:
    virtual void Init(const std::string& path, bool onSurpriseMap, int index);
    virtual void RemoveSelf();
    virtual bool CanBlockBullet() const { return false; }
    virtual bool CanBlockEnemy(const EnemyData& enemy) const { return false; }

    bool isSurpriseMap = false;
    int mapIndex = 0;
    std::string prefabPath;
};

// Marks where an assistant hero stands.
class AssistantHeroBaseBehaviour : public ObstacleBehaviourBase {};

}  // namespace tarnwick
