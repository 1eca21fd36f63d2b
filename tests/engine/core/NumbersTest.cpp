/*
 * Holds the number helpers to their edge cases: text made from numbers and read back, rounding and
 * overflow, launch speeds, angles and random ranges. The tests share no state and call the helpers
 * directly. Text and rounding are compared exactly, while results of trigonometry get a small
 * tolerance.
 */
#include "engine/core/Arc.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

TEST(Format, FillsPlacesAndStylesNumbers) {
    EXPECT_EQ(Format("{1} of {0}, {{{0}}} {2}", 20, "3"), "3 of 20, {20} {2}");
    EXPECT_EQ(Format("{0} {1}", 0.1f, 2.f), "0.1 2");
    EXPECT_EQ(Format("{0:D2}:{0:00} {1:N0}", 7, -1234567), "07:07 -1,234,567");
    // 0.25 is exact in binary, so F1 meets a true tie and takes it up to 0.3, unlike RoundToInt,
    // which takes 2.5 to the even 2.
    EXPECT_EQ(Format("{0:F1} {0:0.###} {1:0.#}", 0.25f, 3.01f), "0.3 0.25 3");
}

TEST(Format, ParsesWholeNumbersOnly) {
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    for (const char* text : {"", "1.5", "12a", "2147483648", "+-1"}) {
        EXPECT_FALSE(TryParseInt(text)) << text;
    }
    EXPECT_FALSE(TryParseFloat("nan"));
}

TEST(Math, RoundsToEvenAndSaturates) {
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
    EXPECT_EQ(Math::RoundToInt(1e20f), INT32_MAX);
    EXPECT_EQ(Math::SaturatingAdd(INT32_MIN, -1), INT32_MIN);
}

TEST(Math, AnArcLandsOnTimeAndOneWithNoWayToGoStartsLevel) {
    for (const auto& [height, time] : {std::pair(2.f, 0.5f), std::pair(0.f, 1.f), {-1.f, 2.f}}) {
        const float up = Math::ArcLaunchSpeed(height, time);
        // Height after the flight must be zero. GRAVITY is added, so it brings its own sign: 2 +
        // 0.5 * up + GRAVITY / 8 for the first case.
        EXPECT_NEAR(height + up * time + Math::GRAVITY * time * time / 2, 0, 1e-5);
    }
    for (const float time : {0.f, -1.f, INFINITY, NAN}) EXPECT_EQ(Math::ArcLaunchSpeed(2, time), 0);
}

TEST(Math, YawTurnsRightAndPitchLooksDown) {
    EXPECT_LT(Math::Distance(Math::Euler(0, 90, 0) * Math::FORWARD, Math::RIGHT), 1e-5);
    EXPECT_LT(Math::Distance(Math::Euler(90, 0, 0) * Math::FORWARD, -Math::UP), 1e-5);
    // At a pitch of 90, yaw and roll turn about the same axis, so the last case also settles that
    // the whole turn is reported as yaw.
    for (const Vec3& angles : {Vec3(55, 0, 0), Vec3(20, 200, 310), Vec3(90, 180, 0)}) {
        EXPECT_LT(Math::Distance(Math::EulerOf(Math::Euler(angles)), angles), 0.01);
    }
    EXPECT_NEAR(Math::EulerOf(Math::LookRotation({-1, 0, 0})).y, 270, 0.01);
    EXPECT_EQ(Math::LookRotation(Vec3(0)) * Math::FORWARD, Math::FORWARD);
}

TEST(Random, AnIntegerRangeLeavesOutItsTop) {
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(Random::Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
}  // namespace tarnwick
