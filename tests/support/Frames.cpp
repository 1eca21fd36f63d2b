/*
 * Advances the engine in whole fixed steps, so 0.4 seconds become 18 steps of 1/45.
 */
#include "support/Frames.h"

#include "engine/core/Math.h"
#include "engine/scene/Engine.h"

namespace tarnwick {

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Engine::Step(TEST_FRAME);
}

void RunSeconds(double seconds) { RunFrames(Math::RoundToInt(seconds / TEST_FRAME)); }

}  // namespace tarnwick
