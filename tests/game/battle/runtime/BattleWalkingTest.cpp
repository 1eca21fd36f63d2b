/*
 * Checks how walkers find their way over the grid of a placed map: paths round walls, random
 * walkable places, and the answers when nothing is walkable. Each test blocks cells in an arena's
 * data, starts it, and compares the manager's answers with cell centres.
 */
#include "game/battle/runtime/PlacedMap.h"
#include "support/game/BattleTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class BattleWalking : public BattleTest {
protected:
    // Walls go into the data before the arena starts from it; the grid is indexed by column, then
    // line.
    static void StartWithWalls(std::initializer_list<Vec2i> walls) {
        BattleMapData arena = Arena();
        for (const Vec2i& wall : walls) arena.lstMapGridCanThrough[wall.x][wall.y] = false;
        StartArena(arena);
    }
    static Vec3 At(int column, int line) { return PlacedMap::Current().CellCenter(column, line); }
};

TEST_F(BattleWalking, APathGoesRoundWallsAndEndsAtTheVeryTarget) {
    StartWithWalls({{5, 9}, {6, 9}});
    const Vec3 target = At(5, 10) + Vec3(0.1f, 1, 0);
    // Steps go along columns and lines, never diagonally. The start cell is left out, and the
    // exact target, height included, follows the last cell's centre.
    EXPECT_THAT(manager().FindPath(At(5, 8), target),
                ElementsAre(At(4, 8), At(4, 9), At(4, 10), At(5, 10), target));
    // Of equal ways, the one that starts along the strip.
    EXPECT_THAT(manager().FindPath(At(0, 0), At(1, 1)), ElementsAre(At(0, 1), At(1, 1), At(1, 1)));
    // The target's own cell may be blocked, and a start off the map counts as the nearest cell.
    EXPECT_THAT(manager().FindPath(At(5, 8), At(5, 9)), ElementsAre(At(5, 9), At(5, 9)));
    EXPECT_THAT(manager().FindPath({-40, 0, -40}, At(0, 1)), ElementsAre(At(0, 1), At(0, 1)));
    EXPECT_THAT(manager().FindPath(At(2, 2), At(2, 2)), ElementsAre(At(2, 2)));
}

TEST_F(BattleWalking, ThereIsNoPathIntoOrOutOfAWalledCell) {
    StartWithWalls({{0, 1}, {1, 0}});
    EXPECT_THAT(manager().FindPath(At(5, 5), At(0, 0)), IsEmpty());
    // Even a path to the start's own cell is empty when that cell is walled in.
    EXPECT_THAT(manager().FindPath(At(0, 0), At(0, 0)), IsEmpty());
}

TEST_F(BattleWalking, RandomPlacesAreWalkableAndRepeatOnlyWhenAllAreUsed) {
    StartWithWalls({{5, 8}, {5, 9}});
    List<Vec3> places = manager().RandomCanThroughPositionList(At(5, 8), 1, 5);
    ASSERT_EQ(places.Count(), 5);
    places.resize(3);
    // Only three cells within reach are free, so the last two of the five places are repeats.
    EXPECT_THAT(places, UnorderedElementsAre(At(4, 8), At(6, 8), At(5, 7)));
    // The only cell in reach is blocked, so the centre itself is returned.
    EXPECT_THAT(manager().RandomCanThroughPositionList(At(5, 8), 0.5f, 2),
                ElementsAre(At(5, 8), At(5, 8)));
}

TEST_F(BattleWalking, AMapWithoutWalkableCellsAnswersWithItsCentre) {
    BattleMapData arena = Arena();
    for (auto& column : arena.lstMapGridCanThrough) column.assign(column.size(), false);
    StartArena(arena);
    EXPECT_EQ(manager().RandomCanThroughPosition(), Vec3(0));
}

}  // namespace
}  // namespace tarnwick
