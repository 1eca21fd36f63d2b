#include "engine/physics/ColliderGroup.h"

namespace tarnwick {

int ColliderGroup::Add(int slot) {
    _members.push_back({.slot = slot});
    return static_cast<int>(_members.size()) - 1;
}

int ColliderGroup::Remove(int place) {
    if (_members[place].proxy != b2_nullNode) _tree.DestroyProxy(_members[place].proxy);
    const int moved = _members.back().slot;
    _members[place] = _members.back();
    _members.pop_back();
    return moved;
}

namespace {

// The tree stretches a new box four times the way that it is given ahead of the area. A box
// stretched further is left less often, but meets more in every search; three times the way
// that the area came since it was last set costs the least in a storm of bullets.
constexpr float WAY_AHEAD = 3;
// A longer way is a leap, which says nothing of where the member goes next.
constexpr float LONGEST_WAY = 1;

}  // namespace

// A member stays where it is filed while its box holds its area, even if the box is far larger
// than the area now. Once it leaves, the tree files it in a new box stretched ahead of its way.
void ColliderGroup::SetArea(int place, const Area& area) {
    Member& member = _members[place];
    if (member.proxy == b2_nullNode) {
        member.proxy = _tree.CreateProxy(Box(area), nullptr);
        if (member.proxy >= std::ssize(_leaves)) _leaves.resize(member.proxy + 1);
        _leaves[member.proxy] = {area, member.slot};
        return;
    }
    Area& now = _leaves[member.proxy].area;
    Vec2 way = (area.min + area.max - now.min - now.max) * 0.5f;
    way = Math::SqrLength(way) > LONGEST_WAY * LONGEST_WAY ? Vec2(0) : way * WAY_AHEAD;
    now = area;
    const b2AABB box = Box(area);
    if (!_tree.GetFatAABB(member.proxy).Contains(box))
        _tree.MoveProxy(member.proxy, box, {way.x, way.y});
}

}  // namespace tarnwick
