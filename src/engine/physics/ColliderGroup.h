#pragma once

#include <box2d/b2_dynamic_tree.h>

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

// Finds the colliders of one tag by where they are on the ground. A tree holds each of them in a
// box a little larger than its area, stretched the way that it moves, and one that moves is
// filed anew only when it leaves that box.
class ColliderGroup {
public:
    struct Member {
        int slot;
        // Its leaf in the tree, once it has an area.
        int proxy = b2_nullNode;
    };

    explicit ColliderGroup(std::string tag) : _tag(std::move(tag)) {}
    ColliderGroup(const ColliderGroup&) = delete;
    ColliderGroup& operator=(const ColliderGroup&) = delete;

    const std::string& tag() const { return _tag; }
    const std::vector<Member>& members() const { return _members; }

    // The new member's place. Searches find it once it has an area.
    int Add(int slot);
    // The last member moves into the gap; answers its slot.
    int Remove(int place);
    void SetArea(int place, const Area& area);
    // That of a member which has one.
    const Area& AreaOf(const Member& member) const { return _leaves[member.proxy].area; }

    // Visits the slot of each member whose area overlaps this one, once, in the tree's order. It
    // may also visit some that only come within a rounding error of it.
    template <class F>
    void Search(const Area& area, F visit) const {
        const Area near = Grown(area);
        Visitor<F> visitor{*this, near, visit};
        _tree.Query(&visitor, Box(near));
    }

private:
    // A search reaches this far beyond its area, for every unit of its distance from the origin,
    // so that nothing which the exact tests find touching is lost to rounding.
    static constexpr float ROUNDING_SLACK = 1e-5f;

    template <class F>
    struct Visitor {
        bool QueryCallback(int proxy) {
            const Leaf& leaf = group._leaves[proxy];
            if (leaf.area.Overlaps(near)) visit(leaf.slot);
            return true;
        }

        const ColliderGroup& group;
        const Area& near;
        F& visit;
    };

    static Area Grown(const Area& area) {
        const Vec2 reach = glm::max(glm::abs(area.min), glm::abs(area.max));
        const Vec2 slack = (Vec2(1) + reach) * ROUNDING_SLACK;
        return {area.min - slack, area.max + slack};
    }
    static b2AABB Box(const Area& area) {
        b2AABB box;
        box.lowerBound = {area.min.x, area.min.y};
        box.upperBound = {area.max.x, area.max.y};
        return box;
    }

    std::string _tag;
    std::vector<Member> _members;
    b2DynamicTree _tree;
    // The member in each leaf of the tree, as the searches need it, and where it is now.
    struct Leaf {
        Area area;
        int slot;
    };
    std::vector<Leaf> _leaves;
};

}  // namespace tarnwick
