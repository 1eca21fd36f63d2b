/*
 * Plays the start of the game through the driver, from Launch to the scene after the loading
 * screen. A returning player, marked in Prefs before Launch, arrives in MainScene; a new one
 * arrives in BattleScene and goes on to MainScene through a window. Both tests step one frame at a
 * time and stop at FRAME_LIMIT, so a load that hangs fails the test instead of blocking it.
 */
#include "game/core/Preload.h"

#include "engine/data/Prefs.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/core/GameAudioControl.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/data/PrefsKey.h"
#include "support/game/PlayTest.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

class PreloadTest : public PlayTest, public Owner {
protected:
    static constexpr int FRAME_LIMIT = 2000;
};

TEST_F(PreloadTest, AReturningPlayerSeesTheBarFillBeforeTheMainSceneComes) {
    Prefs::SetInt(PrefsKey::IS_FIRST_ENTER_PLAYER, 1);
    driver.Launch();
    driver.RunFrames(2);
    // The reference turns empty when the loading screen goes, which is what ends the loop below.
    const auto bar = Ref<Widget>(driver.Find("pgbLoading")).As<ProgressBar>();
    const Ref<Widget> tip = driver.Find("txtTip");
    double shown = 0;
    std::string tipShown;
    // One package a frame, the developers' with the icons before the main screen's.
    const List<std::string> packages = {
        "Common", "ItemIcon", "HeroHeadIcon", "HeroSkillIcon", "BattleSkillIcon", "GM",
        "Main",   "Equip",    "Talent",       "Store",         "ActivitySection"};
    // Packages are noted in the order in which they are first seen, so one comparison checks both
    // that they came and when.
    List<std::string> loaded;
    for (int frame = 0; bar && frame < FRAME_LIMIT; ++frame) {
        EXPECT_GE(bar->value(), shown);
        shown = bar->value();
        tipShown = tip->text();
        for (const std::string& package : packages) {
            if (UiPackage::IsAdded(package) && !loaded.Contains(package)) loaded.Add(package);
        }
        driver.RunFrames(1);
    }
    EXPECT_EQ(loaded, packages);
    // This is the last value seen before the bar vanished.
    EXPECT_NEAR(shown, 1, 1e-5);
    EXPECT_NE(tipShown, "");
    EXPECT_EQ(driver.scene(), "MainScene");
    EXPECT_FALSE(UiPackage::IsAdded("Preload"));
    EXPECT_THAT(GameAudioControl::inst()->BackMusic, testing::Each(testing::NotNull()));
}

TEST_F(PreloadTest, ANewPlayerHeadsForTheTutorialAndCanReturnToTheMainScene) {
    driver.Launch();
    bool entered = false;
    Message::AddListener(MsgType::ENTER_BATTLE, this, [&] { entered = true; });
    for (int frame = 0; !entered && frame < FRAME_LIMIT; ++frame) driver.RunFrames(1);
    ASSERT_TRUE(entered);
    // The message comes ahead of the scene change, so the battle gets two seconds to appear.
    driver.Wait(2);
    EXPECT_EQ(driver.scene(), "BattleScene");

    Do("open EnterMainLoadWindow");
    driver.RunFrames(1);
    EXPECT_EQ(driver.scene(), "MainScene");
    EXPECT_THAT(driver.windows(), testing::Not(testing::Contains("EnterMainLoadWindow")));
}

}  // namespace
}  // namespace tarnwick
