#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace tarnwick {

struct EnemyData;

// The base of all that is placed on a battle map. It is pooled: `Init` sets it up each time.
class ObstacleBehaviourBase : public Behaviour {
public:
    // Map objects answer to the main hero alone.
    static bool IsHero(const Collider& other);

    virtual void Init(const std::string& path, bool onSurpriseMap, int index);
    virtual void RemoveSelf();
    virtual bool CanBlockBullet() const { return false; }
    virtual bool CanBlockEnemy(const EnemyData& enemy) const { return false; }

    bool isSurpriseMap = false;
    int mapIndex = 0;
    std::string prefabPath;

protected:
    // Whether it stands where the hero is: both on the strip, or both in a surprise room.
    bool IsWithHero() const;
    // How many maps it is ahead of the hero there.
    int MapsAhead() const;
};

// Marks where an assistant hero stands.
class AssistantHeroBaseBehaviour : public ObstacleBehaviourBase {};

}  // namespace tarnwick
