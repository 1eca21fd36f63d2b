/*
 * Checks the distances that GenerateFlowField writes into a grid, counted from the target cell in
 * straight and slanting steps.
 */
#include "game/battle/enemies/FlowFieldPathFinding.h"

#include "support/TestSupport.h"

namespace tarnwick {
namespace {

TEST(FlowFieldPathFinding, MeasuresEightWayDistancesWithinTheGivenCells) {
    FlowFieldPathFinding::Grid grid(4);
    for (int column = 0; column < 4; ++column) {
        for (int line = 0; line < 5; ++line) grid[column].Add({.pos = {column, line}, .dist = 77});
    }
    FlowFieldPathFinding::GenerateFlowField(grid, 3, 5, {1, 1});

    EXPECT_EQ(grid[1][1].dist, 0);
    EXPECT_EQ(grid[0][1].dist, 1);
    EXPECT_EQ(grid[2][0].dist, FlowFieldPathFinding::obliqueDist);
    EXPECT_EQ(grid[1][4].dist, 3);
    // One column and three lines away: one slanting step and two straight ones.
    EXPECT_FLOAT_EQ(grid[0][4].dist, 2 + FlowFieldPathFinding::obliqueDist);
    // Just 3 columns were given, so column 3 keeps its 77.
    EXPECT_EQ(grid[3][1].dist, 77);
}

}  // namespace
}  // namespace tarnwick
