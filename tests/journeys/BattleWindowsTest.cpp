#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"
#include "playtest/Bot.h"
#include "support/game/PlayTest.h"

namespace tarnwick {
namespace {

// A window of the battle, and one way out of it: taps, each awaited, and `service` lines.
struct WayOut {
    const char* window;
    List<const char*> steps;
    // Potions in the bag.
    int potions = 0;
};

const List<WayOut> WAYS_OUT{
    {"BattleSelectSkillWindow", {"lstSkill.0.frmSkillIcon"}},
    {"BattleSelectSkillWindow", {"lstSkill.2.frmSkillIcon"}},
    {"BattleSelect5SkillWindow",
     {"frmSkill0", "frmSkill1", "frmSkill2", "frmSkill3", "frmSkill4", "btnConfirm"}},
    {"BattleAngelWindow", {"frmSkill1"}},
    {"BattleAngelWindow", {"frmSkill2"}},
    {"BattleDevilWindow", {"btnOK"}},
    {"BattleDevilWindow", {"btnCancel"}},
    {"BattleLuckyStarWindow", {"btnClose"}},
    {"BattleLuckyStarWindow", {"service ad rewarded", "btnAcceptWatchAd"}},
    {"BattleLuckyStarWindow", {"service ad skipped", "btnAcceptWatchAd", "btnClose"}},
    {"BattleLuckyStarWindow", {"service ad failed", "btnAcceptWatchAd", "btnClose"}},
    {"BattleForgingWindow", {"btnClose"}},
    {"BattleForgingWindow", {"lstSkill.0", "btnChangeSkill", "lstSkill.1.frmSkillIcon"}},
    {"BattleForgingWindow",
     {"service ad rewarded", "lstSkill.0", "btnChangeSkillAd", "lstSkill.0.frmSkillIcon"}},
    {"BattleForgingWindow", {"service ad skipped", "lstSkill.0", "btnChangeSkillAd", "btnClose"}},
    {"BattleMultipleHeroSelectHeroWindow", {"btnConfirm"}},
    {"BattleMultipleHeroSelectHeroWindow", {"lstHero.1", "btnConfirm"}},
    {"GoHomeWindow", {"btnCancel"}},
    {"BattlePauseWindow", {"btnContinue"}},
    {"BattlePauseWindow", {"btnHome", "btnCancel", "btnContinue"}},
    {"BattleReliveWindow", {"btnDiamond"}},
    {"BattleReliveWindow", {"service ad rewarded", "btnAd"}},
    {"BattleReliveWindow", {"service ad skipped", "btnAd", "btnDiamond"}},
    {"HandDirectionSelectWindow", {"btnLeft"}},
    {"HandDirectionSelectWindow", {"btnRight"}},
    {"HandDirectionSelectWindow", {"btnClose"}},
    {"HeroSuperSkillTachieWindow", {}},
    {"BattleLuckyWheel1Window", {"btnStart", "btnContinue"}},
    {"BattleLuckyWheel1Window", {"service ad rewarded", "btnStart", "btnTripple"}},
    {"BattleLuckyWheel1Window", {"service ad failed", "btnStart", "btnTripple"}},
    {"BattleLuckyWheel2Window", {"btnStart", "btnClose"}},
    {"BattleLuckyWheel2Window", {"btnStart", "service ad rewarded", "btnStart"}},
    {"BattleLuckyWheel2Window", {"btnStart", "service ad skipped", "btnStart"}},
    {"BattleMysteryManWindow", {"btnClose"}},
    {"BattleMysteryManWindow", {"btnShowOffer", "btnClose", "btnClose"}},
    {"BattleMysteryManWindow", {"btnUsePotion"}, 1},
    {"BattleMysteryManWindow", {"btnClose"}, 1},
    {"BattleMysteryManWindow", {"service ad rewarded", "btnAccept"}},
    {"BattleMysteryManWindow", {"service ad failed", "btnAccept", "btnClose"}},
    {"SurpriseChestWatchAdWindow", {"btnClose"}},
    {"SurpriseChestWatchAdWindow", {"service ad rewarded", "btnWatchAd", "ribbon"}},
    {"SurpriseChestWatchAdWindow", {"service ad skipped", "btnWatchAd", "btnClose"}},
    {"SurpriseChestWatchAdWindow", {"service ad failed", "btnWatchAd", "btnClose"}},
};

// Windows that go by themselves while the battle runs under them.
const List<std::string> PASSING{"BattleGuideDialogWindow", "HeroSuperSkillTachieWindow"};

class BattleWindowsTest : public PlayTest {
protected:
    static BattleModel& battle() { return *BattleModel::inst(); }
    static Vec3 HeroAt() { return BattleManager::inst()->hero->position(); }

    // Through the tutorial, to section 1 once its first pick is made.
    void IntoSectionOne() {
        driver.Start();
        Bot(driver).Fight(300);
        driver.WaitUntil(
            [&] {
                Bot(driver).Fight(0.2);
                return !Waiting();
            },
            30, "the first pick answered");
    }
    // The battle is kept from then on.
    void PassAMap() {
        const int passed = battle().GetPassMapCount();
        driver.WaitUntil(
            [&] {
                Bot(driver).Fight(0.5);
                return battle().GetPassMapCount() > passed;
            },
            120, "a map passed");
    }
    bool Waiting() {
        return driver.windows().Any([](const std::string& w) { return !PASSING.Contains(w); });
    }
    void Heal() {
        BattleHeroInfo& hero = *battle().mainHeroInfo;
        hero.currHp = hero.hpMax;
        hero.currHpRatio = 1;
    }
    void Take(const std::string& step) {
        if (step.starts_with("service")) return void(Do(step));
        // The longest is the second wheel's close, once the first has spun and shown its prize.
        driver.WaitUntil([&] { return driver.CanTap(step); }, 15,
                         step + " over " + Text::Join(driver.windows(), ", "));
        driver.Tap(step);
    }
    // Walks with the stick for a moment; how far the hero went.
    float Walk(Vec2 way) {
        using enum InputEvent::Type;
        constexpr Vec2 STICK{360, 900};
        const Vec3 from = HeroAt();
        driver.Touch(TOUCH_BEGIN, STICK);
        driver.Touch(TOUCH_MOVE, STICK + way * 40.f);
        driver.RunFrames(20);
        driver.Touch(TOUCH_END, STICK + way * 40.f);
        driver.RunFrames(2);
        return Math::Distance(from, HeroAt());
    }
};

// Each window of the battle, reached in section 1 and left each way, gives the battle back.
TEST_F(BattleWindowsTest, EveryWayOutOfEveryWindowLetsTheBattleGoOn) {
    IntoSectionOne();
    ASSERT_TRUE(BattleManager::inst());

    for (const WayOut& way : WAYS_OUT) {
        const std::string row = Format("{0} by {1}", way.window, Text::Join(way.steps, ", "));
        SCOPED_TRACE(row);
        Heal();
        GameManager::inst()->SetRestoreHpPotionCount(way.potions);
        // As a level or the battle's start owes them.
        const std::string window = way.window;
        if (window.starts_with("BattleSelect")) battle().waitSelectSkillTimes = 1;
        driver.Open(window);
        driver.Wait(0.6);
        EXPECT_EQ(TopWindow(), way.window);
        if (!PASSING.Contains(window)) {
            EXPECT_EQ(Time::Scale(), 0);
            // None of them is a popup: a tap beside it is lost.
            driver.TapAt({6, 1274});
            EXPECT_EQ(TopWindow(), window);
        }
        for (const char* step : way.steps) Take(step);
        driver.WaitUntil([&] { return driver.windows().empty(); }, 10,
                         row + ": the window to close, over " + Text::Join(driver.windows(), ", "));

        ASSERT_TRUE(BattleManager::inst());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(battle().waitSelectSkillTimes, 0);
        EXPECT_GT(std::max(Walk({1, 0}), Walk({-1, 0})), 0.5f);
    }
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// A battle that the game quit in is offered again at the next start, and either way out of that
// offer leaves a game that goes on.
TEST_F(BattleWindowsTest, ABattleCutShortIsGivenUpOrTakenUpAtTheNextStart) {
    IntoSectionOne();
    PassAMap();
    driver.Stop();
    EXPECT_EQ(driver.Start(), "MainScene");
    EXPECT_EQ(TopWindow(), "ContinueBattleWindow");
    Take("btnCancel");
    driver.Wait(1);
    EXPECT_THAT(driver.windows(), testing::IsEmpty());

    Take("btnStart");
    driver.WaitUntil([&] { return BattleManager::inst() && driver.scene() == "BattleScene"; }, 30,
                     "the battle");
    PassAMap();
    driver.Stop();
    driver.Start();
    EXPECT_EQ(TopWindow(), "ContinueBattleWindow");
    Take("btnSure");
    driver.WaitUntil([&] { return BattleManager::inst() && !Waiting(); }, 30, "the battle again");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(std::max(Walk({1, 0}), Walk({-1, 0})), 0.5f);
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// A player who falls while still steering meets what the battle owes them: no offer on the first
// try at section 1, and on the next one the offer, which the stick that is still held cannot
// answer, wherever it is let go; only the countdown gives up for them.
TEST_F(BattleWindowsTest, AHeroThatFallsUnderTheHeldStickIsOfferedTheReviveThatIsOwed) {
    using enum InputEvent::Type;
    constexpr Vec2 STICK{360, 900};
    List<std::string> seen;
    driver.afterFrame = [&] {
        for (const std::string& window : driver.windows()) {
            if (!seen.Contains(window)) seen.Add(window);
        }
    };
    // Falls with the stick held and circling for four seconds, once a map is cleared and its level
    // picks are made.
    const auto fallSteering = [&] {
        PassAMap();
        driver.WaitUntil(
            [&] {
                Bot(driver).Fight(0.2);
                return !Waiting();
            },
            30, "the battle calm");
        seen.clear();
        driver.Touch(TOUCH_BEGIN, STICK);
        HeroBehaviour& hero = *BattleManager::inst()->mainHero();
        hero.buffContainer.RemoveAllBuff();
        hero.CheckInvincible();
        hero.SubtractBlood(hero.GetCurrHp(), "Enemy", 0, EnemyDamageType::COLLIDE, false);
        for (int frame = 0; frame < 45 * 4; ++frame) {
            const float turn = frame * 0.2f;
            driver.Touch(TOUCH_MOVE, STICK + Vec2{std::sin(turn), std::cos(turn)} * 40.f);
            driver.RunFrames(1);
        }
    };
    const auto letGo = [&](Vec2 point) {
        driver.Touch(TOUCH_MOVE, point);
        driver.RunFrames(1);
        driver.Touch(TOUCH_END, point);
        driver.RunFrames(2);
    };

    IntoSectionOne();
    ASSERT_EQ(battle().leftReviveTimes, 0);
    fallSteering();
    letGo(STICK);
    EXPECT_EQ(TopWindow(), "ResultWindow");
    EXPECT_FALSE(seen.Contains("BattleReliveWindow"));
    LeaveResults();

    Take("btnStart");
    driver.WaitUntil([&] { return BattleManager::inst() && !Waiting(); }, 30, "the second try");
    ASSERT_EQ(battle().leftReviveTimes, 1);
    fallSteering();
    ASSERT_EQ(TopWindow(), "BattleReliveWindow");
    const List<Json> close = driver.Describe("btnClose").At("rect").items();
    letGo(
        {close[0].AsFloat() + close[2].AsFloat() / 2, close[1].AsFloat() + close[3].AsFloat() / 2});
    EXPECT_EQ(TopWindow(), "BattleReliveWindow");
    EXPECT_NE(TextOf("txtCountDown"), "");
    // Shown two seconds after the fall, it waits out its six.
    driver.Wait(3.5);
    EXPECT_EQ(TopWindow(), "BattleReliveWindow");
    driver.Wait(1);
    EXPECT_EQ(TopWindow(), "ResultWindow");
}

// The ways out that end the battle end it, and lead home.
class BattleEndingWindowsTest : public BattleWindowsTest,
                                public testing::WithParamInterface<List<const char*>> {};

TEST_P(BattleEndingWindowsTest, EndTheBattleAndLeadHome) {
    const List<const char*>& steps = GetParam();
    driver.Start();
    Bot(driver).Fight(300);
    driver.Open(steps[0]);
    driver.Wait(0.6);
    for (int index = 1; index < steps.Count(); ++index) Take(steps[index]);
    LeaveResults();
    EXPECT_EQ(driver.scene(), "MainScene");
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, BattleEndingWindowsTest,
                         testing::Values(List<const char*>{"BattleReliveWindow", "btnClose"},
                                         List<const char*>{"GoHomeWindow", "btnSure"},
                                         List<const char*>{"BattlePauseWindow", "btnHome",
                                                           "btnSure"}));

}  // namespace
}  // namespace tarnwick
