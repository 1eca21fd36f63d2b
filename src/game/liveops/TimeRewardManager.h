#pragma once

#include "engine/data/DateTime.h"

namespace tarnwick {

// Lets idle rewards gather, by whole minutes and hours of the device's clock.
class TimeRewardManager {
public:
    // Rolls a fast reward if none is in store: at the start, and after a cloud restore.
    static void FillFastReward();
    void Update();

private:
    void CheckAddCoin(DateTime rewardDateMax);
    void CheckDropItem(DateTime rewardDateMax);
};

}  // namespace tarnwick
