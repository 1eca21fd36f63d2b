#pragma once

#include <cstdint>

#include "engine/core/Callback.h"

namespace tarnwick {

class DateTime;

// Timers on unscaled time, so that they go on while a battle is paused; and the network clock, a
// UTC time that the player cannot move by setting the device's.
class TimeManager {
public:
    // Never 0, and never used twice.
    using TimerId = uint32_t;

    // A timer ends with the owner of its callback: `Add(1, {this, &Window::OnTick}, true)`. One
    // that must outlive its caller is owned by GameLifetime(). A count of 0 or less is for ever.
    static TimerId Add(float interval, Action callBack, int repeatCount);
    static TimerId Add(float delaySecond, Action callBack, bool isLoop);
    // Once, on the next frame.
    static TimerId CallLater(Action callback);

    static void Remove(TimerId timerId);
    static void Remove(const OwnerRef& target);
    // All timers of that method and owner, or only the youngest. Answers how many there were.
    static int Remove(const Action& callback, bool removeAll);
    static void ClearInvoke();
    // Timers whose owner lives.
    static int Count();

    static float GetPlayingTime();

    // Core calls this once a frame, with the unscaled frame time.
    static void Update(float deltaTime);

    // Starts the network clock, and the heartbeat that keeps it synchronised.
    static void Init();
    static void InitRemoteUtcTimeAsync(bool bForceInit);
    static bool IsRemoteTimeInit();
    // Seconds since 1970; 0 until a time server has answered.
    static uint32_t GetRemoteUtcTimeStamp();
    // The same, but the device's clock until then.
    static uint32_t GetAnyUtcTime();
    // As local time; the zero date until a time server has answered.
    static DateTime GetRemoteUtcTime();

    // The server to ask next. It is saved, so that one that failed is not asked first next time.
    static int ntpSvrIdx();
    static void SetNtpSvrIdx(int index);

    // In developer mode, makes the network clock report the device's.
    static bool useLocalTime();
    static void SetUseLocalTime(bool use);

private:
    static void UpdateTimer(float deltaTime);
    static void UpdateRemoteTime(float deltaTime);
};

}  // namespace tarnwick
