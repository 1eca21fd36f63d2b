/*
 * Turns the engine's touch input into three callbacks for one finger. Each update first passes on
 * the frame's press, release and cancel events in their order, a cancel counting as a release, and
 * then reports the finger's position if it is among the current touches. The single manager sits
 * on a scene object of its own.
 */
#include "game/core/InputManager.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace tarnwick {
namespace {

constexpr int MOUSE = 0;

struct Instance {
    Ref<InputManager> manager;
};

// A y of 0 becomes Screen::HEIGHT, and a y of HEIGHT becomes 0.
Vec2 WithYUp(Vec2 position) { return {position.x, Screen::HEIGHT - position.y}; }

}  // namespace

Ref<InputManager> InputManager::inst() {
    Ref<InputManager>& manager = GlobalState<Instance>().manager;
    if (!manager) manager = CreateInputManager();
    return manager;
}

Ref<InputManager> InputManager::CreateInputManager() {
    const Ref<SceneObject> object = SceneObject::Create("InputManager");
    object->KeepAcrossScenes();
    return object->Add<InputManager>();
}

void InputManager::OnUpdate() {
    using enum InputEvent::Type;
    const Input& input = *Input::inst();
    for (const InputEvent& event : input.events()) {
        if (event.finger != MOUSE) continue;
        if (event.type == TOUCH_BEGIN) onTouchBegin(WithYUp(event.position));
        if (event.type == TOUCH_END || event.type == TOUCH_CANCEL)
            onTouchEnd(WithYUp(event.position));
    }
    for (const Touch& touch : input.touches()) {
        if (touch.finger == MOUSE) onTouchMove(WithYUp(touch.position));
    }
}

}  // namespace tarnwick
