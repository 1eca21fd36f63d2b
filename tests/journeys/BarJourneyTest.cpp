#include <unistd.h>

#include <filesystem>

#include "engine/data/Prefs.h"
#include "engine/draw/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "game/bar/BarModel.h"
#include "game/bar/BarNpcBehaviour.h"
#include "game/bar/BarScene.h"
#include "game/bar/RouletteModel.h"
#include "game/core/TimeManager.h"
#include "game/data/PrefsKey.h"
#include "game/ui/WindowManager.h"
#include "journeys/FaultPlay.h"
#include "support/game/PlayTest.h"

namespace tarnwick {
namespace {

// A player past the third section, with the bar open, at the home page.
class BarJourneyTest : public PlayTest {
protected:
    void SetUp() override {
        FaultPlay::Fill(FaultPlay::SaveKind::MIDDLING);
        Json passed = Json::Parse(Prefs::GetString(PrefsKey::SECTION_PASS_INFO));
        Json normal = passed.At("NORMAL_MODE");
        normal.Set("currSectionIndex", 3);
        passed.Set("NORMAL_MODE", normal);
        Prefs::SetString(PrefsKey::SECTION_PASS_INFO, passed.Dump());
        Prefs::SetInt(PrefsKey::BAR_UNLOCKED, 1);
        Prefs::SetInt(PrefsKey::BAR_GUIDE_COMPLETE, 1);
        driver.Start();
        EXPECT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    }

    void EnterBar() {
        driver.Tap("btnBar");
        driver.WaitUntil([&] { return BarManager::inst() && BarManager::inst()->hero; }, 10,
                         "the bar");
        driver.Wait(1);
    }

    static Vec3 Hero() { return BarManager::inst()->hero->position(); }

    static Vec2 ScreenPoint(const BarNpcBehaviour& npc) {
        const Vec3 seen = Camera::main()->WorldToScreenPoint(npc.dialogBubble->position());
        return {seen.x, Screen::HEIGHT - seen.y};
    }

    // A bubble that is not shown, where nothing of the bar screen lies over it.
    static Vec2 HiddenBubblePoint() {
        for (const auto& npc : World::inst()->FindAll<BarNpcBehaviour>()) {
            const Vec2 point = ScreenPoint(*npc);
            if (!npc->dialogBubbleShow() && point.x > 40 && point.x < 680 && point.y > 300 &&
                point.y < 1100) {
                return point;
            }
        }
        ADD_FAILURE() << "every bubble is shown or out of sight";
        return {360, 640};
    }

    // Where a character's bubble is seen, in the screen's pixels, y down.
    static Vec2 BubblePoint(BarNpcType type) {
        for (const auto& npc : World::inst()->FindAll<BarNpcBehaviour>()) {
            if (npc->barNpcType == type) return ScreenPoint(*npc);
        }
        return {-1, -1};
    }
};

// Walking is blocked by the counter; a shown bubble opens its character's window, a hidden one
// lets the touch walk; the close button leads home.
TEST_F(BarJourneyTest, WalksAmongTheFurnitureTalksAndLeaves) {
    EnterBar();
    EXPECT_EQ(driver.scene(), "BarScene");

    // A tap on a bubble that is not shown walks.
    const Vec2 hidden = HiddenBubblePoint();
    driver.Touch(InputEvent::Type::TOUCH_BEGIN, hidden);
    driver.RunFrames(2);
    EXPECT_TRUE(BarModel::inst()->isHeroMoving);
    EXPECT_THAT(driver.windows(), testing::IsEmpty());
    driver.Touch(InputEvent::Type::TOUCH_END, hidden);
    driver.Wait(1);

    // The waitress stands near the door, and has a word for the newcomer.
    driver.TapAt(BubblePoint(BarNpcType::WAITRESS));
    driver.Wait(0.5);
    EXPECT_EQ(TopWindow(), "BarDialogUniversalWindow");
    // A conversation ends on an answer, perhaps after a few lines.
    for (int line = 0; line < 5 && TopWindow() == "BarDialogUniversalWindow"; ++line) {
        driver.Tap("btnAnswer1");
        driver.Wait(0.5);
    }
    EXPECT_EQ(FaultPlay::LeaveOpenWindows(driver), "");

    const Vec3 start = Hero();
    driver.Drag({360, 900}, {360, 700}, 8);
    EXPECT_GT(Hero().z, start.z + 5) << "it walks away from the camera";
    EXPECT_LT(Hero().z, 6.8f) << "the counter stops it";
    driver.Touch(InputEvent::Type::TOUCH_END, {360, 700});
    driver.RunFrames(2);

    driver.Tap("btnClose");
    driver.Tap("btnConfirm");
    driver.WaitUntil([&] { return driver.scene() == "MainScene"; }, 10, "the main screen");
}

// The room, its regulars and their bubbles stay within a battle's budget of triangles, at the door,
// among the tables and in front of the counter, where most of the room is in sight.
TEST_F(BarJourneyTest, TheRoomDrawsNoMoreThanABattleMay) {
    constexpr int TRIANGLE_BUDGET = 30'000;
    EnterBar();
    const std::string picture =
        (std::filesystem::path(testing::TempDir()) / Format("bar-{0}.png", getpid())).string();
    for (const auto& [to, seconds] :
         {std::pair(Vec2(360, 900), 0.0), std::pair(Vec2(360, 500), 2.5),
          std::pair(Vec2(360, 1000), 2.5)}) {
        if (seconds > 0) {
            driver.Drag({360, 900}, to, seconds);
            driver.Touch(InputEvent::Type::TOUCH_END, to);
            driver.Wait(0.5);
        }
        EXPECT_LT(driver.Shot(picture).triangles, TRIANGLE_BUDGET)
            << "with the hero at z " << Hero().z;
    }
    std::filesystem::remove(picture);
}

// The next day's ad spins come back when the roulette opens, before the visit is counted.
TEST_F(BarJourneyTest, TheRouletteGivesBackTheDaysSpinsAtTheNextDaysOpening) {
    RouletteModel& roulette = *RouletteModel::inst();
    driver.Tap("btnSuperRoulette");
    driver.Wait(0.5);
    roulette.superRouletteAdUseCnt = 2;
    driver.Tap("btnClose");
    driver.Wait(0.5);
    Clock::Advance(24 * 60 * 60);
    driver.Tap("btnSuperRoulette");
    driver.Wait(0.5);
    EXPECT_EQ(roulette.superRouletteAdUseCnt, 0);
    EXPECT_EQ(roulette.superRouletteTodayEnter, 1);
}

// Leaving in the middle of the deal ends the window's tweens with it, and the guide's timers end
// with the guide, however it is closed.
TEST_F(BarJourneyTest, WhatATableOrItsGuideStartsEndsWithIt) {
    driver.Tap("btnPoker");
    driver.Tap("frmStart1.btnStart");
    driver.WaitUntil(
        [&] { return WindowManager::IsOpenedOrOpening("TexasHoldemPokerGuideDialogWindow"); }, 10,
        "the guide");
    driver.Wait(3);
    const int timers = TimeManager::Count();
    WindowManager::Close(WindowManager::GetWindow("TexasHoldemPokerGuideDialogWindow"));
    driver.Wait(1);
    EXPECT_LT(TimeManager::Count(), timers);
    driver.Wait(1);
    driver.Tap("btnClose");
    driver.Tap("btnConfirm");
    driver.Wait(2);
    EXPECT_THAT(driver.windows(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
