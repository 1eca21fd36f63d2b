#include "support/game/LayoutRects.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "support/Rects.h"
#include "widgets/Button.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// Ink and rounding: what lies this far over an edge is on it.
constexpr float TOLERANCE = 2;
// The air that a badge keeps from a word: a point of its star that touches a letter already reads
// as lying on it.
constexpr float BADGE_CLEARANCE = 6;

// More than ink and rounding.
bool SharesArea(const Rect& a, const Rect& b) {
    const Rect shared = Intersection(a, b);
    return shared.width > TOLERANCE && shared.height > TOLERANCE;
}

// The buttons that close or leave a window, by their names and by the components they are.
bool IsCloseButton(const Widget& widget) {
    const auto* button = dynamic_cast<const Button*>(&widget);
    if (!button) return false;
    for (const std::string_view name : {"btnClose", "btnBack", "btnQuit", "btnReturn"}) {
        if (widget.name == name) return true;
    }
    for (const std::string_view url : {"/CloseButton", "/BackButton", "/CloseBtn2"}) {
        if (button->componentUrl().ends_with(url)) return true;
    }
    return false;
}

// The marks that flag something new or waiting from a corner of what they mark: the red dot, the
// red count and the new star.
bool IsBadge(const Widget& widget) {
    if (const auto* component = dynamic_cast<const Container*>(&widget)) {
        for (const std::string_view url : {"/RedDot", "/CountTipFrame"}) {
            if (component->componentUrl().ends_with(url)) return true;
        }
    }
    return dynamic_cast<const Image*>(&widget) && widget.icon().ends_with("/BadgeNew");
}

// A widget as it is drawn: where on the stage, after its containers have clipped it, and its
// place in the order of drawing, with that of the last thing inside it.
struct Drawn {
    const Widget* widget;
    Rect rect;
    int first;
    int last;

    bool Holds(const Drawn& other) const { return other.first > first && other.first <= last; }
    bool DrawnAfter(const Drawn& other) const { return first > other.last; }
};

struct Layer {
    Rect screen;
    std::vector<Drawn> texts;
    // Pictures, and the models that graphs hold.
    std::vector<Drawn> pictures;
    std::vector<Drawn> buttons;
    std::vector<Drawn> closeButtons;
    std::vector<Drawn> scrolled;
    std::vector<Drawn> badges;
    // What hides whatever lies beneath it: solid shapes and pictures, drawn at full opacity.
    std::vector<Drawn> covers;
};

Rect DrawnRectOf(const Widget& widget) {
    return widget.LocalRectToDrawn({0, 0, widget.width(), widget.height()});
}

// What a list has scrolled out of its view is not drawn. Any other container that clips at the
// screen's edges, or beyond them, hides nothing that the screen shows: what it cuts off there is
// off the screen.
Rect ClippedByContainers(const Widget& widget, Rect rect, const Rect& screen) {
    for (Ref<Container> up = widget.parent(); up; up = up->parent()) {
        const Rect edges = DrawnRectOf(*up);
        if (up->scrollPane() || (up->clips() && !Within(screen, edges, TOLERANCE)))
            rect = Intersection(rect, edges);
    }
    return rect;
}

// Its parents have been seen to be shown, and drawn at `opacity`.
void Gather(const Widget& widget, Layer& layer, int& order, float opacity) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0 || widget.overlay.fade <= 0) return;
    opacity *= widget.alpha() * widget.overlay.fade;
    const int first = order++;
    const auto* field = dynamic_cast<const TextField*>(&widget);
    const Rect shape = field ? field->lettersRect() : Rect{0, 0, widget.width(), widget.height()};
    const Rect rect = ClippedByContainers(widget, widget.LocalRectToDrawn(shape), layer.screen);
    const auto* container = dynamic_cast<const Container*>(&widget);
    if (container) {
        for (const Ref<Widget>& child : container->children())
            Gather(*child, layer, order, opacity);
    }
    const Drawn drawn{&widget, rect, first, order - 1};
    if (const auto* graph = dynamic_cast<const Graph*>(&widget)) {
        // Sparks and glows, of pictures alone, are soft at their edges and hide nothing.
        const std::optional<Rect> model =
            graph->ObjectDrawsModels() ? graph->ObjectRectOnStage() : std::nullopt;
        if (model) {
            const Rect held = ClippedByContainers(widget, *model, layer.screen);
            if (!IsEmpty(held)) layer.pictures.push_back({&widget, held, first, order - 1});
        }
    }
    if (IsEmpty(drawn.rect)) return;
    const bool picture = dynamic_cast<const Image*>(&widget) && !widget.icon().empty();
    if (field) {
        if (!field->text().empty()) layer.texts.push_back(drawn);
    } else if (picture) {
        layer.pictures.push_back(drawn);
    }
    if (opacity >= 1 && (picture || widget.HasSolidShape())) layer.covers.push_back(drawn);
    if (dynamic_cast<const Button*>(&widget)) {
        layer.buttons.push_back(drawn);
        if (IsCloseButton(widget)) layer.closeButtons.push_back(drawn);
    }
    if (IsBadge(widget)) layer.badges.push_back(drawn);
    // A pane that takes no touch is scenery that the code scrolls, such as a sky behind a map.
    if (container && container->scrollPane() && widget.touchable()) layer.scrolled.push_back(drawn);
}

std::string NameOf(const Drawn& drawn) {
    const std::string text = drawn.widget->text();
    return text.empty() || dynamic_cast<const Button*>(drawn.widget)
               ? drawn.widget->Describe()
               : Format("{0} \"{1}\"", drawn.widget->Describe(), text);
}

void Add(std::string& faults, const std::string& line) {
    if (!Text::Contains(faults, "\n" + line)) faults += "\n" + line;
}

// A list's item that passes beneath a button drawn over the list is the list's to answer for.
bool UnderList(const Layer& layer, const Drawn& item, const Drawn& over) {
    return std::ranges::any_of(layer.scrolled, [&](const Drawn& list) {
        return list.Holds(item) && over.DrawnAfter(list);
    });
}

// Whether it lies across the whole width of the list's view, as the ground of its items or a band
// over them does, and no item of a list does.
bool SpansList(const Drawn& list, const Drawn& other) {
    return other.rect.x <= list.rect.x + TOLERANCE &&
           other.rect.right() >= list.rect.right() - TOLERANCE;
}

// Where a list's item can be seen: within the list's view, short of any cover drawn after it
// across the list's whole width at the view's top or bottom edge. Such a band, a bar of buttons
// or an awning, ends the view there as the list's own edge would: what passes beneath it is
// hidden, and what stands on it stands over nothing of the list's.
Rect SeenRect(const Layer& layer, const Drawn& list, const Drawn& item) {
    Rect view = list.rect;
    for (const Drawn& band : layer.covers) {
        const Rect& cover = band.rect;
        if (!band.DrawnAfter(item) || !SpansList(list, band)) continue;
        if (cover.y <= view.y + TOLERANCE && cover.bottom() > view.y) {
            const float top = std::min(cover.bottom(), view.bottom());
            view = {view.x, top, view.width, view.bottom() - top};
        } else if (cover.bottom() >= view.bottom() - TOLERANCE && cover.y < view.bottom()) {
            view.height = std::max(0.f, cover.y - view.y);
        }
    }
    return Intersection(item.rect, view);
}

void CheckTextsOnScreen(const Layer& layer, std::string& faults) {
    for (const Drawn& text : layer.texts) {
        if (!Within(text.rect, layer.screen, TOLERANCE)) {
            Add(faults,
                Format("{0} lies at {1}, off the screen", NameOf(text), Describe(text.rect)));
        }
    }
}

// A close button hides no text of its window, and nothing is drawn over it.
void CheckCloseButtons(const Layer& layer, std::string& faults) {
    for (const Drawn& button : layer.closeButtons) {
        for (const Drawn& text : layer.texts) {
            if (button.Holds(text) || UnderList(layer, text, button)) continue;
            if (!text.DrawnAfter(button) && SharesArea(button.rect, text.rect)) {
                Add(faults, Format("{0} at {1} covers {2} at {3}", button.widget->Describe(),
                                   Describe(button.rect), NameOf(text), Describe(text.rect)));
            }
        }
        for (const auto* kind : {&layer.texts, &layer.pictures, &layer.buttons}) {
            for (const Drawn& over : *kind) {
                if (over.DrawnAfter(button) && SharesArea(over.rect, button.rect)) {
                    Add(faults, Format("{0} at {1} stands over {2} at {3}", NameOf(over),
                                       Describe(over.rect), button.widget->Describe(),
                                       Describe(button.rect)));
                }
            }
        }
    }
}

// Nothing of a window floats over the items of its lists where they can be seen.
void CheckLists(const Layer& layer, std::string& faults) {
    for (const Drawn& list : layer.scrolled) {
        std::vector<const Drawn*> items;
        for (const auto* kind : {&layer.texts, &layer.pictures}) {
            for (const Drawn& item : *kind) {
                if (list.Holds(item) && !SpansList(list, item)) items.push_back(&item);
            }
        }
        for (const auto* kind : {&layer.texts, &layer.buttons}) {
            for (const Drawn& over : *kind) {
                // Drawn before the list, it lies beneath.
                if (!over.DrawnAfter(list)) continue;
                for (const Drawn* item : items) {
                    const Rect seen = SeenRect(layer, list, *item);
                    if (SharesArea(over.rect, seen)) {
                        Add(faults, Format("{0} at {1} stands over {2} at {3}, in {4}",
                                           NameOf(over), Describe(over.rect), NameOf(*item),
                                           Describe(seen), list.widget->Describe()));
                    }
                }
            }
        }
    }
}

// A badge leaves every word readable, with some air, its own button's among them; only the count
// that it carries is its own.
void CheckBadges(const Layer& layer, std::string& faults) {
    for (const Drawn& badge : layer.badges) {
        for (const Drawn& text : layer.texts) {
            if (badge.Holds(text) || UnderList(layer, text, badge)) continue;
            const Rect reach{badge.rect.x - BADGE_CLEARANCE, badge.rect.y - BADGE_CLEARANCE,
                             badge.rect.width + 2 * BADGE_CLEARANCE,
                             badge.rect.height + 2 * BADGE_CLEARANCE};
            if (SharesArea(reach, text.rect)) {
                Add(faults, Format("{0} at {1} lies over {2} at {3}", badge.widget->Describe(),
                                   Describe(badge.rect), NameOf(text), Describe(text.rect)));
            }
        }
    }
}

}  // namespace

std::string LayoutFaultsOf(const Widget& layer) {
    std::string faults;
    Layer drawn{.screen = UiRoot::inst()->RectOnStage()};
    int order = 0;
    Gather(layer, drawn, order, 1);
    CheckTextsOnScreen(drawn, faults);
    CheckCloseButtons(drawn, faults);
    CheckLists(drawn, faults);
    CheckBadges(drawn, faults);
    return faults;
}

std::string LayoutFaultsUnder(const Widget& root) {
    std::string faults;
    if (const auto* container = dynamic_cast<const Container*>(&root)) {
        for (const Ref<Widget>& child : container->children()) {
            for (const std::string& line : Text::Split(LayoutFaultsOf(*child), '\n')) {
                if (!line.empty()) Add(faults, line);
            }
        }
    }
    return faults;
}

std::vector<Rect> WordsOnStage(const Widget& widget) {
    Layer drawn{.screen = UiRoot::inst()->RectOnStage()};
    int order = 0;
    Gather(widget, drawn, order, 1);
    std::vector<Rect> words;
    for (const Drawn& text : drawn.texts) words.push_back(text.rect);
    return words;
}

}  // namespace tarnwick
