#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Reports the mouse, which is also the first finger, in pixels of the Screen with y up. While it is
// down it reports a move in every frame, that of the press included.
class InputManager : public Behaviour {
public:
    // Made on first use, and kept across scenes.
    static Ref<InputManager> inst();

    Callback<Vec2> onTouchBegin;
    Callback<Vec2> onTouchMove;
    Callback<Vec2> onTouchEnd;

protected:
    void OnUpdate() override;

private:
    static Ref<InputManager> CreateInputManager();
};

}  // namespace tarnwick
