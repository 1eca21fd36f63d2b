#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Ties the UI toolkit to the game for the whole run: its font follows the language, its sounds obey
// the player's switch, and a tap outside the top window closes that window if it wants so.
class FGUIInit : public Behaviour, public SceneSingleton<FGUIInit> {
public:
    // Gives buttons their click.
    void Init();
    void RefreshDefaultFont();

private:
    void OnWake() override;
    void OnStart() override;
    void OnLangueChange();
    void OnRootClick();
};

}  // namespace tarnwick
