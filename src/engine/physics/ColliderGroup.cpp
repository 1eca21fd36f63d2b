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
    return static_cast<int>(_members.size()) - 1;
}

int ColliderGroup::Remove(int place) {
    const int last = static_cast<int>(_members.size()) - 1;
    const int moved = _members[last].slot;
    if (!_stale) {
        Unfile(place);
        if (place != last) Unfile(last);
    }
    _members[place] = _members[last];
    _members.pop_back();
    if (!_stale && place != last) File(place);
    return moved;
}

void ColliderGroup::File(int place) {
    Member& member = _members[place];
    member.first = CellOf(member.area.min);
    member.last = CellOf(member.area.max);
    for (int row = member.first.row; row <= member.last.row; ++row) {
        for (int column = member.first.column; column <= member.last.column; ++column)
            _cells[row * _columns + column].push_back(place);
    }
}

void ColliderGroup::Unfile(int place) {
    const Member& member = _members[place];
    for (int row = member.first.row; row <= member.last.row; ++row) {
        for (int column = member.first.column; column <= member.last.column; ++column) {
            std::vector<int>& cell = _cells[row * _columns + column];
            *std::ranges::find(cell, place) = cell.back();
            cell.pop_back();
        }
    }
    _members[place].first = {0, 0};
    _members[place].last = {-1, -1};
}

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

    _cells.resize(static_cast<size_t>(_columns * _rows));
    for (std::vector<int>& cell : _cells) cell.clear();
    for (int place = 0; place < std::ssize(_members); ++place) File(place);
    _laidOut = _members.size();
    _laidOutSize = size;
    _stale = false;
}

}  // namespace tarnwick
