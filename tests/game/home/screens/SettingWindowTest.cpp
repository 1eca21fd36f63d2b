/*
 * Drives the settings window by taps and checks the language change, the cloud sync against a
 * local server, the hidden tap counters and the progress bar. SetUp opens the window, so each test
 * body begins with it on top. The sync tests choose the sign-in result first, then tap the sync
 * button, wait, and read the outcome from the sync model, the button's pages and Prefs.
 */
#include "engine/canvas/ShapedText.h"
#include "game/core/GameManager.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "game/home/screens/SettingWindow.h"
#include "game/online/RemoteSyncModel.h"
#include "game/ui/WindowManager.h"
#include "services/Service.h"
#include "services/local/LocalServer.h"
#include "support/game/HomeTest.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

class SettingWindowTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        driver.Tap("btnSetting");
        driver.Wait(0.5);
        // A fatal failure here keeps the test body from running, so no test taps at the wrong
        // window.
        ASSERT_EQ(TopWindow(), "SettingWindow");
    }

    // Looks the window up on each call and throws when something else is on top, so no test reads
    // through a null window. It cannot be used while the language list covers the settings.
    static UISettingFrame& frame() {
        const Ref<SettingWindow> window = UiRoot::inst()->GetTopWindow().As<SettingWindow>();
        if (!window) throw std::runtime_error("the settings are not on top");
        return *window->skin();
    }
    // Page 0 is expected when a sync ends before its transfer, page 1 once a transfer has run,
    // whether it succeeded or not.
    static int SyncPage() { return frame().btnSyncData->ctrlSyncData->selectedIndex(); }
    static bool CloseShown() { return frame().btnClose->visible(); }
    static bool syncing() { return RemoteSyncModel::inst()->isSyncing; }
    void TapTimes(const std::string& path, int times) {
        for (int i = 0; i < times; ++i) driver.Tap(path);
    }
};

TEST_F(SettingWindowTest, APickedLanguageRebuildsTheScreenAroundTheList) {
    ASSERT_TRUE(UiPackage::IsAdded("GM"));
    driver.Tap("btnLangue");
    driver.Wait(0.5);
    driver.Tap("lstLangue.1");
    driver.Wait(0.5);
    EXPECT_EQ(LangueModel::inst()->langueCode(), "zh_CN");
    // Both windows must outlast the rebuild in the same order, the settings below the list.
    EXPECT_EQ(driver.windows(), (std::vector<std::string>{"SettingWindow", "LangueSelectWindow"}));
    EXPECT_EQ(TextOf("btnStart.title"), "开始");
    EXPECT_EQ(TextOf("btnLangue"), "简体中文");
    EXPECT_TRUE(UiPackage::IsAdded("GM")) << "its texts follow no language";

    driver.Tap("lstLangue.1");  // the current one
    driver.Wait(0.5);
    EXPECT_EQ(TopWindow(), "LangueSelectWindow");

    // Each name is written in its own language's face, whichever language is current.
    const auto faces = [&](int row) {
        // Faces are collected by address, so two rows differ as soon as one glyph comes from a
        // face the other row does not use.
        std::set<const void*> faces;
        const auto& field =
            dynamic_cast<TextField&>(driver.Find(Format("lstLangue.{0}.txtLangue", row)));
        EXPECT_EQ(field.textLayout().missingGlyphCount(), 0) << row;
        for (const ShapedSpan& span : field.textLayout().shaped()->spans) {
            for (const ShapedGlyph& glyph : span.glyphs) faces.insert(glyph.face);
        }
        return faces;
    };
    // The returned sets are dropped here: the calls are made for the missing glyph check inside,
    // on rows 0 to 11.
    for (int row = 0; row < 12; ++row) faces(row);
    EXPECT_NE(faces(0), faces(7)) << "English and Deutsch share a face";
    EXPECT_NE(faces(6), faces(7)) << "Korean and Deutsch share a face";
}

TEST_F(SettingWindowTest, ASyncShowsItsProgressToTheEnd) {
    Do("service signin ok");
    // The delay keeps the sync under way while the checks right after the tap look at it; the
    // later wait of 3 seconds outlasts it.
    Must(Service<LocalServer>::Find()).conditions().delaySeconds = 0.3f;
    driver.Tap("btnSyncData");
    EXPECT_TRUE(syncing());
    EXPECT_FALSE(CloseShown());
    driver.Tap("btnLangue");
    EXPECT_EQ(TopWindow(), "SettingWindow") << "the language waits for the sync";
    driver.Wait(3);
    EXPECT_FALSE(syncing());
    EXPECT_TRUE(CloseShown());
    EXPECT_EQ(SyncPage(), 1);
    EXPECT_EQ(frame().btnSyncData->frmSyncProgress->txtProgress->text(), "100%");
    EXPECT_NE(Prefs::GetInt(PrefsKey::REMOTE_SYNC_TIMESTAMP), 0);
    EXPECT_EQ(frame().btnSyncData->ctrlArchived->selectedIndex(), 1);
}

TEST_F(SettingWindowTest, AFailedSyncLeavesTheButtonIdle) {
    // Both failures go through the same open window, so a button left busy by the first would
    // spoil the second.
    for (const char* failure : {"service signin failed", "service signin cancelled"}) {
        Do(failure);
        driver.Tap("btnSyncData");
        driver.Wait(3);
        EXPECT_FALSE(syncing()) << failure;
        EXPECT_TRUE(CloseShown()) << failure;
        EXPECT_EQ(SyncPage(), 0) << failure;
    }
    // Signing in works this time, so the failure comes from the network; the timestamp still at 0
    // shows that no sync was recorded.
    Do("service signin ok");
    Do("service network down");
    driver.Tap("btnSyncData");
    driver.Wait(3);
    EXPECT_FALSE(syncing());
    EXPECT_EQ(SyncPage(), 0);
    EXPECT_NE(frame().btnSyncData->frmSyncProgress->txtProgress->text(), "100%");
    EXPECT_EQ(Prefs::GetInt(PrefsKey::REMOTE_SYNC_TIMESTAMP), 0);
}

// A newer cloud save that is refused or damaged frees the window and changes nothing.
TEST_F(SettingWindowTest, ABadCloudSaveLeavesTheSaveAloneAndTheButtonFree) {
    Do("service signin ok");
    driver.Tap("btnSyncData");
    driver.Wait(3);
    // The good first sync stores the object that the loop overwrites and leaves the id at 1. The
    // planted SyncId of 5 is above it, which makes each planted save the newer one.
    ASSERT_EQ(Prefs::GetInt(PrefsKey::FIRE_BASE_REMOTE_SYNC_ID), 1);
    const int coins = GameManager::inst()->GetCoin();
    // A transfer that fails still ends its bar at the full width; a refusal comes before it.
    const std::tuple<const char*, const char*, int> planted[] = {
        {"damaged", R"({"SyncId":"5","Compress":"1"})", 1},
        {"[1]", R"({"SyncId":"5"})", 1},
        {R"({"I|X":1})", R"({"SyncId":"5"})", 1},
        {R"({"I|CoinCount":1})", R"({"SyncId":"5","GameVersion":"99.0"})", 0},
    };
    for (const auto& [bytes, metadata, page] : planted) {
        // With no WHERE clause the update replaces every stored object, so the next sync can only
        // meet the planted one.
        Must(Service<LocalServer>::Find())
            .database()
            .Execute("UPDATE objects SET bytes = ?, metadata = ?", {SqlBlob{bytes}, metadata});
        Do("service signin ok");
        driver.Tap("btnSyncData");
        driver.Wait(3);
        EXPECT_FALSE(syncing()) << bytes;
        EXPECT_TRUE(CloseShown()) << bytes;
        EXPECT_EQ(SyncPage(), page) << bytes;
        // The row with GameVersion 99.0 expects page 0, so its progress text is not read.
        if (page == 1) {
            EXPECT_EQ(frame().btnSyncData->frmSyncProgress->txtProgress->text(), "100%") << bytes;
        }
        EXPECT_EQ(GameManager::inst()->GetCoin(), coins) << bytes;
        EXPECT_EQ(Prefs::GetInt(PrefsKey::FIRE_BASE_REMOTE_SYNC_ID), 1) << bytes;
    }
}

TEST_F(SettingWindowTest, AWindowClosedDuringASyncLetsTheNextOneStart) {
    Do("service signin ok");
    driver.Tap("btnSyncData");
    ASSERT_TRUE(syncing());
    // The window goes while the sync runs, so frame() would throw from here on; syncing() asks the
    // model, which must come free without a window.
    WindowManager::CloseAllWindow();
    driver.Wait(3);
    EXPECT_FALSE(syncing());
}

TEST_F(SettingWindowTest, TheHiddenTapSequencesCountOnlyQuickTaps) {
    game().cheat = true;
    // Nine taps, a pause and a tenth leave the flag on, because the tenth counts as the first of a
    // new run. Nine more make 1 + 9 = 10 quick taps, which turn it off.
    TapTimes("btnCheat", 9);
    driver.Wait(0.3);
    driver.Tap("btnCheat");
    EXPECT_TRUE(game().cheat) << "a pause starts the count again";
    TapTimes("btnCheat", 9);
    EXPECT_FALSE(game().cheat);
    EXPECT_THAT(TextOf("txtVersion"), testing::Not(testing::HasSubstr("cheat")));

    // This sequence is longer: 11 taps change nothing and the twelfth sets the flag.
    TapTimes("txtTester", 11);
    EXPECT_FALSE(SettingWindow::bSendTester());
    driver.Tap("txtTester");
    EXPECT_TRUE(SettingWindow::bSendTester());
    EXPECT_THAT(TextOf("txtVersion"), testing::HasSubstr("tester"));
}

TEST_F(SettingWindowTest, TheBarRunsToEachReportButNeverBack) {
    UISyncProgressFrame& bar = *frame().btnSyncData->frmSyncProgress;
    // The text follows the bar as it runs, hence the wait before each reading. 0.265 reads as
    // 26.5%, a later 0.1 is ignored, and 1.2 ends at 100%.
    bar.Report(0.265f);
    driver.Wait(1);
    EXPECT_EQ(bar.txtProgress->text(), "26.5%");
    bar.Report(0.1f);
    driver.Wait(1);
    EXPECT_FLOAT_EQ(bar.fProgress, 0.265f);
    bar.Report(1.2f);
    driver.Wait(2);
    EXPECT_EQ(bar.txtProgress->text(), "100%");
}

}  // namespace
}  // namespace tarnwick
