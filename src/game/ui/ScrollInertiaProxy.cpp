/*
 * Coasts a scroll pane after the finger lets go. A touch clears the old motion, updates during the
 * drag track the finger's speed, and the release scales that speed and starts the coasting. Later
 * updates then move the pane until both axes have stopped.
 */
#include "game/ui/ScrollInertiaProxy.h"

#include "engine/core/Time.h"
#include "game/data/GameConfig.h"
#include "widgets/Container.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

// How quickly the velocity follows the finger, per second.
constexpr float VELOCITY_SMOOTHING = 10;
constexpr float SLOWEST_SPEED = 1;
// The share of the range within which a pane counts as being at an end.
constexpr float END_MARGIN = 0.01f;

bool IsAtEnd(float fraction) { return fraction < END_MARGIN || fraction > 1 - END_MARGIN; }

}  // namespace

void ScrollInertiaProxy::Attach(const Ref<Container>& component) {
    if (!component->scrollPane()) return;
    // The listener is what keeps the proxy.
    const auto proxy = std::make_shared<ScrollInertiaProxy>(*component);
    component->onTouchBegin.Add(component, [proxy] { proxy->OnTouchBegin(); });
}

ScrollInertiaProxy::ScrollInertiaProxy(Container& component)
    : _pane(component.scrollPane()),
      _velocityRatio(GameConfig::inst()->scrollInertiaVelocityRatio),
      _decelerationRate(GameConfig::inst()->scrollInertiaDecelerationRate) {
    // Otherwise the pane's own coasting would move it along with Coast.
    _pane->inertia = false;
    component.onTouchEnd.Add(this, &ScrollInertiaProxy::OnTouchEnd);
    Stage::inst()->onUpdate.Add(this, &ScrollInertiaProxy::OnUpdate);
}

Vec2 ScrollInertiaProxy::position() const { return _pane->position(); }

void ScrollInertiaProxy::OnTouchBegin() {
    _prePosition = position();
    _velocity = {0, 0};
    _inertiaScroll = false;
}

void ScrollInertiaProxy::OnTouchEnd() {
    // Both axes must be at an end to prevent coasting; with one still free, Coast runs and stops
    // the other.
    if (IsAtEnd(_pane->percX()) && IsAtEnd(_pane->percY())) return;
    _velocity *= _velocityRatio;
    _inertiaScroll = _velocity != Vec2(0);
}

void ScrollInertiaProxy::OnUpdate() {
    const float deltaTime = Time::UnscaledDelta();
    // The drag speed is divided by deltaTime, so a frame without time is skipped.
    if (!_pane || deltaTime <= 0) return;
    if (_pane->isDragged()) {
        const Vec2 current = (position() - _prePosition) / deltaTime;
        // Blending evens out jerks: a frame of 0.02 seconds takes over a fifth of the new speed.
        _velocity = Math::Lerp(_velocity, current, deltaTime * VELOCITY_SMOOTHING);
        _prePosition = position();
    }
    if (_inertiaScroll) Coast(deltaTime);
}

void ScrollInertiaProxy::Coast(float deltaTime) {
    // The power makes the slowing independent of the frame rate: at a rate of 0.25, half the speed
    // is left after 0.5 seconds.
    _velocity *= std::pow(_decelerationRate, deltaTime);
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        // Decay alone only nears 0, so a slow axis is cut off here to let the coasting end.
        if (std::abs(_velocity[axis]) < SLOWEST_SPEED) _velocity[axis] = 0;
    }
    _pane->SetPosition(position() + _velocity * deltaTime);
    if (IsAtEnd(_pane->percX())) _velocity.x = 0;
    if (IsAtEnd(_pane->percY())) _velocity.y = 0;
    _inertiaScroll = _velocity != Vec2(0);
}

}  // namespace tarnwick
