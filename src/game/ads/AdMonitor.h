#pragma once

#include "engine/core/Map.h"
#include "game/ads/AdCfg.h"

namespace tarnwick {

// The waits between shows, which all groups of one cool-down length share, and the count of what
// is showing and has been shown.
class AdMonitor {
public:
    struct Counts {
        int showing = 0;
        int shown = 0;
        int rewardedCloses = 0;
        float lastOpen = -1;
        float lastClose = -1;
    };

    static void OnGroupInit(int cooldown);
    static void OnGroupShow(int cooldown) { Stamp(cooldown); }
    static void OnGroupClose(int cooldown) { Stamp(cooldown); }
    static bool InGlobalGroupShowCD(int cooldown);
    // Every wait starts again at `time`.
    static void SetGlobalGroupShowSec(float time);

    static void OnUnitShow(AD_TYPE type);
    static void OnUnitClose(AD_TYPE type, bool rewarded);
    static const Counts& counts(AD_TYPE type) { return state().counts[type]; }
    static void Reset();

private:
    struct State {
        Map<int, float> lastStamp;  // by cool-down seconds
        Map<AD_TYPE, Counts> counts;
    };
    static State& state();
    static void Stamp(int cooldown);
};

}  // namespace tarnwick
