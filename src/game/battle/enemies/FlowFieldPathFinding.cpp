/*
 * Runs Dijkstra's algorithm outwards from the target cell and leaves the distances in the nodes
 * themselves, where the next run overwrites them. Each round settles the nearest unvisited cell
 * and offers its neighbours a path through it. A round scans the whole area, so the cost grows
 * with the square of the cell count: 600 cells mean 600 rounds of 600 looks. Every node's pos must
 * already match its place in the grid, as nothing here sets it.
 */
#include "game/battle/enemies/FlowFieldPathFinding.h"

#include <limits>

namespace tarnwick {
namespace {

// Column by column, from the cell `first` up to but not including `end`.
template <class F>
void ForCells(FlowFieldPathFinding::Grid& grid, Vec2i first, Vec2i end, F visit) {
    for (int column = first.x; column < end.x; ++column) {
        for (int line = first.y; line < end.y; ++line) visit(grid[column][line]);
    }
}

}  // namespace

void FlowFieldPathFinding::GenerateFlowField(Grid& grid, int columnCount, int lineCount,
                                             Vec2i targetNodePos) {
    ResetAllNode(grid, columnCount, lineCount, targetNodePos);
    while (FlowFieldPathNode* current = FindSmallestDistNode(grid, columnCount, lineCount)) {
        for (FlowFieldPathNode* next : GetNeighborNodes(grid, columnCount, lineCount, *current)) {
            const bool oblique = next->pos.x != current->pos.x && next->pos.y != current->pos.y;
            // A diagonal neighbour of the target gets 1.41 rather than the 2 of two straight
            // steps. Visited neighbours are offered a path too, but no step is negative, so theirs
            // is already as short.
            next->dist = std::min(next->dist, current->dist + (oblique ? obliqueDist : 1));
        }
        current->visited = true;
    }
}

void FlowFieldPathFinding::ResetAllNode(Grid& grid, int columnCount, int lineCount,
                                        Vec2i targetNodePos) {
    ForCells(grid, {0, 0}, {columnCount, lineCount}, [](FlowFieldPathNode& node) {
        node.visited = false;
        node.dist = std::numeric_limits<float>::infinity();
    });
    // Has to follow the reset, which would wipe it. This one zero is what all other distances grow
    // from.
    grid[targetNodePos.x][targetNodePos.y].dist = 0;
}

FlowFieldPathNode* FlowFieldPathFinding::FindSmallestDistNode(Grid& grid, int columnCount,
                                                              int lineCount) {
    FlowFieldPathNode* nearest = nullptr;
    ForCells(grid, {0, 0}, {columnCount, lineCount}, [&](FlowFieldPathNode& node) {
        // The first unvisited cell is taken even at infinity, so the search ends only when every
        // cell has been visited. Ties go to the earlier column, then the earlier line.
        if (!node.visited && (!nearest || node.dist < nearest->dist)) nearest = &node;
    });
    return nearest;
}

List<FlowFieldPathNode*> FlowFieldPathFinding::GetNeighborNodes(Grid& grid, int columnCount,
                                                                int lineCount,
                                                                const FlowFieldPathNode& node) {
    List<FlowFieldPathNode*> neighbours;
    ForCells(grid, glm::max(node.pos - 1, 0), glm::min(node.pos + 2, Vec2i(columnCount, lineCount)),
             [&](FlowFieldPathNode& each) {
                 if (each.pos != node.pos) neighbours.Add(&each);
             });
    return neighbours;
}

}  // namespace tarnwick
