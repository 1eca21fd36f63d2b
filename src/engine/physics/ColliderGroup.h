#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <string>
#include <vector>

namespace tarnwick {

// Finds the colliders of one tag by where they are on the ground. Its tree is only brought up to
// date for a search, so a crowd of bullets that nobody searches costs nothing to move.
class ColliderGroup {
public:
    struct Member {
        b2AABB area;
        int slot;
        int proxy = b2_nullNode;
    };

    explicit ColliderGroup(std::string tag) : _tag(std::move(tag)) {}

    const std::string& tag() const { return _tag; }
    const std::vector<Member>& members() const { return _members; }

    // The new member's place.
    int Add(int slot);
    // The last member moves into the gap; answers its slot.
    int Remove(int place);
    void SetArea(int place, const b2AABB& area) {
        _members[place].area = area;
        _stale = true;
    }

    // These visit the slots of the members near an area: through the tree, or one by one.
    template <class F>
    void Search(const b2AABB& area, F visit) {
        if (_stale) UpdateTree();
        struct {
            bool QueryCallback(int proxy) {
                visit(static_cast<int>(reinterpret_cast<intptr_t>(tree.GetUserData(proxy))));
                return true;
            }
            const b2DynamicTree& tree;
            F& visit;
        } query{_tree, visit};
        _tree.Query(&query, area);
    }
    template <class F>
    void Scan(const b2AABB& area, F visit) const {
        for (const Member& member : _members) {
            if (b2TestOverlap(member.area, area)) visit(member.slot);
        }
    }

private:
    void UpdateTree();

    std::string _tag;
    std::vector<Member> _members;
    b2DynamicTree _tree;
    bool _stale = false;
};

}  // namespace tarnwick
