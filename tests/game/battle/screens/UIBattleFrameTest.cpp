/*
 * Plays battles through the real screen: touches, messages and direct writes to the shared battle
 * state go in, time is run on, and the widgets, the windows and the counted messages are read
 * back. A test first enters a battle, since the screen, the manager and the hero's figures it uses
 * belong to one. State is mostly written before the message or the frame that makes the screen
 * read it. Layout tests compare rectangles on the stage, and the last suite repeats its test for
 * each language.
 */
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/scene/World.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleLevelData.h"
#include "game/battle/runtime/DoorBehaviour.h"
#include "game/battle/screens/BattleGuideDialogWindow.h"
#include "game/battle/screens/BattlePauseWindow.h"
#include "game/battle/screens/HandDirectionSelectWindow.h"
#include "game/battle/screens/HeroSuperSkillTachieWindow.h"
#include "game/battle/screens/TimeLimitSurvivePassMapEffectWindow.h"
#include "game/core/Message.h"
#include "game/data/GameConfig.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/ui/UIExpeditionBattleTimeFrame.h"
#include "game/ui/WindowManager.h"
#include "support/Rects.h"
#include "support/game/BattleScreenTest.h"
#include "support/game/Languages.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

// Where the touches of the stick begin. Screen y grows downwards, so a drag to (0, -300) from here
// goes up and walks the hero along +z.
const Vec2 ORIGIN{300, 1200};

// The fixture for the whole battle screen; its helpers count messages, make swipes and lay out a
// row of maps without playing through them.
class BattleFrame : public BattleScreenTest {
protected:
    // Counts that message from now on.
    Shared<int> Count(MsgType type) {
        // The listener holds its own share of the counter, so the number outlives this call, and a
        // test may set it back to zero between cases.
        const auto count = MakeShared<int>(0);
        Message::AddListener(type, GameLifetime(), [count] { ++*count; });
        return count;
    }

    // The finger jumps to the far end in one move. With zero seconds no time is run between press
    // and lift; a positive value holds the finger at the far end for that long.
    static void Swipe(float length, double seconds) {
        Press(ORIGIN);
        MoveTo(ORIGIN + Vec2(length, 0));
        if (seconds > 0) RunSeconds(seconds);
        Lift(ORIGIN + Vec2(length, 0));
    }

    // A letter for each map: a fight, a boss, or a rest, which has no number.
    static void SetStrip(std::string_view maps) {
        // The two lists are read by the same map index, so they are cleared and refilled together.
        // "frf" gives waves of 3, 0 and 3.
        battle().lstBattleMapInfo.clear();
        battle().lstMapBriefData.clear();
        for (const char map : maps) {
            // A letter other than 'r' makes a fight, so a boss map has waves and a number like a
            // plain one and differs only in its flag.
            const bool fight = map != 'r';
            battle().lstBattleMapInfo.Add({fight ? List<int>{0} : List<int>{}, map == 'b'});
            // The number is an int that takes the bool here, so a fight map reads 1 and a rest map
            // 0 until a test writes another value.
            battle().lstMapBriefData.Add({.enemyWave = fight ? 3 : 0, .showMapNumber = fight});
        }
    }
};

TEST_F(BattleFrame, ADragPastTheDeadZoneWalksTheHeroUntilTheFingerLifts) {
    StartArena();
    Press(ORIGIN);
    // A shift of 24 is within the dead zone: the touch already counts as moving, but no direction
    // comes of it yet.
    MoveTo(ORIGIN + Vec2(24, 0));
    EXPECT_TRUE(battle().isPlayerMoving);
    EXPECT_EQ(battle().playerMoveDirection, Vec3(0));

    MoveTo(ORIGIN + Vec2(0, -300));
    RunSeconds(0.5);
    // The direction has length 1 although the drag is 300 long, so the length of the drag does not
    // leak into it.
    EXPECT_EQ(battle().playerMoveDirection, Vec3(0, 0, 1));
    EXPECT_GT(manager().hero->position().z, 1);
    EXPECT_FLOAT_EQ(battle().playerIdleRunBlend, 7.5f);
    EXPECT_FLOAT_EQ(screen().frmMoveControlBubble->imgTop->height(), 250);

    Lift(ORIGIN + Vec2(0, -300));
    RunSeconds(0.3);
    EXPECT_FALSE(battle().isPlayerMoving);
    EXPECT_EQ(battle().playerIdleRunBlend, 0);
    EXPECT_FALSE(screen().frmMoveControlBubble->visible());
    // The whole drag, with both its moves, counts as one touch, and since it began at x 300 it is
    // put down to the left hand.
    EXPECT_EQ(battle().dicHandDirectionTouchCount[HandDirection::LEFT], 1);
}

TEST_F(BattleFrame, OnlyAQuickSwipeOfTheChosenLengthRolls) {
    StartArena();
    const auto rolls = Count(MsgType::HERO_ROLL_START);
    // The length needed grows with the sensitivity: at 0 it lies between 48 and 52, at 100 between
    // 245 and 255. The other rows use lengths that would do and fail for one reason each: a hold
    // of 0.25 s, rolling closed, or boss stage 2, while stage 1 still lets a roll through.
    const struct {
        int sensitivity;
        float length;
        double seconds;
        bool rollOpen;
        int bossShowStage;
        int rolls;
    } cases[] = {
        {0, 52, 0, true, 0, 1},    {0, 48, 0, true, 0, 0},     {100, 245, 0, true, 0, 0},
        {100, 255, 0, true, 1, 1}, {0, 300, 0.25, true, 0, 0}, {0, 300, 0, false, 0, 0},
        {0, 300, 0, true, 2, 0},
    };
    // The listener is added once for all rows, so the count has to go back to zero for each. The
    // rows share one battle, which means that a changed setting must take hold at the very next
    // swipe.
    for (const auto& c : cases) {
        *rolls = 0;
        Prefs::SetInt(PrefsKey::ROLL_SENSITIVITY, c.sensitivity);
        game().SetRollOpen(c.rollOpen);
        battle().bossShowStage = c.bossShowStage;
        Swipe(c.length, c.seconds);
        // The case number comes from the address of the row, which works only because the loop
        // takes the rows by reference.
        EXPECT_EQ(*rolls, c.rolls) << "case " << &c - cases;
    }
}

TEST_F(BattleFrame, TheSuperSkillFillsFiresOnceAndSpendsAllItsEnergy) {
    StartArena();
    battle().currMapPassed = false;
    heroInfo().energyMax = 100;
    const auto uses = Count(MsgType::USE_SUPER_SKILL);
    // 60 of 100 is not enough, so the tap that follows must leave the gauge at 0.6 rather than
    // spend it.
    Message::Send(MsgType::ADD_ENERGY, 60.f);
    RunSeconds(1);
    Tap(screen().btnSuperSkill);
    EXPECT_FLOAT_EQ(screen().btnSuperSkill->imgEnergyRatio->fillAmount(), 0.6f);

    // The gains now add up to 150 against a maximum of 100. The ratio of 0 after the use shows
    // that the 50 above the maximum are not kept for the next one.
    Message::Send(MsgType::ADD_ENERGY, 90.f);
    RunSeconds(0.5);
    const UISuperSkillBtn& button = *screen().btnSuperSkill;
    EXPECT_GT(button.imgFullEffect1->overlay.fade, 0.2f) << "a full gauge glows";
    // On a map already passed even a full gauge must not fire, and the refused tap must not cost
    // the energy that the taps below rely on.
    battle().currMapPassed = true;
    Tap(screen().btnSuperSkill);
    EXPECT_EQ(*uses, 0);

    battle().currMapPassed = false;
    Tap(screen().btnSuperSkill);
    // The second tap finds the gauge empty, so the count stays at 1.
    Tap(screen().btnSuperSkill);
    EXPECT_EQ(*uses, 1);
    EXPECT_EQ(heroInfo().currEnergyRatio, 0);
    EXPECT_EQ(button.imgFullEffect1->overlay.fade + button.imgFullEffect2->overlay.fade, 0);
}

TEST_F(BattleFrame, AnAssistantHasAButtonAndACutInOfItsOwn) {
    StartArena();
    const auto poppy = battle().CreateAssistantHeroInfo("1001");
    // The hero has to be in the list before the manager creates the assistants and before the
    // message says the choice is made; the first button is taken to be this hero's.
    battle().lstAssistantHeroInfo.Add(poppy);
    manager().CreateAssistantHeros();
    Message::Send(MsgType::MULTIPLE_HERO_SELECT_HERO_COMPLETE);
    battle().currMapPassed = false;
    // The two maxima differ so that one gain of 100 fills the assistant (100 of 100) and only half
    // fills the main hero (100 of 200). The 0.5 left after the tap shows that the assistant's
    // button spends the assistant's energy alone.
    heroInfo().energyMax = 200;
    poppy->energyMax = 100;
    Message::Send(MsgType::ADD_ENERGY, 100.f);
    RunSeconds(1.1);

    Tap(screen().lstAssistantHeroSuperSkillBtn->ItemAt(0));
    EXPECT_EQ(poppy->currEnergyRatio, 0);
    EXPECT_FLOAT_EQ(heroInfo().currEnergyRatio, 0.5f);
    RunUntil([] { return WindowManager::IsOpenedOrOpening<HeroSuperSkillTachieWindow>(); });
    // The picture must be that of the hero whose button was tapped, not of the main hero.
    const auto cutIn = WindowManager::GetWindow<HeroSuperSkillTachieWindow>();
    EXPECT_EQ(cutIn->skin()->imgHeroTachie->url(), "ui://HeroSuperSkillTachie/Poppy");
}

TEST_F(BattleFrame, TheEffectWindowsCloseThemselvesThoughGameTimeStandsStill) {
    StartArena();
    // The handles turn false once their windows are gone, and the wait at the end relies on that
    // to see them close.
    const auto cutIn = WindowManager::Open<HeroSuperSkillTachieWindow>(battle().mainHeroInfo);
    const auto flash = WindowManager::Open<TimeLimitSurvivePassMapEffectWindow>();
    RunSeconds(0.5);
    EXPECT_TRUE(cutIn && flash);
    // While the windows are up the game's clock is stopped, so a closing timed by it would never
    // come. The scale must be back at 1 once both are gone.
    EXPECT_EQ(Time::Scale(), 0);
    RunUntil([&] { return !cutIn && !flash; }, 2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleFrame, TheTutorialAsksForTheHandAndLendsTheSuperSkillWhenItsLessonComes) {
    StartSection(0);
    RunUntil([] { return WindowManager::IsOpenedOrOpening<HandDirectionSelectWindow>(); });
    EXPECT_FALSE(screen().btnPause->visible());
    Tap(WindowManager::GetWindow<HandDirectionSelectWindow>()->skin()->btnLeft);
    RunSeconds(0.5);
    // Choosing the left hand moves the button wholly into the left half of the screen. It is
    // measured here while still hidden, as its lesson has not come yet.
    EXPECT_LT(screen().btnSuperSkill->RectOnStage().right(), screen().width() / 2);
    EXPECT_FALSE(screen().btnSuperSkill->visible());

    const auto rolls = Count(MsgType::HERO_ROLL_START);
    battle().SetBattleGuideStep(BattleGuideStep::MOVE);
    // A quick swipe of 300 is longer than the roll test needs at either sensitivity, yet during
    // the move lesson it only completes the lesson and sends no roll.
    Swipe(300, 0);
    EXPECT_EQ(battle().battleGuideState(), BattleGuideState::COMPLETE);
    EXPECT_EQ(*rolls, 0);

    battle().SetBattleGuideStep(BattleGuideStep::SUPER_SKILL);
    battle().currMapPassed = false;
    // No energy is given anywhere in this test, so the tap can only work because the lesson lends
    // the skill.
    Tap(screen().btnSuperSkill);
    EXPECT_EQ(battle().battleGuideState(), BattleGuideState::COMPLETE);
}

TEST_F(BattleFrame, AWalkDuringTheGreetingPassesTheMoveLessonAndSendsTheAngelAway) {
    StartSection(0);
    RunUntil([] { return WindowManager::IsOpenedOrOpening<HandDirectionSelectWindow>(); });
    Tap(WindowManager::GetWindow<HandDirectionSelectWindow>()->skin()->btnRight);
    RunSeconds(0.5);
    // The walk proves something only if it starts while the greeting is still up, so the test
    // stops here if the step or the window is not as expected.
    ASSERT_EQ(battle().battleGuideStep(), BattleGuideStep::BEFORE_MOVE);
    ASSERT_TRUE(WindowManager::IsOpenedOrOpening<BattleGuideDialogWindow>());

    Press(ORIGIN);
    MoveTo(ORIGIN + Vec2(0, -300));
    RunSeconds(0.5);
    Lift(ORIGIN + Vec2(0, -300));
    // Walking carries the guide from BEFORE_MOVE to MOVE and completes that step at once, with the
    // greeting still to end by itself.
    EXPECT_EQ(battle().battleGuideStep(), BattleGuideStep::MOVE);
    EXPECT_EQ(battle().battleGuideState(), BattleGuideState::COMPLETE);

    // The greeting stays its two seconds, then goes, and the lesson does not start over.
    RunSeconds(3);
    EXPECT_FALSE(WindowManager::IsOpenedOrOpening<BattleGuideDialogWindow>());
    EXPECT_EQ(battle().battleGuideStep(), BattleGuideStep::MOVE);
}

TEST_F(BattleFrame, TheBossBarDrainsOneBarAtATime) {
    StartArena();
    const UIBossHpFrame& boss = *screen().frmBossHp;
    // The hit points are set before the frame is initialised, so it starts full: nine bars, whose
    // colour page is 8 because pages count from zero.
    battle().bossHp = battle().bossHpMax = 12345.6f;
    screen().InitBossHpFrame();
    EXPECT_EQ(boss.txtHpCount->text(), "x9");
    EXPECT_EQ(boss.pgbBottom->ctrlColor->selectedIndex(), 8);
    EXPECT_FALSE(boss.txtHp->visible()) << "the bars alone tell the hit points";

    // The hit points fall to about 7654 in one blow, but the count passes x8 on its way to x6, so
    // the display follows the blow bar by bar instead of jumping.
    battle().bossHp *= 0.62f;
    RunSeconds(1.5);
    EXPECT_EQ(boss.txtHpCount->text(), "x8");
    RunSeconds(3);
    EXPECT_EQ(boss.txtHpCount->text(), "x6");
    EXPECT_NEAR(boss.pgbTop->value(), 0.2, 0.001);
    EXPECT_GT(boss.imgMiddle->fillAmount(), 0.5f);

    // A last blow may take the hit points below zero; after the drain no bar may be left, neither
    // the top one nor the one beneath it.
    battle().bossHp = -500;
    RunSeconds(7);
    EXPECT_FALSE(boss.pgbTop->visible() || boss.pgbBottom->visible());
}

TEST_F(BattleFrame, TheAlarmAnnouncesBossesAndTheLastStretch) {
    StartArena();
    SetStrip("fbrffb");
    using enum SectionMode;
    // Map numbers are places in "fbrffb", from zero. From map 3 there are three maps left (3, 4
    // and 5) with 3 waves each, hence "Stages to go: 3" and, in the challenge, "Waves to go: 9".
    // Map 5 is a boss and the last map, which earns its own banner in a section but not in an
    // expedition. Only wave 0 of a boss map announces it.
    const struct {
        BattleType type;
        SectionMode mode;
        int map, wave;
        const char* banner;
    } cases[] = {
        {BattleType::SECTION_BATTLE, NONE, 0, 0, ""},
        {BattleType::SECTION_BATTLE, CHALLENGE, 0, 0, "Here they come!"},
        {BattleType::SECTION_BATTLE, NONE, 1, 0, "Boss ahead!"},
        {BattleType::SECTION_BATTLE, NONE, 1, 1, ""},
        {BattleType::SECTION_BATTLE, NONE, 3, 0, "Stages to go: 3"},
        {BattleType::SECTION_BATTLE, CHALLENGE, 3, 0, "Waves to go: 9"},
        {BattleType::SECTION_BATTLE, NONE, 4, 0, ""},
        {BattleType::SECTION_BATTLE, NONE, 5, 0, "The big boss!"},
        {BattleType::EXPEDITION_BATTLE, NONE, 5, 0, "Boss ahead!"},
    };
    UIEnemyShowAlarmFrame& alarm = *screen().frmEnemyShowAlarm;
    for (const auto& c : cases) {
        // Hidden first, so that a banner left by the row before cannot pass for this one's; a row
        // with an empty banner expects the frame to stay hidden.
        alarm.SetVisible(false);
        battle().battleType = c.type;
        battle().sectionMode = c.mode;
        screen().ShowEnemyShowAlarm(c.map, c.wave);
        EXPECT_EQ(alarm.visible() ? alarm.txtAlarm->text() : "", c.banner) << &c - cases;
    }
}

TEST_F(BattleFrame, TheStripShowsEachMapsNumberAsItStands) {
    StartSection(1);
    SetStrip("frf");
    // 12 is neither the map's place in the row nor the 1 that the helper wrote, so the cell can
    // only have it from the data. A rest map shows its 0 as it is.
    battle().lstMapBriefData[2].showMapNumber = 12;
    screen().lstBattleProgress->SetItemCount(3);
    std::vector<std::string> numbers;
    for (int map = 0; map < 3; ++map) {
        numbers.push_back(
            screen().lstBattleProgress->ItemAt<UIBattleProgressGrid>(map)->txtMap->text());
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "0", "12"}));
}

// A wave that is overdue (the room has not sent it yet) reads as the real number of the ceiling.
TEST_F(BattleFrame, TheNextWaveCountsDownInWholeSecondsRoundedUp) {
    StartArena();
    SetStrip("f");
    battle().sectionMode = SectionMode::CHALLENGE;
    battle().currEnemyWaveIndex = 0;
    battle().lstMapBriefData[0].enemyWaveInterval = 10;
    manager().SetEnabled(false);  // so that it sends no wave of its own
    // Each pair is the time waited and the number shown, out of an interval of 10 s. After 9.5 s
    // there is 0.5 left, shown as 1; after 11.5 s there is -1.5, which rounds up to -1.
    for (const auto [waited, shown] :
         {std::pair{0.2f, "10"}, {9.5f, "1"}, {10.f, "0"}, {11.5f, "-1"}, {13.f, "-3"}}) {
        // The last wave is moved back in time instead of waiting for the seconds to pass.
        battle().lastCreateEnemysTime = Time::Now() - waited;
        RunFrames();
        EXPECT_TRUE(screen().frmCountDown->visible());
        // The number must stand alone: no digit or minus before it and no digit after it, so that
        // "1" is not found inside "10" or "-1".
        EXPECT_THAT(screen().frmCountDown->txtWave->text(),
                    testing::ContainsRegex(std::string("[^0-9-]") + shown + "([^0-9]|$)"))
            << waited;
    }
    manager().SetEnabled(true);
}

TEST_F(BattleFrame, TheBigCounterShowsOnlyTheLastFiveSeconds) {
    StartArena();
    battle().currMapSurpriseType = SurprisePlayType::SURPRISE_ENEMY;
    // Each pair is the time left and the page of the big counter, which is the time rounded up:
    // 4.5 gives 5 and 0.5 gives 1. At 5.5 it is too early and at -0.5 too late.
    for (const auto [left, page] : {std::pair{5.5f, 0}, {4.5f, 5}, {0.5f, 1}, {-0.5f, 0}}) {
        // The round is taken to last 20 s, so 4.5 s left means that it began 15.5 s ago.
        battle().currSurpriseMapStartTime = Time::Now() + left - 20;
        RunFrames();
        const UITimeLimitFrame2& counter = *screen().frmCountDown2;
        // A hidden counter is read as page 0, so hiding it and turning to the empty page are both
        // accepted.
        EXPECT_EQ(counter.visible() ? counter.ctrlCountDown->selectedIndex() : 0, page) << left;
        EXPECT_EQ(screen().frmCountDown->visible(), left > 0) << left;
    }
}

TEST_F(BattleFrame, ExperienceWaitsForTheSuperSkillThenFillsTheBarAndOpensTheDoor) {
    StartArena();
    const auto opened = Count(MsgType::OPEN_MAP_DOOR);
    const UIBattleLevelFrame& bar = *screen().frmBattleLevel;
    // Level 3 asks for 100 and the hero holds 70, so the bar should come to rest at 0.7 without a
    // level gained.
    game().dicBattleLevelData[battle().battleLevelDataId][3].upgradeExperience = 100;
    battle().currBattleLv = 3;
    battle().currBattleExperience = 70;
    battle().currMapNpcDialogComplete = true;
    // One hero still in a super skill holds the experience back: three seconds go by with the bar
    // empty and the door shut.
    battle().usingSuperSkillHeroCount = 1;
    Message::Send(MsgType::ADD_BATTLE_EXPERIENCE);
    RunSeconds(3);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(*opened, 0);

    // No new message is sent here; the routine that was waiting must go on by itself when the
    // count falls to zero.
    battle().usingSuperSkillHeroCount = 0;
    RunSeconds(1);
    EXPECT_EQ(bar.txtBattleLevel->text(), "Lv.3");
    EXPECT_NEAR(bar.value(), 0.7, 0.001);
    EXPECT_EQ(*opened, 1);

    // Two gains that overlap count no level twice, and the top level shows a full bar.
    battle().battleLvMax = battle().currBattleLv = 5;
    Message::Send(MsgType::ADD_BATTLE_EXPERIENCE);
    // The second message follows after 0.1 s, while the first gain is still being played.
    RunSeconds(0.1);
    Message::Send(MsgType::ADD_BATTLE_EXPERIENCE);
    RunSeconds(2);
    EXPECT_THAT(bar.txtBattleLevel->text(), testing::ContainsRegex("MAX|Max"));
    EXPECT_EQ(bar.value(), 1);
}

// The doors of a map, and the portal of its last one, stand in the middle of its top edge,
// between posts some 300 wide; the strip of maps must leave them in sight.
TEST_F(BattleFrame, TheStripOfMapsStandsAsideFromTheDoorways) {
    constexpr float DOORWAY_HALF_WIDTH = 150;
    StartSection(1);
    ASSERT_TRUE(screen().lstBattleProgress->IsShownOnStage());
    const Rect strip = screen().lstBattleProgress->RectOnStage();
    const auto doors = World::inst()->FindAll<DoorBehaviour>();
    // Without a door the loop below would check nothing and the test would pass.
    ASSERT_FALSE(doors.empty());
    for (const Ref<DoorBehaviour>& door : doors) {
        // The door stands in the world and the strip on the stage, so the door is brought to stage
        // coordinates before the two are compared.
        const float middle = Stage::FromWorld(door->object().position()).x;
        EXPECT_GE(strip.x, middle + DOORWAY_HALF_WIDTH) << Describe(strip) << " door at " << middle;
    }
    // Its line ends in the open at the right as at the left, not at the screen's edge, where it
    // would read as cut off.
    constexpr float EDGE_MARGIN = 36;
    EXPECT_LE(strip.right(), screen().width() - EDGE_MARGIN) << Describe(strip);
    EXPECT_GE(strip.y, screen().btnPause->RectOnStage().bottom()) << "below the top row";
}

// A short map shows its top door just under the strip; the clock of the waves, of a survival and of
// the coins' chase, which comes under the strip or the boss's bar, leaves it in sight as well.
TEST_F(BattleFrame, TheWaveClockStandsAsideFromTheDoorways) {
    constexpr float DOORWAY_HALF_WIDTH = 150;
    constexpr float EDGE_MARGIN = 36;
    StartSection(1);
    const auto doors = World::inst()->FindAll<DoorBehaviour>();
    ASSERT_FALSE(doors.empty());
    UITimeLimitFrame& clock = *screen().frmCountDown;
    clock.SetVisible(true);
    // The clock is filled by hand with figures of two and three digits, so that it is measured
    // with long text rather than empty.
    clock.txtWave->SetVar("CurrWave", 10).SetVar("TotalWave", 10).SetVar("CountDown", 10);
    clock.txtWave->SetVar("LimitTime", 120);
    // Both pages of the boss's bar are tried with all three texts of the clock, since either may
    // move or widen it. A frame is run before measuring so that the layout has settled.
    for (const int bossShown : {0, 1}) {
        screen().ctrlShowBossHp->SetSelectedIndex(bossShown);
        for (const int page : {0, 1, 2}) {
            clock.ctrlText->SetSelectedIndex(page);
            RunFrames();
            const Rect rect = clock.RectOnStage();
            for (const Ref<DoorBehaviour>& door : doors) {
                const float middle = Stage::FromWorld(door->object().position()).x;
                EXPECT_GE(rect.x, middle + DOORWAY_HALF_WIDTH)
                    << bossShown << page << Describe(rect) << " door at " << middle;
            }
            EXPECT_LE(rect.right(), screen().width() - EDGE_MARGIN) << page << Describe(rect);
        }
    }
}

// The thumb holds the stick in the lower part of the screen, wherever it lands there; what the
// screen tells of a skill just gained stands above, under the top row and its strip.
TEST_F(BattleFrame, TheNewSkillsLineStandsClearOfTheThumb) {
    constexpr int FULL_RACK = 1001;
    StartSection(1);
    Message::Send(MsgType::SHOW_GET_SKILL_DESC, FULL_RACK);
    RunSeconds(0.8);
    // The places checked below mean something only if the line is really being shown, so a line
    // that has not faded in ends the test.
    ASSERT_GT(screen().frmNewSkillDesc->overlay.fade, 0.5f);
    const Rect line = screen().frmNewSkillDesc->RectOnStage();
    EXPECT_LE(line.bottom(), screen().height() * 0.4f) << Describe(line);
    // Under the strip or the boss's bar, and the wave clock that comes under either.
    screen().frmCountDown->SetVisible(true);
    for (const int bossShown : {0, 1}) {
        screen().ctrlShowBossHp->SetSelectedIndex(bossShown);
        RunFrames();
        EXPECT_GE(line.y, screen().frmCountDown->RectOnStage().bottom())
            << bossShown << Describe(line) << Describe(screen().frmCountDown->RectOnStage());
    }
}

// A skill won in a window that stops the battle, as on the boss's wheel, is told of once the
// battle is in view again, not under the window while it stays.
TEST_F(BattleFrame, TheNewSkillsLineWaitsForTheWindowThatCoversIt) {
    constexpr int FULL_RACK = 1001;
    constexpr double LONGER_THAN_THE_LINE = 5;
    StartSection(1);
    const Ref<BattlePauseWindow> window = WindowManager::Open<BattlePauseWindow>();
    RunSeconds(0.6);
    ASSERT_EQ(Time::Scale(), 0);
    Message::Send(MsgType::SHOW_GET_SKILL_DESC, FULL_RACK);
    // With the clock stopped, more time goes by than the line needs. Had it played under the
    // window it would be spent by now, and the check after the closing would not find it.
    RunSeconds(LONGER_THAN_THE_LINE);
    EXPECT_LT(screen().frmNewSkillDesc->overlay.fade, 0.5f);

    window->Close();
    RunSeconds(0.8);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(screen().frmNewSkillDesc->overlay.fade, 0.5f);
    // The number sent with the message is the skill's id, so the name shown must be the one its
    // data gives.
    EXPECT_EQ(screen().frmNewSkillDesc->txtSkillName->text(),
              SkillModel::inst()->GetSkillData(FULL_RACK)->skillName_t());
    RunSeconds(LONGER_THAN_THE_LINE);
    EXPECT_LT(screen().frmNewSkillDesc->overlay.fade, 0.5f);

    // The guide's speech lets the battle run beneath it, and the line with it: it is seen as it
    // plays, not spent unseen.
    WindowManager::Open<BattleGuideDialogWindow>();
    RunSeconds(0.6);
    // A window is up and the battle runs on all the same, so what must hold the line back is a
    // stopped battle, not the mere presence of a window.
    ASSERT_TRUE(WindowManager::HasWindowInStage());
    ASSERT_EQ(Time::Scale(), 1);
    Message::Send(MsgType::SHOW_GET_SKILL_DESC, FULL_RACK);
    RunSeconds(0.8);
    EXPECT_TRUE(screen().frmNewSkillDesc->IsShownOnStage());
    EXPECT_GT(screen().frmNewSkillDesc->overlay.fade, 0.5f);
}

TEST_F(BattleFrame, TheLevelBadgePopsAloneAndStaysClearOfThePauseButton) {
    StartArena();
    const UIBattleLevelFrame& bar = *screen().frmBattleLevel;
    const Rect pause = screen().btnPause->RectOnStage();
    game().dicBattleLevelData[battle().battleLevelDataId][2].upgradeExperience = 100;
    battle().currBattleLv = 2;
    battle().currBattleExperience = 10;
    battle().currMapNpcDialogComplete = true;
    Message::Send(MsgType::ADD_BATTLE_EXPERIENCE);
    float widest = 1;
    // The checks sit inside the wait so that they hold on each look at the badge while it pops,
    // not only at the end.
    RunUntil([&] {
        const Widget& badge = *bar.frmLevelBadge;
        const Rect rest = badge.RectOnStage();
        // The rectangle is the badge at rest, without its zoom, so the drawn left edge is worked
        // out from the centre: at rest width 100 and zoom 1.2 it lies 60 left of the centre
        // instead of 50.
        const float left = rest.centre().x - rest.width * badge.overlay.zoom.x / 2;
        EXPECT_EQ(bar.overlay.zoom, Vec2(1));
        EXPECT_GE(left, pause.right());
        widest = std::max(widest, badge.overlay.zoom.x);
        // The badge has zoom 1 before it pops as well as after, so the wait also asks that it has
        // been larger in between.
        return bar.txtBattleLevel->text() == "Lv.2" && widest > 1 && badge.overlay.zoom.x == 1;
    });
    EXPECT_GT(widest, 1.2f);
}

// The expedition's clock keeps to the row of the pause button, and leaves the field to the foes.
TEST_F(BattleFrame, TheExpeditionsClockStandsInTheTopRowClearOfTheField) {
    ExpeditionModel& run = *ExpeditionModel::inst();
    run.SetExpeditionOpened(true);
    // The reset comes before the hero, the column and the grid are written, so that it cannot wipe
    // them.
    run.ResetExpedition();
    run.lstHeroOrder = {HeroModel::inst()->selctedHeroId()};
    run.nextGridColumnIndex = 0;
    run.lstExpeditionGridInfo[1][0] = {"1", "A", 0};
    battle().EnterExpedition();
    // No pick of a skill may be owed, or its window could come up before the fight.
    battle().waitSelectSkillTimes = 0;
    StartBattle();
    // Into the grid's fight, through the way in.
    const Widget& clock = *screen().frmExpeditionBattleTime;
    // The walk is written straight into the battle's state, without a touch, and goes on until the
    // clock appears.
    battle().playerMoveDirection = Math::FORWARD;
    battle().isPlayerMoving = true;
    RunUntil([&] { return clock.visible(); });
    const Rect shown = clock.RectOnStage(), pause = screen().btnPause->RectOnStage();
    EXPECT_LE(shown.bottom(), pause.bottom() + 10);
    EXPECT_GE(shown.x, pause.right());
    EXPECT_LE(shown.right(), screen().width());
}

// The clock's marks stay on its bar, and the bar on the screen, whatever time the run holds: the
// time a stage can give at most, or more, as a run saved under older tables may hold.
TEST_F(BattleFrame, TheExpeditionsClockKeepsItsMarksOnItsBar) {
    const float limit = static_cast<float>(GameConfig::inst()->expeditionTimeLimit);
    ExpeditionModel& run = *ExpeditionModel::inst();
    run.SetExpeditionOpened(true);
    // The second value is 35 percent above the limit, so a mark placed by held time over the limit
    // would land well past the end of the bar.
    for (const float held : {limit, 1.35f * limit}) {
        SCOPED_TRACE(held);
        run.ResetExpedition();
        run.lstHeroOrder = {HeroModel::inst()->selctedHeroId()};
        run.nextGridColumnIndex = 0;
        run.lstExpeditionGridInfo[1][0] = {"1", "A", 0};
        run.hasExpeditionBattleTime = held;
        // The time used is one second short of the time held, which puts both marks near the same
        // end of the bar.
        run.usedExpeditionBattleTime = held - 1;
        battle().EnterExpedition();
        battle().waitSelectSkillTimes = 0;
        StartBattle();
        const auto& clock = *screen().frmExpeditionBattleTime;
        battle().playerMoveDirection = Math::FORWARD;
        battle().isPlayerMoving = true;
        RunUntil([&] { return clock.visible(); });
        battle().isPlayerMoving = false;
        const Rect bar = clock.imgBar->RectOnStage();
        for (const Image* mark : {clock.imgHasBattleTime.Get(), clock.imgUsedBattleTime.Get()}) {
            const Rect at = mark->RectOnStage();
            SCOPED_TRACE(Describe(at));
            // The centre of a mark is what must stay on the bar, with 1 unit of slack; its sides
            // may reach over the end.
            EXPECT_GE(at.centre().x, bar.x - 1);
            EXPECT_LE(at.centre().x, bar.right() + 1);
        }
        EXPECT_LE(bar.right(), screen().width());
        // Each pass enters a battle of its own, so this one has to be left before the run is reset
        // again.
        LeaveBattle();
    }
}

TEST_F(BattleFrame, OwedPicksComeOneAfterAnotherBeforeTheDoorOpens) {
    StartArena();
    const auto opened = Count(MsgType::OPEN_MAP_DOOR);
    battle().currMapNpcDialogComplete = true;
    battle().waitSelectSkillTimes = 2;
    Message::Send(MsgType::ADD_BATTLE_EXPERIENCE);
    for (int pick = 0; pick < 2; ++pick) {
        RunUntil([] { return WindowManager::IsOpenedOrOpening("BattleSelectSkillWindow"); });
        RunSeconds(0.2);
        // The short wait before this check gives a door that opens too early the time to show
        // itself while the window is still up.
        EXPECT_EQ(*opened, 0);
        // Closing the window settles one pick: the first closing brings the second window, and
        // only the second closing lets the door open.
        WindowManager::GetWindow("BattleSelectSkillWindow")->Close();
    }
    RunUntil([&] { return *opened > 0; }, 1);
}

TEST_F(BattleFrame, EveryExperienceRoutineEndsWithTheBattle) {
    StartArena();
    battle().currMapNpcDialogComplete = true;
    Message::Send(MsgType::ADD_BATTLE_EXPERIENCE);
    Message::Send(MsgType::ADD_BATTLE_EXPERIENCE);
    LeaveBattle();
    // Counting begins after the battle is left, so only a routine that outlived it could raise the
    // number. Two were started, so that ending just the latest would not be enough.
    const auto opened = Count(MsgType::OPEN_MAP_DOOR);
    RunSeconds(3);
    EXPECT_EQ(*opened, 0);
}

// Runs its tests once for each language of the game's list.
class BattleFramePraise : public BattleFrame, public testing::WithParamInterface<LangueConfig> {
protected:
    void SetUp() override {
        // The language is stored before the base set-up runs, so that whatever it builds already
        // finds the right one.
        Prefs::SetString(PrefsKey::LANGUE_CODE, std::string(GetParam().langueCode));
        BattleFrame::SetUp();
    }
};

// Every word of praise is stamped in from over its size, and stays whole on the screen from the
// first frame to the last, in every language: the longest words come in from smaller.
TEST_P(BattleFramePraise, TheKillBannersWordIsWholeOnTheScreenAsItIsStamped) {
    StartArena();
    const TextField& title = *screen().frmKillText->txtTitle;
    const Rect onScreen = screen().RectOnStage();
    // One boss kill, then rows of two to six ordinary kills, so that each length of row brings its
    // banner in turn.
    for (const auto& [isBoss, kills] :
         {std::pair{true, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 5}, {false, 6}}) {
        screen().ShowBattleKillText(isBoss, kills);
        // The width at rest leaves out the stamp's growth, while the drawn rectangle in the loop
        // has it; the two are compared at the end.
        const float atRest = title.LocalRectToStage(title.lettersRect()).width;
        float widest = 0;
        // About 18 frames of 1/60 s cover the stamp. The check comes before the frame is run, so
        // the very first picture is tested too.
        for (float time = 0; time < 0.3f; time += 1 / 60.f) {
            const Rect drawn = title.LocalRectToDrawn(title.lettersRect());
            widest = std::max(widest, drawn.width);
            EXPECT_TRUE(Within(drawn, onScreen, 1))
                << title.text() << " at " << Describe(drawn) << " after " << time << " s";
            RunSeconds(1 / 60.f);
        }
        // A word that never grew would fit the screen without trouble, so the test also asks that
        // it was once drawn wider than at rest.
        EXPECT_GT(widest, atRest + 1) << title.text() << " is stamped in";
    }
}

// The prefix is left empty and the name of each case comes from LanguageTestName, so a failure
// tells which language it was.
INSTANTIATE_TEST_SUITE_P(, BattleFramePraise, testing::ValuesIn(LangueDefine::LST_LANGUE_CONFIG),
                         LanguageTestName);

}  // namespace
}  // namespace tarnwick
