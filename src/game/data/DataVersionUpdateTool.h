#pragma once

#include "engine/core/Global.h"

namespace tarnwick {

// Brings a save from an earlier version of the game up to date, by a chain of numbered steps. It
// runs before anything else reads the save, so the models only ever see the current layout.
class DataVersionUpdateTool : public Global<DataVersionUpdateTool> {
public:
    // The version of a save from before versions were kept.
    static constexpr int DefaultNumber = 0;

    // Marks a new player's save as current.
    void OnFirstLogin();
    // Runs the steps that the save has not had, and records each as it completes.
    void DoDataUpdate();
};

}  // namespace tarnwick
