#pragma once

#include "game/ui/WindowExtend.h"
#include "widgets/Loader.h"

namespace tarnwick {

// The skin of every window that covers a change of scene.
class UIEnterSceneLoadFrame : public Container {
public:
    UI_COMPONENT(UIEnterSceneLoadFrame, "EnterSceneLoad/EnterSceneLoadFrame");

    Child<Loader> imgLoad{this, "imgLoad"};
};

// The base of the windows that load a battle. It uses the wait to have videos fetched.
class EnterSceneLoadWindow : public WindowOf<UIEnterSceneLoadFrame> {
protected:
    EnterSceneLoadWindow() : WindowOf(FULL_SCREEN) {}

    void InitModel() override;
};

}  // namespace tarnwick
