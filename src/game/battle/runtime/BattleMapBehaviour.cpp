/*
 * Remembers the pool path and map index given to a map's floor, and returns the floor to the pool
 * under that path.
 */
#include "game/battle/runtime/BattleMapBehaviour.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/runtime/BattleAssets.h"

namespace tarnwick {

REGISTER_COMPONENT(BattleMapBehaviour);

void BattleMapBehaviour::Init(const std::string& path, int index) {
    prefabPath = path;
    mapIndex = index;
}

void BattleMapBehaviour::RemoveSelf() {
    BattleAssets::inst()->PushGameObjectToPool(prefabPath, object());
}

}  // namespace tarnwick
