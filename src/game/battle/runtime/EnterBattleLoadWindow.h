#pragma once

#include "engine/core/Routine.h"
#include "game/ui/EnterSceneLoadWindow.h"

namespace tarnwick {

// The way into every battle. Prepare BattleModel, then open this: it fills the pools, loads the
// battle scene and closes itself.
class EnterBattleLoadWindow : public EnterSceneLoadWindow {
public:
    // From one battle to the next it passes through an empty scene, where the action prepares the
    // model once the old battle is gone.
    explicit EnterBattleLoadWindow(bool enterBattleTransitionScene = false,
                                   Action onEnterBattleTransition = nullptr)
        : _enterBattleTransitionScene(enterBattleTransitionScene),
          _onEnterBattleTransition(std::move(onEnterBattleTransition)) {}

private:
    void InitControl() override;

    bool _enterBattleTransitionScene;
    Action _onEnterBattleTransition;
};

}  // namespace tarnwick
