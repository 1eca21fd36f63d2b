#pragma once

#include <chrono>

namespace tarnwick {

// Holds a loop to a frame rate by sleeping.
class FramePacer {
public:
    // Returns when the next frame is due, with the seconds since the last one began.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point _lastStart = Steady::now();
    Steady::time_point _due = _lastStart;
};

}  // namespace tarnwick
