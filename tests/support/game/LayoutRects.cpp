#include "support/game/LayoutRects.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "game/ui/UIGuideFrame.h"
#include "support/Rects.h"
#include "support/game/TextFit.h"
#include "widgets/Button.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/ScrollPane.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"
#include "widgets/Window.h"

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
    // Where it would be drawn if no container clipped it.
    Rect whole;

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

// Whether it is, or lies in, one of these components.
bool InComponent(const Widget& widget, std::initializer_list<std::string_view> urls) {
    for (const Widget* up = &widget; up; up = up->parent().Get()) {
        const auto* component = dynamic_cast<const Container*>(up);
        if (!component) continue;
        for (const std::string_view url : urls) {
            if (component->componentUrl().ends_with(url)) return true;
        }
    }
    return false;
}
bool IsWindowTitle(const Widget& widget) {
    Ref<Container> frame = widget.parent();
    while (frame && frame->componentUrl().empty()) frame = frame->parent();
    return widget.name == "title" && frame && frame->componentUrl().ends_with("/WindowBase");
}
// A scale that is no rounding of the one it rests at.
constexpr float LARGER_THAN_AT_REST = 1.01f;

// What a result window brings in comes down from far larger than it rests, and its count swells
// once as it arrives: on the way it passes over and under whatever lies about it, as the reveal
// has it.
bool ScaledInByAResult(const Widget& widget) {
    bool grown = false;
    for (const Widget* up = &widget; up; up = up->parent().Get()) {
        const auto* component = dynamic_cast<const Container*>(up);
        if (component && (component->componentUrl().ends_with("/ResultFrame") ||
                          component->componentUrl().ends_with("/ResultChallengeFrame")))
            return grown;
        grown = grown || up->scale().x > LARGER_THAN_AT_REST;
    }
    return false;
}

// What a chest or an egg gives flies straight from it to its own cell, over the cells that have
// already been filled.
bool InFlightToItsCell(const Widget& widget) {
    for (const Widget* up = &widget; up; up = up->parent().Get()) {
        if (up->name == "tweenItemGrid" || up->name == "tweenEquipGrid")
            return InComponent(*up,
                               {"/StoreOpenMultiPetEggFrame", "/StoreEquipChestOpenMultiFrame"});
    }
    return false;
}

// The tips that the game places by a rule of its own: a tip hangs above the point it is given,
// and the toast stands in the middle of the screen, whatever lies there. What they lie over is
// theirs to cover, but for the title of a tip's window, which says where the player is. So are
// the results as they come in, and the finds as they fly to their cells.
bool PlacedOver(const Drawn& over, const Drawn& under) {
    if (InComponent(*over.widget, {"/GameTipFrame"}) || ScaledInByAResult(*over.widget) ||
        ScaledInByAResult(*under.widget) || InFlightToItsCell(*over.widget))
        return true;
    return InComponent(*over.widget, {"/ToolTipFrame", "/ItemListTipFrame"}) &&
           !IsWindowTitle(*under.widget);
}

// What a list has scrolled out of its view is not drawn. Any other container that clips at the
// screen's edges, or beyond them, hides nothing that the screen shows: what it cuts off there is
// off the screen. A list that has nothing to scroll may let what it holds be seen whole.
Rect ClippedByContainers(const Widget& widget, Rect rect, const Rect& screen) {
    for (Ref<Container> up = widget.parent(); up; up = up->parent()) {
        const Rect edges = DrawnRectOf(*up);
        if (up->clips() && (up->scrollPane() || !Within(screen, edges, TOLERANCE)))
            rect = Intersection(rect, edges);
    }
    return rect;
}

// The lesson's soft highlight round what it points at.
bool IsLessonLight(const Widget& widget) {
    const Ref<Container> parent = widget.parent();
    return widget.name == "imgLight" && parent && parent->componentUrl().ends_with("/GuideFrame");
}

// Its parents have been seen to be shown, and drawn at `opacity`.
void Gather(const Widget& widget, Layer& layer, int& order, float opacity) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0 || widget.overlay.fade <= 0) return;
    opacity *= widget.alpha() * widget.overlay.fade;
    const int first = order++;
    const auto* field = dynamic_cast<const TextField*>(&widget);
    const Rect shape = field ? field->lettersRect() : Rect{0, 0, widget.width(), widget.height()};
    const Rect whole = widget.LocalRectToDrawn(shape);
    const Rect rect = ClippedByContainers(widget, whole, layer.screen);
    const auto* container = dynamic_cast<const Container*>(&widget);
    if (container) {
        for (const Ref<Widget>& child : container->children())
            Gather(*child, layer, order, opacity);
    }
    const Drawn drawn{&widget, rect, first, order - 1, whole};
    if (const auto* graph = dynamic_cast<const Graph*>(&widget)) {
        // Sparks and glows, of pictures alone, are soft at their edges and hide nothing.
        const std::optional<Rect> model =
            graph->ObjectDrawsModels() ? graph->ObjectRectOnStage() : std::nullopt;
        if (model) {
            const Rect held = ClippedByContainers(widget, *model, layer.screen);
            if (!IsEmpty(held)) layer.pictures.push_back({&widget, held, first, order - 1, *model});
        }
    }
    if (IsEmpty(drawn.rect)) return;
    const bool picture = dynamic_cast<const Image*>(&widget) && !widget.icon().empty();
    if (field) {
        if (!field->text().empty()) layer.texts.push_back(drawn);
    } else if (picture) {
        layer.pictures.push_back(drawn);
    }
    if (opacity >= 1 && (picture || widget.HasSolidShape()) && !IsLessonLight(widget))
        layer.covers.push_back(drawn);
    if (dynamic_cast<const Button*>(&widget)) {
        layer.buttons.push_back(drawn);
        if (IsCloseButton(widget)) layer.closeButtons.push_back(drawn);
    }
    if (IsBadge(widget)) layer.badges.push_back(drawn);
    // A pane that takes no touch is scenery that the code scrolls, such as a sky behind a map; one
    // that lets what it holds be seen whole, having nothing to scroll, is laid out as a panel is.
    if (container && container->scrollPane() && container->clips() && widget.touchable())
        layer.scrolled.push_back(drawn);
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

// What a band across a list's edge raises over the list is the band's, as the bottom bar raises
// the tab of the page that it shows, with its count.
bool RaisedByBand(const Layer& layer, const Drawn& list, const Drawn& over) {
    return std::ranges::any_of(layer.covers, [&](const Drawn& band) {
        if (!band.DrawnAfter(list) || !SpansList(list, band)) return false;
        const bool atEdge = band.rect.y <= list.rect.y + TOLERANCE ||
                            band.rect.bottom() >= list.rect.bottom() - TOLERANCE;
        const Ref<Container> bar = band.widget->parent();
        if (!atEdge || !bar) return false;
        for (Ref<Container> up = over.widget->parent(); up; up = up->parent()) {
            if (up == bar) return true;
        }
        return false;
    });
}

void CheckTextsOnScreen(const Layer& layer, std::string& faults) {
    for (const Drawn& text : layer.texts) {
        if (!Within(text.rect, layer.screen, TOLERANCE)) {
            Add(faults,
                Format("{0} lies at {1}, off the screen", NameOf(text), Describe(text.rect)));
        }
    }
}

// Whether it is a part of the lesson's pointer that points at the button: its fingertip lies on
// it, as it does on any target.
bool PointsAt(const Drawn& over, const Drawn& button) {
    for (Ref<const Container> up = over.widget->parent(); up; up = up->parent()) {
        const auto* pointer = dynamic_cast<const UIGuideFrame*>(&*up);
        if (!pointer) continue;
        const Ref<const Widget>& target = pointer->target();
        return target && (&*target == button.widget || button.widget->IsInside(target));
    }
    return false;
}

// A close button hides no text of its window, and nothing is drawn over it but the lesson's
// pointer that points at it.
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
                if (over.DrawnAfter(button) && SharesArea(over.rect, button.rect) &&
                    !PointsAt(over, button)) {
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
                if (!over.DrawnAfter(list) || RaisedByBand(layer, list, over)) continue;
                for (const Drawn* item : items) {
                    const Rect seen = SeenRect(layer, list, *item);
                    if (SharesArea(over.rect, seen) && !PlacedOver(over, *item)) {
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

// The share of a line's height that its letters' ink takes; the rest is air above and below.
constexpr float LINE_INK_SHARE = 0.85f;

// The words of a text, without the air above and below its lines.
Rect InkOf(const Drawn& text) {
    const auto& field = static_cast<const TextField&>(*text.widget);
    const float room =
        text.rect.height / std::max(field.textLayout().lineCount(), 1) * (1 - LINE_INK_SHARE) / 2;
    return {text.rect.x, text.rect.y + room, text.rect.width,
            std::max(0.f, text.rect.height - 2 * room)};
}

// Whether it hides the whole screen, as the ground of a screen or the dark behind a window does:
// what lies under it is meant to be hidden.
bool FillsScreen(const Layer& layer, const Drawn& drawn) {
    return Within(layer.screen, drawn.rect, TOLERANCE);
}

// What is drawn over a text on purpose: the light that shines from behind a prize, rays and a
// glow, which lets what lies under it show, and the stroke through an old price.
bool IsLight(const Drawn& drawn) {
    const std::string& icon = drawn.widget->icon();
    return icon.ends_with("Rays") || icon.ends_with("Glow") || IsLessonLight(*drawn.widget);
}
// The pattern on a page's backdrop, which is its ground as the backdrop's fill is.
bool IsGround(const Drawn& drawn) {
    const Ref<Container> parent = drawn.widget->parent();
    return drawn.widget->name == "imgPattern" && parent &&
           parent->componentUrl().ends_with("/Backdrop");
}
bool IsStrike(const Drawn& drawn) {
    const auto* component = dynamic_cast<const Container*>(drawn.widget);
    return component && component->componentUrl().ends_with("/Strike");
}

// Two lines of one stamp may be set close, their ink touching: a text stands on another only where
// it covers this much of the other's height.
constexpr float TEXT_ON_TEXT_SHARE = 0.4f;

// A model's rectangle holds the whole of its figure at any turn, with room around it: it lies
// over a text only where it reaches this far in.
constexpr float MODEL_REACH = 12;

bool Covers(const Drawn& over, const Rect& onTop, const Rect& under) {
    if (IsLight(over) || IsStrike(over)) return false;
    if (dynamic_cast<const TextField*>(over.widget)) {
        const Rect shared = Intersection(onTop, under);
        return shared.width > TOLERANCE &&
               shared.height > TEXT_ON_TEXT_SHARE * std::min(onTop.height, under.height);
    }
    if (dynamic_cast<const Graph*>(over.widget)) {
        const Rect shared = Intersection(onTop, under);
        return shared.width > MODEL_REACH && shared.height > MODEL_REACH;
    }
    return SharesArea(onTop, under);
}

// No word lies under anything drawn after it that is not its own: another text, a picture, a
// model or an opaque shape, such as a badge, a ribbon, a hand, a mark or a card. A button's label
// is drawn over the button, and a list's items pass beneath its bands as it scrolls.
void CheckCoveredTexts(const Layer& layer, std::string& faults) {
    for (const Drawn& text : layer.texts) {
        Rect ink = InkOf(text);
        for (const Drawn& list : layer.scrolled) {
            if (list.Holds(text)) ink = Intersection(ink, SeenRect(layer, list, text));
        }
        if (IsEmpty(ink)) continue;
        for (const auto* kind : {&layer.texts, &layer.pictures, &layer.covers}) {
            for (const Drawn& over : *kind) {
                if (!over.DrawnAfter(text) || over.Holds(text) || FillsScreen(layer, over) ||
                    UnderList(layer, text, over) || PlacedOver(over, text))
                    continue;
                const Rect& onTop = kind == &layer.texts ? InkOf(over) : over.rect;
                if (Covers(over, onTop, ink)) {
                    Add(faults, Format("{0} at {1} lies under {2} at {3}", NameOf(text),
                                       Describe(ink), NameOf(over), Describe(onTop)));
                }
            }
        }
    }
}

// A ribbon or a badge with words, drawn over a button, keeps to a corner of it: across more of its
// edge, it reads as part of the button or hides the edge that shows it as one.
// A plate inside a card that takes the tap, such as a chest's price, is the card's own.
constexpr float WIDEST_CORNER_SHARE = 0.2f;
constexpr float BUTTON_EDGE = 12;
constexpr float TALLEST_BUTTON = 240;

void CheckRibbons(const Layer& layer, std::string& faults) {
    for (const Drawn& button : layer.buttons) {
        if (!button.widget->HasSolidShape() || button.rect.height > TALLEST_BUTTON) continue;
        for (const Drawn& ribbon : layer.covers) {
            if (ribbon.first <= button.first || ribbon.Holds(button) ||
                Within(ribbon.rect, button.rect, TOLERANCE) ||
                !dynamic_cast<const Container*>(ribbon.widget) || PlacedOver(ribbon, button))
                continue;
            const bool hasWords = std::ranges::any_of(
                layer.texts, [&](const Drawn& text) { return ribbon.Holds(text); });
            if (!hasWords) continue;
            const Rect shared = Intersection(ribbon.rect, button.rect);
            if (shared.height > BUTTON_EDGE &&
                shared.width > WIDEST_CORNER_SHARE * button.rect.width) {
                Add(faults, Format("{0} at {1} lies across {2} at {3}", ribbon.widget->Describe(),
                                   Describe(ribbon.rect), button.widget->Describe(),
                                   Describe(button.rect)));
            }
        }
    }
}

// A text on a plate of its own, such as a ribbon that cries a new record, hung over a large
// picture that it was not laid out with, an emblem, a figure or a scene, keeps to a corner of it:
// reaching further in, on both sides, it hides what the picture shows. A picture that it lies
// wholly within is its ground; a smaller one, an icon, carries its count or its tag where it is
// hung.
constexpr float CORNER_SHARE = 0.2f;
constexpr float SMALLEST_EMBLEM = 480;

void CheckTagsOverPictures(const Layer& layer, std::string& faults) {
    for (const Drawn& tag : layer.texts) {
        if (!tag.widget->HasSolidShape()) continue;
        const Rect plate = DrawnRectOf(*tag.widget);
        for (const Drawn& picture : layer.pictures) {
            if (std::max(picture.rect.width, picture.rect.height) <= SMALLEST_EMBLEM ||
                !tag.DrawnAfter(picture) || picture.Holds(tag) ||
                !dynamic_cast<const Image*>(picture.widget) || FillsScreen(layer, picture) ||
                Within(plate, picture.rect, TOLERANCE) || PlacedOver(tag, picture))
                continue;
            const Rect shared = Intersection(plate, picture.rect);
            if (shared.width > CORNER_SHARE * picture.rect.width &&
                shared.height > CORNER_SHARE * picture.rect.height) {
                Add(faults,
                    Format("{0} at {1} lies over {2} at {3}, past its corner", NameOf(tag),
                           Describe(plate), picture.widget->Describe(), Describe(picture.rect)));
            }
        }
    }
}

// A list that cuts one of its items at an edge scrolls on to show the rest of it.
void CheckCutItems(const Layer& layer, std::string& faults) {
    for (const Drawn& list : layer.scrolled) {
        const auto& container = static_cast<const Container&>(*list.widget);
        const ScrollPane& pane = *container.scrollPane();
        const Vec2 at = pane.position();
        const Vec2 end = pane.range();
        for (const auto* kind : {&layer.texts, &layer.pictures}) {
            for (const Drawn& item : *kind) {
                if (!list.Holds(item) || IsEmpty(item.rect) || SpansList(list, item) ||
                    IsLight(item))
                    continue;
                const Rect& whole = item.whole;
                const Rect& view = list.rect;
                // How far past each edge it lies, against how far the list can still go that way.
                const bool cutBelow = whole.bottom() - view.bottom() > end.y - at.y + TOLERANCE;
                const bool cutAbove = view.y - whole.y > at.y + TOLERANCE;
                const bool cutRight = whole.right() - view.right() > end.x - at.x + TOLERANCE;
                const bool cutLeft = view.x - whole.x > at.x + TOLERANCE;
                if (cutBelow || cutAbove || cutRight || cutLeft) {
                    Add(faults, Format("{0} at {1} is cut to {2} by {3}, which scrolls no further",
                                       NameOf(item), Describe(whole), Describe(item.rect),
                                       list.widget->Describe()));
                    continue;
                }
                // A list that goes on by less than one of its items would hold them all with a
                // little more room; as it is, it cuts one and barely moves.
                const bool barely = (whole.bottom() > view.bottom() + TOLERANCE &&
                                     end.y < whole.height && whole.height < view.height) ||
                                    (whole.right() > view.right() + TOLERANCE &&
                                     end.x < whole.width && whole.width < view.width);
                if (barely) {
                    Add(faults, Format("{0} at {1} is cut to {2} by {3}, which scrolls by {4}, "
                                       "less than the item",
                                       NameOf(item), Describe(whole), Describe(item.rect),
                                       list.widget->Describe(), std::max(end.x, end.y)));
                }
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
    CheckCoveredTexts(drawn, faults);
    CheckCutItems(drawn, faults);
    CheckRibbons(drawn, faults);
    CheckTagsOverPictures(drawn, faults);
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

namespace {

// A screen, a window or a panel of the world, drawn by itself, in the order of drawing.
struct Sheet {
    const Widget* widget;
    Layer layer;
    // It is drawn over what lies before it without hiding it: a panel that the world shows, such
    // as a drop's name, the battle's screen, a lesson or a toast.
    bool floats;
    bool inWorld;
    // It hides the whole screen beneath it.
    bool grounded;
};

std::string NameOf(const Sheet& sheet) { return sheet.widget->Describe(); }

std::vector<Sheet> SheetsOfStage() {
    std::vector<Sheet> sheets;
    const auto add = [&](const Widget& widget, bool inWorld) {
        Sheet sheet{&widget, {.screen = UiRoot::inst()->RectOnStage()}, false, inWorld, false};
        int order = 0;
        Gather(widget, sheet.layer, order, 1);
        const bool grounded = std::ranges::any_of(sheet.layer.covers, [&](const Drawn& cover) {
            return FillsScreen(sheet.layer, cover);
        });
        // The numbers that fly off what is hit pass over everything, and are gone in a moment.
        const bool passing = widget.sortingOrder() == UiRoot::UNDER_SCREENS_ORDER;
        if (passing) return;
        // The dark behind the top window that takes every touch hides what lies under it.
        const bool dark = &widget == &*UiRoot::inst()->modalLayer();
        // The chest room's window, its hint and pointers without a backdrop, floats over the
        // battle as the battle's screen does.
        const auto* window = dynamic_cast<const Window*>(&widget);
        const bool overTheRoom = window && window->content() &&
                                 window->content()->componentUrl().ends_with("/SurpriseChestFrame");
        sheet.floats = inWorld || ((!window || overTheRoom) && !grounded && !dark);
        sheet.grounded = grounded || dark;
        sheets.push_back(std::move(sheet));
    };
    for (const Ref<Widget>& panel : Stage::inst()->worldLayer()->children()) add(*panel, true);
    for (const Ref<Widget>& child : UiRoot::inst()->children()) add(*child, false);
    return sheets;
}

// What the battle's screen shows over the scene on purpose: the stick under the player's thumb,
// which goes where the thumb goes, and the news of a new skill, of kills, of the enemies coming or
// of the last seconds of a clock, there for a moment.
bool OverTheSceneOnPurpose(const Widget& widget) {
    return InComponent(widget, {"/MoveControlBubbleFrame", "/GetNewSkillFrame", "/BattleKillText",
                                "/EnemyShowAlarmFrame", "/TimeLimitFrame2"});
}

// What a sheet that floats draws over the words and pictures of one drawn before it.
void CheckFloating(const Sheet& below, const Sheet& above, std::string& faults) {
    const Layer& over = above.layer;
    // Things on the ground lie where they fall, on one another and under the battle's top bar as
    // well, as the ground does: only their names are kept clear.
    for (const auto* kind : {&below.layer.texts, &below.layer.pictures}) {
        if (below.inWorld && kind == &below.layer.pictures) continue;
        for (const Drawn& under : *kind) {
            if (IsLight(under) || IsGround(under)) continue;
            const Rect hidden = kind == &below.layer.texts ? InkOf(under) : under.rect;
            // Once for each thing hidden, by the first thing over it.
            const auto covering = [&]() -> const Drawn* {
                for (const auto* overKind : {&over.texts, &over.pictures, &over.covers}) {
                    for (const Drawn& top : *overKind) {
                        if (FillsScreen(over, top) || OverTheSceneOnPurpose(*top.widget) ||
                            PlacedOver(top, under))
                            continue;
                        const Rect& onTop = overKind == &over.texts ? InkOf(top) : top.rect;
                        if (Covers(top, onTop, hidden)) return &top;
                    }
                }
                return nullptr;
            }();
            if (!covering) continue;
            const Rect onTop = dynamic_cast<const TextField*>(covering->widget) ? InkOf(*covering)
                                                                                : covering->rect;
            Add(faults, Format("{0} at {1} of {2} lies under {3} at {4} of {5}", NameOf(under),
                               Describe(hidden), NameOf(below), NameOf(*covering), Describe(onTop),
                               NameOf(above)));
        }
    }
}

}  // namespace

std::string StageLayoutFaults() {
    std::string faults;
    const std::vector<Sheet> sheets = SheetsOfStage();
    for (size_t at = 0; at < sheets.size(); ++at) {
        for (const std::string& line : Text::Split(LayoutFaultsOf(*sheets[at].widget), '\n')) {
            if (!line.empty()) Add(faults, line);
        }
        if (!sheets[at].floats) continue;
        // What a screen or the dark behind a window hides is not seen, whatever lies over it.
        size_t seen = 0;
        for (size_t below = 0; below < at; ++below) {
            if (sheets[below].grounded) seen = below;
        }
        for (size_t below = seen; below < at; ++below)
            CheckFloating(sheets[below], sheets[at], faults);
    }
    return faults;
}

std::string FaultsOver(const Rect& drawn, const std::string& name) {
    std::string faults;
    for (const Sheet& sheet : SheetsOfStage()) {
        if (!sheet.floats || sheet.inWorld) continue;
        const Layer& over = sheet.layer;
        for (const auto* kind : {&over.texts, &over.pictures, &over.covers}) {
            for (const Drawn& top : *kind) {
                const Rect& onTop = kind == &over.texts ? InkOf(top) : top.rect;
                if (FillsScreen(over, top) || OverTheSceneOnPurpose(*top.widget) ||
                    !Covers(top, onTop, drawn))
                    continue;
                Add(faults, Format("{0} at {1} lies under {2} at {3} of {4}", name, Describe(drawn),
                                   NameOf(top), Describe(onTop), NameOf(sheet)));
            }
        }
    }
    return faults;
}

namespace {

// The ring of the lesson's light, as wide as its ink, and the opacity from which it hides what it
// crosses.
constexpr float LIGHT_RING = 8;
constexpr float LIGHT_SEEN = 0.5f;

// Its ring: the band that its ink covers, from its outer edge to its inner one, as it is grown.
struct Ring {
    Rect outer;
    Rect inner;
};

Rect Around(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

void GatherLessonLights(const Widget& widget, float opacity, std::vector<Ring>& lights) {
    if (!widget.IsShownOnStage()) return;
    opacity *= widget.alpha() * widget.overlay.fade;
    if (opacity < LIGHT_SEEN) return;
    if (IsLessonLight(widget)) {
        const Rect edge = DrawnRectOf(widget);
        const float ink = LIGHT_RING * widget.overlay.zoom.x;
        lights.push_back({Around(edge, ink / 2), Around(edge, -ink)});
    }
    if (const auto* container = dynamic_cast<const Container*>(&widget)) {
        for (const Ref<Widget>& child : container->children())
            GatherLessonLights(*child, opacity, lights);
    }
}

}  // namespace

std::string LessonLightFaults() {
    std::vector<Ring> lights;
    const std::vector<const Widget*> sheets = SheetsOnStage();
    for (const Widget* sheet : sheets) GatherLessonLights(*sheet, 1, lights);
    std::string faults;
    for (const auto& [outer, inner] : lights) {
        for (const Widget* sheet : sheets) {
            Layer drawn{.screen = UiRoot::inst()->RectOnStage()};
            int order = 0;
            Gather(*sheet, drawn, order, 1);
            for (const Drawn& text : drawn.texts) {
                // The words of what it frames: a button that lies within it.
                const Button* button = ButtonAround(*text.widget);
                if (!button || !Within(DrawnRectOf(*button), outer, TOLERANCE)) continue;
                const Rect ink = InkOf(text);
                if (SharesArea(ink, outer) && !Within(ink, inner, TOLERANCE)) {
                    Add(faults,
                        Format("{0} at {1} lies across the ring of the lesson's light at {2}",
                               NameOf(text), Describe(ink), Describe(outer)));
                }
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

std::vector<DrawnPiece> PiecesOf(const Widget& sheet) {
    Layer drawn{.screen = UiRoot::inst()->RectOnStage()};
    int order = 0;
    Gather(sheet, drawn, order, 1);
    std::vector<DrawnPiece> pieces;
    for (const auto* kind : {&drawn.pictures, &drawn.covers}) {
        for (const Drawn& piece : *kind) {
            if (std::ranges::any_of(
                    pieces, [&](const DrawnPiece& seen) { return seen.widget == piece.widget; }))
                continue;
            const bool seeThrough =
                IsLight(piece) || IsGround(piece) || IsStrike(piece) || FillsScreen(drawn, piece);
            const bool opaque = std::ranges::any_of(
                drawn.covers, [&](const Drawn& cover) { return cover.widget == piece.widget; });
            DrawnPiece shown{
                piece.widget,           piece.rect, piece.first, piece.last, nullptr, seeThrough,
                IsBadge(*piece.widget), opaque};
            for (const Drawn& list : drawn.scrolled) {
                if (!list.Holds(piece) || SpansList(list, piece)) continue;
                shown.rect = SeenRect(drawn, list, piece);
                shown.list = list.widget;
            }
            if (!IsEmpty(shown.rect)) pieces.push_back(shown);
        }
    }
    std::ranges::sort(pieces, {}, &DrawnPiece::first);
    return pieces;
}

std::vector<ListedWord> ListedWordsOf(const Widget& sheet) {
    Layer drawn{.screen = UiRoot::inst()->RectOnStage()};
    int order = 0;
    Gather(sheet, drawn, order, 1);
    std::vector<ListedWord> words;
    for (const Drawn& text : drawn.texts) {
        for (const Drawn& list : drawn.scrolled) {
            if (!list.Holds(text)) continue;
            Drawn whole = text;
            whole.rect = text.whole;
            const Rect letters = InkOf(whole);
            words.push_back({text.widget, list.widget, letters,
                             Intersection(letters, SeenRect(drawn, list, text))});
        }
    }
    return words;
}

std::vector<const Widget*> SheetsOnStage() {
    std::vector<const Widget*> sheets;
    for (const Sheet& sheet : SheetsOfStage()) sheets.push_back(sheet.widget);
    return sheets;
}

}  // namespace tarnwick
