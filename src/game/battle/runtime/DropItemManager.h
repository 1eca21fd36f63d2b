#pragma once

#include "engine/scene/Behaviour.h"
#include "game/items/DropInfo.h"

namespace tarnwick {

// Records the items that drop in a battle, and is the parent of their pickups.
class DropItemManager : public Behaviour, public SceneSingleton<DropItemManager> {
public:
    // Each piece of equipment or material lands up to `rangeMax` away; other items are not shown.
    void CreateDropItem(const Shared<DropInfo>& drop, Vec3 position, float rangeMax);

protected:
    void OnWake() override { BecomeInstance(); }
};

}  // namespace tarnwick
