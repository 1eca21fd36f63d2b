#include "support/game/LayoutRects.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "support/Rects.h"
#include "widgets/Button.h"
#include "widgets/Container.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// Ink and rounding: what lies this far over an edge is on it.
constexpr float TOLERANCE = 2;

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

// A widget as it is drawn: where on the stage, after its containers have clipped it, and its
// place in the order of drawing, with that of the last thing inside it.
struct Drawn {
    const Widget* widget;
    Rect rect;
    int first;
    int last;

    bool Holds(const Drawn& other) const { return other.first > first && other.first <= last; }
};

struct Layer {
    std::vector<Drawn> texts;
    std::vector<Drawn> pictures;
    std::vector<Drawn> buttons;
    std::vector<Drawn> closeButtons;
    std::vector<Drawn> scrolled;
};

Rect StageRectOf(const Widget& widget, const Rect& local) {
    Rect bounds{};
    bool first = true;
    for (const Vec2& corner : std::array<Vec2, 4>{{{local.x, local.y},
                                                   {local.right(), local.y},
                                                   {local.x, local.bottom()},
                                                   {local.right(), local.bottom()}}}) {
        const Vec2 point = widget.LocalToStage(corner);
        if (first) {
            bounds = {point.x, point.y, 0, 0};
            first = false;
            continue;
        }
        const float right = std::max(bounds.right(), point.x);
        const float bottom = std::max(bounds.bottom(), point.y);
        bounds.x = std::min(bounds.x, point.x);
        bounds.y = std::min(bounds.y, point.y);
        bounds.width = right - bounds.x;
        bounds.height = bottom - bounds.y;
    }
    return bounds;
}

Rect ClippedByContainers(const Widget& widget, Rect rect) {
    for (Ref<Container> up = widget.parent(); up; up = up->parent()) {
        if (up->clips()) rect = Intersection(rect, up->RectOnStage());
    }
    return rect;
}

// Its parents have been seen to be shown.
void Gather(const Widget& widget, Layer& layer, int& order) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0 || widget.overlay.fade <= 0) return;
    const int first = order++;
    const Rect local{0, 0, widget.width(), widget.height()};
    const auto* field = dynamic_cast<const TextField*>(&widget);
    const Rect shape = field ? field->lettersRect() : local;
    const Drawn drawn{&widget, ClippedByContainers(widget, StageRectOf(widget, shape)), first,
                      first};
    const auto* container = dynamic_cast<const Container*>(&widget);
    if (container) {
        for (const Ref<Widget>& child : container->children()) Gather(*child, layer, order);
    }
    Drawn whole = drawn;
    whole.last = order - 1;
    if (IsEmpty(drawn.rect)) return;
    if (field) {
        if (!field->text().empty()) layer.texts.push_back(whole);
    } else if (!widget.icon().empty() && !container) {
        layer.pictures.push_back(whole);
    }
    if (dynamic_cast<const Button*>(&widget)) {
        layer.buttons.push_back(whole);
        if (IsCloseButton(widget)) layer.closeButtons.push_back(whole);
    }
    if (container && container->scrollPane()) layer.scrolled.push_back(whole);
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

void CheckLayer(const Layer& layer, const Rect& screen, std::string& faults) {
    for (const Drawn& text : layer.texts) {
        if (!Within(text.rect, screen, TOLERANCE)) {
            Add(faults,
                Format("{0} lies at {1}, off the screen", NameOf(text), Describe(text.rect)));
        }
    }
    for (const Drawn& button : layer.closeButtons) {
        for (const Drawn& text : layer.texts) {
            if (button.Holds(text)) continue;
            const Rect shared = Intersection(button.rect, text.rect);
            if (shared.width > TOLERANCE && shared.height > TOLERANCE) {
                Add(faults, Format("{0} at {1} covers {2} at {3}", button.widget->Describe(),
                                   Describe(button.rect), NameOf(text), Describe(text.rect)));
            }
        }
    }
    for (const Drawn& list : layer.scrolled) {
        std::vector<const Drawn*> items;
        for (const auto* kind : {&layer.texts, &layer.pictures}) {
            for (const Drawn& item : *kind) {
                if (list.Holds(item)) items.push_back(&item);
            }
        }
        for (const auto* kind : {&layer.texts, &layer.buttons}) {
            for (const Drawn& over : *kind) {
                // Drawn before the list, it lies beneath.
                if (over.first <= list.last) continue;
                for (const Drawn* item : items) {
                    const Rect shared = Intersection(over.rect, item->rect);
                    if (shared.width > TOLERANCE && shared.height > TOLERANCE) {
                        Add(faults, Format("{0} at {1} stands over {2} at {3}, in {4}",
                                           NameOf(over), Describe(over.rect), NameOf(*item),
                                           Describe(item->rect), list.widget->Describe()));
                    }
                }
            }
        }
    }
}

}  // namespace

std::string LayoutFaultsOf(const Widget& layer) {
    std::string faults;
    Layer drawn;
    int order = 0;
    Gather(layer, drawn, order);
    CheckLayer(drawn, UiRoot::inst()->RectOnStage(), faults);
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
    Layer drawn;
    int order = 0;
    Gather(widget, drawn, order);
    std::vector<Rect> words;
    for (const Drawn& text : drawn.texts) words.push_back(text.rect);
    return words;
}

}  // namespace tarnwick
