#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tarnwick {

// A rectangle on the ground, x and z.
struct Area {
    // Edges that only meet count.
    bool Overlaps(const Area& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }

    Vec2 min{0};
    Vec2 max{0};
};

// Finds the colliders of one tag by where they are on the ground. It lays them out on a grid of
// square cells over the ground that they cover, anew for the first search after they moved, so a
// crowd of bullets that nobody searches costs nothing to move.
class ColliderGroup {
public:
    struct Member {
        Area area;
        int slot;
    };

    explicit ColliderGroup(std::string tag) : _tag(std::move(tag)) {}

    const std::string& tag() const { return _tag; }
    const std::vector<Member>& members() const { return _members; }

    // The new member's place.
    int Add(int slot);
    // The last member moves into the gap; answers its slot.
    int Remove(int place);
    void SetArea(int place, const Area& area) {
        _members[place].area = area;
        _stale = true;
    }

    // Visits the slot of each member whose area overlaps this one, once, in an order that depends
    // only on the members' places and areas. It may also visit some that only come within a
    // rounding error of it.
    template <class F>
    void Search(const Area& area, F visit) {
        if (_members.empty()) return;
        if (_stale) LayOut();
        const Area near = Grown(area);
        if (!near.Overlaps(_covered)) return;
        const Cell first = CellOf(near.min);
        const Cell last = CellOf(near.max);
        for (int row = first.row; row <= last.row; ++row) {
            for (int column = first.column; column <= last.column; ++column) {
                const int cell = row * _columns + column;
                for (int index = _cellStarts[cell]; index < _cellStarts[cell + 1]; ++index) {
                    const Member& member = _members[_cellMembers[index]];
                    if (!member.area.Overlaps(near)) continue;
                    // A member that spans several cells is met in the one that holds the corner
                    // of the overlap nearest the grid's origin.
                    const Cell corner = CellOf(glm::max(member.area.min, near.min));
                    if (corner.row == row && corner.column == column) visit(member.slot);
                }
            }
        }
    }

private:
    struct Cell {
        int column;
        int row;
    };

    static Area Grown(const Area& area);
    Cell CellOf(Vec2 point) const;
    void LayOut();

    std::string _tag;
    std::vector<Member> _members;
    bool _stale = false;

    // The grid: the ground that its members cover, split into columns along x and rows along z.
    Area _covered;
    Vec2 _cellsPerUnit{0};
    int _columns = 0;
    int _rows = 0;
    // The places of the members in each cell, cell after cell, and where each cell's begin.
    std::vector<int> _cellStarts;
    std::vector<int> _cellMembers;
    std::vector<int> _filling;
};

}  // namespace tarnwick
