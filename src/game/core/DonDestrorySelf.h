#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Keeps the first of several equal objects across scenes, and removes the others as they start.
class DonDestrorySelf : public Behaviour, public SceneSingleton<DonDestrorySelf> {
private:
    void OnStart() override {
        if (ClaimInstance()) object().KeepAcrossScenes();
    }
};

}  // namespace tarnwick
