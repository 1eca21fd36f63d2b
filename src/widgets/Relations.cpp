/*
 * Keeps a widget at fixed distances from others. Add records a tie for each relation, with the
 * distance at that moment, and listens to the target's bounds; when they change, Follow measures
 * again and moves or sizes the widget by the difference. Accept records new distances instead. The
 * flag _following keeps the two from undoing each other's work.
 */
#include "widgets/Relations.h"

#include "widgets/Container.h"

namespace tarnwick {

// A measure is so much of a rectangle's start on an axis, plus so much of its length.
struct Relations::Rule {
    bool IsAmong(Relation relations) const {
        return static_cast<int>(relations) & static_cast<int>(relation);
    }
    float Measure(const Rect& rect, float share) const {
        // A size has no start, so only the length counts and a target's position does not matter.
        const Vec2 start = isSize ? Vec2(0) : Vec2(rect.x, rect.y);
        return start[axis] + share * Vec2(rect.width, rect.height)[axis];
    }

    Relation relation;
    Axis axis;
    float ownShare;
    float targetShare;
    bool isSize = false;
};

void Relations::Add(const Ref<Widget>& target, Relation relations) {
    // Sizes come first, since the edges depend on them.
    static constexpr Rule RULES[] = {
        {Relation::WIDTH, AXIS_X, 1, 1, true}, {Relation::HEIGHT, AXIS_Y, 1, 1, true},
        {Relation::LEFT, AXIS_X, 0, 0},        {Relation::CENTER, AXIS_X, 0.5f, 0.5f},
        {Relation::RIGHT, AXIS_X, 1, 1},       {Relation::AFTER, AXIS_X, 0, 1},
        {Relation::TOP, AXIS_Y, 0, 0},         {Relation::MIDDLE, AXIS_Y, 0.5f, 0.5f},
        {Relation::BOTTOM, AXIS_Y, 1, 1},      {Relation::BELOW, AXIS_Y, 0, 1}};

    target->onBoundsChanged.AddOnce(this, &Relations::Follow);
    // Adding the same relation again thus replaces its tie, with a newly measured distance.
    Remove(target, relations);
    for (const Rule& rule : RULES) {
        if (!rule.IsAmong(relations)) continue;
        Tie tie{target, &rule, 0};
        tie.distance = Distance(tie);
        _ties.Add(std::move(tie));
    }
    // The rules lie in one static array, so comparing their addresses keeps its order, sizes
    // first, across several calls of Add.
    _ties.Sort([](const Tie& a, const Tie& b) { return a.rule < b.rule; });
}

void Relations::Remove(const Ref<Widget>& target, Relation relations) {
    _ties.RemoveIf([&](const Tie& tie) {
        return !tie.target || ((!target || tie.target == target) && tie.rule->IsAmong(relations));
    });
}

float Relations::Distance(const Tie& tie) const {
    const Ref<Container> parent = _widget.parent();
    Rect target = tie.target->bounds();
    if (tie.target == parent) {
        // The widget's position counts from its parent's corner, so the parent itself starts at 0.
        target.x = target.y = 0;
    } else if (parent && tie.target->parent() != parent && !tie.rule->isSize) {
        target = tie.target->RectIn(parent);
    }
    // For AFTER, a widget at x 130 and a target at 20 with a width of 100 give 130 - 120 = 10. If
    // the target moves 5 to the right this becomes 5, and Follow adds the missing 5.
    return tie.rule->Measure(_widget.bounds(), tie.rule->ownShare) -
           tie.rule->Measure(target, tie.rule->targetShare);
}

void Relations::Follow() {
    if (std::exchange(_following, true)) return;
    // Works on a copy, so the loop holds even if a move leads to ties being added or removed.
    for (const Tie& tie : List<Tie>(_ties)) {
        const float error = tie.target ? tie.distance - Distance(tie) : 0;
        if (error == 0) continue;
        const Axis axis = tie.rule->axis;
        if (tie.rule->isSize) {
            _widget.SetLength(axis, Length{_widget.size()[axis] + error});
        } else {
            Vec2 position = _widget.position();
            position[axis] += error;
            _widget.SetPosition(position);
        }
    }
    _following = false;
}

void Relations::Accept(Relation relations) {
    // Changes made by Follow itself must not become the distances to keep.
    if (_following) return;
    for (Tie& tie : _ties) {
        if (tie.target && tie.rule->IsAmong(relations)) tie.distance = Distance(tie);
    }
}

}  // namespace tarnwick
