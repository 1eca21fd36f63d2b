#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/DateTime.h"

namespace tarnwick {

// The game's time arithmetic. Saved times are "device-clock seconds": seconds of local wall-clock
// time since the local reading of the Unix epoch. They run ahead of true UTC seconds while daylight
// saving is in force, and converting one back always gives the wall-clock time it was taken at.
class TimeTool {
public:
    static constexpr uint32_t DAY_HOUR = 24;
    static constexpr uint32_t DAY_MINUTE = 1440;
    static constexpr uint32_t DAY_SECOND = 86400;
    static constexpr uint32_t HOUR_MINUTE = 60;
    static constexpr uint32_t HOUR_SECOND = 3600;
    static constexpr uint32_t MINUTE_SECOND = 60;
    static constexpr uint32_t SECOND_MILLISEC = 1000;
    static constexpr int64_t SECOND_NS = 1'000'000'000;
    static constexpr uint32_t MILLISEC_NS = 1'000'000;
    static constexpr uint64_t MILLISEC_1900_1970 = 2'208'988'800'000;
    static constexpr std::array<std::string_view, 4> NTP_SERVERS = {
        "0.pool.ntp.org", "1.pool.ntp.org", "2.pool.ntp.org", "3.pool.ntp.org"};

    static uint32_t GetUtcSecond();
    static uint32_t GetUtcSecond(DateTime dateTime);
    static int64_t GetUtcMilliSecond();
    static DateTime GetDatetimeFromUtcsecond(double utcSeconds);
    // The midnight that began the day of `timestamp`; 0 stands for now.
    static uint32_t GetDayBegin(uint32_t timestamp = 0);

    static bool IsSameDay(DateTime dt1, DateTime dt2);
    // Weeks run from Monday to Sunday.
    static bool IsSameWeek(DateTime dt1, DateTime dt2);
    static bool IsSameMonth(DateTime dt1, DateTime dt2);
    // Between the two calendar dates, whichever is the later.
    static int GetTimeSpanDays(DateTime dt1, DateTime dt2);
    static int GetMonthNumberDay(int year, int month);

    // Count-downs. The parts fill {0}, {1} and so on, largest first; the largest is not limited.
    static std::string FormatSecondToHMS(uint32_t second,
                                         std::string_view timeText = "{0}:{1}:{2}");
    static std::string FormatSecondToHM(uint32_t second, std::string_view timeText = "{0}:{1}");
    static std::string FormatSecondToMMSS(uint32_t second, std::string_view timeText = "{0}:{1}");
    // Days and hours from one day up; below that, hours, minutes and seconds.
    static std::string FormatSecondToBestFit(uint32_t second, std::string_view dayText,
                                             std::string_view timeText = "{0}:{1}:{2}");
    static std::string FormatSecondToDHM(uint32_t second, std::string_view timeText);
    static std::string FormatSecondToDHMS(uint32_t second, std::string_view timeText);
    // Only the largest whole unit.
    static std::string FormatSecondToFitUnit(uint32_t second, std::string_view dayText,
                                             std::string_view hourText, std::string_view minText,
                                             std::string_view secText);
    // `format` is a pattern of `DateTime::ToText`.
    static std::string UtcsecondToMDYHMS(uint32_t utcSecond, std::string_view format);
};

// A stopwatch on the device clock that starts when it is first read.
class TimeHelper {
public:
    static float realtimeSinceStartup();
};

// A stopwatch that logs.
class TimeRecord {
public:
    void start();
    void end(std::string_view recordName);

    int64_t timeStart = 0;
    int64_t timeEnd = 0;
};

}  // namespace tarnwick
