/*
 * Builds small screens from markup, has their layout faults listed as text, and compares that text
 * with the fault expected of each. Most faulty cases have a near twin that must pass, so that the
 * checks are held from both sides: they must find what a player would see amiss, and must not
 * complain of a layout that only resembles it.
 */
#include "support/TestSupport.h"
#include "support/game/LayoutRects.h"
#include "support/game/TestScreen.h"
#include "widgets/Container.h"

namespace tarnwick {
namespace {

// A list of eight rows, 1080 wide, seen from y 300 to 1500, each with a picture and a text.
std::string Grid() {
    // Eight rows of 200 come to 1600, more than the 1200 in view, so some rows always lie out of
    // sight.
    std::string rows;
    for (int row = 0; row < 8; ++row) {
        rows += Format(R"(<row h="200" gap="20"><image src="Coin" size="150"/>
            <text text="Room {0}" size="400 80" align="left middle"/></row>)",
                       row);
    }
    return Format(R"(<box name="grid" y="300" size="100% 1200" scroll="vertical">
        <column w="100%">{0}</column></box>)",
                  rows);
}

// Each kind of fault in a small window of its own, beside the cases it must let pass; `fault` is
// a piece of the one line expected, or empty where none is.
TEST(LayoutRects, NameWhatAPlayerSeesAmissAndNothingElse) {
    // The title spans 660 to 1060 across and 40 to 130 down. A close button at (900, 30) lies over
    // its words; one at (940, 160) starts 30 below them.
    const std::string title =
        R"(<text name="title" text="The Leaky Lantern" xy="660 40" size="400 90" align="left middle"/>)";
    // Some numbers behind the cases: a label 200 wide at x 1040 runs to 1240, past the screen's
    // edge at 1080. The grid's view ends at 1500, and a bar from 1240 covers its foot, so a button
    // at 1400 stands on the bar and not on the rows. That holds only while the bar is opaque and
    // as wide as the grid; at half alpha or half width, rows still show and the button is at
    // fault.
    const struct {
        const char* what;
        std::string children;
        const char* fault;
    } cases[] = {
        {"a label outside the screen",
         R"(<text name="gate" text="+25" xy="-40 900" size="200 90" align="left middle"/>)",
         "\"+25\" lies at"},
        {"one cut off by a box that clips only at the screen's edge",
         R"(<box size="100%" clip="true">
              <text text="+25" xy="1040 900" size="200 90" align="left middle"/></box>)",
         "off the screen"},
        {"a label on the screen", R"(<text text="+25" xy="40 900" size="200 90"/>)", ""},
        {"a button over a title", title + R"(<CloseButton name="btnClose" xy="900 30"/>)",
         "CloseButton at (900, 30) to (1004, 134) covers Test/Main.title \"The Leaky Lantern\""},
        {"a close button beside it", title + R"(<CloseButton name="btnClose" xy="940 160"/>)", ""},
        {"a close button's own word", R"(<Button name="btnClose" title="Close" xy="300 300"/>)",
         ""},
        {"a picture over a back button",
         R"(<BackButton name="btnBack" xy="30 30"/><image src="Coin" xy="60 20" size="200"/>)",
         "Test/Main.Image at (60, 20) to (260, 220) stands over Theme/BackButton"},
        {"a picture beneath it",
         R"(<image src="Coin" xy="60 20" size="200"/><BackButton name="btnBack" xy="30 30"/>)", ""},
        {"a header over a grid",
         Grid() + R"(<text name="header" text="Floor 1-1" xy="0 320" size="600 100"/>)",
         "Test/Main.header \"Floor 1-1\" at"},
        {"a button over a grid", Grid() + R"(<Button title="Skills" xy="0 1400"/>)",
         "in Test/Main.grid"},
        {"a sky that the code scrolls behind a header",
         R"(<box y="300" size="100% 1200" scroll="vertical" touchable="false">
              <image src="Coin" size="300" xy="0 20"/></box>
            <text name="header" text="Floor 1-1" xy="0 320" size="600 100"/>)",
         ""},
        {"a header above the grid's view",
         Grid() + R"(<text name="header" text="Floor 1-1" xy="0 180" size="600 100"/>)", ""},
        {"a bar across the grid's foot, on which buttons stand",
         Grid() +
             R"(<graph xy="0 1240" size="100% 680" fill="well"/><Button title="Skills" xy="0 1400"/>)",
         ""},
        {"a bar that is seen through",
         Grid() +
             R"(<graph xy="0 1240" size="100% 680" fill="well" alpha="0.5"/><Button title="Skills" xy="0 1400"/>)",
         "in Test/Main.grid"},
        {"a bar that leaves part of the grid's width in sight",
         Grid() +
             R"(<graph xy="0 1240" size="50% 680" fill="well"/><Button title="Skills" xy="0 1400"/>)",
         "in Test/Main.grid"},
        {"a badge over the word beside its button",
         R"(<Button title="Go" xy="100 600" size="300 120"><RedDot at="top-right" xy="30 -10"/></Button>
            <text text="Entries left" xy="420 560" size="300 80" align="left middle"/>)",
         "RedDot at"},
        {"a badge over its own button's word",
         R"(<Button title="Entries left" xy="100 600" size="300 120" title.font="60">
              <image src="Common.BadgeNew" at="center" size="80"/></Button>)",
         "Image at"},
        {"a badge clear of the words, and its own count",
         R"(<Button title="Go" xy="100 600" size="300 120"><RedDot at="top-right" xy="10 -10"/></Button>
            <text text="Entries left" xy="460 560" size="300 80" align="left middle"/>
            <Common.CountTipFrame xy="100 900"/>)",
         ""},
    };
    for (const auto& each : cases) {
        const Ref<Container> main = ShowTestScreen(each.children);
        const std::string faults = LayoutFaultsOf(*main);
        // An empty `fault` is tested apart, because every text contains the empty one: HasSubstr
        // would pass whatever was found, while the comparison below demands no fault at all.
        if (*each.fault)
            EXPECT_THAT(faults, testing::HasSubstr(each.fault)) << each.what;
        else
            EXPECT_EQ(faults, "") << each.what;
        // Each screen is taken down before the next is shown, so that no case is laid over the
        // widgets of the last.
        main->Dispose();
    }
}

}  // namespace
}  // namespace tarnwick
