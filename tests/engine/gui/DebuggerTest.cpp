#include "engine/core/LogListener.h"
#include "engine/gui/Debugger.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

Log::Message Line(Log::Level level, std::string text) {
    return {level, "12:00:00", std::move(text), "a place"};
}

void Capture(Debugger& console, Log::Level level, std::string text) {
    console.Capture(Debugger::LevelOf(level), Line(level, std::move(text)));
}

TEST(LogListener, HearsEachLineWithItsLevelTimeAndPlace) {
    std::vector<Log::Message> heard;
    const int id = Log::AddListener([&](const Log::Message& message) { heard.push_back(message); });
    Log::Info("one");
    Log::WriteAt(Log::Level::WARNING, "two", "the shop");
    Log::RemoveListener(id);
    Log::Info("three");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].text, "one");
    EXPECT_EQ(heard[0].place, "");
    EXPECT_EQ(heard[1].level, Log::Level::WARNING);
    EXPECT_EQ(heard[1].place, "the shop");
    EXPECT_EQ(heard[1].time.size(), 8u) << heard[1].time;
    Log::Forget(Log::Level::WARNING);
}

TEST(Debugger, TheFrameRateTurnsYellowThenRedAndClearMakesItWhite) {
    Debugger console;
    const Vec3 white{1, 1, 1};
    Capture(console, Log::Level::INFO, "hello");
    EXPECT_EQ(console.fpsColor(), white);
    Capture(console, Log::Level::WARNING, "careful");
    const Vec3 yellow = console.fpsColor();
    EXPECT_NE(yellow, white);
    Capture(console, Log::Level::ERROR, "broken");
    EXPECT_NE(console.fpsColor(), yellow);
    Capture(console, Log::Level::WARNING, "careful again");
    EXPECT_NE(console.fpsColor(), yellow) << "red wins";
    ASSERT_EQ(console.lines().size(), 4u);
    EXPECT_EQ(console.lines()[2].type, "Error");
    EXPECT_EQ(console.lines()[2].stackTrace, "a place");
    console.Clear();
    EXPECT_EQ(console.fpsColor(), white);
    EXPECT_TRUE(console.lines().empty());
}

TEST(Debugger, SwitchedOffItCapturesNothing) {
    Debugger console;
    console.AllowDebugging = false;
    Capture(console, Log::Level::ERROR, "broken");
    EXPECT_TRUE(console.lines().empty());
    EXPECT_EQ(console.fpsColor(), Vec3(1, 1, 1));
}

}  // namespace
}  // namespace tarnwick
