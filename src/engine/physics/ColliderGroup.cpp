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
    if (place < std::ssize(_members) && _members[place].proxy != b2_nullNode)
        _placeOfProxy[_members[place].proxy] = place;
    return moved;
}

// The tree stretches the box ahead of the way that the area has come since it was last set.
void ColliderGroup::SetArea(int place, const Area& area) {
    Member& member = _members[place];
    if (member.proxy == b2_nullNode) {
        member.area = area;
        member.proxy = _tree.CreateProxy(Box(area), nullptr);
        if (member.proxy >= std::ssize(_placeOfProxy)) _placeOfProxy.resize(member.proxy + 1);
        _placeOfProxy[member.proxy] = place;
        return;
    }
    const Vec2 way = (area.min + area.max - member.area.min - member.area.max) * 0.5f;
    member.area = area;
    _tree.MoveProxy(member.proxy, Box(area), {way.x, way.y});
}

}  // namespace tarnwick
