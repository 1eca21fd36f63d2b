#pragma once

#include "engine/data/JsonFields.h"
#include "game/battle/enemies/ObstacleBehaviourBase.h"

namespace tarnwick {

struct BattleHeroInfo;

enum class ObstacleType { MAP_EDGE, WALL, WATER, GROUND, DECORATION };

// A plain obstacle, whose type says what it stops. Its object is tagged "Obstacle".
class ObstacleBehaviour : public ObstacleBehaviourBase {
public:
    // Whether a map object's template is a decoration, which blocks no cell of the walk grid.
    static bool IsDecoration(const SceneObject& prototype);

    bool CanBlockHero(const BattleHeroInfo& hero) const;
    bool CanBlockPet() const;
    bool CanBlockEnemy(const EnemyData& enemy) const override;
    bool CanBlockBullet() const override;

    ObstacleType obstacleType = ObstacleType::MAP_EDGE;

    JSON_FIELDS(obstacleType)

private:
    bool BlockAsUnknownType() const;
};

}  // namespace tarnwick
