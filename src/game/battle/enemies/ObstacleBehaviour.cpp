/*
 * Answers, for each kind of mover, whether an obstacle of this type stops it. The hero's answer
 * depends on his abilities and an enemy's on its way of moving, while those for pets and bullets
 * follow from the type alone.
 */
#include "game/battle/enemies/ObstacleBehaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleHeroInfo.h"

namespace tarnwick {

REGISTER_COMPONENT(ObstacleBehaviour);

bool ObstacleBehaviour::IsDecoration(const SceneObject& prototype) {
    if (prototype.tag != "Obstacle") return false;
    // A tagged template may lack this component; it then counts as no decoration.
    const Ref<ObstacleBehaviour> behaviour = prototype.Find<ObstacleBehaviour>();
    return behaviour && behaviour->obstacleType == ObstacleType::DECORATION;
}

bool ObstacleBehaviour::CanBlockHero(const BattleHeroInfo& hero) const {
    switch (obstacleType) {
        case ObstacleType::MAP_EDGE:
        case ObstacleType::GROUND: return true;
        case ObstacleType::WALL: return !hero.canThroughWall;
        case ObstacleType::WATER: return !hero.canThroughWater;
        case ObstacleType::DECORATION: return false;
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn
    // when a new type is left out.
    return BlockAsUnknownType();
}

bool ObstacleBehaviour::CanBlockPet() const {
    return obstacleType == ObstacleType::MAP_EDGE || obstacleType == ObstacleType::GROUND;
}

bool ObstacleBehaviour::CanBlockEnemy(const EnemyData& enemy) const {
    switch (obstacleType) {
        case ObstacleType::MAP_EDGE: return true;
        case ObstacleType::WALL:
        case ObstacleType::WATER:
        // An enemy that does not move on the ground crosses all three, and is stopped only by the
        // map's edge.
        case ObstacleType::GROUND: return enemy.moveWay == BattleObjectMoveWay::ON_GROUND;
        case ObstacleType::DECORATION: return false;
    }
    return BlockAsUnknownType();
}

bool ObstacleBehaviour::CanBlockBullet() const {
    return obstacleType != ObstacleType::WATER && obstacleType != ObstacleType::GROUND;
}

bool ObstacleBehaviour::BlockAsUnknownType() const {
    // The message reads "unhandled blocking type". Answering true keeps movers out rather than
    // letting them through.
    Log::Error("未处理的阻挡类型：{0}", static_cast<int>(obstacleType));
    return true;
}

}  // namespace tarnwick
