#include <filesystem>
#include <optional>
#include <thread>

#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "game/core/GameTool.h"
#include "game/home/screens/EvaluateWindow.h"
#include "game/online/EmailTool.h"
#include "game/ui/WindowManager.h"
#include "support/ScopedVariable.h"
#include "support/game/HomeTest.h"

namespace tarnwick {
namespace {

// The links that the game hands to the desktop, caught by a stand-in for its opener.
class EvaluateWindowTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        Files::Write(_opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\n");
        std::filesystem::permissions(_opener, std::filesystem::perms::owner_all);
        WindowManager::Open<EvaluateWindow>();
        driver.Wait(0.5);
    }

    // The rating window anew, given three stars: the window that asks how to write to support.
    void ReachContactUs() {
        WindowManager::Open<EvaluateWindow>();
        driver.Wait(0.5);
        driver.Tap("frmStar3");
        driver.Wait(0.5);
        driver.Tap("btnEvaluate");
        driver.Wait(0.5);
    }

    // What was opened, once the opener has had time to write it down.
    std::string Opened() {
        for (int i = 0; i < 200 && !std::filesystem::exists(_opener.string() + ".log"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return Files::Read(_opener.string() + ".log").value_or("");
    }

    std::filesystem::path _opener = folder.path() / "opener";
    ScopedVariable _openerSetting{"TARNWICK_URL_OPENER", _opener.string()};
};

TEST_F(EvaluateWindowTest, FiveStarsGoToTheGamesStorePageAndTheLastTapWins) {
    driver.Tap("frmStar2");
    driver.Tap("frmStar4");
    driver.Wait(0.5);
    driver.Tap("btnEvaluate");
    driver.Wait(0.3);
    EXPECT_EQ(TopWindow(), "");
    EXPECT_EQ(Opened(), "market://details?id=org.tarnwick.game\n");
}

// The mail goes to the address that the setting gives, and with none to the game's own.
TEST_F(EvaluateWindowTest, FewerStarsWriteToSupport) {
    for (const auto& [setting, address] : {std::pair<std::optional<std::string>, std::string>{
                                               std::nullopt, "support@tarnwick.example"},
                                           {"help@tarnwick.example", "help@tarnwick.example"}}) {
        std::optional<ScopedVariable> given;
        if (setting) given.emplace("TARNWICK_SUPPORT_EMAIL", *setting);
        ReachContactUs();
        ASSERT_EQ(TopWindow(), "ContactUsWindow");
        driver.Tap("btnContactUs");
        driver.Wait(0.3);
        EXPECT_EQ(TopWindow(), "");
        EXPECT_THAT(Opened(), testing::StartsWith("mailto:" + address + "?subject=Tarnwick%20V"));
        std::filesystem::remove(_opener.string() + ".log");
    }
}

TEST_F(EvaluateWindowTest, AStorePageThatTheDeviceCannotOpenIsSaidSo) {
    // As a desktop's opener answers an address of an app store.
    Files::Write(_opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\nexit 4\n");
    std::filesystem::permissions(_opener, std::filesystem::perms::owner_all);
    driver.Tap("frmStar4");
    driver.Wait(0.5);
    driver.Tap("btnEvaluate");
    EXPECT_EQ(Opened(), "market://details?id=org.tarnwick.game\n");
    driver.Wait(0.3);
    EXPECT_THAT(TextOf("txtTip"), testing::HasSubstr("No app store"));
}

// A desktop without a mail program: its opener says it has none for the link, or there is no
// opener at all. The window closes as the mail is handed on, and a tip gives the address.
TEST_F(EvaluateWindowTest, AMailThatNothingOnTheDeviceOpensIsSaidWithTheAddress) {
    Files::Write(_opener, "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions(_opener, std::filesystem::perms::owner_all);
    for (const std::string& opener : {_opener.string(), (folder.path() / "none").string()}) {
        const ScopedVariable given("TARNWICK_URL_OPENER", opener);
        GameTool::DestroyGameTip();
        ReachContactUs();
        driver.Tap("btnContactUs");
        EXPECT_EQ(TopWindow(), "") << opener;
        for (int i = 0; i < 400 && !GameTool::IsGameTipShowing(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            driver.RunFrames(1);
        }
        ASSERT_TRUE(GameTool::IsGameTipShowing()) << opener;
        EXPECT_THAT(TextOf("txtTip"), testing::HasSubstr("write to us at support@tarnwick.example"))
            << opener;
    }
}

TEST(EmailToolTest, TheLinkEscapesEveryCharacterThatCouldChangeIt) {
    const ScopedVariable language("LANGUAGE", "de_AT.UTF-8");
    const std::string body = EmailTool::EmailBody("请不要删除 1+1");
    EXPECT_THAT(body, testing::StartsWith("请不要删除 1+1\nApp version="));
    EXPECT_THAT(body, testing::HasSubstr("\nScreen=720*1280\nLauguage=German\n"));
    EXPECT_TRUE(body.ends_with("\n"));
    EXPECT_EQ(std::ranges::count(body, '\n'), 8);

    const std::string link = EmailTool::MailLink("a@b.c", "T V1 x", "请 1+1&x=2");
    EXPECT_EQ(link, "mailto:a@b.c?subject=T%20V1%20x&body=%E8%AF%B7%201%2B1%26x%3D2");
}

}  // namespace
}  // namespace tarnwick
