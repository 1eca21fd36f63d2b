/*
 * Steps a value linearly between two ends, keeping its place in a timer between calls.
 */
#include "game/battle/enemies/ValueChange.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace tarnwick {

void ValueChange::UpdateLoopChangeValue(float from, float to, float interval,
                                        ValueChangeLoopType loopType) {
    constexpr float NO_INTERVAL = 0.00001f;
    if (std::abs(interval) < NO_INTERVAL) {
        current = from;
        return;
    }
    if (loopType == ValueChangeLoopType::LOOP_VALUE && timer >= interval) {
        // Taking off one interval keeps the overshoot: at an interval of 1, a timer of 1.25 goes
        // on from 0.25.
        timer -= interval;
        returning = !returning;
    }
    if (loopType == ValueChangeLoopType::LOOP_VALUE || loopType == ValueChangeLoopType::ONCE) {
        if (returning) std::swap(from, to);
        current = Math::Lerp(from, to, timer / interval);
    } else {
        Log::Error("未处理的子弹速度变化类型");
    }
    // Advanced last, so the first call on a fresh timer yields `from`.
    timer += Time::FIXED_STEP;
}

}  // namespace tarnwick
