/*
 * Advances the game's clocks once a frame, then lets a separate fixed clock catch up with the
 * scaled one in equal steps, during which Delta() and Now() answer from the fixed clock.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Global.h"

namespace tarnwick::Time {
namespace {

struct State {
    double now = 0;
    double unscaledNow = 0;
    double realNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inFixedStep = false;
};

State& The() { return GlobalState<State>(); }

}  // namespace

float Delta() { return The().inFixedStep ? FIXED_STEP : The().delta; }
float UnscaledDelta() { return The().unscaledDelta; }
float Now() { return static_cast<float>(The().inFixedStep ? The().fixedNow : The().now); }
float UnscaledNow() { return static_cast<float>(The().unscaledNow); }
float RealNow() { return static_cast<float>(The().realNow); }
int FrameCount() { return The().frame; }
float Scale() { return The().scale; }
void SetScale(float scale) { The().scale = std::max(scale, 0.f); }

void BeginFrame(double realSeconds) {
    State& time = The();
    // A stall of 2 seconds moves the unscaled time by a third of a second, but the real time by 2.
    const double length = std::min<double>(realSeconds, LONGEST_FRAME);
    ++time.frame;
    time.unscaledDelta = static_cast<float>(length);
    time.delta = static_cast<float>(length * time.scale);
    time.now += length * time.scale;
    time.unscaledNow += length;
    time.realNow += realSeconds;
}

// With `now` at 0.05 and `fixedNow` at 0, two steps are taken and the rest carries over. The call
// that returns false also ends fixed-step time, so the loop must go on until then.
bool NextFixedStep() {
    State& time = The();
    time.inFixedStep = time.scale > 0 && time.fixedNow + FIXED_STEP <= time.now;
    if (time.inFixedStep) time.fixedNow += FIXED_STEP;
    return time.inFixedStep;
}

}  // namespace tarnwick::Time
