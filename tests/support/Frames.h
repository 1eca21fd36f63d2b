#pragma once

// Time in tests and benchmarks passes in whole frames of the game's own rate, without a window.
namespace tarnwick {

inline constexpr double TEST_FRAME = 1.0 / 45;

void RunFrames(int count = 1);
void RunSeconds(double seconds);

}  // namespace tarnwick
