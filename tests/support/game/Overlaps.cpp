#include "support/game/Overlaps.h"

#include "engine/core/Format.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIMoveControlBubbleFrame.h"
#include "support/Rects.h"
#include "support/game/LayoutRects.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/ListView.h"
#include "widgets/ScrollPane.h"
#include "widgets/Widget.h"

namespace tarnwick {
namespace {

// Ink and rounding: what lies this far over an edge is on it.
constexpr float TOLERANCE = 2;
// An outline and a soft corner: what reaches no further in than this only touches.
constexpr float REACH = 10;

// A dot or a spark this small marks a corner of what it lies on.
constexpr float LARGEST_MARK = 72;

bool IsMark(const Rect& rect) { return std::max(rect.width, rect.height) <= LARGEST_MARK; }

// The lesson's hand stands where its step points, and the joystick under the finger wherever the
// finger is: both lie over whatever is there.
bool InPointerOrStick(const Widget& widget) {
    for (Ref<const Container> up = widget.parent(); up; up = up->parent()) {
        if (dynamic_cast<const UIGuideFrame*>(&*up) ||
            dynamic_cast<const UIMoveControlBubbleFrame*>(&*up))
            return true;
    }
    return false;
}

bool Counts(const DrawnPiece& piece) {
    return !piece.seeThrough && !piece.badge && !InPointerOrStick(*piece.widget);
}

// A plate, a tile, a button or a bar: larger than this it is a card, a panel or a ground, whose
// edges carry what is hung on them (a ribbon, a close button, a tab).
constexpr float LARGEST_PLATE = 480;

bool IsPlate(const DrawnPiece& piece) {
    return std::max(piece.rect.width, piece.rect.height) <= LARGEST_PLATE;
}

// A figure's rectangle holds it at any turn, with room around it.
bool IsModel(const DrawnPiece& piece) {
    const auto* graph = dynamic_cast<const Graph*>(piece.widget);
    return graph && graph->ObjectDrawsModels();
}

bool Covers(const Rect& rect, Vec2 point) {
    return point.x >= rect.x - TOLERANCE && point.x <= rect.right() + TOLERANCE &&
           point.y >= rect.y - TOLERANCE && point.y <= rect.bottom() + TOLERANCE;
}

// What a container hangs at one of its corners, such as a close button, a lock, a timer or a
// tag, stands where it is placed, over whatever reaches that corner.
constexpr float CORNER_REACH = 30;

bool AtItsCorner(const DrawnPiece& piece) {
    const Ref<const Container> parent = piece.widget->parent();
    if (!parent) return false;
    const Rect box = parent->LocalRectToDrawn({0, 0, parent->width(), parent->height()});
    const Rect& rect = piece.rect;
    const bool atSide = std::abs(rect.x - box.x) <= CORNER_REACH ||
                        std::abs(rect.right() - box.right()) <= CORNER_REACH;
    const bool atEnd = std::abs(rect.y - box.y) <= CORNER_REACH ||
                       std::abs(rect.bottom() - box.bottom()) <= CORNER_REACH;
    return atSide && atEnd && !Within(box, rect, CORNER_REACH);
}

// It covers one corner of the other and no more: a badge, a tag or a star hung there.
bool AtOneCorner(const Rect& over, const Rect& under) {
    int corners = 0;
    for (const Vec2& corner : {Vec2{under.x, under.y}, Vec2{under.right(), under.y},
                               Vec2{under.x, under.bottom()}, Vec2{under.right(), under.bottom()}})
        corners += Covers(over, corner) ? 1 : 0;
    return corners == 1;
}

// A picture's rectangle holds a margin of air round what it shows; a shape's is its edge.
bool IsPicture(const DrawnPiece& piece) {
    return dynamic_cast<const Image*>(piece.widget) && !piece.widget->icon().empty();
}

// A hand points at what lies under its fingertip, as the lesson's does.
bool IsHand(const DrawnPiece& piece) { return piece.widget->icon().ends_with("/Hand"); }

// Laid on the other, as a card on its deck, it hides most of it, and on purpose.
constexpr float LAID_ON_SHARE = 0.75f;

bool LaidOn(const Rect& over, const Rect& under) {
    const Rect shared = Intersection(over, under);
    return shared.width * shared.height >= LAID_ON_SHARE * under.width * under.height;
}

// The nearest container that holds both is a plate of its own, such as a counter with its icon
// on its pill's end, or a tile with its tag: the two were laid out as one.
bool OfOnePlate(const DrawnPiece& a, const DrawnPiece& b) {
    for (Ref<const Container> up = a.widget->parent(); up; up = up->parent()) {
        if (!b.widget->IsInside(up)) continue;
        const Rect rect = up->LocalRectToDrawn({0, 0, up->width(), up->height()});
        return std::max(rect.width, rect.height) <= LARGEST_PLATE;
    }
    return false;
}

// Among the items of a list, what is drawn over the list and is not one of them lies across
// an item; among the list's items, that is the list's to answer for.
bool AcrossItem(const DrawnPiece& over, const DrawnPiece& under) {
    if (!under.list || over.list == under.list) return false;
    const Rect shared = Intersection(under.rect, over.rect);
    return shared.width > REACH && shared.height > REACH;
}

// One plate crosses the edge of another that it was not laid out with, as a counter over the
// end of a bar or an arrow over the edge of a tile. Layered on purpose, and so not counted: what
// lets the rest show through; a card, a panel or a ground, whose edges carry what is hung on them;
// a figure; a hand that points; what a container hangs at its corner, or what covers one corner
// of the other alone (a close button, a lock, a tag, a star); a card laid on its deck; two
// pictures, which make one emblem; and two pieces of one small plate, such as a counter's icon on
// the end of its pill.
bool CrossesPlate(const DrawnPiece& over, const DrawnPiece& under) {
    for (const DrawnPiece* piece : {&over, &under}) {
        if (!piece->opaque || !IsPlate(*piece) || IsModel(*piece) || IsMark(piece->rect))
            return false;
    }
    // Two pictures, whose rectangles are not where their ink is, make one emblem together, as a
    // bolt on an hourglass or an island on its halo.
    if (IsPicture(over) && IsPicture(under)) return false;
    const Rect shared = Intersection(under.rect, over.rect);
    // What reaches no further than the margin of a picture's air over the other's edge lies inside
    // it, or only touches it.
    const float edge = IsPicture(over) || IsPicture(under) ? REACH : TOLERANCE;
    return shared.width > edge && shared.height > edge && !Within(over.rect, under.rect, edge) &&
           !Within(under.rect, over.rect, edge) && !IsHand(over) && !AtItsCorner(over) &&
           !AtOneCorner(over.rect, under.rect) && !LaidOn(over.rect, under.rect) &&
           !OfOnePlate(over, under);
}

// A word cut to less than this share of its letters' height cannot be read, yet it shows.
constexpr float SLIVER_SHARE = 2.f / 3;

// A list of items at the start of its scroll, where it opens.
bool AtItsStart(const Widget& list) {
    const auto* view = dynamic_cast<const ListView*>(&list);
    return view && view->scrollPane() && view->scrollPane()->position() == Vec2{0, 0};
}

}  // namespace

std::string PieceOverlapFaults() {
    std::string faults;
    for (const Widget* sheet : SheetsOnStage()) {
        const std::vector<DrawnPiece> pieces = PiecesOf(*sheet);
        for (const DrawnPiece& under : pieces) {
            if (!Counts(under)) continue;
            for (const DrawnPiece& over : pieces) {
                // Drawn inside it, or before it is done, it is its own.
                if (over.first <= under.last || !Counts(over) || IsMark(over.rect) ||
                    Within(over.rect, under.rect, TOLERANCE) ||
                    Within(under.rect, over.rect, TOLERANCE) ||
                    !(AcrossItem(over, under) || CrossesPlate(over, under)))
                    continue;
                const std::string line =
                    Format("\n{0} at {1} lies across {2} at {3}", over.widget->Describe(),
                           Describe(over.rect), under.widget->Describe(), Describe(under.rect));
                if (faults.find(line) == std::string::npos) faults += line;
            }
        }
    }
    return faults;
}

std::string SliverFaults() {
    std::string faults;
    for (const Widget* sheet : SheetsOnStage()) {
        for (const ListedWord& word : ListedWordsOf(*sheet)) {
            if (!AtItsStart(*word.list) || word.seen.height <= TOLERANCE ||
                word.seen.width <= TOLERANCE ||
                word.seen.height >= SLIVER_SHARE * word.letters.height)
                continue;
            const std::string line =
                Format("\n{0} \"{1}\" at {2} shows only {3} in {4}", word.text->Describe(),
                       word.text->text(), Describe(word.letters), Describe(word.seen),
                       word.list->Describe());
            if (faults.find(line) == std::string::npos) faults += line;
        }
    }
    return faults;
}

}  // namespace tarnwick
