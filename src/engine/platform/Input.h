#pragma once

#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Math.h"

namespace tarnwick {

enum class Key { NONE, BACKSPACE, ENTER, ESCAPE, SPACE, S, D };

// One thing that the player did. The mouse is finger 0.
struct InputEvent {
    // A hover is the mouse moving with no button down; a right click, its right button let go.
    enum class Type {
        TOUCH_BEGIN,
        TOUCH_MOVE,
        TOUCH_END,
        TOUCH_CANCEL,
        WHEEL,
        TEXT,
        KEY,
        HOVER,
        RIGHT_CLICK
    };

    Type type = Type::TOUCH_BEGIN;
    // Of touches, the wheel and the mouse: in pixels of the logical Screen, from its top left
    // corner.
    Vec2 position{0, 0};
    int finger = 0;
    // Notches; positive is away from the player, which scrolls towards the start.
    float wheel = 0;
    std::string text;
    Key key = Key::NONE;
};

// A finger on the screen.
struct Touch {
    int finger = 0;
    Vec2 position{0, 0};
};

// What the player did, frame by frame. The window feeds it, and so can a test.
class Input : public Global<Input> {
public:
    // The event arrives with the next frame.
    void Push(InputEvent event);
    // Lifts every finger without a click, as when the window loses the focus.
    void CancelTouches();
    // Makes what was pushed the events of the frame that now begins.
    void BeginFrame();

    const std::vector<InputEvent>& events() const { return _events; }
    // The fingers that are down after this frame's events, the oldest first.
    const std::vector<Touch>& touches() const { return _touches; }
    // Where the last touch was.
    Vec2 position() const { return _position; }
    // Where the mouse or the last touch was.
    Vec2 pointer() const { return _pointer; }
    bool Happened(InputEvent::Type type) const;
    // Takes this frame's touches, wheel turns, typing and keys from everyone who reads them later:
    // a tool drawn over the UI has had them.
    void Claim() { _events.clear(); }
    bool WasPressed(Key key) const;

    // On while a text field has the focus: the window then sends text, and shows any keyboard.
    bool wantsText() const { return _wantsText; }
    void SetWantsText(bool wanted) { _wantsText = wanted; }

private:
    bool Track(const InputEvent& event);

    std::vector<InputEvent> _pending;
    std::vector<InputEvent> _events;
    std::vector<Touch> _touches;
    Vec2 _position{0, 0};
    Vec2 _pointer{0, 0};
    bool _wantsText = false;
};

}  // namespace tarnwick
