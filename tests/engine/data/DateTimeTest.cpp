/*
 * Checks dates, spans and the clock, mostly by comparing their ISO text. The fixture pins the time
 * zone, because text with an offset is turned into local time, and gives the clock back after each
 * test, so that a time set in one does not reach the next. The parsing tests run through tables of
 * accepted and refused forms.
 */
#include "engine/data/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Fault.h"
#include "support/ScopedVariable.h"

namespace tarnwick {
namespace {

class DateTimeTest : public testing::Test {
protected:
    void TearDown() override { Clock::Release(); }

    ScopedVariable _zone{"TZ", CENTRAL_EUROPE};
};

TEST_F(DateTimeTest, CountsTicksFromTheYearOne) {
    // A tick is 100 ns, so this is 719,162 days of 864,000,000,000 ticks.
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().ToIsoText(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime(2025, 3, 12).dayOfWeek(), DayOfWeek::WEDNESDAY);
    // Thirteen months on is February 2025, which has no 31st, so the day is cut to 28.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(13), DateTime(2025, 2, 28, 8));
    EXPECT_THROW(DateTime().AddTicks(-1), Fault);
    EXPECT_THROW(DateTime().AddDays(1e300), Fault);
}

TEST_F(DateTimeTest, ReadsEveryStoredForm) {
    // With slashes the month comes first, unless that number cannot be a month, as in 25/03; with
    // dots the day comes first. An offset is converted to the local zone: 10:00 at -03:30 is 13:30
    // UTC, which is 15:30 in summer. Text without an offset gets none.
    const std::pair<const char*, const char*> cases[] = {
        {"03/07/2021 14:05:09", "2021-03-07T14:05:09"},
        {"3/7/2021 2:05:09 PM", "2021-03-07T14:05:09"},
        {"3/7/2021 12:05:09 AM", "2021-03-07T00:05:09"},
        {"2021/3/7 14:05", "2021-03-07T14:05:00"},
        {"07.03.2021 14:05:09", "2021-03-07T14:05:09"},
        {"25/03/2021 14:05:09", "2021-03-25T14:05:09"},
        {"2026-12-18", "2026-12-18T00:00:00"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-03-05T21:04:11.5321234+01:00", "2024-03-05T21:04:11.5321234+01:00"},
        {"2024-07-05T10:00:00.50-03:30", "2024-07-05T15:30:00.5+02:00"},
        {"2024-07-05T10:00:00Z", "2024-07-05T10:00:00Z"},
    };
    for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text).ToIsoText(), iso) << text;
    EXPECT_EQ(DateTime(2021, 3, 7, 14, 5, 9).ToText(), "03/07/2021 14:05:09");
}

TEST_F(DateTimeTest, RefusesDamagedText) {
    for (const char* text : {"", "soon", "2021-02-30", "2021-02-03T25:00:00", "2021-02-03T10",
                             "2021-02-03T10:00:00 x", "1/2/3", "99999999999/1/2021"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_THROW(DateTime::Parse("soon"), Fault);
}

TEST_F(DateTimeTest, SpansSurviveTheirText) {
    for (const char* text : {"00:00:00", "3.00:00:00", "-1.02:03:04.5000000"}) {
        EXPECT_EQ(TimeSpan::Parse(text).ToText(), text);
    }
    EXPECT_EQ(TimeSpan::Parse("1.12:00:00").totalDays(), 1.5);
}

TEST_F(DateTimeTest, AStoppedClockFollowsTheFramesWithoutDrift) {
    Clock::Set(DateTime(2025, 7, 1, 12));
    // 32,400 frames of 1/45 s are 12 minutes. A frame is 222,222.2 ticks, so dropping the fraction
    // each time would lose 7,200 ticks and show up in the text.
    for (int frame = 0; frame < 45 * 720; ++frame) Clock::Advance(1.0 / 45);
    EXPECT_EQ(Clock::Now().ToIsoText(), "2025-07-01T12:12:00+02:00");
    EXPECT_EQ(Clock::UtcNow().ToIsoText(), "2025-07-01T10:12:00Z");
}

}  // namespace
}  // namespace tarnwick
