#include "game/battle/enemies/ObstacleBehaviourBase.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/battle/runtime/BattleAssets.h"

namespace tarnwick {

REGISTER_COMPONENT(ObstacleBehaviourBase);
REGISTER_COMPONENT(AssistantHeroBaseBehaviour);

void ObstacleBehaviourBase::Init(const std::string& path, bool onSurpriseMap, int index) {
    prefabPath = path;
    isSurpriseMap = onSurpriseMap;
    mapIndex = index;
}

void ObstacleBehaviourBase::RemoveSelf() {
    BattleAssets::inst()->PushGameObjectToPool(prefabPath, object());
}

}  // namespace tarnwick
