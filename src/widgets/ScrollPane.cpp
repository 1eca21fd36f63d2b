/*
 * Moves a container's content by finger, wheel or code. A touch becomes a drag, and its release
 * leads to a coast, a glide to a resting place, or rest. SetMotion keeps Update on the stage's
 * frame signal only while something moves, and Update advances the present motion. Each new offset
 * goes through MoveTo, which tells the container and then the listeners. The raw offset may lie
 * past an end, while position() is held within the range.
 */
#include "widgets/ScrollPane.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "widgets/Container.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

// Lengths are in the container's units, and speeds in those a second.
constexpr float DRAG_THRESHOLD = 24;
constexpr float WHEEL_STEP = 160;
constexpr float GLIDE_SECONDS = 0.3f;
// How much of a pull past an end the content follows.
constexpr float OVERPULL = 0.4f;
// A coast slows by the factor e in this time, and so travels its speed times this.
constexpr float COAST_SECONDS = 0.4f;
constexpr float OVERRUN_SECONDS = 0.03f;
constexpr float SPEED_SMOOTHING_SECONDS = 0.06f;
constexpr float RESTING_SPEED = 30;
// A touch that stops a coast faster than this is no click.
constexpr float CATCH_SPEED = 400;

}  // namespace

Vec2 ScrollPane::axisMask() const {
    const auto& scrolls = _container.layout().scrolls;
    return {scrolls[AXIS_X], scrolls[AXIS_Y]};
}

Vec2 ScrollPane::range() const { return glm::max(_contentSize - _viewSize, 0.f) * axisMask(); }

Vec2 ScrollPane::Clamp(Vec2 position) const {
    return endless ? position * axisMask() : glm::clamp(position, Vec2(0), range());
}

float ScrollPane::Fraction(Axis axis) const {
    return range()[axis] > 0 ? position()[axis] / range()[axis] : 1;
}

void ScrollPane::SetExtent(Vec2 viewSize, Vec2 contentSize) {
    _viewSize = viewSize;
    _contentSize = contentSize;
    // A running motion is left alone, since a pull past the end would otherwise jump back; drags,
    // coasts and glides apply the new range themselves.
    if (_motion == Motion::NONE) MoveTo(Clamp(_offset));
}

void ScrollPane::MoveTo(Vec2 offset) {
    // The offset is stored before anyone is told, and an unchanged one tells nobody.
    if (std::exchange(_offset, offset) == offset) return;
    _container.OnScrolled();
    onScroll.Send();
}

void ScrollPane::SetMotion(Motion motion) {
    const bool wasMoving = std::exchange(_motion, motion) != Motion::NONE;
    // From one motion to another the subscription stays; only starting from rest or coming to rest
    // changes it.
    if (wasMoving == (motion != Motion::NONE)) return;
    Signal<>& frames = Stage::inst()->onUpdate;
    wasMoving ? frames.Remove(this, &ScrollPane::Update) : frames.Add(this, &ScrollPane::Update);
}

void ScrollPane::SetPosition(Vec2 position, bool animated) {
    if (animated) return GlideTo(position);
    if (isDragged()) {
        // Shifts the grip by the same amount, so that the drag goes on from the new position
        // instead of jumping back at the next move.
        _grip += Clamp(position) - _offset;
    } else {
        SetMotion(Motion::NONE);
    }
    MoveTo(Clamp(position));
}

void ScrollPane::GlideTo(Vec2 position) {
    _glideFrom = _offset;
    _glideTo = position;
    _glideTime = 0;
    SetMotion(Motion::GLIDING);
}

void ScrollPane::ScrollToView(const Rect& rect, bool animated, ScrollAlign align) {
    const Vec2 start(rect.x, rect.y);
    const Vec2 spare = _viewSize - Vec2(rect.width, rect.height);
    switch (align) {
        case ScrollAlign::FIRST: return SetPosition(start, animated);
        case ScrollAlign::CENTER: return SetPosition(start - spare / 2.f, animated);
        case ScrollAlign::NEAREST:
            // Moves only as far as needed: in a view of 100 at position 0, a rectangle at 130 with
            // a length of 20 gives 130 - 80 = 50. One longer than the view shows its start if it
            // lies ahead.
            return SetPosition(glm::min(start, glm::max(position(), start - spare)), animated);
    }
}

void ScrollPane::ScrollToView(const Ref<Widget>& widget, bool animated, ScrollAlign align) {
    ScrollToView(widget->RectIn(_container), animated, align);
}

void ScrollPane::StopScrolling() {
    SetMotion(Motion::NONE);
    MoveTo(position());
}

bool ScrollPane::TurnWheel(float notches) {
    if (!draggable || isDragged()) return false;
    const Axis axis = axisMask().y > 0 ? AXIS_Y : AXIS_X;
    // Counts from where a running glide will end, so that quick notches add up.
    const Vec2 from = _motion == Motion::GLIDING ? Clamp(_glideTo) : position();
    Vec2 to = from;
    to[axis] -= notches * (snap ? _viewSize[axis] / 2 : WHEEL_STEP);
    to = Clamp(snap ? snap(to) : to);
    if (to != from) GlideTo(to);
    return to != from;
}

void ScrollPane::OnTouch(TouchPhase phase, UiEvent& event) {
    if (!draggable) return;
    if (phase == TouchPhase::BEGIN && _motion == Motion::COASTING) {
        const bool caught = Math::Length(_velocity) > CATCH_SPEED && !event.draggedBy;
        // Without speed, a coast that is not caught ends at its next update.
        _velocity = {0, 0};
        if (caught) BeginDrag(event);
    } else if (phase == TouchPhase::MOVE) {
        Drag(event);
    } else if (phase == TouchPhase::END && isDragged() && event.finger == _finger) {
        Release();
    }
}

void ScrollPane::BeginDrag(UiEvent& event) {
    event.draggedBy = _container;
    _finger = event.finger;
    // Offset plus finger stays constant during a drag, so grip - finger gives the offset wanted.
    _grip = _offset + _container.StageToLocal(event.position);
    _lastOffset = _offset;
    _velocity = {0, 0};
    SetMotion(Motion::DRAGGED);
}

// A pane takes the touch once it has gone some way, mainly along an axis on which there is more to
// see.
void ScrollPane::Drag(UiEvent& event) {
    const Vec2 finger = _container.StageToLocal(event.position);
    if (!event.draggedBy && !isDragged()) {
        const Vec2 travel = finger - _container.StageToLocal(event.startPosition);
        const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? AXIS_X : AXIS_Y;
        const bool scrolls = endless ? axisMask()[axis] > 0 : range()[axis] > 0;
        if (!scrolls || std::abs(travel[axis]) < DRAG_THRESHOLD) return;
        BeginDrag(event);
        // Takes the threshold off, so that the content does not jump when the drag begins: after a
        // travel of -30 it has moved by 6, not 30.
        _grip[axis] -= travel[axis] - std::copysign(DRAG_THRESHOLD, travel[axis]);
    }
    if (!isDragged() || event.finger != _finger || event.draggedBy != &_container) return;
    const Vec2 wanted = (_grip - finger) * axisMask();
    // A pull of 100 past an end shows as 40 with bounce, and as 0 without.
    MoveTo(glm::mix(Clamp(wanted), wanted, bounce ? OVERPULL : 0));
}

void ScrollPane::Release() {
    if (!inertia) _velocity = {0, 0};
    // Aims at half the way that a coast would go: a speed of 1000 adds 200 units before the snap
    // chooses.
    if (snap) return GlideTo(snap(Clamp(_offset + _velocity * (COAST_SECONDS / 2))));
    if (_offset != position()) return GlideTo(position());
    inertia ? SetMotion(Motion::COASTING) : Rest();
}

void ScrollPane::Update() {
    const float seconds = Time::UnscaledDelta();
    if (_motion == Motion::COASTING) {
        Coast(seconds);
    } else if (_motion == Motion::GLIDING) {
        Glide(seconds);
    } else if (isDragged() && seconds > 0) {
        const Vec2 speed = (_offset - std::exchange(_lastOffset, _offset)) / seconds;
        // Blends in each frame's speed by its duration, so that a single uneven frame does not
        // decide the speed at release.
        _velocity = Math::Lerp(_velocity, speed, seconds / SPEED_SMOOTHING_SECONDS);
    }
}

void ScrollPane::Coast(float seconds) {
    const bool overrun = _offset != position();
    // The exponential makes the slowing independent of the frame rate; past an end it is far
    // quicker, so the content soon turns back.
    _velocity *= std::exp(-seconds / (overrun ? OVERRUN_SECONDS : COAST_SECONDS));
    const Vec2 wanted = _offset + _velocity * seconds;
    if (!bounce && wanted != Clamp(wanted)) _velocity = {0, 0};
    MoveTo(bounce ? wanted : Clamp(wanted));
    // A listener called by MoveTo may have started or stopped a motion, which must then stand.
    if (_motion != Motion::COASTING || Math::Length(_velocity) >= RESTING_SPEED) return;
    _offset == position() ? Rest() : GlideTo(position());
}

void ScrollPane::Glide(float seconds) {
    _glideTime += seconds;
    if (_glideTime < GLIDE_SECONDS) {
        const float share = Eased(Ease::OUT_CUBIC, _glideTime / GLIDE_SECONDS);
        // Clamped anew each frame, since the range may change during the glide.
        return MoveTo(glm::mix(_glideFrom, Clamp(_glideTo), share));
    }
    // The motion ends before the signals go out, so that a listener can start a new one without
    // its being cancelled here.
    SetMotion(Motion::NONE);
    MoveTo(Clamp(_glideTo));
    onScrollEnd.Send();
}

void ScrollPane::Rest() {
    SetMotion(Motion::NONE);
    onScrollEnd.Send();
}

}  // namespace tarnwick
