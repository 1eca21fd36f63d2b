#include "engine/physics/ColliderGroup.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

// A cell holds a handful of the members on average, and is no smaller than a bullet's sweep.
constexpr float MEMBERS_A_CELL = 8;
constexpr float SMALLEST_CELL = 0.5f;
// What lies far apart shares cells rather than spreading the grid too thin.
constexpr int MOST_CELLS_ALONG = 256;

int CellsAlong(float length, float side) {
    return std::clamp(static_cast<int>(length / side) + 1, 1, MOST_CELLS_ALONG);
}

}  // namespace

int ColliderGroup::Add(int slot) {
    _members.push_back({.slot = slot});
    _stale = true;
    return static_cast<int>(_members.size()) - 1;
}

int ColliderGroup::Remove(int place) {
    const int moved = _members.back().slot;
    _members[place] = _members.back();
    _members.pop_back();
    _stale = true;
    return moved;
}

// Counts the members of each cell, then files them, so that each cell lists them by place.
void ColliderGroup::LayOut() {
    _reach = _members.front().area;
    for (const Member& member : _members) {
        _reach.min = glm::min(_reach.min, member.area.min);
        _reach.max = glm::max(_reach.max, member.area.max);
    }
    _origin = _reach.min;
    const Vec2 size = _reach.max - _reach.min;
    const float side =
        std::max(SMALLEST_CELL, std::sqrt(size.x * size.y * MEMBERS_A_CELL / std::ssize(_members)));
    _columns = CellsAlong(size.x, side);
    _rows = CellsAlong(size.y, side);
    _cellsPerUnit = {size.x > 0 ? _columns / size.x : 0, size.y > 0 ? _rows / size.y : 0};

    _cellStarts.assign(static_cast<size_t>(_columns * _rows) + 1, 0);
    const auto forCells = [&](const Member& member, auto visit) {
        for (int row = member.first.row; row <= member.last.row; ++row) {
            for (int column = member.first.column; column <= member.last.column; ++column)
                visit(row * _columns + column);
        }
    };
    for (Member& member : _members) {
        member.first = CellOf(member.area.min);
        member.last = CellOf(member.area.max);
        forCells(member, [&](int cell) { ++_cellStarts[cell + 1]; });
    }
    for (size_t cell = 1; cell < _cellStarts.size(); ++cell)
        _cellStarts[cell] += _cellStarts[cell - 1];
    _cellMembers.resize(static_cast<size_t>(_cellStarts.back()));
    std::vector<int>& next = _filling;
    next.assign(_cellStarts.begin(), _cellStarts.end() - 1);
    for (int place = 0; place < std::ssize(_members); ++place)
        forCells(_members[place], [&](int cell) { _cellMembers[next[cell]++] = place; });
    _stale = false;
}

}  // namespace tarnwick
