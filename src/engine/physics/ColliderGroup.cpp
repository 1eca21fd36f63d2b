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

void ColliderGroup::UpdateTree() {
    for (Member& member : _members) {
        if (member.proxy == b2_nullNode) {
            member.proxy =
                _tree.CreateProxy(member.area, reinterpret_cast<void*>(intptr_t{member.slot}));
        } else {
            _tree.MoveProxy(member.proxy, member.area, b2Vec2(0, 0));
        }
    }
    _stale = false;
}

}  // namespace tarnwick
