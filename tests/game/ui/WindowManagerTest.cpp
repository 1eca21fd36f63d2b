/*
 * Opens, hides, covers and closes small probe windows through WindowManager and checks which
 * windows remain, what was heard and what was warned of. A probe takes a function that runs as its
 * set-up, so a case can act while the window is still opening. One probe class is registered to
 * open once and the other many times, and much of the manager's behaviour turns on that
 * difference. Registration comes before any Open, which refuses a class it does not know. The last
 * case checks which UI packages outlive a removal of all.
 */
#include "game/ui/WindowManager.h"

#include "game/ui/AskWindow.h"
#include "game/ui/UITool.h"
#include "support/TestSupport.h"
#include "widgets/UiRoot.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {

// Runs whatever the test likes as its set-up.
class ProbeWindow : public WindowOf<UIAskFrame> {
public:
    explicit ProbeWindow(std::function<void(ProbeWindow&)> setUp = {}) : _setUp(std::move(setUp)) {}

private:
    void InitView() override {
        // Most simply opened probes pass no function, and calling an empty std::function would
        // throw.
        if (_setUp) _setUp(*this);
    }

    std::function<void(ProbeWindow&)> _setUp;
};

// Adds nothing but a type of its own, registered below as multi-open. As it derives from
// ProbeWindow, it also shows whether closing goes by the exact class.
class ManyProbeWindow : public ProbeWindow {
public:
    using ProbeWindow::ProbeWindow;
};

namespace {

class WindowManagerTest : public testing::Test, public Owner {
protected:
    void SetUp() override {
        WindowManager::Register({"Common", "ProbeWindow"});
        // The third field, true, lets several windows of the class be open together.
        WindowManager::Register({"Common", "ManyProbeWindow", true});
    }
};

TEST_F(WindowManagerTest, ASingleWindowOpensOnceAndIsGoneWhenCloseReturns) {
    std::string heard;
    WindowManager::windowOpenCallback().Add(this, [&] { heard += "open "; });
    WindowManager::windowCloseCallback().Add(this, [&] {
        // Records "early" if the close is announced while the class still counts as open.
        heard += WindowManager::IsOpenedOrOpening<ProbeWindow>() ? "early" : "close";
    });

    const auto window = WindowManager::Open<ProbeWindow>();
    EXPECT_TRUE(WindowManager::IsOpened("ProbeWindow"));
    // A second Open hands back the window already up, and no second "open " may be heard.
    EXPECT_TRUE(WindowManager::Open<ProbeWindow>() == window);
    window->Close();
    window->Close();

    EXPECT_FALSE(window);
    EXPECT_FALSE(WindowManager::HasWindowInStage());
    EXPECT_EQ(heard, "open close");
}

TEST_F(WindowManagerTest, AMultiOpenClassGetsANewWindowEachTimeAndClosesByExactClass) {
    const auto single = WindowManager::Open<ProbeWindow>();
    const auto first = WindowManager::Open<ManyProbeWindow>();
    const auto second = WindowManager::Open<ManyProbeWindow>();
    EXPECT_FALSE(first == second);
    // This query answers false for a multi-open class even with two of its windows up.
    EXPECT_FALSE(WindowManager::IsOpenedOrOpening<ManyProbeWindow>());

    // The second argument asks to hide the window and keep it. A multi-open window cannot be kept
    // that way, so an error is logged.
    WindowManager::Close(first, true);
    ExpectErrors("must be dispose");
    // Closes the windows of this class only; the single window, of the base class, must stay.
    WindowManager::Close<ManyProbeWindow>();
    EXPECT_TRUE(single && !first && !second);
}

// Two windows at once: the lower one lies under the deeper dim, and only the top one shows a way
// out; when the top one goes, the lower is in play again.
TEST_F(WindowManagerTest, AWindowUnderAnotherIsDimmedAndHidesItsCloseButtonUntilItIsOnTop) {
    const auto modal = [](ProbeWindow& window) { window.SetModal(true); };
    const auto closeOf = [](const Ref<ProbeWindow>& window) {
        return window->frame()->FindChild("btnClose");
    };
    const Ref<Widget> dim = UiRoot::inst()->modalLayer();
    const auto lower = WindowManager::Open<ProbeWindow>(modal);
    EXPECT_FALSE(lower->covered());
    // The dim's depth under one modal window, kept to compare with two and with one again.
    const float overScreen = dim->alpha();
    EXPECT_EQ(closeOf(lower)->alpha(), 1);

    // The upper window needs the multi-open class, since opening ProbeWindow again would return
    // the lower one.
    const auto upper = WindowManager::Open<ManyProbeWindow>(modal);
    EXPECT_TRUE(lower->covered());
    EXPECT_FALSE(upper->covered());
    EXPECT_GT(dim->alpha(), overScreen);
    EXPECT_EQ(closeOf(lower)->alpha(), 0);
    EXPECT_EQ(closeOf(upper)->alpha(), 1);

    upper->Close();
    EXPECT_FALSE(lower->covered());
    EXPECT_EQ(dim->alpha(), overScreen);
    EXPECT_EQ(closeOf(lower)->alpha(), 1);
}

TEST_F(WindowManagerTest, RefusesAClassThatIsOpeningClosingOrUnknown) {
    const auto other = WindowManager::Open<ManyProbeWindow>();
    // Runs inside the window's own opening: a second Open of the class is refused, and
    // CloseAllWindow closes the other window but passes over this one with a warning.
    const auto window = WindowManager::Open<ProbeWindow>([](ProbeWindow&) {
        EXPECT_FALSE(WindowManager::Open<ProbeWindow>());
        WindowManager::CloseAllWindow();
    });
    EXPECT_TRUE(window && !other);
    EXPECT_TRUE(WasWarned("can't open opening window ProbeWindow"));
    EXPECT_TRUE(WasWarned("can't close opening window ProbeWindow"));

    // The class still counts as closing while its onClosed listeners run, so it cannot be opened
    // from there.
    window->onClosed.Add(this, [] { EXPECT_FALSE(WindowManager::Open<ProbeWindow>()); });
    window->Close();
    EXPECT_TRUE(WasWarned("can't open closing window ProbeWindow"));

    // The fixture registers only the two probes, so AskWindow is unknown here.
    EXPECT_FALSE(WindowManager::Open<AskWindow>("", nullptr));
    EXPECT_TRUE(WasWarned("unregister AskWindow"));
}

TEST_F(WindowManagerTest, AFaultInSetUpOrInAListenerLeavesTheClassUsable) {
    EXPECT_FALSE(WindowManager::Open<ProbeWindow>([](ProbeWindow& window) {
        // Made modal before it fails, so that a window or a dim left behind on the stage would
        // show in the checks below.
        window.SetModal(true);
        Fail("broken");
    }));
    ExpectErrors("broken");
    EXPECT_FALSE(UiRoot::inst()->GetTopWindow());
    EXPECT_FALSE(UiRoot::inst()->modalLayer()->IsShownOnStage());

    // A listener that fails during the close must not leave the class stuck as closing; the last
    // Open proves it.
    WindowManager::Open<ProbeWindow>()->onClosed.Add(this, [] { Fail("broken"); });
    WindowManager::CloseAllWindow();
    ExpectErrors("broken");
    EXPECT_TRUE(WindowManager::Open<ProbeWindow>());
}

TEST_F(WindowManagerTest, AHiddenWindowComesBackWithoutASecondSetUpAndCanBeClosedHidden) {
    int setUps = 0;
    const auto window = WindowManager::Open<ProbeWindow>([&](ProbeWindow&) { ++setUps; });
    WindowManager::Close(window, true);
    EXPECT_FALSE(window->isShowing());
    // The hidden window itself comes back. This Open passes no function, and the count shows that
    // the first set-up was not run again.
    EXPECT_TRUE(WindowManager::Open<ProbeWindow>() == window);
    EXPECT_TRUE(window->isShowing());
    EXPECT_EQ(setUps, 1);

    WindowManager::Close(window, true);
    // Closing all must reach hidden windows too, not only those on the stage.
    WindowManager::CloseAllWindow();
    EXPECT_FALSE(window);
}

TEST_F(WindowManagerTest, AFadingWindowTakesNoTouchAndClosesWhenItHasFaded) {
    const auto window = WindowManager::Open<ProbeWindow>([](ProbeWindow& opening) {
        // The fades are chosen in the set-up, so that the fade in is known before the window is
        // shown.
        opening.fadeInType = FadeInType::UpIn;
        opening.fadeOutType = FadeOutType::ScaleOut;
    });
    EXPECT_FALSE(window->content()->touchable());
    // UpIn starts with the content's top above the stage; after 0.6 s it rests with its centre at
    // y 960 and takes touches.
    EXPECT_LT(window->content()->RectOnStage().y, 0);
    RunSeconds(0.6);
    EXPECT_TRUE(window->content()->touchable());
    EXPECT_NEAR(window->content()->RectOnStage().centre().y, 960, 1);

    window->Close();
    // With a fade out, Close only begins the closing, and the window lives on until the fade has
    // ended.
    EXPECT_TRUE(WindowManager::IsClosing("ProbeWindow"));
    RunSeconds(0.4);
    EXPECT_FALSE(window);
}

TEST(UITool, APackageOnceMarkedPersistentSurvivesTheRemovalOfAll) {
    UITool::LoadUIPackage("ItemIcon", false);
    // A later load with true does not undo the earlier false, which marked the package to be kept.
    // Common was loaded only with true, so it is removed.
    UITool::LoadUIPackage("ItemIcon", true);
    UITool::LoadUIPackage("Common", true);
    UITool::RemoveAllPackage();
    EXPECT_TRUE(UiPackage::IsAdded("ItemIcon"));
    EXPECT_FALSE(UiPackage::IsAdded("Common"));
}

}  // namespace
}  // namespace tarnwick
