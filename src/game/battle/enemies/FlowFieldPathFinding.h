#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace tarnwick {

struct FlowFieldPathNode {
    // Its column and line.
    Vec2i pos{0};
    // For the mover to heed: the distances go straight through cells that cannot be passed.
    bool canPass = false;
    float dist = 0;
    bool visited = false;
};

// Gives every cell of a grid the length of its shortest eight-way path to one target cell. Only
// the first `columnCount` columns and `lineCount` lines take part.
class FlowFieldPathFinding {
public:
    // By column, then by line.
    using Grid = List<List<FlowFieldPathNode>>;

    static constexpr float obliqueDist = 1.4142135f;

    static void GenerateFlowField(Grid& grid, int columnCount, int lineCount, Vec2i targetNodePos);
    static void ResetAllNode(Grid& grid, int columnCount, int lineCount, Vec2i targetNodePos);
    // Among those not visited; null when all are.
    static FlowFieldPathNode* FindSmallestDistNode(Grid& grid, int columnCount, int lineCount);
    static List<FlowFieldPathNode*> GetNeighborNodes(Grid& grid, int columnCount, int lineCount,
                                                     const FlowFieldPathNode& node);
};

}  // namespace tarnwick
