/*
 * Turns the time that has passed into idle coins, experience and drops. Update works out one limit
 * from the last collect, Steps converts the time up to it into whole intervals, and each check
 * pays them through the model and saves how far it has counted.
 */
#include "game/liveops/TimeRewardManager.h"

#include "engine/core/Math.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/liveops/TimeRewardTool.h"

namespace tarnwick {
namespace {

using namespace TimeRewardDefine;

TimeRewardModel& Model() { return *TimeRewardModel::inst(); }

// Only a damaged save has more steps due than are paid.
struct Steps {
    // From 10:00:00 to 10:02:30 at 60 seconds gives 2 steps and a mark of 10:02:00, so the spare
    // 30 seconds count next time. A start in the future gives none.
    Steps(DateTime from, DateTime limit, int interval) {
        const double seconds = (std::min(Clock::Now(), limit) - from).totalSeconds();
        const double due = std::max(std::trunc(seconds / interval), 0.0);
        // The cap is 2880 minutes or 48 hours, while the mark moves past everything due.
        paid = std::min(Math::TruncateToInt(due), REWARD_TIME_MAX / interval);
        countedUntil = from.AddSeconds(due * interval);
    }

    int paid = 0;
    DateTime countedUntil;
};

}  // namespace

void TimeRewardManager::FillFastReward() {
    if (Model().lstNextFastTimeRewardDropItem.empty()) TimeRewardTool::SetNextFastRewardDropItems();
}

void TimeRewardManager::Update() {
    // A collect in the future sets no limit today, and may be too late a date to add to.
    const DateTime rewardDateMax =
        std::min(Model().lastRewardTime, Clock::Now()).AddSeconds(REWARD_TIME_MAX);
    CheckAddCoin(rewardDateMax);
    CheckDropItem(rewardDateMax);
}

void TimeRewardManager::CheckAddCoin(DateTime rewardDateMax) {
    const Steps minutes(Model().lastAddCoinTime, rewardDateMax, ADD_COIN_INTERVAL);
    if (minutes.paid == 0) return;
    Model().AddCoin(TimeRewardTool::GetAddCoinPerMinute() * minutes.paid);
    Model().AddExprience(TimeRewardTool::GetAddExpriencePerMinute() * minutes.paid);
    Model().SaveLastAddCoinTime(minutes.countedUntil);
}

void TimeRewardManager::CheckDropItem(DateTime rewardDateMax) {
    const Steps hours(Model().lastDropItemTime, rewardDateMax, DROP_ITEM_INTERVAL);
    if (hours.paid == 0) return;
    Model().AddDropItemList(TimeRewardTool::RollDrops(hours.paid));
    Model().SaveLastDropItemTime(hours.countedUntil);
}

}  // namespace tarnwick
