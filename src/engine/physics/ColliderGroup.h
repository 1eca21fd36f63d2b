#pragma once

#include <algorithm>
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

// Finds the colliders of one tag by where they are on the ground. It files them in the square
// cells of a grid over the ground that they cover, and one that moves is filed anew only when it
// leaves its cells.
class ColliderGroup {
public:
    struct Cell {
        bool operator==(const Cell&) const = default;

        int column;
        int row;
    };

    struct Member {
        Area area;
        int slot;
        // The cells that it is filed in, from the first to the last.
        Cell first{0, 0};
        Cell last{-1, -1};
    };

    explicit ColliderGroup(std::string tag) : _tag(std::move(tag)) {}

    const std::string& tag() const { return _tag; }
    const std::vector<Member>& members() const { return _members; }

    // The new member's place.
    int Add(int slot);
    // The last member moves into the gap; answers its slot.
    int Remove(int place);
    // A member that leaves its cells is filed anew in the others.
    void SetArea(int place, const Area& area) {
        Member& member = _members[place];
        member.area = area;
        if (_stale) return;
        _reach.min = glm::min(_reach.min, area.min);
        _reach.max = glm::max(_reach.max, area.max);
        if (CellOf(area.min) != member.first || CellOf(area.max) != member.last) Refile(place);
    }

    // Visits the slot of each member whose area overlaps this one, once, in an order that depends
    // on nothing but what was done to the group. It may also visit some that only come within a
    // rounding error of it.
    template <class F>
    void Search(const Area& area, F visit) {
        if (_members.empty()) return;
        if (IsLaidOutBadly()) LayOut();
        const Area near = Grown(area);
        if (!near.Overlaps(_reach)) return;
        const Cell first = CellOf(near.min);
        const Cell last = CellOf(near.max);
        for (int row = first.row; row <= last.row; ++row) {
            for (int column = first.column; column <= last.column; ++column) {
                for (const int place : _cells[row * _columns + column]) {
                    const Member& member = _members[place];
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
    // A search reaches this far beyond its area, for every unit of its distance from the origin,
    // so that nothing which the exact tests find touching is lost to rounding.
    static constexpr float ROUNDING_SLACK = 1e-5f;

    static Area Grown(const Area& area) {
        const Vec2 reach = glm::max(glm::abs(area.min), glm::abs(area.max));
        const Vec2 slack = (Vec2(1) + reach) * ROUNDING_SLACK;
        return {area.min - slack, area.max + slack};
    }

    // Beyond the grid, the cell at its edge.
    Cell CellOf(Vec2 point) const {
        const Vec2 cells = (point - _origin) * _cellsPerUnit;
        return {static_cast<int>(std::clamp(cells.x, 0.f, static_cast<float>(_columns - 1))),
                static_cast<int>(std::clamp(cells.y, 0.f, static_cast<float>(_rows - 1)))};
    }

    // A grid over the ground that the members cover, with a handful of them to a cell, is laid
    // out anew when they have grown, dwindled or spread too far for the one before.
    bool IsLaidOutBadly() const {
        const size_t count = _members.size();
        const Vec2 size = _reach.max - _reach.min;
        return _stale || count > 2 * _laidOut + 16 || 2 * count + 16 < _laidOut ||
               size.x > 2 * _laidOutSize.x + 1 || size.y > 2 * _laidOutSize.y + 1;
    }
    void LayOut();
    void File(int place);
    void Unfile(int place);
    void Refile(int place) {
        Unfile(place);
        File(place);
    }

    std::string _tag;
    std::vector<Member> _members;
    bool _stale = true;

    // The grid: the ground that its members covered when it was laid out, split into columns
    // along x and rows along z, and the ground that they cover now. What lies beyond it is filed
    // in the cells at its edge.
    Vec2 _origin{0};
    Area _reach;
    Vec2 _cellsPerUnit{0};
    int _columns = 0;
    int _rows = 0;
    size_t _laidOut = 0;
    Vec2 _laidOutSize{0};
    // The places of the members in each cell, row after row.
    std::vector<std::vector<int>> _cells;
};

}  // namespace tarnwick
