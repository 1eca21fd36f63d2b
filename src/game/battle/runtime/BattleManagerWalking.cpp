// What the enemies ask of the walk grid: places to stand, and ways to the hero.
#include "engine/core/Random.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/core/RandomTool.h"

namespace tarnwick {
namespace {

using Node = BattleMapFindPathNode;

// Their order decides between ways of the same length.
constexpr Vec2i STEPS[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

// Gives the stored grid itself, not a copy, so a search writes its marks into nodes that later
// searches use again. It has to belong to the same map as PlacedMap::AroundHero in FindPath.
FindPathGrid& NodesAroundHero() {
    BattleModel& battle = *BattleModel::inst();
    const SurprisePlayType room = battle.currMapSurpriseType;
    return room == SurprisePlayType::NONE
               ? battle.lstBattleMapFindPathNode[battle.currMapIndex]
               : battle.dicSurpriseBattleMapFindPathNode.At(room)[battle.currSurpriseMapIndex];
}

// The estimate adds columns and lines, as there are no diagonal steps. A node at (2, 3) reached
// from one with g 2, for a target at (5, 7), gets g 3, h 3 + 4 = 7 and f 10.
void Reach(Node& node, Node* from, const Node& target) {
    node.preNode = from;
    node.g = from ? from->g + 1 : 0;
    node.h = std::abs(target.column - node.column) + std::abs(target.line - node.line);
    node.f = node.g + node.h;
}

// An A* search that leaves the way in the nodes' `preNode`. Neither end need be walkable.
bool Search(const PlacedMap& map, FindPathGrid& nodes, Node& start, Node& target) {
    const MapSize size = map.size();
    // The flags are new for each search, so costs left in the nodes by an earlier one are never
    // read.
    std::vector<bool> seen(size.columns * size.lines);
    const auto seenFlag = [&](const Node& node) {
        return seen[node.column * size.lines + node.line];
    };

    Reach(start, nullptr, target);
    seenFlag(start) = true;
    List<Node*> open{&start};
    while (!open.empty()) {
        // Of equally cheap nodes the first in the list wins, which is why the order of STEPS
        // matters.
        const auto cheapest = std::ranges::min_element(open, {}, &Node::f);
        Node& current = **cheapest;
        open.erase(cheapest);

        for (const Vec2i& step : STEPS) {
            const Vec2i cell = Vec2i(current.column, current.line) + step;
            if (!size.Contains(cell.x, cell.y)) continue;
            Node& next = nodes[cell.x][cell.y];
            // Tested before CanWalk, which is how a target on a blocked cell can still be reached.
            if (&next == &target) {
                target.preNode = &current;
                return true;
            }
            if (!map.CanWalk(cell.x, cell.y)) continue;
            if (!seenFlag(next)) {
                seenFlag(next) = true;
                Reach(next, &current, target);
                open.Add(&next);
            } else if (current.g + 1 < next.g) {
                // It is still open: the estimate never lets a node close before its best way.
                Reach(next, &current, target);
            }
        }
    }
    return false;
}

}  // namespace

Vec3 BattleManager::RandomCanThroughPosition() const {
    const PlacedMap map = PlacedMap::Current();
    const List<Vec3> cells = map.WalkableCells();
    return cells.empty() ? map.center : Random::Pick(cells);
}

List<Vec3> BattleManager::RandomCanThroughPositionList(Vec3 startPos, float range,
                                                       int randomCount) const {
    List<Vec3> cells = PlacedMap::Current().WalkableCells();
    cells.RemoveIf([&](Vec3 cell) { return Math::SqrLength(cell - startPos) > range * range; });
    // With no cell in range the start itself becomes the one candidate, so the draw never faces an
    // empty list.
    if (cells.empty()) cells.Add(startPos);

    List<Vec3> drawn;
    for (const int index : RandomTool::RandomSomeElementFromList(randomCount, cells)) {
        drawn.Add(cells[index]);
    }
    return drawn;
}

List<Vec3> BattleManager::FindPath(Vec3 startPos, Vec3 endPos) const {
    const PlacedMap map = PlacedMap::AroundHero();
    FindPathGrid& nodes = NodesAroundHero();
    const Vec2i from = map.CellAt(startPos);
    const Vec2i to = map.CellAt(endPos);
    Node& start = nodes[from.x][from.y];
    Node& target = nodes[to.x][to.y];
    // No way gives an empty list, which differs from a found path, since that holds at least
    // endPos.
    if (!Search(map, nodes, start, target)) return {};

    // Built from the end and then reversed, leaving out the start's cell. From (0, 0) straight to
    // (0, 2) it reads: centre of (0, 1), centre of (0, 2), endPos. If both ends share a cell, it
    // is endPos alone.
    List<Vec3> path{endPos};
    for (const Node* node = &target; node != &start; node = node->preNode) {
        path.Add(map.CellCenter(node->column, node->line));
    }
    std::ranges::reverse(path);
    return path;
}

}  // namespace tarnwick
