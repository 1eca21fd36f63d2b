/*
 * Boils a frame's input events down to one phase for a single finger. Read carries the finger and
 * its position over to the next frame.
 */
#include "game/adscenes/AdScenePress.h"

#include "engine/platform/Input.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"

namespace tarnwick {

AdScenePress::Phase AdScenePress::Read() {
    using enum InputEvent::Type;
    Phase phase = _finger < 0 ? Phase::NONE : Phase::HELD;
    for (const InputEvent& event : Input::inst()->events()) {
        // While a finger is held, another one's touch fails this test and is skipped below.
        if (event.type == TOUCH_BEGIN && _finger < 0) {
            _finger = event.finger;
            _position = _beginPosition = event.position;
            phase = Phase::BEGAN;
        } else if (event.finger != _finger) {
            continue;
        } else if (event.type == TOUCH_MOVE) {
            _position = event.position;
        } else if (event.type == TOUCH_END || event.type == TOUCH_CANCEL) {
            _position = event.position;
            _finger = -1;
            // Ends the reading, so later events of this frame are not looked at.
            return event.type == TOUCH_END ? Phase::ENDED : Phase::CANCELLED;
        }
    }
    return phase;
}

bool AdScenePress::IsOverUi(Vec2 screen) {
    const Ref<Widget> target = Stage::inst()->HitTest(Stage::FromScreen(screen));
    // A hit on the bare root means that no control is there.
    return target && target.Get() != UiRoot::inst();
}

}  // namespace tarnwick
