/*
 * Opens the game's question, notice, tip and connecting overlay, acts on them with written
 * commands as a player would, and checks which windows stay, where they stand and which callbacks
 * run. The fixture starts the game and closes every window first, so that the dialog under test is
 * on top. The last test sets a scrolling list of its own on the root and measures how it coasts.
 */
#include "engine/data/Prefs.h"
#include "game/core/GameTool.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/ui/AskWindow.h"
#include "game/ui/GameTipFrame2Window.h"
#include "game/ui/ScrollInertiaProxy.h"
#include "game/ui/WindowManager.h"
#include "support/game/PlayTest.h"
#include "widgets/Widgets.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::Not;

class Dialogs : public PlayTest, public Owner {
protected:
    void SetUp() override {
        Prefs::SetInt(PrefsKey::IS_FIRST_ENTER_PLAYER, 1);
        driver.Start();
        WindowManager::CloseAllWindow();
    }
};

TEST_F(Dialogs, EveryWayOutClosesTheQuestionButOnlyConfirmingCallsBack) {
    int confirmed = 0;
    const auto ask = [&] { GameTool::ShowAskWindow("Sure?", {this, [&] { ++confirmed; }}); };
    // The third way is a drag that starts and ends at (20, 20) in no time, which is a tap in the
    // corner, outside the window.
    for (const char* wayOut : {"tap btnCancel", "tap frame.btnClose", "drag 20 20 20 20 0"}) {
        ask();
        // A tap on the window's own words must not close it, so the question is still on top
        // before each way out is tried.
        Do("tap txtContent");
        ASSERT_EQ(TopWindow(), "AskWindow");
        Do(wayOut);
        EXPECT_THAT(driver.windows(), Not(Contains("AskWindow"))) << wayOut;
    }
    EXPECT_EQ(confirmed, 0);
    ask();
    Do("tap btnConfirm");
    EXPECT_EQ(confirmed, 1);
    EXPECT_THAT(driver.windows(), Not(Contains("AskWindow")));
}

// A centred window that keeps its top, whose words change once it is open, grows or shrinks from
// the top edge that it opened with, and moves up only as far as keeps it whole on the screen.
TEST_F(Dialogs, AWindowThatChangesItsHeightKeepsItsTopOnTheScreen) {
    const auto lines = [](int count) {
        std::string text = "Sure?";
        for (int line = 1; line < count; ++line) text += "\nReally sure?";
        return text;
    };
    GameTool::ShowAskWindow(lines(4), {});
    const Ref<AskWindow> window = WindowManager::GetWindow<AskWindow>();
    window->keepsTopWhenResized = true;
    const Rect opened = window->RectOnStage();
    struct Case {
        int lines;
        bool fits;
    };
    // The window opened with 4 lines, and no case has 4, so its height changes each time: 1 line
    // shrinks it, 8 let it grow downwards, and 60 are too many, which moves its top to 0.
    for (const Case each : {Case{1, true}, Case{8, true}, Case{60, false}}) {
        SCOPED_TRACE(each.lines);
        window->skin()->txtContent->SetText(lines(each.lines));
        const Rect now = window->RectOnStage();
        EXPECT_NE(now.height, opened.height);
        EXPECT_EQ(now.y, each.fits ? opened.y : 0);
        EXPECT_EQ(now.x, opened.x);
    }
    window->skin()->txtContent->SetText(lines(4));
    // The 60 lines had pushed the top up to 0, so this shows that the window still knows the top
    // that it opened with.
    EXPECT_EQ(window->RectOnStage(), opened) << "back as it opened";
}

TEST_F(Dialogs, AnAnswerMayCloseEveryWindowUnderItsOwnHandler) {
    Do("open GameTipFrame2Window");
    EXPECT_EQ(TextOf("txtTitle"), "Notice");
    // A tap outside does not close this window: it is fetched and answered after it.
    Do("drag 20 20 20 20 0");
    const auto window = WindowManager::GetWindow<GameTipFrame2Window>();
    // The handler destroys the window that is calling it, and the answer must survive that without
    // going on to onCancel.
    window->onOK = &WindowManager::CloseAllWindow;
    window->onCancel = {this, [] { ADD_FAILURE(); }};
    Do("tap btnSure");
    EXPECT_FALSE(window);
}

TEST_F(Dialogs, ATipPassesOnItsOwnAndCanBeShownAgain) {
    GameTool::ShowAskWindow("Sure?",
                            {this, [] { GameTool::ShowGameTip(GameText::COMMONG_SOON()); }});
    // The tip is raised from the question's callback, while that window is on its way out.
    Do("tap btnConfirm");
    const Ref<Widget> tip = driver.Find("txtTip");
    EXPECT_EQ(tip->text(), GameText::COMMONG_SOON());
    driver.Wait(3);
    EXPECT_FALSE(tip->IsShownOnStage());
    GameTool::ShowGameTip("Again");
    // The same text widget is shown again, so a tip that has passed is hidden and kept, not
    // destroyed.
    EXPECT_TRUE(tip->IsShownOnStage());
}

// A tip keeps its place in the middle of the screen while the page under it is scrolled.
TEST_F(Dialogs, ATipHoldsItsPlaceWhileThePageUnderItIsScrolled) {
    Do("tap frmBottomBar.btnShop");
    driver.Wait(1);
    WindowManager::CloseAllWindow();
    driver.Wait(0.5);
    GameTool::ShowGameTip(GameText::SYNC_DATA_OK(), GameTipBgStyle::Light);
    const Ref<Widget> tip = driver.Find("txtTip");
    const float placed = tip->RectOnStage().y;
    // Each drag moves the page by 80. The loop ends after 8 drags, or sooner if the tip passes, as
    // a tip out of sight has no place to hold.
    for (int drag = 0; drag < 8 && GameTool::IsGameTipShowing(); ++drag) {
        driver.Drag({360, 900}, {360, 820}, 0.1);
        EXPECT_EQ(tip->RectOnStage().y, placed) << "after drag " << drag;
    }
}

TEST_F(Dialogs, TheConnectingOverlayTakesEveryTapUntilItIsHidden) {
    Do("open AskWindow");
    GameTool::ShowConnectingWindow();
    Do("drag 20 20 20 20 0");
    // The corner tap would have closed the question, and its button cannot be tapped either; that
    // it can be once the overlay is hidden shows that the question outlived both.
    EXPECT_THROW(Do("tap btnCancel"), Fault);
    GameTool::HideConnectingWindow();
    Do("tap btnCancel");
}

TEST_F(Dialogs, AFlickedListCoastsAtTheTunedRateUntilItIsTouched) {
    // The list is 50000 high, so that it cannot run into its end while it coasts.
    UiPackage::AddPackageFromText("Test", R"(<package>
        <component name="Long" size="100%" scroll="vertical"><graph size="100 50000"/></component>
        </package>)");
    const auto list = UiPackage::Create("ui://Test/Long");
    UiRoot::inst()->AddChild(list);
    GameConfig::inst()->scrollInertiaDecelerationRate = 0.135f;
    ScrollInertiaProxy::Attach(list);
    const auto travelInASecond = [&] {
        const float before = list->scrollPane()->posY();
        driver.Wait(1);
        return list->scrollPane()->posY() - before;
    };

    Do("drag 360 1000 360 400 0.4");
    const float first = travelInASecond();
    // Makes sure that the list did coast, since the next line divides by this distance.
    ASSERT_GT(first, 100);
    // The speed falls to 0.135 of itself each second, and so does the distance covered: 1000 in
    // one second is followed by 135 in the next, whatever speed the flick gave.
    EXPECT_NEAR(travelInASecond() / first, 0.135f, 0.01f);
    driver.TapAt({360, 600});
    EXPECT_EQ(travelInASecond(), 0);
}

}  // namespace
}  // namespace tarnwick
