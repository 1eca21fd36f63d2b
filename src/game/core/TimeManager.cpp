/*
 * Keeps the timers in one table and fires them from Update in three passes: Advance counts every
 * timer down and lists those that are due, Fire runs the listed callbacks, and a last loop removes
 * the timers whose count ran out. Callbacks may therefore add or remove timers, since no loop over
 * the table is open while they run.
 */
#include "game/core/TimeManager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Global.h"

namespace tarnwick {

namespace {

using TimerId = TimeManager::TimerId;

constexpr float NEXT_FRAME = 0.001f;

struct TimerStruct {
    float timerDelay;
    Action callBack;
    int repeatCount;  // firings left; 0 or less is for ever
    float curTime;    // until the next firing
};

struct TimerTable {
    // Ordered, because timers that are due together fire by ascending id.
    std::map<TimerId, TimerStruct> timers;
    TimerId lastId = 0;
    float playingTime = 0;
};

struct Firing {
    TimerId timerId;
    bool isLast;
};

TimerTable& Table() { return GlobalState<TimerTable>(); }

std::vector<Firing> Advance(float deltaTime) {
    std::vector<Firing> due;
    for (auto& [timerId, timer] : Table().timers) {
        timer.curTime -= deltaTime;
        if (timer.curTime > 0) continue;
        // A count of 1 drops to 0 and is marked as the last firing; a count that starts at 0 or
        // below is not touched, so it never ends.
        due.push_back({timerId, timer.repeatCount > 0 && --timer.repeatCount == 0});
        // Periods that a long frame skipped are not made up.
        timer.curTime = std::max(timer.curTime + timer.timerDelay, 0.f);
    }
    return due;
}

void Fire(TimerId timerId) {
    const auto found = Table().timers.find(timerId);
    if (found == Table().timers.end()) return;
    // A copy, because the callback may remove its own timer and with it the stored Action.
    const Action callBack = found->second.callBack;
    if (!Guard("a timer", callBack)) TimeManager::Remove(timerId);
}

}  // namespace

TimerId TimeManager::Add(float interval, Action callBack, int repeatCount) {
    const TimerId timerId = ++Table().lastId;
    Table().timers.emplace(timerId,
                           TimerStruct{interval, std::move(callBack), repeatCount, interval});
    return timerId;
}

TimerId TimeManager::Add(float delaySecond, Action callBack, bool isLoop) {
    return Add(delaySecond, std::move(callBack), isLoop ? 0 : 1);
}

TimerId TimeManager::CallLater(Action callback) { return Add(NEXT_FRAME, std::move(callback), 1); }

void TimeManager::Remove(TimerId timerId) { Table().timers.erase(timerId); }

void TimeManager::Remove(const OwnerRef& target) {
    std::erase_if(Table().timers,
                  [&](const auto& entry) { return entry.second.callBack.owner() == target; });
}

int TimeManager::Remove(const Action& callback, bool removeAll) {
    // Ids ascend in the table, so the last match is the youngest. Matches are gathered first
    // because erasing inside the loop over the map would invalidate its iterator.
    std::vector<TimerId> matches;
    for (const auto& [timerId, timer] : Table().timers) {
        if (timer.callBack == callback) matches.push_back(timerId);
    }
    for (const TimerId timerId : matches) {
        if (removeAll || timerId == matches.back()) Remove(timerId);
    }
    return static_cast<int>(matches.size());
}

// lastId stays as it is, so ids from before are not given out again.
void TimeManager::ClearInvoke() { Table().timers.clear(); }

int TimeManager::Count() {
    return static_cast<int>(std::ranges::count_if(Table().timers, [](const auto& entry) {
        return static_cast<bool>(entry.second.callBack);
    }));
}

float TimeManager::GetPlayingTime() { return Table().playingTime; }

void TimeManager::Update(float deltaTime) {
    // The clock moves first, so that callbacks of this frame read it up to date.
    UpdateRemoteTime(deltaTime);
    UpdateTimer(deltaTime);
}

void TimeManager::UpdateTimer(float deltaTime) {
    // Without this, a timer whose curTime is 0 would fire though no time has passed.
    if (deltaTime == 0) return;
    Table().playingTime += deltaTime;
    std::erase_if(Table().timers, [](const auto& entry) { return !entry.second.callBack; });

    const std::vector<Firing> due = Advance(deltaTime);
    for (const Firing& firing : due) Fire(firing.timerId);
    for (const Firing& firing : due) {
        if (firing.isLast) Remove(firing.timerId);
    }
}

}  // namespace tarnwick
