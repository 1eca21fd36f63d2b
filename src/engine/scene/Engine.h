#pragma once

#include <functional>

#include "engine/core/Signal.h"

namespace tarnwick {

// Where the engine's systems join a frame. In order, with the behaviours' steps between them:
enum class Phase {
    // A requested scene loads; new behaviours start; posted work runs.
    INPUT,
    // For each fixed step that is due: this, the behaviours' fixed step, then the next two.
    BEFORE_FIXED_STEP,
    FIXED_STEP,
    PHYSICS,
    // The behaviours' update.
    TREES,
    TWEENS,
    // Routines go on.
    ANIMATION,
    // The behaviours' late update.
    EFFECTS,
    UI,
    AUDIO,
    // What was destroyed is freed, and the preferences are committed.
    COUNT
};

// The frame loop. It knows no window: whoever owns one calls Step, and then draws.
namespace Engine {

void Step(double realSeconds);
Signal<>& On(Phase phase);

// Hands work to the main thread's next frame; the one call that any thread may make. Work that is
// still waiting at shutdown is dropped.
void Post(std::function<void()> work);

void SetPaused(bool paused);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Asks the owner of the loop to end the program after this frame, with this exit status.
void RequestQuit(int status = 0);
bool IsQuitRequested();
int ExitStatus();

// Runs the quit step, destroys every object and global, and commits. The game can then start anew.
void Shutdown();

}  // namespace Engine
}  // namespace tarnwick
