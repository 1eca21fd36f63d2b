#include "support/game/Spills.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "support/Rects.h"
#include "support/game/TextFit.h"
#include "widgets/Container.h"
#include "widgets/Image.h"
#include "widgets/ListView.h"
#include "widgets/ScrollPane.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// Ink and rounding: what lies this far over an edge is on it.
constexpr float TOLERANCE = 2;

// A shape drawn behind what comes after it, where it can be seen, in the order of drawing.
struct Shape {
    const Widget* widget;
    Rect seen;
    int order;
};

struct Sheet {
    Rect screen;
    std::vector<Shape> shapes;
    std::vector<std::pair<const TextField*, int>> texts;
    std::vector<const Widget*> rows;
    std::vector<const Container*> lists;
};

// Where it is drawn, with the overlays of effects.
Rect DrawnRectOf(const Widget& widget) {
    return widget.LocalRectToDrawn({0, 0, widget.width(), widget.height()});
}

// What the containers around it let be seen of a rectangle.
Rect Seen(const Widget& widget, Rect rect) {
    for (Ref<Container> up = widget.parent(); up && !IsEmpty(rect); up = up->parent()) {
        if (up->clips()) rect = Intersection(rect, DrawnRectOf(*up));
    }
    return rect;
}

// An image that shows a picture, not just its shape.
bool IsPicture(const Widget& widget) {
    return dynamic_cast<const Image*>(&widget) && !widget.icon().empty();
}

void Gather(const Widget& widget, Sheet& sheet, int& order) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0 || widget.overlay.fade <= 0) return;
    const int at = order++;
    if (widget.HasSolidShape() || IsPicture(widget))
        sheet.shapes.push_back({&widget, Seen(widget, DrawnRectOf(widget)), at});
    const auto* field = dynamic_cast<const TextField*>(&widget);
    if (field && !field->text().empty()) sheet.texts.emplace_back(field, at);
    const Ref<Container> parent = widget.parent();
    if (parent && !IsPicture(widget) &&
        (dynamic_cast<const ListView*>(parent.Get()) || parent->scrollPane()))
        sheet.rows.push_back(&widget);
    const auto* container = dynamic_cast<const Container*>(&widget);
    if (!container) return;
    // A pane that takes no touch is scenery that the code scrolls, such as a sky behind a map.
    if (container->scrollPane() && widget.touchable()) sheet.lists.push_back(container);
    for (const Ref<Widget>& child : container->children()) Gather(*child, sheet, order);
}

void Add(std::string& faults, const std::string& line) {
    if (!Text::Contains(faults, "\n" + line)) faults += "\n" + line;
}

std::string NameOf(const Widget& widget) {
    const auto* field = dynamic_cast<const TextField*>(&widget);
    return field ? Format("{0} \"{1}\"", widget.Describe(), field->text()) : widget.Describe();
}

// What it shows: a text's words, or a row's whole rectangle.
Rect ShownRect(const Widget& widget) {
    const auto* field = dynamic_cast<const TextField*>(&widget);
    return field ? field->LocalRectToDrawn(WordsIn(*field)) : DrawnRectOf(widget);
}

// A container that clips without scrolling cuts nothing that it holds: it has no way to show the
// rest. One that reaches the screen's edges, such as the strip of the home page's pages, cuts only
// what is off the screen.
void CheckClipped(const Sheet& sheet, const Widget& item, std::string& faults) {
    Rect rect = ShownRect(item);
    for (Ref<Container> up = item.parent(); up && !IsEmpty(rect); up = up->parent()) {
        if (!up->clips()) continue;
        const Rect edges = DrawnRectOf(*up);
        if (!up->scrollPane() && Within(edges, sheet.screen, TOLERANCE) &&
            !Within(rect, edges, TOLERANCE)) {
            Add(faults, Format("{0} at {1} is cut by {2} at {3}, which does not scroll",
                               NameOf(item), Describe(rect), up->Describe(), Describe(edges)));
        }
        rect = Intersection(rect, edges);
    }
}

// The nearest list around it that scrolls, if any.
const Container* ListAround(const Widget& widget) {
    for (Ref<Container> up = widget.parent(); up; up = up->parent()) {
        if (up->scrollPane()) return up.Get();
    }
    return nullptr;
}

// A list scrolls far enough to show the whole of each of its rows. What it shows at present is
// looked at where it is drawn, as it is cut; this is the rest.
void CheckReach(const Sheet& sheet, std::string& faults) {
    const auto reach = [&](const Container& list, const Widget& item) {
        const ScrollPane& pane = *list.scrollPane();
        const Rect whole = ShownRect(item);
        const Rect view = DrawnRectOf(list);
        if (IsEmpty(whole) || Overlap(whole, view)) return;
        const Vec2 at = pane.position();
        const Vec2 end = pane.range();
        const bool below = whole.bottom() - view.bottom() > end.y - at.y + TOLERANCE;
        const bool above = view.y - whole.y > at.y + TOLERANCE;
        const bool right = whole.right() - view.right() > end.x - at.x + TOLERANCE;
        const bool left = view.x - whole.x > at.x + TOLERANCE;
        if (below || above || right || left) {
            Add(faults, Format("{0} at {1} lies past the end of {2} at {3}, which stands at "
                               "({4}, {5}) and scrolls no further than ({6}, {7})",
                               NameOf(item), Describe(whole), list.Describe(), Describe(view), at.x,
                               at.y, end.x, end.y));
        }
    };
    for (const Container* list : sheet.lists) {
        for (const Widget* row : sheet.rows) {
            if (ListAround(*row) == list) reach(*list, *row);
        }
        for (const auto& [text, order] : sheet.texts) {
            if (ListAround(*text) == list) reach(*list, *text);
        }
    }
}

// The nearest component that holds it: what it is a part of.
const Container* ComponentAround(const Widget& widget) {
    for (Ref<Container> up = widget.parent(); up; up = up->parent()) {
        if (!up->componentUrl().empty()) return up.Get();
    }
    return nullptr;
}

// Whether a text stands on it: a shape under the middle of the text's box, or a picture under the
// whole of it, such as a badge's star. A count in a cell's corner stands on the cell, not on the
// item's picture that it overlaps.
bool StandsOn(const Shape& shape, const Rect& box) {
    if (IsPicture(*shape.widget)) return Within(box, shape.seen, TOLERANCE);
    return shape.seen.Contains(box.centre());
}

// A text keeps its words on what it stands on, the last such drawn before it that holds it or is a
// part of its own component: its card, plate, badge, button or panel. The parts of another
// component, such as the shadow on a stage or a banner shown with another, are widgets beside it.
void CheckSpills(const Sheet& sheet, std::string& faults) {
    for (const auto& [text, order] : sheet.texts) {
        const Rect words = Seen(*text, text->LocalRectToDrawn(WordsIn(*text)));
        if (IsEmpty(words)) continue;
        const Rect box = DrawnRectOf(*text);
        const Container* component = ComponentAround(*text);
        const Shape* holder = nullptr;
        for (const Shape& shape : sheet.shapes) {
            const bool ownOrAround = text->IsInside(Ref<const Widget>(shape.widget)) ||
                                     ComponentAround(*shape.widget) == component;
            if (shape.order < order && shape.widget != text && ownOrAround && StandsOn(shape, box))
                holder = &shape;
        }
        if (holder && !Within(words, holder->seen, TOLERANCE)) {
            Add(faults,
                Format("{0} at {1} spills out of {2} at {3}", NameOf(*text), Describe(words),
                       holder->widget->Describe(), Describe(holder->seen)));
        }
    }
}

std::string SpillFaultsOf(const Widget& layer) {
    Sheet sheet{.screen = UiRoot::inst()->RectOnStage()};
    int order = 0;
    Gather(layer, sheet, order);
    std::string faults;
    for (const auto& [text, order] : sheet.texts) CheckClipped(sheet, *text, faults);
    for (const Widget* row : sheet.rows) CheckClipped(sheet, *row, faults);
    CheckReach(sheet, faults);
    CheckSpills(sheet, faults);
    return faults;
}

}  // namespace

std::string SpillFaultsUnder(const Widget& root) {
    std::string faults;
    if (const auto* container = dynamic_cast<const Container*>(&root)) {
        for (const Ref<Widget>& child : container->children()) {
            for (const std::string& line : Text::Split(SpillFaultsOf(*child), '\n')) {
                if (!line.empty()) Add(faults, line);
            }
        }
    }
    return faults;
}

}  // namespace tarnwick
