/*
 * Turns each frame's input events into calls on widgets, and draws the layers in order. A finger's
 * touch is kept from its begin to its end together with the widgets that heard it begin, and its
 * moves and end go to those same widgets wherever the finger is by then. Clicks are worked out at
 * the end of a touch, while wheel and right click look up the widget under the pointer afresh.
 * Keys go to the focused text field alone, and beginning a touch decides which field that is.
 */
#include "widgets/Stage.h"

#include "engine/draw/Camera.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

constexpr float UNITS_PER_PIXEL = DESIGN_WIDTH / Screen::WIDTH;
// How far a finger may slip and still click.
constexpr float CLICK_SLIP = 60;

// Takes the action by value, so the waiting coroutine holds its own copy after CallLater has
// returned.
Routine CallAfter(float seconds, Action action) {
    co_await RealSeconds(seconds);
    action();
}

}  // namespace

Stage::Stage()
    : _root(Widget::Make<UiRoot>()),
      _worldLayer(Widget::Make<Container>()),
      _groundLayer(Widget::Make<Container>()),
      _topLayer(Widget::Make<Container>()) {
    // The layers and the root are given to no parent here, so each is marked as on the stage by
    // hand.
    for (const Ref<Container>& layer : {_worldLayer, _groundLayer, _topLayer}) {
        layer->SetSize(DESIGN_WIDTH, DESIGN_HEIGHT);
        layer->_onStage = true;
    }
    _root->_onStage = true;
    Engine::On(Phase::UI).Add(this, &Stage::Update);
}

// One factor serves both axes: on a screen 540 wide it is 2, and the pixel (100, 50) becomes (200,
// 100).
Vec2 Stage::FromScreen(Vec2 point) { return point * UNITS_PER_PIXEL; }
Vec2 Stage::ToScreen(Vec2 point) { return point / UNITS_PER_PIXEL; }

Vec2 Stage::FromWorld(Vec3 point) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {0, 0};
    const Vec3 seen = camera->WorldToScreenPoint(point);
    // The camera counts y upwards and the stage downwards: at a height of 1000, a seen y of 300
    // becomes 700 before scaling.
    return FromScreen({seen.x, Screen::HEIGHT - seen.y});
}

RoutineHandle Stage::CallLater(float seconds, Action action) {
    // An empty action starts no routine and gives an empty handle. Otherwise the routine belongs
    // to the action's owner.
    return action ? Routines::Start(action.owner(), CallAfter(seconds, action)) : RoutineHandle();
}

// Only what is on the screen can be touched. A press in the band beside a screen that a wider
// window shows letterboxed lands off it, where the pages of a paged screen wait beside the one in
// view; the dimmed layer of a modal window covers only the screen, so such a press reached a button
// of a page under two open dialogs and started a battle.
Ref<Widget> Stage::HitTest(Vec2 point) const {
    if (!_root->localRect().Contains(point)) return _root;
    Widget* hit = _topLayer->HitTest(point);
    if (!hit) hit = _root->HitTest(point);
    return hit ? Ref<Widget>(hit) : Ref<Widget>(_root);
}

void Stage::SetFocus(const Ref<TextInput>& input) {
    _focus = input;
    Input::inst()->SetWantsText(static_cast<bool>(input));
}

void Stage::Update() {
    // Runs before the events, so that keys of this frame do not reach a field that has been hidden
    // or removed.
    if (Input::inst()->wantsText() && !(_focus && _focus->IsShownOnStage())) SetFocus(nullptr);
    // Loops over a copy, as a handler may cause Input's own list to change. Each event has its own
    // guard, so a fault in one does not cost the rest.
    for (const InputEvent& input : std::vector(Input::inst()->events())) {
        Guard("handling input", [&] { Handle(input); });
    }
    onUpdate.SendGuarded("updating the UI");
    onLateUpdate.SendGuarded("updating the UI");
}

void Stage::Draw(Canvas& canvas) const {
    _worldLayer->Draw(canvas);
    _root->Draw(canvas);
    _topLayer->Draw(canvas);
}

void Stage::PaintGround(Canvas& canvas, float pixelsPerUnit) const {
    onPaintGround.SendGuarded("painting the ground", canvas, pixelsPerUnit);
}

void Stage::Handle(const InputEvent& input) {
    const Vec2 position = FromScreen(input.position);
    switch (input.type) {
        case InputEvent::Type::TOUCH_BEGIN: return BeginTouch(input.finger, position);
        case InputEvent::Type::TOUCH_MOVE:
            // The touch's widgets hear of the move before the general pointer listeners, which
            // therefore find touchTarget and touchPosition already up to date.
            MoveTouch(input.finger, position);
            return onPointerMove.SendGuarded("following the pointer", position);
        case InputEvent::Type::HOVER:
            return onPointerMove.SendGuarded("following the pointer", position);
        case InputEvent::Type::RIGHT_CLICK: return RightClick(position);
        case InputEvent::Type::TOUCH_END: return EndTouch(input.finger, position, true);
        case InputEvent::Type::TOUCH_CANCEL: return EndTouch(input.finger, position, false);
        case InputEvent::Type::WHEEL: return TurnWheel(position, input.wheel);
        case InputEvent::Type::TEXT:
        case InputEvent::Type::KEY: return PressKey(input);
    }
}

// Runs from the target up to its topmost parent; a null target gives an empty chain.
Stage::Chain Stage::ChainOf(Ref<Widget> target) {
    Chain chain;
    for (; target; target = target->parent()) chain.Add(target);
    return chain;
}

// A fault in one listener leaves the others, and the state of the touch, as they should be.
void Stage::Deliver(const Ref<Widget>& widget, TouchPhase phase, UiEvent& event) {
    if (!widget) return;
    event.sender = widget;
    Guard("handling a touch", [&] { widget->OnTouch(phase, event); });
    // OnTouch may run code that leaves the reference null, so it is tested again before the
    // signals are reached.
    if (!widget) return;
    // Indexed by the phase's number, so the order here must match that of TouchPhase: begin, move,
    // end, click, right click.
    const Signal<UiEvent&>* signals[] = {&widget->onTouchBegin, &widget->onTouchMove,
                                         &widget->onTouchEnd, &widget->onClick,
                                         &widget->onRightClick};
    signals[static_cast<int>(phase)]->SendGuarded("a touch listener", event);
}

void Stage::BeginTouch(int finger, Vec2 position) {
    // A touch still held under this finger is ended first, without a click, so its followers get
    // their END before the entry is replaced.
    EndTouch(finger, position, false);
    _touchPosition = position;
    _touchTarget = HitTest(position);
    // The cast gives null for a target that is no text input, so a press elsewhere takes the focus
    // away.
    SetFocus(_touchTarget.As<TextInput>());

    Touch touch{{.target = _touchTarget,
                 .position = position,
                 .startPosition = position,
                 .finger = finger}};
    for (const Ref<Widget>& widget : ChainOf(_touchTarget)) {
        // Added before delivery, so the widget that stops the event is a follower too. If the
        // button in label, button, panel stops it, label and button follow and the panel hears no
        // more of this touch.
        touch.followers.Add(widget);
        Deliver(widget, TouchPhase::BEGIN, touch.event);
        if (touch.event.stopped) break;
    }
    // Stored after delivery, so it keeps what the listeners wrote into the event, such as
    // draggedBy.
    _touches[finger] = std::move(touch);
}

void Stage::MoveTouch(int finger, Vec2 position) {
    const auto at = _touches.find(finger);
    if (at == _touches.end()) return;
    UiEvent& event = at->second.event;
    _touchPosition = event.position = position;
    _touchTarget = event.target;
    // The flag may still be set from the begin or the last move, and would end this round after
    // the first follower.
    event.stopped = false;
    for (const Ref<Widget>& widget : at->second.followers) {
        Deliver(widget, TouchPhase::MOVE, event);
        if (event.stopped) break;
    }
}

// Nobody can keep the end of a touch from those who saw it begin.
void Stage::EndTouch(int finger, Vec2 position, bool mayClick) {
    // Takes the touch out of the map before anyone is told, so a listener that leads back here for
    // the same finger finds nothing and no END is sent twice.
    auto entry = _touches.extract(finger);
    if (!entry) return;
    UiEvent& event = entry.mapped().event;
    _touchPosition = event.position = position;
    _touchTarget = event.target;
    for (const Ref<Widget>& widget : entry.mapped().followers)
        Deliver(widget, TouchPhase::END, event);
    if (!mayClick || !IsClick(event)) return;
    Click(event);
}

// A target that has been covered, hidden or disabled since the touch began gets no click.
bool Stage::IsClick(const UiEvent& event) const {
    if (event.draggedBy || !event.target) return false;
    const Ref<Widget> under = HitTest(event.position);
    // On a button the finger may slide any distance, as long as it is lifted over something inside
    // that same button.
    const bool stillOnButton = ChainOf(event.target).Any([&](const Ref<Widget>& each) {
        return each.As<Button>() && under->IsInside(each);
    });
    if (stillOnButton) return true;
    // Elsewhere the slip counts: (30, 40) is 50 units and passes, (60, 30) is about 67 and does
    // not. The target must also still be hit at the end or the start point, so a small slip off
    // its edge is forgiven.
    return Math::Length(event.position - event.startPosition) <= CLICK_SLIP &&
           (under == event.target || HitTest(event.startPosition) == event.target);
}

void Stage::Click(UiEvent event) {
    const Chain chain = ChainOf(event.target);
    event.stopped = false;
    // First from the topmost parent down to the target, so that a parent can stop the click before
    // its children hear of it; then from the target up. One stopped flag serves both passes.
    for (auto widget = chain.rbegin(); widget != chain.rend() && !event.stopped; ++widget) {
        event.sender = *widget;
        if (*widget) (*widget)->onClickCapture.SendGuarded("a click listener", event);
    }
    for (const Ref<Widget>& widget : chain) {
        if (!event.stopped) Deliver(widget, TouchPhase::CLICK, event);
    }
}

void Stage::TurnWheel(Vec2 position, float notches) const {
    for (const Ref<Widget>& widget : ChainOf(HitTest(position))) {
        const Ref<Container> container = widget.As<Container>();
        // The innermost pane is asked first. One that returns false passes the turn on to the next
        // pane around it.
        if (container && container->scrollPane() && container->scrollPane()->TurnWheel(notches))
            return;
    }
}

void Stage::RightClick(Vec2 position) {
    UiEvent event{.target = HitTest(position), .position = position, .startPosition = position};
    for (const Ref<Widget>& widget : ChainOf(event.target)) {
        Deliver(widget, TouchPhase::RIGHT_CLICK, event);
        if (event.stopped) break;
    }
    // Sent even when a widget has stopped the event, since stopping ends only the walk up the
    // chain.
    onRightClick.SendGuarded("a right click listener", position);
}

void Stage::PressKey(const InputEvent& input) {
    if (!_focus) return;
    if (input.type == InputEvent::Type::TEXT) return _focus->Type(input.text);
    if (input.key == Key::BACKSPACE) return _focus->DeleteLast();
    if (input.key == Key::ENTER) _focus->onSubmit.Send();
}

}  // namespace tarnwick
