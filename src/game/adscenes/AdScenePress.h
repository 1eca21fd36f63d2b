#pragma once

#include "engine/core/Math.h"

namespace tarnwick {

// The press of the first finger, frame by frame; the mouse is that finger where there is one.
class AdScenePress {
public:
    // CANCELLED: the touch was taken away, as when the window loses focus. It is no release, so
    // what a release does (the twin-gun's blast, the crowd's halt) waits for the next press.
    enum class Phase { NONE, BEGAN, HELD, ENDED, CANCELLED };

    // What the press did in this frame. A press that begins and ends in one frame ends.
    Phase Read();
    Vec2 position() const { return _position; }
    Vec2 beginPosition() const { return _beginPosition; }
    // Whether a touch there would reach a control of the UI.
    static bool IsOverUi(Vec2 screen);

private:
    int _finger = -1;
    Vec2 _position{0};
    Vec2 _beginPosition{0};
};

}  // namespace tarnwick
