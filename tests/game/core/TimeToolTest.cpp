/*
 * Pins TimeTool's second counts, week limits and count-down texts, with the time zone and the
 * clock fixed where they matter.
 */
#include "game/core/TimeTool.h"

#include "support/ScopedVariable.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

TEST(TimeToolTest, SavedSecondsGiveBackTheWallClockEvenInSummer) {
    const ScopedVariable zone("TZ", CENTRAL_EUROPE);
    const DateTime now(2025, 7, 1, 23, 59, 59);
    Clock::Set(now.AddMilliseconds(900));
    const uint32_t saved = TimeTool::GetUtcSecond();
    // The true Unix time of 23:59:59 in summer is 1751407199, two hours behind the wall clock. The
    // saved value is an hour more, as if only the winter offset had been taken off.
    EXPECT_EQ(saved, 1'751'407'199u + TimeTool::HOUR_SECOND);
    EXPECT_EQ(TimeTool::GetDatetimeFromUtcsecond(saved), now);
    // Zero asks for today, and 23:59:59 lies 86399 seconds after midnight. One second later is
    // itself the beginning of a day and comes back unchanged.
    EXPECT_EQ(TimeTool::GetDayBegin(0), saved - 86399);
    EXPECT_EQ(TimeTool::GetDayBegin(saved + 1), saved + 1);
    Clock::Release();
}

TEST(TimeToolTest, WeeksRunFromMondayToSunday) {
    const DateTime monday(2024, 12, 30);
    // The week of Monday 30 December ends on Sunday 5 January, so it spans two years.
    EXPECT_TRUE(TimeTool::IsSameWeek(DateTime(2025, 1, 5, 23, 59), monday));
    EXPECT_FALSE(TimeTool::IsSameWeek(monday.AddSeconds(-1), monday));
    EXPECT_FALSE(TimeTool::IsSameWeek(monday, monday.AddDays(7)));
    EXPECT_FALSE(TimeTool::IsSameWeek(DateTime::MinValue(), monday));
    EXPECT_FALSE(TimeTool::IsSameDay(DateTime(2024, 1, 1), DateTime(2025, 1, 1)));
}

TEST(TimeToolTest, CountDownsPadTheirPartsAndNeverWrap) {
    EXPECT_EQ(TimeTool::FormatSecondToHMS(360'125), "100:02:05");
    EXPECT_EQ(TimeTool::FormatSecondToMMSS(3600), "60:00");
    EXPECT_EQ(TimeTool::FormatSecondToBestFit(86399, "{0}d {1}h"), "23:59:59");
    EXPECT_EQ(TimeTool::FormatSecondToBestFit(86400, "{0}d {1}h"), "1d 0h");
    EXPECT_EQ(TimeTool::FormatSecondToDHMS(90061, "{0} {1}:{2}:{3}"), "1 01:01:01");
}

}  // namespace
}  // namespace tarnwick
