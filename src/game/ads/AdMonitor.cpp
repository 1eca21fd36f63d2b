/*
 * Keeps one time stamp per cool-down length and show counts per ad type, both timed by ADUtil's
 * clock. Groups with equal cool-downs therefore wait together. A cool-down below 1 is neither
 * stamped nor waited for.
 */
#include "game/ads/AdMonitor.h"

#include "engine/core/Global.h"
#include "game/ads/ADUtil.h"

namespace tarnwick {

AdMonitor::State& AdMonitor::state() { return GlobalState<State>(); }

// The run starts as if each group had shown at its own cool-down's second.
void AdMonitor::OnGroupInit(int cooldown) {
    if (cooldown > 0) state().lastStamp.Set(cooldown, static_cast<float>(cooldown));
}

void AdMonitor::Stamp(int cooldown) {
    if (cooldown > 0) state().lastStamp.Set(cooldown, ADUtil::now());
}

bool AdMonitor::InGlobalGroupShowCD(int cooldown) {
    if (cooldown < 1) return false;
    const float* stamp = state().lastStamp.Find(cooldown);
    // With a cool-down of 30 stamped at 30 by OnGroupInit, the wait ends at second 60; without a
    // stamp it counts from 0 and ends at 30.
    return ADUtil::now() - (stamp ? *stamp : 0) < static_cast<float>(cooldown);
}

void AdMonitor::SetGlobalGroupShowSec(float time) {
    for (auto& [cooldown, stamp] : state().lastStamp) {
        if (cooldown > 0) stamp = time;
    }
}

void AdMonitor::OnUnitShow(AD_TYPE type) {
    Counts& counts = state().counts[type];
    ++counts.showing;
    ++counts.shown;
    counts.lastOpen = ADUtil::now();
}

void AdMonitor::OnUnitClose(AD_TYPE type, bool rewarded) {
    Counts& counts = state().counts[type];
    counts.showing = std::max(0, counts.showing - 1);
    if (rewarded && type == AD_TYPE::VIDEO) ++counts.rewardedCloses;
    counts.lastClose = ADUtil::now();
}

void AdMonitor::Reset() { state() = {}; }

}  // namespace tarnwick
