#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Owner.h"

namespace tarnwick {

class Widget;

// Which measure of a widget follows the same measure of another. CENTER is across and MIDDLE is
// down; AFTER and BELOW tie its left or top edge to the other's far edge. Join several with |.
enum class Relation {
    LEFT = 1 << 0,
    CENTER = 1 << 1,
    RIGHT = 1 << 2,
    AFTER = 1 << 3,
    TOP = 1 << 4,
    MIDDLE = 1 << 5,
    BOTTOM = 1 << 6,
    BELOW = 1 << 7,
    WIDTH = 1 << 8,
    HEIGHT = 1 << 9,
    SIZE = WIDTH | HEIGHT,
    ALL = (1 << 10) - 1,
};

constexpr Relation operator|(Relation a, Relation b) {
    return static_cast<Relation>(static_cast<int>(a) | static_cast<int>(b));
}

// The ties of one widget to others. Each keeps the distance that it had when it was made.
class Relations : public Owner {
public:
    explicit Relations(Widget& widget) : _widget(widget) {}

    void Add(const Ref<Widget>& target, Relation relations);
    // An empty target stands for every target.
    void Remove(const Ref<Widget>& target, Relation relations);

    // Moves and sizes the widget so that the distances hold again.
    void Follow();
    // Makes the present distances the ones to keep, after the widget was moved or sized by hand.
    void Accept(Relation relations);

private:
    struct Rule;
    struct Tie {
        Ref<Widget> target;
        const Rule* rule;
        float distance;
    };

    float Distance(const Tie& tie) const;

    Widget& _widget;
    List<Tie> _ties;
    bool _following = false;
};

}  // namespace tarnwick
