#include "engine/physics/ColliderGroup.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

// A search reaches this far beyond its area, for every unit of its distance from the origin, so
// that nothing which the exact tests find touching is lost to rounding.
constexpr float ROUNDING_SLACK = 1e-5f;
// A cell holds a few of the members on average, and is no smaller than a bullet's sweep.
constexpr float MEMBERS_A_CELL = 2;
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

Area ColliderGroup::Grown(const Area& area) {
    const Vec2 reach = glm::max(glm::abs(area.min), glm::abs(area.max));
    const Vec2 slack = (Vec2(1) + reach) * ROUNDING_SLACK;
    return {area.min - slack, area.max + slack};
}

ColliderGroup::Cell ColliderGroup::CellOf(Vec2 point) const {
    const Vec2 cells = (point - _covered.min) * _cellsPerUnit;
    return {static_cast<int>(std::clamp(cells.x, 0.f, static_cast<float>(_columns - 1))),
            static_cast<int>(std::clamp(cells.y, 0.f, static_cast<float>(_rows - 1)))};
}

// Counts the members of each cell, then files them, so that each cell lists them by place.
void ColliderGroup::LayOut() {
    _covered = _members.front().area;
    for (const Member& member : _members) {
        _covered.min = glm::min(_covered.min, member.area.min);
        _covered.max = glm::max(_covered.max, member.area.max);
    }
    const Vec2 size = _covered.max - _covered.min;
    const float side =
        std::max(SMALLEST_CELL, std::sqrt(size.x * size.y * MEMBERS_A_CELL / std::ssize(_members)));
    _columns = CellsAlong(size.x, side);
    _rows = CellsAlong(size.y, side);
    _cellsPerUnit = {size.x > 0 ? _columns / size.x : 0, size.y > 0 ? _rows / size.y : 0};

    _cellStarts.assign(static_cast<size_t>(_columns * _rows) + 1, 0);
    const auto forCells = [&](const Area& area, auto visit) {
        const Cell first = CellOf(area.min);
        const Cell last = CellOf(area.max);
        for (int row = first.row; row <= last.row; ++row) {
            for (int column = first.column; column <= last.column; ++column)
                visit(row * _columns + column);
        }
    };
    for (const Member& member : _members)
        forCells(member.area, [&](int cell) { ++_cellStarts[cell + 1]; });
    for (size_t cell = 1; cell < _cellStarts.size(); ++cell)
        _cellStarts[cell] += _cellStarts[cell - 1];
    _cellMembers.resize(static_cast<size_t>(_cellStarts.back()));
    std::vector<int>& next = _filling;
    next.assign(_cellStarts.begin(), _cellStarts.end() - 1);
    for (int place = 0; place < std::ssize(_members); ++place)
        forCells(_members[place].area, [&](int cell) { _cellMembers[next[cell]++] = place; });
    _stale = false;
}

}  // namespace tarnwick
