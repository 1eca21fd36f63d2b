/*
 * Remembers which pool and which map an obstacle belongs to. Init must run first, since RemoveSelf
 * and the map questions rest on what it stores.
 */
#include "game/battle/enemies/ObstacleBehaviourBase.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleModel.h"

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

bool ObstacleBehaviourBase::IsHero(const Collider& other) { return other.tag() == "Player"; }

bool ObstacleBehaviourBase::IsWithHero() const {
    // True when both are on surprise maps or neither is.
    return isSurpriseMap == (BattleModel::inst()->currMapSurpriseType != SurprisePlayType::NONE);
}

int ObstacleBehaviourBase::MapsAhead() const {
    const BattleModel& battle = *BattleModel::inst();
    // The two kinds of map have separate indices, so this means something only while IsWithHero
    // holds. Map 5 seen from map 3 gives 2; a map already left gives a negative number.
    return mapIndex - (isSurpriseMap ? battle.currSurpriseMapIndex : battle.currMapIndex);
}

}  // namespace tarnwick
