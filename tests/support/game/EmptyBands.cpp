#include "support/game/EmptyBands.h"

#include <algorithm>
#include <vector>

#include "engine/core/Format.h"
#include "support/Rects.h"
#include "support/game/LayoutRects.h"
#include "widgets/Container.h"
#include "widgets/TextField.h"

namespace tarnwick {
namespace {

// Taller than a tip lacks of the room between its card and what stands above: the words of a
// card hang over the card's own top and may lie over what stands above it, but for the title
// and the figures that the choice weighs, so that no window keeps a band for them that stands
// empty while they are put away.
constexpr float EMPTY_BAND = 160;
// What lies over most of the panel's height is its ground, not what it shows.
constexpr float GROUND_SHARE = 0.8f;

void GatherPanels(const Widget& widget, std::vector<const Container*>& panels) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0) return;
    const auto* container = dynamic_cast<const Container*>(&widget);
    if (!container) return;
    if (container->componentUrl().ends_with("/WindowBase")) {
        panels.push_back(container);
        return;
    }
    for (const Ref<Widget>& child : container->children()) GatherPanels(*child, panels);
}

// A card's words, which hang over the band that is left for them.
bool InTip(const Widget& widget) {
    const auto* self = dynamic_cast<const Container*>(&widget);
    if (self && self->componentUrl().ends_with("/ToolTipFrame")) return true;
    for (Ref<const Container> up = widget.parent(); up; up = up->parent()) {
        if (up->componentUrl().ends_with("/ToolTipFrame")) return true;
    }
    return false;
}

void GatherWords(const Widget& widget, std::vector<const TextField*>& words) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0) return;
    if (const auto* field = dynamic_cast<const TextField*>(&widget)) {
        if (!field->text().empty() && !InTip(*field)) words.push_back(field);
    }
    if (const auto* container = dynamic_cast<const Container*>(&widget)) {
        for (const Ref<Widget>& child : container->children()) GatherWords(*child, words);
    }
}

// The shine behind a prize that the panel holds, drawn over the panel's plate: it fills the room
// about the prize as the prize does. One behind the window's figure, beneath the plate, does not.
bool ShineOver(const DrawnPiece& piece, const Container& panel,
               const std::vector<DrawnPiece>& pieces) {
    const Ref<const Container> holder = piece.widget->parent();
    if (!holder || !holder->componentUrl().ends_with("/Shine")) return false;
    const auto plate = std::ranges::find_if(pieces, [&](const DrawnPiece& drawn) {
        return drawn.widget->IsInside(Ref<const Widget>(&panel));
    });
    return plate != pieces.end() && piece.first > plate->first;
}

struct Span {
    float top;
    float bottom;
    std::string what;
};

}  // namespace

std::string EmptyBandFaults() {
    std::string faults;
    for (const Widget* sheet : SheetsOnStage()) {
        std::vector<const Container*> panels;
        GatherPanels(*sheet, panels);
        if (panels.empty()) continue;
        const std::vector<DrawnPiece> pieces = PiecesOf(*sheet);
        std::vector<const TextField*> words;
        GatherWords(*sheet, words);
        for (const Container* panel : panels) {
            const Rect plate = panel->RectOnStage();
            std::vector<Span> spans;
            const auto add = [&](const Rect& rect, const std::string& what) {
                const Rect in = Intersection(rect, plate);
                if (in.width <= 0 || in.height <= 0 || in.height > GROUND_SHARE * plate.height)
                    return;
                spans.push_back({in.y, in.bottom(), what});
            };
            for (const DrawnPiece& piece : pieces) {
                if ((!piece.seeThrough || ShineOver(piece, *panel, pieces)) &&
                    !InTip(*piece.widget))
                    add(piece.rect, piece.widget->Describe());
            }
            for (const TextField* field : words)
                add(field->LocalRectToDrawn(field->lettersRect()), field->Describe());
            std::ranges::sort(spans, {}, &Span::top);
            for (size_t at = 1; at < spans.size(); ++at) {
                // The lowest bottom of what lies above.
                const auto above = std::max_element(
                    spans.begin(), spans.begin() + at,
                    [](const Span& a, const Span& b) { return a.bottom < b.bottom; });
                const float band = spans[at].top - above->bottom;
                if (band > EMPTY_BAND) {
                    faults += Format(
                        "\n{0} holds an empty band {1:F0} high from {2:F0} to {3:F0}, "
                        "between {4} and {5}",
                        panel->Describe(), band, above->bottom, spans[at].top, above->what,
                        spans[at].what);
                }
            }
        }
    }
    return faults;
}

}  // namespace tarnwick
