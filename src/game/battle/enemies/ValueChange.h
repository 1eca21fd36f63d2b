#pragma once

#include "game/battle/enemies/BulletData.h"

namespace tarnwick {

// A speed or a scale of a bullet on its way from one value to another, once or back and forth.
struct ValueChange {
    // One fixed step. Without an interval the value stays at `from`.
    void UpdateLoopChangeValue(float from, float to, float interval, ValueChangeLoopType loopType);

    float current = 0;
    float timer = 0;
    bool returning = false;
};

}  // namespace tarnwick
