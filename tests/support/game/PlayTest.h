#pragma once

#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "support/TestSupport.h"

namespace tarnwick {

// The whole game under the playtest driver, on a new save. Set preferences and the clock first,
// then call `driver.Start()`. A missed resource or an untranslated text fails the test.
class PlayTest : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_THAT(
            driver.Errors(),
            testing::Each(testing::Not(testing::AnyOf(testing::StartsWith("missing resource"),
                                                      testing::StartsWith("untranslated")))));
    }

    // A line of a playtest script; its value.
    Json Do(std::string_view command) { return RunCommand(driver, command); }
    std::string TextOf(const std::string& path) {
        return driver.Describe(path).At("text").AsText();
    }
    std::string TopWindow() { return driver.windows().empty() ? "" : driver.windows().back(); }
    // Taps through whatever the result windows show, until the main screen is up; the windows
    // that it saw.
    List<std::string> LeaveResults() {
        List<std::string> seen;
        driver.WaitUntil(
            [&] {
                if (!driver.windows().empty() && !seen.Contains(TopWindow())) seen.Add(TopWindow());
                for (const char* path : {"txtContinue", "btnClose", "btnContinue"}) {
                    if (driver.CanTap(path)) {
                        driver.Tap(path);
                        break;
                    }
                }
                return driver.scene() == "MainScene" && driver.windows().empty();
            },
            60, "the main screen");
        return seen;
    }

    TempFolder folder;
    Driver driver{folder.path() / "save.db"};
};

}  // namespace tarnwick
