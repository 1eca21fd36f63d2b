/*
 * Asks a bare ObstacleBehaviour whom it stops, among heroes, pets, walking and flying enemies and
 * bullets, and compares the answers for each type as one string.
 */
#include "game/battle/enemies/ObstacleBehaviour.h"

#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// The initials of those whom it stops.
std::string Stopped(ObstacleType type, const BattleHeroInfo& hero = {}) {
    const auto obstacle = SceneObject::Create("Obstacle")->Add<ObstacleBehaviour>();
    obstacle->obstacleType = type;
    // The letters are added in the fixed order H, P, W, F, B, which the expected strings must
    // keep.
    std::string stopped;
    if (obstacle->CanBlockHero(hero)) stopped += "H";
    if (obstacle->CanBlockPet()) stopped += "P";
    if (obstacle->CanBlockEnemy({.moveWay = BattleObjectMoveWay::ON_GROUND})) stopped += "W";
    if (obstacle->CanBlockEnemy({.moveWay = BattleObjectMoveWay::FLY})) stopped += "F";
    if (obstacle->CanBlockBullet()) stopped += "B";
    return stopped;
}

TEST(ObstacleBehaviour, ItsTypeDecidesOnHeroesPetsWalkersFliersAndBullets) {
    EXPECT_EQ(Stopped(ObstacleType::MAP_EDGE), "HPWFB");
    EXPECT_EQ(Stopped(ObstacleType::WALL), "HWB");
    EXPECT_EQ(Stopped(ObstacleType::WATER), "HW");
    EXPECT_EQ(Stopped(ObstacleType::GROUND), "HPW");
    EXPECT_EQ(Stopped(ObstacleType::DECORATION), "B");

    // Passing through walls frees this hero from WALL alone: the H is gone there but stays for
    // WATER, and the other letters do not change.
    BattleHeroInfo ghost;
    ghost.canThroughWall = true;
    EXPECT_EQ(Stopped(ObstacleType::WALL, ghost), "WB");
    EXPECT_EQ(Stopped(ObstacleType::WATER, ghost), "HW");

    // A type without a case of its own lets only pets through and logs an error with its number.
    EXPECT_EQ(Stopped(static_cast<ObstacleType>(7)), "HWFB");
    ExpectErrors("未处理的阻挡类型：7");
}

}  // namespace
}  // namespace tarnwick
