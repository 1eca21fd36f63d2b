#pragma once

#include "engine/core/Math.h"
#include "engine/core/Owner.h"

namespace tarnwick {

class Widget;

// A right click is a phase of its own, which no touch begins.
enum class TouchPhase { BEGIN, MOVE, END, CLICK, RIGHT_CLICK };

// A touch or a click on its way from the touched widget up through its parents.
struct UiEvent {
    void StopPropagation() { stopped = true; }

    // The widget whose listener is running, and the one that was touched.
    Ref<Widget> sender;
    Ref<Widget> target;
    // On the stage: where the finger is, and where it came down.
    Vec2 position{0, 0};
    Vec2 startPosition{0, 0};
    int finger = 0;
    // The scroll pane's container or the slider that has taken this touch; it then makes no click.
    Ref<Widget> draggedBy;
    bool stopped = false;
};

}  // namespace tarnwick
