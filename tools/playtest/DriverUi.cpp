/*
 * Looks up widgets by path, describes them as JSON and touches them through input events. For a
 * tap, the widget's centre is hit-tested in stage coordinates and then passed on in screen
 * coordinates, so a hidden or covered widget fails instead of being pressed. The touch methods
 * queue events first and run frames afterwards, to give the game time to respond. The monkey mixes
 * the same taps and drags, with its own random stream to choose among them.
 */
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "playtest/Driver.h"
#include "playtest/SampleWindows.h"
#include "playtest/WidgetSearch.h"
#include "widgets/Widgets.h"

namespace tarnwick {
namespace {

using enum InputEvent::Type;

// Of the monkey's actions, this share are drags and this share aim at a button.
constexpr float DRAG_SHARE = 0.2f;
constexpr float AIMED_SHARE = 0.6f;
// Of its actions on the home page with nothing open, this share go to a mode.
constexpr float MODE_SHARE = 0.3f;
constexpr float LONGEST_MONKEY_DRAG = 0.8f;
constexpr float LONGEST_MONKEY_WAIT = 0.6f;

template <class T>
const T* As(const Widget& widget) {
    return dynamic_cast<const T*>(&widget);
}

// The first matching class decides the value; a widget of another kind gives null.
Json ValueOf(const Widget& widget) {
    if (const auto* bar = As<ProgressBar>(widget)) return bar->value();
    if (const auto* button = As<Button>(widget)) return button->selected();
    if (const auto* list = As<ListView>(widget)) return list->selectedIndex();
    return {};
}

// Gives x, y, width and height as whole numbers in screen coordinates, the same ones that Hover
// and Drag take.
Json RectOf(const Widget& widget) {
    const Rect rect = widget.RectOnStage();
    const Vec2 corner = Stage::ToScreen({rect.x, rect.y});
    const Vec2 size = Stage::ToScreen({rect.width, rect.height});
    Json numbers = Json::Array();
    for (float number : {corner.x, corner.y, size.x, size.y}) numbers.Add(Math::RoundToInt(number));
    return numbers;
}

// Declared ahead because AddChildren and Description call each other down the tree.
Json Description(const Widget& widget);

// A nameless row or box is only layout: its children stand in its place, as they do in a path.
void AddChildren(const Container& container, Json& children) {
    for (const Ref<Widget>& child : container.children()) {
        const auto* group = As<Group>(*child);
        // The nameless rows of a list are kept, so that its children still match its rows one for
        // one.
        if (group && group->name.empty() && !As<ListView>(container))
            AddChildren(*group, children);
        else
            children.Add(Description(*child));
    }
}

// Covers the whole subtree, hidden widgets included. A widget that is no container still gets
// empty controllers and children, so the keys are the same for all.
Json Description(const Widget& widget) {
    Json controllers = Json::Object(), children = Json::Array();
    if (const auto* container = As<Container>(widget)) {
        for (const auto& controller : container->controllers())
            controllers.Set(controller->name(), controller->selectedIndex());
        AddChildren(*container, children);
    }
    return Json::Object({{"name", widget.name},
                         {"class", TypeName(typeid(widget))},
                         {"visible", widget.IsShownOnStage()},
                         {"enabled", widget.enabled()},
                         {"text", widget.text()},
                         {"icon", widget.icon()},
                         {"value", ValueOf(widget)},
                         {"rect", RectOf(widget)},
                         {"controllers", std::move(controllers)},
                         {"children", std::move(children)}});
}

bool HasHandlers(const Widget& widget) {
    return !widget.onClick.IsEmpty() || !widget.onClickCapture.IsEmpty() ||
           !widget.onTouchBegin.IsEmpty() || !widget.onTouchEnd.IsEmpty();
}

// The child of `holder` that is or holds `widget`.
Ref<Widget> BranchOf(Ref<Widget> widget, const Container& holder) {
    while (&*widget->parent() != &holder) widget = widget->parent();
    // `widget` must lie inside `holder` and not be `holder` itself, or the climb finds no matching
    // parent to stop at.
    return widget;
}

// Whether `taker`, which lies in the same container as `widget`, lies beneath it and hands its
// touch on to the same handlers.
bool Underlies(const Ref<Widget>& widget, const Ref<Widget>& taker, const Container& shared) {
    // A later child lies on top. With the backdrop at index 0 and a text at 2, the backdrop is
    // beneath; the other way round it covers the text, and the tap is refused.
    if (shared.GetChildIndex(BranchOf(taker, shared)) >
        shared.GetChildIndex(BranchOf(widget, shared)))
        return false;
    // A handler below `shared` on either side would hear one touch and not the other, so the two
    // taps would not mean the same.
    for (const Ref<Widget>& start : {widget, taker}) {
        for (Ref<Widget> each = start; &*each != &shared; each = each->parent())
            if (HasHandlers(*each)) return false;
    }
    return true;
}

// A text or a picture takes no touch itself, and is tapped by tapping what it lies on: one of its
// containers, or a backdrop beneath it in one of them.
bool LiesOn(const Ref<Widget>& widget, const Ref<Widget>& taker, Vec2 point) {
    // A button has to take its own touch, so one that is covered gets no help from what lies
    // around it.
    if (As<Button>(*widget)) return false;
    // Climbs to the nearest container that holds both; the branches compared in Underlies
    // therefore differ.
    Ref<Widget> shared = widget;
    while (shared && !taker->IsInside(shared)) shared = shared->parent();
    if (!shared) return false;
    for (Ref<Widget> each = widget; each != shared; each = each->parent()) {
        // A text scrolled out of its pane's view may still have its centre over some other widget,
        // so the point must be within the pane as well.
        const Ref<Container> parent = each->parent();
        if (!each->touchable() || (parent->scrollPane() && !parent->RectOnStage().Contains(point)))
            return false;
    }
    return shared == taker || Underlies(widget, taker, *As<Container>(*shared));
}

Vec2 CenterOf(const Ref<Widget>& widget) { return widget->RectOnStage().centre(); }

// A hit test at the centre leaves out buttons covered by something else, such as an open window.
List<Ref<Widget>> ReachableButtons() {
    return VisibleWithin(Stage::inst()->root()).Where([](const Ref<Widget>& widget) {
        return (As<Button>(*widget) || !widget->onClick.IsEmpty()) &&
               Stage::inst()->HitTest(CenterOf(widget))->IsInside(widget);
    });
}

}  // namespace

// Names follow the order of the root's children, so the last is the topmost window; the map walker
// relies on this to know which one to answer.
List<std::string> Driver::windows() const {
    List<std::string> names;
    for (const Ref<Widget>& child : UiRoot::inst()->children())
        if (const auto* window = As<Window>(*child)) names.Add(TypeName(typeid(*window)));
    return names;
}

void Driver::Open(const std::string& windowClass) {
    RequireRunning();
    if (!WindowManager::GetWindowInfo(windowClass))
        Fail("no window is registered as {0}", windowClass);
    const WindowManager::Factory factory = SampleWindows::FactoryOf(windowClass);
    if (!factory) Fail("{0} has no SAMPLE_WINDOW line", windowClass);
    if (!WindowManager::Open(windowClass, factory)) Fail("{0} did not open", windowClass);
    RunFrames(1);
}

Widget& Driver::Find(const std::string& path) const { return *FindWidget(path); }

Json Driver::Describe(const std::string& path) const { return Description(Find(path)); }

void Driver::Tap(const std::string& path) { TapAt(TapPointOf(path)); }

// Only asks: no event is queued and no frame is run. It is stricter than Tap, which does not look
// at whether the widget is enabled.
bool Driver::CanTap(const std::string& path) const {
    try {
        TapPointOf(path);
        return FindWidget(path)->enabled();
    } catch (const Fault&) {
        return false;
    }
}

// The checks run from hidden to off the screen to covered, and the first that applies gives the
// message.
Vec2 Driver::TapPointOf(const std::string& path) {
    const Ref<Widget> widget = FindWidget(path);
    if (!widget->IsShownOnStage()) Fail("{0} is hidden", path);
    const Vec2 point = CenterOf(widget);
    if (!UiRoot::inst()->bounds().Contains(point)) Fail("{0} is off the screen", path);
    const Ref<Widget> taker = Stage::inst()->HitTest(point);
    if (!taker->IsInside(widget) && !LiesOn(widget, taker, point))
        Fail("{0} would take the touch meant for {1}", taker->Describe(), path);
    return Stage::ToScreen(point);
}

void Driver::TapAt(Vec2 point) {
    Touch(TOUCH_BEGIN, point);
    Touch(TOUCH_END, point);
    RunFrames(1);
}

void Driver::RightClick(const std::string& path) {
    Touch(RIGHT_CLICK, TapPointOf(path));
    RunFrames(1);
}

void Driver::Hover(Vec2 point) {
    Touch(HOVER, point);
    RunFrames(1);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Touch(TOUCH_BEGIN, from);
    RunFrames(1);
    // At least one move is made, even for a drag of no length in time. At 60 frames a second, 0.5
    // seconds would give 30 moves, and two more frames go to the press and the release.
    const int steps = std::max(1, Math::RoundToInt(seconds * Screen::FRAME_RATE));
    // Counts from 1 because the press already stood at `from`; four steps go to 0.25, 0.5, 0.75
    // and 1 of the way, so the last one lands on `to`.
    for (int step = 1; step <= steps; ++step) {
        Touch(TOUCH_MOVE,
              Math::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrames(1);
    }
    Touch(TOUCH_END, to);
    RunFrames(1);
}

// Only queues the event. The caller must run the frames, which lets a finger be held down over
// many of them.
void Driver::Touch(InputEvent::Type type, Vec2 point, int finger) {
    Input::inst()->Push({.type = type, .position = point, .finger = finger});
}

void Driver::Type(const std::string& text) {
    if (!Stage::inst()->focus()) Fail("no text field has the focus");
    Input::inst()->Push({.type = TEXT, .text = text});
    RunFrames(1);
}

const List<std::string>& Driver::ModeButtons() {
    static const List<std::string> buttons{
        "btnExpedition",       "btnActivity",   "btnBar",         "btnPoker",
        "btnSuperRoulette",    "btnMatchToken", "btnBountyToken", "btnSignIn",
        "btnDailyGift",        "btnTimeReward", "btnAchievement", "btnPurchaseGold",
        "btnPurchaseMaterial", "btnShop",       "btnStart",       "btnChar"};
    return buttons;
}

List<std::string> Driver::Monkey(int actionCount) {
    RequireRunning();
    // Takes a single number from the shared source as its seed, so its further rolls do not draw
    // on that source.
    RandomStream dice(Random::Source().Next());
    const auto anywhere = [&dice] {
        // Rolled in a statement of its own, since C++ leaves the order of arguments open and x and
        // y could swap rolls.
        const float x = dice.Value() * Screen::WIDTH;
        return Vec2(x, dice.Value() * Screen::HEIGHT);
    };
    List<std::string> seen;
    for (int action = 0; action < actionCount && isRunning(); ++action) {
        // One roll splits the actions: below 0.2 is a drag, from there to 0.8 an aimed tap, and
        // the rest tap the random point. Aimed taps also go to the random point when no button is
        // reachable.
        const float choice = dice.Value();
        const Vec2 point = anywhere();
        const List<Ref<Widget>> buttons = ReachableButtons();
        List<std::string> modes;
        if (scene() == "MainScene" && windows().empty())
            modes = ModeButtons().Where([this](const std::string& path) { return CanTap(path); });
        // This is settled before `choice` counts, so with modes on offer drags fall to 0.7 times
        // 0.2, or 0.14 of the actions.
        if (!modes.empty() && dice.Value() < MODE_SHARE) {
            Tap(modes[dice.Range(0, modes.Count())]);
        } else if (choice < DRAG_SHARE) {
            const Vec2 end = anywhere();
            Drag(point, end, dice.Range(0.0f, LONGEST_MONKEY_DRAG));
        } else if (choice < DRAG_SHARE + AIMED_SHARE && !buttons.empty()) {
            TapAt(Stage::ToScreen(CenterOf(buttons[dice.Range(0, buttons.Count())])));
        } else {
            TapAt(point);
        }
        // The pause lets windows come up before they are noted; one that opens and closes within
        // it is missed.
        Wait(dice.Range(0.0f, LONGEST_MONKEY_WAIT));
        for (const std::string& window : windows())
            if (!seen.Contains(window)) seen.Add(window);
    }
    return seen;
}

}  // namespace tarnwick
