#pragma once

#include "engine/data/DateTime.h"
#include "game/core/GameManager.h"
#include "support/TestSupport.h"

namespace tarnwick {

// A first run of the game with every table and model loaded, but no UI, no services and no frames.
// The clock stands at START until `Clock::Set` or `Clock::Advance` moves it; `RunFrames` drives
// the timers and the day's roll-over, but not the clock.
class ModelTest : public testing::Test {
protected:
    // A Wednesday.
    static DateTime START() { return {2026, 3, 11, 12}; }

    void SetUp() override;
    void TearDown() override;

    // Quits and starts again from the same saved state. Pointers into the old game are dead.
    static void Restart();
    // The same, with the clock moved on while the game is closed.
    static void RestartAfter(TimeSpan closedFor);
    // Makes the section with this id the furthest reached in its group.
    static void ReachSection(int section);

    static GameManager& game() { return *GameManager::inst(); }
};

}  // namespace tarnwick
