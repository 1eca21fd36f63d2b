#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace tarnwick {

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    const auto period = Steady::duration(std::chrono::seconds(1)) / framesPerSecond;
    // A frame that is a little late is made up for by the next; a stall is not.
    _due = std::max(_due + period, Steady::now() - period / 2);
    std::this_thread::sleep_until(_due);
    const Steady::time_point now = Steady::now();
    return std::chrono::duration<float>(now - std::exchange(_lastStart, now)).count();
}

}  // namespace tarnwick
