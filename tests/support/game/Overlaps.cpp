#include "support/game/Overlaps.h"

#include "engine/core/Format.h"
#include "game/ui/UIGuideFrame.h"
#include "support/Rects.h"
#include "support/game/LayoutRects.h"
#include "widgets/Container.h"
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

bool InPointer(const Widget& widget) {
    for (Ref<const Container> up = widget.parent(); up; up = up->parent()) {
        if (dynamic_cast<const UIGuideFrame*>(&*up)) return true;
    }
    return false;
}

bool Counts(const DrawnPiece& piece) {
    return !piece.seeThrough && !piece.badge && !InPointer(*piece.widget);
}

}  // namespace

std::string PieceOverlapFaults() {
    std::string faults;
    for (const Widget* sheet : SheetsOnStage()) {
        const std::vector<DrawnPiece> pieces = PiecesOf(*sheet);
        for (const DrawnPiece& under : pieces) {
            if (!Counts(under) || !under.list) continue;
            for (const DrawnPiece& over : pieces) {
                // Drawn inside it, or before it is done, it is its own; among the list's items, the
                // list's.
                if (over.first <= under.last || !Counts(over) || IsMark(over.rect) ||
                    over.list == under.list)
                    continue;
                const Rect shared = Intersection(under.rect, over.rect);
                if (shared.width <= REACH || shared.height <= REACH ||
                    Within(over.rect, under.rect, TOLERANCE) ||
                    Within(under.rect, over.rect, TOLERANCE))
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

}  // namespace tarnwick
