/*
 * Queues what is pushed and releases it a frame at a time, so that the events stay the same while
 * a frame runs unless they are claimed. BeginFrame passes each queued event through Track, which
 * updates the touches and pointer and drops what does not fit them.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

using enum InputEvent::Type;

void Input::Push(InputEvent event) { _pending.push_back(std::move(event)); }

void Input::CancelTouches() {
    std::vector<Touch> held = _touches;
    // Touches still waiting in the queue are not in `_touches` yet, and would otherwise outlive
    // the cancelling. If a queued release ends one first, Track drops the surplus cancel.
    for (const InputEvent& event : _pending)
        if (event.type == TOUCH_BEGIN) held.push_back({event.finger, event.position});
    for (const Touch& touch : held)
        Push({.type = TOUCH_CANCEL, .position = touch.position, .finger = touch.finger});
}

void Input::BeginFrame() {
    _events.clear();
    for (InputEvent& event : std::exchange(_pending, {}))
        if (Track(event)) _events.push_back(std::move(event));
}

bool Input::Happened(InputEvent::Type type) const {
    return std::ranges::find(_events, type, &InputEvent::type) != _events.end();
}

bool Input::WasPressed(Key key) const {
    return std::ranges::any_of(
        _events, [key](const InputEvent& event) { return event.type == KEY && event.key == key; });
}

// Follows the fingers. False for an event that makes no sense, such as the release of a finger
// whose touch was cancelled, so that listeners always see begin, moves, and one end.
bool Input::Track(const InputEvent& event) {
    if (event.type == WHEEL || event.type == TEXT || event.type == KEY) return true;
    if (event.type == HOVER || event.type == RIGHT_CLICK) {
        // Only pointer() follows the mouse here; position() stays at the last touch.
        _pointer = event.position;
        return true;
    }
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    const bool isDown = touch != _touches.end();
    // A begin needs a finger that is up; a move, end or cancel needs one that is down.
    if (isDown == (event.type == TOUCH_BEGIN)) return false;

    _position = _pointer = event.position;
    if (event.type == TOUCH_BEGIN)
        _touches.push_back({event.finger, event.position});
    else if (event.type == TOUCH_MOVE)
        touch->position = event.position;
    else
        _touches.erase(touch);
    return true;
}

}  // namespace tarnwick
