#include "game/ui/UIGuideFrame.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "game/core/TimeManager.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/Timeline.h"
#include "widgets/UiRoot.h"
#include "widgets/Window.h"

namespace tarnwick {
namespace {

// A way for a holder to lie about the pointer's centre: turned clockwise, and mirrored left to
// right when its x scale is -1.
struct Turn {
    float degrees;
    float mirror;
};

// In the order they are preferred. The hand: below to the right, as the package draws it, below
// to the left, out to the right, out to the left, above to the right, above to the left.
constexpr Turn FINGER_TURNS[] = {{0, 1}, {0, -1}, {-90, 1}, {90, 1}, {180, -1}, {180, 1}};
// The arrow: above, below, to the left, to the right.
constexpr Turn ARROW_TURNS[] = {{0, 1}, {180, 1}, {-90, 1}, {90, 1}};

// How often a shown pointer looks whether it has come into sight or moved, in seconds.
constexpr float WATCH_INTERVAL = 0.1f;

// The air that a finger or an arrow keeps round its picture at rest, at its full size.
constexpr float AIR = 8;
// How far the package's arrow bobs towards its target.
constexpr float ARROW_BOB = 30;
// How far the halo stands off the target's edges, and the least it measures across, so that a
// target of no size still shows one.
constexpr float LIGHT_GAP = 12;
constexpr float LIGHT_LEAST = 90;

float SharedArea(const Rect& a, const Rect& b) {
    const Rect shared = Intersection(a, b);
    return shared.width * shared.height;
}

Rect Grown(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

// The least rectangle that holds both.
Rect Enclosing(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left,
            std::max(a.bottom(), b.bottom()) - top};
}

// The most that a playing transition zooms the widget, as a button that pulses to draw the eye:
// 1 where none does.
float LargestZoom(const Widget& widget) {
    float largest = 1;
    const auto weigh = [&](const Transition* transition) {
        if (!transition || !transition->playing()) return;
        for (const Timeline::Track& track : transition->timeline().tracks) {
            if (track.target != &widget || track.property->name != "zoom") continue;
            for (const Vec4& value : track.values) largest = std::max({largest, value.x, value.y});
        }
    };
    weigh(widget.effect());
    for (const Container* holder = widget.parent().Get(); holder; holder = holder->parent().Get()) {
        for (const auto& transition : holder->transitions()) weigh(transition.get());
    }
    if (const auto* own = dynamic_cast<const Container*>(&widget)) {
        for (const auto& transition : own->transitions()) weigh(transition.get());
    }
    return largest;
}

// Where a text's letters reach as it is drawn at its largest: a word on a pulsing button spreads
// at the peak of each pulse under a hand that stood just clear of it at rest.
Rect LettersAtTheirLargest(const TextField& text) {
    Rect letters = text.LocalRectToStage(text.lettersRect());
    for (const Widget* widget = &text; widget; widget = widget->parent().Get()) {
        const float zoom = LargestZoom(*widget);
        if (zoom <= 1) continue;
        const Vec2 centre = widget->RectOnStage().centre();
        const Vec2 from = centre + (Vec2{letters.x, letters.y} - centre) * zoom;
        letters = {from.x, from.y, letters.width * zoom, letters.height * zoom};
    }
    return letters;
}

// The words, the models such as the hero's, and the buttons other than the target, shown by the
// window or screen that holds the pointer, and by the bars that stand on the screen whatever is
// open; those of other windows are either out of sight under it, or over it and hiding the pointer
// too. A finger laid on a neighbouring button reads as pointing at it, words or none; so it does on
// the pictures that its screen names, as the prizes round a board.
struct Shown {
    List<Rect> words;
    // The buttons and the named pictures, which a finger on them seems to point at.
    List<Rect> taps;

    int Count() const { return words.Count() + taps.Count(); }
};

Shown WordsShown(const Widget& pointer, const Widget& target,
                 const List<Ref<const Widget>>& pictures) {
    Shown shown;
    List<Rect>& words = shown.words;
    for (const Ref<const Widget>& picture : pictures) {
        if (picture && picture->IsShownOnStage()) shown.taps.Add(picture->RectOnStage());
    }
    const std::function<void(const Widget&)> visit = [&](const Widget& widget) {
        if (!widget.visible() || &widget == &pointer) return;
        if (dynamic_cast<const Button*>(&widget) && !target.IsInside(&widget) &&
            !widget.IsInside(&target) && widget.IsShownOnStage()) {
            // Where a tap would not reach it, a dim or a window hides it.
            const Rect place = widget.RectOnStage();
            const Ref<Widget> taker = Stage::inst()->HitTest(place.centre());
            if (taker && taker->IsInside(&widget)) shown.taps.Add(place);
        }
        if (const auto* text = dynamic_cast<const TextField*>(&widget)) {
            if (!text->text().empty() && text->IsShownOnStage())
                words.Add(LettersAtTheirLargest(*text));
        }
        // Sparks and glows, of pictures alone, hide nothing that the player reads; nor does a
        // model that the target itself shows, as the angel of the quests' button, since a finger
        // on it points at the target.
        if (const auto* graph = dynamic_cast<const Graph*>(&widget);
            graph && graph->ObjectDrawsModels() && !widget.IsInside(&target) &&
            graph->IsShownOnStage()) {
            if (const std::optional<Rect> model = graph->ObjectRectOnStage()) words.Add(*model);
        }
        if (const auto* container = dynamic_cast<const Container*>(&widget)) {
            for (const Ref<Widget>& child : container->children()) visit(*child);
        }
    };
    Ref<const Widget> screen = &pointer;
    while (screen->parent() && screen->parent() != UiRoot::inst()) screen = screen->parent();
    // A window hides the screen under it where it stands, and all of it behind its dim: the home
    // page's hero under the roulette, say, which would leave no clear side anywhere on the board.
    const Ref<const Window> window = screen.As<const Window>();
    const Rect windowPlace = window ? window->RectOnStage() : Rect{};
    bool beneath = true;
    for (const Ref<Widget>& layer : UiRoot::inst()->children()) {
        if (layer == screen) beneath = false;
        if (layer != screen && layer.As<Window>()) continue;
        if (!window || !beneath) {
            visit(*layer);
            continue;
        }
        if (window->modal()) continue;
        const int words = shown.words.Count(), taps = shown.taps.Count();
        visit(*layer);
        const auto out = [&](List<Rect>& rects, int from) {
            rects.erase(std::remove_if(
                            rects.begin() + from, rects.end(),
                            [&](const Rect& rect) { return windowPlace.Contains(rect.centre()); }),
                        rects.end());
        };
        out(shown.words, words);
        out(shown.taps, taps);
    }
    return shown;
}

// How much of the words, buttons and named pictures the drawn picture covers. A button counts
// twice: a word's corner under a finger still reads, while a finger on a button's end sends the
// tap there.
float Covered(const Rect& drawn, const Shown& shown) {
    float cost = 0;
    for (const Rect& word : shown.words) cost += SharedArea(drawn, word);
    for (const Rect& tap : shown.taps) cost += 2 * SharedArea(drawn, tap);
    return cost;
}

// What it covers, and how much of itself lies off the screen, where it is cut off at the screen's
// edge: worse than a button's edge under it.
float Cost(const Rect& drawn, const Shown& shown) {
    const Rect screen{0, 0, UiRoot::inst()->width(), UiRoot::inst()->height()};
    constexpr float OFF_SCREEN_WEIGHT = 4;
    return OFF_SCREEN_WEIGHT * (drawn.width * drawn.height - SharedArea(drawn, screen)) +
           Covered(drawn, shown);
}

// Which way the hand hangs from the fingertip, as the package draws it: down, a little rightwards.
constexpr Vec2 HANGING{0.37f, 0.93f};
// How far the fingertip may slide from the target's centre, and in what steps: on a wide button it
// can so point from beside the button's word, and stays off its edges by a quarter of the
// button's smaller side, so that it plainly points at the button. Where a long word leaves no
// such room, as "Récupérer" on a claim button, it may come as near as a tenth.
constexpr std::initializer_list<float> TIP_INSETS = {0.25f, 0.1f};
constexpr float SLIDE_STEP = 12;
// The sizes the hand may take, largest first, where no place is clear at its full size; the least
// still reads as a hand at a glance.
constexpr std::initializer_list<float> FINGER_SIZES = {1, 0.8f, 0.65f, 0.5f, 0.4f};

Vec2 Outward(const Turn& turn) {
    const Vec2 hanging{HANGING.x * turn.mirror, HANGING.y};
    const float radians = turn.degrees * Math::DEG_TO_RAD;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {hanging.x * cos - hanging.y * sin, hanging.x * sin + hanging.y * cos};
}

// How a picture of the pointer bobs: the widget that its transition shifts, and the farthest
// shift, in the units of the widget's parent.
struct Bob {
    const Widget* widget;
    Vec2 shift;
};

Bob BobOf(const Transition& transition, const Widget& widget) {
    Bob bob{&widget, {0, 0}};
    for (const Timeline::Track& track : transition.timeline().tracks) {
        if (track.target != &widget || track.property->name != "shift") continue;
        for (const Vec4& value : track.values) {
            const Vec2 shift{value.x, value.y};
            if (Math::Length(shift) > Math::Length(bob.shift)) bob.shift = shift;
        }
    }
    return bob;
}

// Lays the holder in the first of its turns, and slides it the least, that covers no words, or
// else where it covers the least of them. Where the least covering turn of the picture at its full
// size still lies on words, a button or a named picture, as between a row of buttons and the prizes
// that frame them, or reaches off the screen's edge, where it would be cut, the smaller `sizes` are
// tried in turn for one that covers nothing. Before each turn is weighed, `reach` may move the
// picture out along it.
template <size_t N>
void TurnTheLeastCovering(Widget& holder, const Widget& picture, const Bob& bob,
                          const Turn (&turns)[N], const Rect& target, float slideStep,
                          const Shown& shown,
                          const std::function<void(const Turn&)>& reach = nullptr,
                          std::initializer_list<float> sizes = {1}) {
    struct Pose {
        const Turn* turn;
        Vec2 shift;
        float size;
    } best{&turns[0], {0, 0}, *sizes.begin()};
    // The holder slides in its parent's units, which the stage may scale.
    const float onStage = holder.parent()->RectOnStage().width;
    const float toLocal = onStage > 0 ? holder.parent()->width() / onStage : 1;
    float leastCost = -1;
    std::optional<Pose> clearAtRest;
    float clearAtRestCost = 0;
    const auto lay = [&](const Pose& pose) {
        if (reach) reach(*pose.turn);
        holder.SetRotation(pose.turn->degrees);
        holder.SetScale(pose.turn->mirror * pose.size, pose.size);
        holder.SetPosition(pose.shift);
    };
    // What the picture sweeps as it bobs, with some air round it at rest: out to the far end of its
    // bob, which turns and shrinks with the holder.
    const auto swept = [&](float size) {
        const Rect rest = picture.RectOnStage();
        const Widget& frame = *bob.widget->parent();
        const Vec2 out = frame.LocalToStage(bob.shift) - frame.LocalToStage({0, 0});
        return Enclosing(Grown(rest, AIR * size),
                         {rest.x + out.x, rest.y + out.y, rest.width, rest.height});
    };
    for (const float share : TIP_INSETS) {
        const float inset = share * std::min(target.width, target.height);
        // How far the fingertip may slide along each axis, in the holder's parent's units.
        const Vec2 room{std::max(target.width / 2 - inset, 0.f) * toLocal,
                        std::max(target.height / 2 - inset, 0.f) * toLocal};
        for (const float size : sizes) {
            if (size != *sizes.begin() || share != *TIP_INSETS.begin()) {
                lay(best);
                if (Cost(swept(best.size), shown) == 0) break;
            }
            for (const Turn& turn : turns) {
                // The fingertip slides straight towards the side that the hand hangs to, or across
                // it.
                const Vec2 hanging = Outward(turn);
                const bool sideways = std::abs(hanging.x) > std::abs(hanging.y);
                const Vec2 outward = sideways ? Vec2{std::copysign(1.f, hanging.x), 0}
                                              : Vec2{0, std::copysign(1.f, hanging.y)};
                const Vec2 across{outward.y, outward.x};
                const Vec2 ways[] = {outward, across, -across};
                const float farthest = slideStep > 0 ? std::max(room.x, room.y) : 0;
                for (float slide = 0; slide <= farthest; slide += slideStep > 0 ? slideStep : 1) {
                    for (const Vec2& way : ways) {
                        if (slide > std::abs(way.x) * room.x + std::abs(way.y) * room.y) continue;
                        const Pose pose{&turn, way * slide, size};
                        lay(pose);
                        const float cost = Cost(swept(size), shown);
                        if (cost == 0) return;
                        if ((!clearAtRest || cost < clearAtRestCost) &&
                            Cost(picture.RectOnStage(), shown) == 0) {
                            clearAtRest = pose;
                            clearAtRestCost = cost;
                        }
                        // A smaller picture, or one nearer the target's edge, is taken only where
                        // it covers nothing.
                        if (size == *sizes.begin() && share == *TIP_INSETS.begin() &&
                            (leastCost < 0 || cost < leastCost)) {
                            best = pose;
                            leastCost = cost;
                        }
                        if (slide == 0) break;
                    }
                }
            }
        }
    }
    // Where nothing clears the whole bob, one that at rest covers nothing only brushes a word's
    // edge, or the screen's, at the low point of its bob: of those, the one that brushes least.
    lay(clearAtRest.value_or(best));
}

}  // namespace

void UIGuideFrame::PointAt(const Ref<const Widget>& target, const Ref<Transition>& pointer,
                           ArrowAt arrowAt) {
    SetVisible(true);
    MoveCenterTo(target);
    FrameWithLight(target);
    PlaceArrow(target, arrowAt);
    const bool finger = pointer == tFinger || pointer == tFingerAndLight;
    // An arrow on the target's edge stands where it must.
    const bool arrow =
        arrowAt == ArrowAt::PACKAGE && (pointer == tArrow || pointer == tArrowAndLight);
    StandAside(target, finger, arrow);
    WaitWhileCovered();
    if (pointer->playing()) return;
    StopAllTransition();
    pointer->Loop();
}

void UIGuideFrame::StandAside(const Ref<const Widget>& target, bool finger, bool arrow) {
    _target = target;
    _finger = finger;
    _arrow = arrow;
    _asideAt.reset();
    if (IsShownOnStage()) _asideAt = RectOnStage();
    if (!std::exchange(_watching, true)) {
        TimeManager::Add(WATCH_INTERVAL, {this, &UIGuideFrame::KeepAside}, true);
    }
    grpArrowTurn->SetRotation(0);
    grpArrowTurn->SetScale(1);
    const Shown words = WordsShown(*this, *target, _keepOff);
    _asideSaw = words.Count();
    if (!finger && !arrow) return;
    const Rect place = target->RectOnStage();
    if (finger)
        TurnTheLeastCovering(*grpFinger, *imgFinger, BobOf(*tFinger, *imgFinger), FINGER_TURNS,
                             place, SLIDE_STEP, words, nullptr, FINGER_SIZES);
    // The arrow stands off the target already.
    if (arrow) {
        TurnTheLeastCovering(*grpArrowTurn, *grpArrow, BobOf(*tArrow, *FindChild("imgArrow")),
                             ARROW_TURNS, place, 0, words, [this](const Turn& turn) {
                                 ReachPastLight(turn.degrees != 0 && turn.degrees != 180);
                             });
    }
}

void UIGuideFrame::FrameWithLight(const Ref<const Widget>& target) {
    // A target of parts, some hidden, shows only those in sight, as the team's marker on the
    // expedition's first island, which is a pin under the empty place of the leader's head: its
    // box would frame the empty place and cut across the island.
    Rect place = target->RectIn(this);
    if (const auto* parts = dynamic_cast<const Container*>(&*target);
        parts && !dynamic_cast<const Button*>(parts)) {
        std::optional<Rect> shown;
        for (const Ref<Widget>& part : parts->children()) {
            if (!part->visible() || part->width() <= 0 || part->height() <= 0) continue;
            const Rect at = part->RectIn(this);
            if (!shown) {
                shown = at;
                continue;
            }
            const float left = std::min(shown->x, at.x), top = std::min(shown->y, at.y);
            shown = Rect{left, top, std::max(shown->right(), at.right()) - left,
                         std::max(shown->bottom(), at.bottom()) - top};
        }
        if (shown) place = *shown;
    }
    imgLight->SetSize(std::max(place.width + 2 * LIGHT_GAP, LIGHT_LEAST),
                      std::max(place.height + 2 * LIGHT_GAP, LIGHT_LEAST));
    imgLight->MoveCenterTo(this);
    imgLight->SetPosition(imgLight->position() + place.centre() - Vec2{width(), height()} / 2.f);
}

void UIGuideFrame::PlaceArrow(const Ref<const Widget>& target, ArrowAt arrowAt) {
    if (!_arrowHome) _arrowHome = grpArrow->position();
    if (arrowAt == ArrowAt::PACKAGE) return ReachPastLight(false);
    // The tip touches the edge at the low point of its bob, and never sinks into the target, where
    // it would lie on the red count at a tab's corner.
    grpArrow->SetY(target->RectIn(this).y - ArrowTip() - ARROW_BOB * grpArrow->scale().y);
}

void UIGuideFrame::ReachPastLight(bool across) {
    const float reach = (across ? imgLight->width() : imgLight->height()) / 2;
    const float top = height() / 2 - reach - ARROW_BOB - ArrowTip();
    grpArrow->SetPosition({_arrowHome->x, std::min(_arrowHome->y, top)});
}

void UIGuideFrame::WaitWhileCovered() {
    Ref<const Widget> layer = this;
    while (layer->parent() && layer->parent() != UiRoot::inst()) layer = layer->parent();
    bool covered = false;
    if (_target && _target->IsShownOnStage()) {
        const Vec2 centre = _target->RectOnStage().centre();
        bool above = false;
        for (const Ref<Widget>& other : UiRoot::inst()->children()) {
            if (other == layer) {
                above = true;
                continue;
            }
            const Ref<Window> window = other.As<Window>();
            // A window that takes no touch, as the coins that fly after a reward, covers
            // nothing: the target is still there to be tapped.
            if (above && window && window->shown() && window->touchable() &&
                (window->modal() || window->RectOnStage().Contains(centre))) {
                covered = true;
            }
        }
    }
    SetAlpha(covered ? 0 : 1);
}

void UIGuideFrame::KeepAside() {
    WaitWhileCovered();
    if (!_target || !IsShownOnStage()) return;
    // Words or buttons that came into sight since, or went, as those of a window that shows its
    // buttons after it has started pointing, send it aside again.
    if (_asideAt == RectOnStage() && WordsShown(*this, *_target, _keepOff).Count() == _asideSaw)
        return;
    StandAside(_target, _finger, _arrow);
}

}  // namespace tarnwick
