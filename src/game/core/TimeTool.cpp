/*
 * Converts between device-clock seconds and DateTime, compares calendar days, weeks and months,
 * and turns second counts into text. Both directions of conversion go through LocalEpoch, so they
 * undo each other to the whole second; a change to one side only would shift saved times. The
 * formatters split a count by division and remainder, mostly through helpers that pad to two
 * digits. The stopwatches read the device clock, so setting it changes their result.
 */
#include "game/core/TimeTool.h"

#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace tarnwick {
namespace {

constexpr int WEEK_DAY = 7;

DateTime LocalEpoch() { return DateTime::UnixEpoch().ToLocalTime(); }

DateTime MondayOf(DateTime time) {
    // With Sunday as 0, Sunday gives (0 + 6) % 7 = 6 and Wednesday gives 2. Adding 6 instead of
    // taking away 1 keeps the remainder from being negative.
    const int sinceMonday = (static_cast<int>(time.dayOfWeek()) + WEEK_DAY - 1) % WEEK_DAY;
    return time.date().AddDays(-sinceMonday);
}

std::string TwoDigits(uint32_t value) { return Format("{0:D2}", value); }

std::string HourOfDay(uint32_t second) {
    return TwoDigits(second % TimeTool::DAY_SECOND / TimeTool::HOUR_SECOND);
}

std::string MinuteOfHour(uint32_t second) {
    return TwoDigits(second % TimeTool::HOUR_SECOND / TimeTool::MINUTE_SECOND);
}

std::string SecondOfMinute(uint32_t second) { return TwoDigits(second % TimeTool::MINUTE_SECOND); }

struct FirstUse {
    DateTime time = Clock::Now();
};

}  // namespace

uint32_t TimeTool::GetUtcSecond() { return GetUtcSecond(Clock::Now()); }

uint32_t TimeTool::GetUtcSecond(DateTime dateTime) {
    return static_cast<uint32_t>((dateTime - LocalEpoch()).ticks() / TimeSpan::TICKS_PER_SECOND);
}

int64_t TimeTool::GetUtcMilliSecond() {
    return (Clock::Now() - LocalEpoch()).ticks() / TimeSpan::TICKS_PER_MILLISECOND;
}

DateTime TimeTool::GetDatetimeFromUtcsecond(double utcSeconds) {
    return LocalEpoch().AddSeconds(utcSeconds);
}

uint32_t TimeTool::GetDayBegin(uint32_t timestamp) {
    const DateTime time = timestamp == 0 ? Clock::Now() : GetDatetimeFromUtcsecond(timestamp);
    return GetUtcSecond(time.date());
}

bool TimeTool::IsSameDay(DateTime dt1, DateTime dt2) { return dt1.date() == dt2.date(); }

// Comparing the Mondays also works for a week that spans two months or years.
bool TimeTool::IsSameWeek(DateTime dt1, DateTime dt2) { return MondayOf(dt1) == MondayOf(dt2); }

bool TimeTool::IsSameMonth(DateTime dt1, DateTime dt2) {
    return dt1.year() == dt2.year() && dt1.month() == dt2.month();
}

int TimeTool::GetTimeSpanDays(DateTime dt1, DateTime dt2) {
    // Times of day are dropped first, so 23:59 and 00:01 of the next day are 1 day apart.
    return std::abs((dt1.date() - dt2.date()).days());
}

int TimeTool::GetMonthNumberDay(int year, int month) { return DateTime::DaysInMonth(year, month); }

std::string TimeTool::FormatSecondToHMS(uint32_t second, std::string_view timeText) {
    // 90061 seconds give "25:01:01" with the default text: the hours run on past a day.
    return Format(timeText, TwoDigits(second / HOUR_SECOND), MinuteOfHour(second),
                  SecondOfMinute(second));
}

std::string TimeTool::FormatSecondToHM(uint32_t second, std::string_view timeText) {
    return Format(timeText, TwoDigits(second / HOUR_SECOND), MinuteOfHour(second));
}

std::string TimeTool::FormatSecondToMMSS(uint32_t second, std::string_view timeText) {
    // 3725 seconds give 62 and 05.
    return Format(timeText, TwoDigits(second / MINUTE_SECOND), SecondOfMinute(second));
}

std::string TimeTool::FormatSecondToBestFit(uint32_t second, std::string_view dayText,
                                            std::string_view timeText) {
    if (second < DAY_SECOND) return FormatSecondToHMS(second, timeText);
    // 90061 seconds fill dayText with 1 and 1, both unpadded.
    return Format(dayText, second / DAY_SECOND, second % DAY_SECOND / HOUR_SECOND);
}

std::string TimeTool::FormatSecondToDHM(uint32_t second, std::string_view timeText) {
    return Format(timeText, TwoDigits(second / DAY_SECOND), HourOfDay(second),
                  MinuteOfHour(second));
}

std::string TimeTool::FormatSecondToDHMS(uint32_t second, std::string_view timeText) {
    // Unlike in FormatSecondToDHM, the days are not padded: 90061 gives 1, 01, 01 and 01.
    return Format(timeText, second / DAY_SECOND, HourOfDay(second), MinuteOfHour(second),
                  SecondOfMinute(second));
}

std::string TimeTool::FormatSecondToFitUnit(uint32_t second, std::string_view dayText,
                                            std::string_view hourText, std::string_view minText,
                                            std::string_view secText) {
    // Units are cut, not rounded: 7199 seconds show as 1 hour.
    if (second >= DAY_SECOND) return Format(dayText, second / DAY_SECOND);
    if (second >= HOUR_SECOND) return Format(hourText, second / HOUR_SECOND);
    if (second >= MINUTE_SECOND) return Format(minText, second / MINUTE_SECOND);
    return Format(secText, second);
}

std::string TimeTool::UtcsecondToMDYHMS(uint32_t utcSecond, std::string_view format) {
    return GetDatetimeFromUtcsecond(utcSecond).ToText(format);
}

float TimeHelper::realtimeSinceStartup() {
    // Taken before the clock is read again, so that the first call, which creates FirstUse,
    // measures forward from it.
    const DateTime start = GlobalState<FirstUse>().time;
    return static_cast<float>((Clock::Now() - start).totalSeconds());
}

void TimeRecord::start() { timeStart = TimeTool::GetUtcMilliSecond(); }

void TimeRecord::end(std::string_view recordName) {
    // timeStart is left alone, so repeated calls each measure from the same start.
    timeEnd = TimeTool::GetUtcMilliSecond();
    Log::Info("{0}: {1} MS", recordName, timeEnd - timeStart);
}

}  // namespace tarnwick
