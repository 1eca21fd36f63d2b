/*
 * Brings battles to their end, by a broadcast result or a deadly blow, and checks the windows that
 * follow. A result is revealed first and takes a tap only when its continue text shows; then come
 * the level windows, the new skills and the way home. The reviving fixtures build on the same
 * helpers: a blow opens the offer, and its answer either puts the hero back on its feet or loses
 * the battle. The tests write the battle's state directly, so they set map, wave and prices before
 * they end or strike.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/screens/BattleReliveWindow.h"
#include "game/battle/screens/GoHomeWindow.h"
#include "game/battle/screens/ResultChallengeWindow.h"
#include "game/battle/screens/ResultPassiveSkillWindow.h"
#include "game/battle/screens/ResultPlayerUpgradeWindow.h"
#include "game/battle/screens/ResultWindow.h"
#include "game/battle/screens/SkillCards.h"
#include "game/core/EventCenter.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "game/home/MainModel.h"
#include "game/items/ItemTool.h"
#include "game/modes/screens/Expedition2ResultWindow.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"
#include "services/local/LocalServices.h"
#include "support/Rects.h"
#include "support/game/Ads.h"
#include "support/game/BattleScreenTest.h"
#include "support/game/Drops.h"
#include "support/game/LayoutRects.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

class ResultWindows : public BattleScreenTest {
protected:
    // Waits only until the window begins to open. A caller that needs its animation finished has
    // to run more time itself, as Fall does.
    template <class Window>
    static Ref<Window> Await() {
        RunUntil([] { return WindowManager::IsOpenedOrOpening<Window>(); });
        return WindowManager::GetWindow<Window>();
    }
    // Runs to the end of the reveal.
    template <class Window, class Skin>
    static Ref<Skin> Revealed() {
        // The word template is needed because the type of the window depends on a template
        // parameter; without it the angle bracket would be read as a comparison.
        const Ref<Skin> skin = Await<Window>()->template contentAs<Skin>();
        RunUntil([&] { return skin->txtContinue->visible(); });
        return skin;
    }
    static bool IsLeaving() { return WindowManager::IsOpened("EnterMainLoadWindow"); }
    // Ends the battle where it stands, on whatever map and wave the test has set, with no
    // fighting.
    static void End(bool won) { EventCenter::Broadcast(SelfEventType::RESULT, won); }
    // For a player at level 1 with no experience, the maxima of levels 1 and 2 together lead
    // exactly to level 3, which is what TapThroughLevels expects.
    static int ExperienceForTwoLevels() {
        return game().GetExperienceMax(1) + game().GetExperienceMax(2);
    }
    static void TapThroughLevels() {
        // One window comes for each level gained, in order, and the next is awaited only after the
        // tap on the one before.
        for (const char* level : {"2", "3"}) {
            auto& skin = *Await<ResultPlayerUpgradeWindow>()->skin();
            EXPECT_EQ(skin.txtLevel->text(), level);
            RunSeconds(1.1);
            EXPECT_EQ(skin.txtAddDiamond->text(), "+10");
            Tap(skin.btnContinue);
        }
    }
};

TEST_F(ResultWindows, AFirstWinShowsTheVictoryTheResultEachLevelAndTheNewSkills) {
    // Marks the rating as already asked for. Without it a first win keeps the result open under
    // the rating, as TheFirstWinEverStaysOpenForTheRating shows, and the levels would not follow
    // the tap.
    Prefs::SetString(PrefsKey::APP_EVALUATE, "1");
    game().dicSectionData.At(1).dropExperience = ExperienceForTwoLevels();
    // A skill that unlocks with section 2 becomes new by winning section 1, which gives the last
    // window something to show.
    SkillModel::inst()->dicSkillData[9001] = {.skillId = 9001, .unlockSection = 2};
    StartSection(1);
    // The last map: index 17 of the 18 that section 1 has.
    battle().currMapIndex = battle().lstBattleMapData.Count() - 1;
    End(true);
    EXPECT_TRUE(WindowManager::IsOpened("ResultWinEffectWindow"));

    Tap(Await<ResultWindow>());
    ASSERT_TRUE(WindowManager::IsOpened("ResultWindow")) << "it takes no tap during the reveal";
    const auto result = Revealed<ResultWindow, UIResultFrame>();
    EXPECT_EQ(Time::Scale(), 0);
    const UIResultInfoFrame& banner = *result->frmResultInfo;
    EXPECT_TRUE(banner.imgWin->visible());
    EXPECT_FALSE(banner.GetChild("rowLoss")->visible());
    EXPECT_EQ(banner.txtGrade->text(), "MAX");
    EXPECT_THAT(banner.txtSection->text(), testing::EndsWith(" 1"));
    // The medal grows in with the chapter, and under it.
    const Ref<Container> layer = banner.txtSection->parent();
    // Children with a higher index are drawn later, so the chapter's picture needs the higher one
    // to lie over the medal.
    EXPECT_GT(layer->GetChildIndex(banner.imgSection), layer->GetChildIndex(banner.imgStageLevel));
    EXPECT_TRUE(result->frmResultInfo->txtNewRecord->visible());
    EXPECT_TRUE(result->leftEffectHolder->object());
    EXPECT_TRUE(result->frmRewardList->lstReward->ItemAt(0)->IsShownOnStage());
    Tap(result->txtContinue);
    TapThroughLevels();

    auto& skills = *Await<ResultPassiveSkillWindow>()->skin();
    RunSeconds(2);
    EXPECT_TRUE(skills.lstNewSkill->ItemAt<UIPassiveSkillGrid>(0)->frmSkillIcon->visible());
    // The way home must wait for the tap on the last window, even when all its skills are in
    // sight.
    EXPECT_FALSE(IsLeaving());
    Tap(skills.btnContinue);
    EXPECT_TRUE(IsLeaving());
    EXPECT_EQ(MainModel::inst()->openMainSource, OpenMainSource::LEAVE_BATTLE);
}

// Simplified Chinese names the chapter won in the words that the code writes.
TEST_F(ResultWindows, SimplifiedChineseNamesTheChapterInTheCodesOwnWords) {
    LangueModel::inst()->ChangeLangue(std::string(LangueCode::zh_CN));
    StartSection(1);
    battle().currMapIndex = battle().lstBattleMapData.Count() - 1;
    End(true);
    const auto result = Revealed<ResultWindow, UIResultFrame>();
    EXPECT_EQ(result->frmResultInfo->txtSection->text(), "章节 1");
    // The language belongs to a single shared model, and other checks here compare English words
    // such as "Floor", so it is set back.
    LangueModel::inst()->ChangeLangue(std::string(LangueCode::en_US));
}

// The summit's medal, which counts floors, grows in with its count half a second after the window
// opens.
TEST_F(ResultWindows, TheSummitsResultBringsInItsMedalWithTheFloorCount) {
    StartSection(1);
    const auto window = WindowManager::Open<Expedition2ResultWindow>(3, false, false, DropList{});
    const UIResultInfoFrame& banner = *window->contentAs<UIResultFrame>()->frmResultInfo;
    // The two waits straddle the half second: at 0.45 s the medal is still hidden, at 0.55 s it is
    // in sight and over its size, and by 0.95 s it has settled at scale 1.
    RunSeconds(0.45);
    EXPECT_FALSE(banner.imgStageLevel->visible());
    RunSeconds(0.1);
    for (const Ref<Widget>& grown :
         {Ref<Widget>(banner.imgStageLevel), Ref<Widget>(banner.txtGrade)}) {
        EXPECT_TRUE(grown->visible()) << grown->name;
        EXPECT_GT(grown->scale().x, 1) << grown->name;
    }
    RunSeconds(0.4);
    EXPECT_EQ(banner.imgStageLevel->scale().x, 1);
    EXPECT_EQ(banner.txtGrade->scale().x, 1);
    EXPECT_EQ(banner.imgStageLevel->GetChildAt(0)->Expect<TextField>().text(), "Floor")
        << "the medal counts floors";
}

TEST_F(ResultWindows, TheFirstWinEverStaysOpenForTheRating) {
    StartSection(1);
    End(true);
    // With no mark under APP_EVALUATE the tap brings up the rating over the result instead of
    // leading on. The mark is already written while the rating is open.
    Tap(Revealed<ResultWindow, UIResultFrame>()->txtContinue);
    EXPECT_TRUE(WindowManager::IsOpened("ResultWindow"));
    EXPECT_TRUE(WindowManager::IsOpened("EvaluateWindow"));
    EXPECT_EQ(Prefs::GetString(PrefsKey::APP_EVALUATE), "1");
}

// Rewards that scroll out of the list are cut off inside the panel, clear of its rounded rim, so
// that no half tile lies over the rim above or below the rows in sight.
TEST_F(ResultWindows, TheRewardsScrollInsideTheRimOfTheirPanel) {
    StartSection(1);
    End(true);
    const auto result = Revealed<ResultWindow, UIResultFrame>();
    const Rect panel = result->frmRewardList->RectOnStage();
    const Rect cut = result->frmRewardList->lstReward->RectOnStage();
    constexpr float RADIUS = 44, INK = 6;
    const auto insideTheRim = [&](Vec2 corner) {
        // Clamping gives the centre of the nearest rounded corner, or on a straight side the point
        // 44 inwards from it, so one distance serves both. In a panel at 0, 0 the point 20, 20 has
        // its centre at 44, 44 and lies 33.9 away, within 44 - 6 = 38; the point 10, 10 lies 48.1
        // away and fails. The panel must be at least 88 wide and high, or the bounds of the clamp
        // would cross.
        const Vec2 centre{std::clamp(corner.x, panel.x + RADIUS, panel.right() - RADIUS),
                          std::clamp(corner.y, panel.y + RADIUS, panel.bottom() - RADIUS)};
        return glm::length(corner - centre) <= RADIUS - INK;
    };
    // Four corners are enough: a rounded rectangle is convex, so a rectangle whose corners lie
    // inside it lies inside it whole.
    for (const Vec2& corner : {Vec2{cut.x, cut.y}, Vec2{cut.right(), cut.y},
                               Vec2{cut.x, cut.bottom()}, Vec2{cut.right(), cut.bottom()}}) {
        EXPECT_TRUE(insideTheRim(corner))
            << "the list cuts at " << Describe(cut) << " in a panel at " << Describe(panel);
    }
}

TEST_F(ResultWindows, AChallengeLostBeforeItsFirstWaveStillLeadsHome) {
    // With no experience to pay, no level window can come between the tap and the way home.
    game().dicSectionData.At(2).dropExperience = 0;
    ReachSection(2);
    StartSection(2);
    // The index of -1 stands for no wave begun. It is asserted because the test is about a result
    // reckoned from that value.
    ASSERT_EQ(battle().totalEnemyWaveIndex, -1);
    End(false);
    const auto result = Revealed<ResultChallengeWindow, UIResultChallengeFrame>();
    EXPECT_FALSE(result->frmResultChallengeInfo->imgWin->visible());
    EXPECT_TRUE(result->frmResultChallengeInfo->GetChild("rowLoss")->visible());
    EXPECT_FALSE(result->txtReward->visible());
    EXPECT_FALSE(result->leftEffectHolder->object());
    Tap(result->txtContinue);
    EXPECT_TRUE(IsLeaving());
    RunSeconds(0.5);
}

// The counter counts what was passed, not where the battle ended.
TEST_F(ResultWindows, ALossOnAStageCountsTheStagesBeforeIt) {
    StartSection(1);
    battle().currMapIndex = 16;  // the boss's stage 16
    // The map of the fall is not passed, so 16 gives a count of 15.
    battle().currMapPassed = false;
    End(false);
    const auto result = Revealed<ResultWindow, UIResultFrame>();
    EXPECT_EQ(result->frmResultInfo->txtGrade->text(), "15");
}

// The section pays one amount of experience however far the battle went, and the rank line counts
// the maps before the hero's: a won first chapter ends on its boss's map, as a fall there does.
TEST_F(ResultWindows, ExperienceIsTheSectionsAndTheRankCountsTheMapsBeforeTheHeros) {
    // The game holds only the experience within the current level, so the maxima of the levels
    // already passed are added. A player at level 3 with 20 has the maxima of 1 and 2 plus 20, and
    // the difference over a run stays right across a level-up.
    const auto experience = [] {
        int total = game().Getexperience();
        for (int level = 1; level < game().GetPlayerLv(); ++level) {
            total += game().GetExperienceMax(level);
        }
        return total;
    };
    struct Run {
        const char* what;
        int mapIndex;
        bool passed, won;
        const char* rank;
    };
    // The rank is the map index over the 18 maps, rounded down: 5 / 18 is 27.7…% and gives 27%, 16
    // / 18 is 88.8…% and gives 88%. Whether the map was passed makes no difference to it.
    for (const Run& run : {Run{"a fall on entering stage 5", 5, false, false, "27%"},
                           Run{"a fall at the boss", 16, false, false, "88%"},
                           Run{"the chapter won", 16, true, true, "88%"}}) {
        SCOPED_TRACE(run.what);
        // The result of the run before is still open and has to go before the next battle starts,
        // or Revealed could find the old one.
        WindowManager::CloseAllWindow();
        StartSection(1);
        ASSERT_EQ(battle().lstBattleMapData.Count(), 18);
        const int before = experience();
        battle().currMapIndex = run.mapIndex;
        battle().currMapPassed = run.passed;
        End(run.won);
        const auto result = Revealed<ResultWindow, UIResultFrame>();
        EXPECT_EQ(experience() - before, game().dicSectionData.At(1).dropExperience);
        EXPECT_THAT(result->frmResultInfo->txtRank->text(), testing::HasSubstr(run.rank));
    }
    // Pins the amount, so that the comparison in the loop cannot be met by paying nothing.
    EXPECT_EQ(game().dicSectionData.At(1).dropExperience, 150);
}

TEST_F(ResultWindows, ALossInAWaveCountsTheWavesBeforeIt) {
    ReachSection(2);
    StartSection(2);
    battle().currMapIndex = 5;  // map 5, after two waves on each of maps 1, 2 and 4
    battle().currMapPassed = false;
    // Waves are counted from 0, so index 6 is the seventh. The six before it, 0 to 5, are the ones
    // shown as passed.
    battle().totalEnemyWaveIndex = 6;  // its one wave begun
    End(false);
    const auto result = Revealed<ResultChallengeWindow, UIResultChallengeFrame>();
    EXPECT_EQ(result->frmResultChallengeInfo->txtRound->text(), "6");
}

TEST_F(ResultWindows, LevelsFromAGiftLeaveTheBattleAlone) {
    StartSection(1);
    // The experience comes in the middle of a battle, so the same level windows appear with no
    // result behind them and must not lead home.
    const auto gift = WindowManager::Open<GetItemWindow>(
        GiveItemResult{Drops("101x1"), game().AddExperience(ExperienceForTwoLevels())}, 0.5f);
    TapThroughLevels();
    RunFrames(2);
    // The handle does not keep its window alive: it reads false once the window is gone.
    EXPECT_FALSE(gift);
    EXPECT_FALSE(IsLeaving());
}

TEST_F(ResultWindows, GoingHomeEndsTheBattleWithoutPayoutOrLoss) {
    const int coins = game().GetCoin();
    StartSection(1);
    battle().getedCoin = 50;
    Tap(WindowManager::Open<GoHomeWindow>()->skin()->btnSure);
    // A result that arrives after the player chose to go home must neither pay out the 50 coins
    // gathered nor count as a failure.
    End(false);
    EXPECT_TRUE(IsLeaving());
    EXPECT_EQ(game().GetCoin(), coins);
    EXPECT_EQ(battle().GetConsecutiveFailCount(1), 0);
    EXPECT_FALSE(Prefs::HasKey(PrefsKey::BATTLE_INIT_INFO));
}

class Reviving : public ResultWindows {
protected:
    void SetUp() override {
        ResultWindows::SetUp();
        StartSection(1);
        // Three revives in all and none from the battle's free allowance. The first still costs
        // nothing as long as OPENED_RELIVE_WINDOW is not set.
        battle().leftReviveTimes = 3;
        battle().leftFreeReviveTimes = 0;
    }
    static UIBattleReliveFrame& Fall() {
        // A blow on an invincible hero would be lost and the window would never come, so this
        // waits until the hero can be hurt, which matters when a test strikes again soon after a
        // revive.
        RunUntil([] { return !hero().invincible(); });
        // Ten times the full hit points leave no doubt that the blow is deadly.
        hero().SubtractBlood(hero().GetHpMax() * 10, "Enemy", 0, EnemyDamageType::COLLIDE, false);
        const auto window = Await<BattleReliveWindow>();
        RunSeconds(0.5);
        return *window->skin();
    }
    static bool IsBackOnItsFeet() {
        // Full hit points alone are not enough: the battle must also run at its normal speed
        // again.
        return hero().GetCurrHp() == hero().GetHpMax() && Time::Scale() == 1;
    }
};

TEST_F(Reviving, CostsNothingTheFirstTimeAndThenDiamondsOrACoin) {
    // The price is 30. With 29 the first revive works because it is free, and the second is
    // refused; 31 then pays for it and leaves 1. The third takes one of the two coins and no
    // diamonds, and the three together use up the three revives.
    game().SetDiamond(29);
    Tap(Fall().btnDiamond);
    EXPECT_TRUE(IsBackOnItsFeet());

    UIBattleReliveFrame& offer = Fall();
    Tap(offer.btnDiamond);
    EXPECT_FALSE(IsBackOnItsFeet());
    game().SetDiamond(31);
    Tap(offer.btnDiamond);
    EXPECT_TRUE(IsBackOnItsFeet());

    game().SetFreeReviveCount(2);
    Tap(Fall().btnAd);
    EXPECT_TRUE(IsBackOnItsFeet());
    EXPECT_EQ(game().GetDiamond(), 1);
    EXPECT_EQ(game().GetFreeReviveCount(), 1);
    EXPECT_EQ(battle().leftReviveTimes, 0);
    EXPECT_FALSE(battle().battleFinish);
}

// The first revive is free: its badge sits on the button's corner, clear of the count above.
TEST_F(Reviving, TheFreeBadgeLeavesTheCountOfRevivesInSight) {
    for (const std::string_view language : {LangueCode::en_US, LangueCode::de, LangueCode::ja}) {
        LangueModel::inst()->ChangeLangue(std::string(language));
        UIBattleReliveFrame& offer = Fall();
        ASSERT_EQ(offer.ctrlFree->selectedIndex(), 2) << "the first revive";
        const Ref<Widget> badge = offer.FindChild("tagFree");
        ASSERT_TRUE(badge && badge->IsShownOnStage());
        const Rect drawn = badge->LocalRectToDrawn({0, 0, badge->width(), badge->height()});
        for (const Rect& words : WordsOnStage(*offer.txtReliveCount)) {
            EXPECT_FALSE(Overlap(drawn, words)) << language << Describe(drawn) << Describe(words);
        }
        Tap(offer.btnDiamond);
        ASSERT_TRUE(IsBackOnItsFeet());
        // Without the key the next fall counts as the first again, so the badge shows in each
        // language. The three revives of the fixture just cover the three languages.
        Prefs::DeleteKey(PrefsKey::OPENED_RELIVE_WINDOW);
    }
    LangueModel::inst()->ChangeLangue(std::string(LangueCode::en_US));
}

class RevivingByVideo : public Reviving {
protected:
    void SetUp() override {
        Reviving::SetUp();
        InstallLocalServices(folder.path(), conditions);
        StartAds();
        // Takes away the free first revive, so that what the video gives can be told from it.
        Prefs::SetInt(PrefsKey::OPENED_RELIVE_WINDOW, 1);
        // Each broadcast overwrites the flag, so after a video it tells whether the music was left
        // paused.
        EventCenter::AddListener(SelfEventType::STOPBACKMUSIC, &listener,
                                 [this](bool pause) { musicPaused = pause; });
    }

    TempFolder folder;
    Shared<LocalConditions> conditions = MakeShared<LocalConditions>();
    Owner listener;
    bool musicPaused = false;
};

TEST_F(RevivingByVideo, AWatchedVideoRevivesTheHero) {
    // The outcome is set for the next request, so it has to be in place before the tap that asks
    // for the video.
    conditions->SetNext(LocalConditions::Request::AD, LocalConditions::Outcome::SUCCEED);
    Tap(Fall().btnAd);
    RunFrames(4);
    EXPECT_TRUE(IsBackOnItsFeet());
    EXPECT_FALSE(WindowManager::IsOpened("BattleReliveWindow"));
    EXPECT_EQ(battle().leftReviveTimes, 2);
    EXPECT_EQ(game().totalVideos(), 1);
    EXPECT_FALSE(musicPaused);
    EXPECT_TRUE(UiRoot::inst()->touchable());
}

TEST_F(RevivingByVideo, ASkippedOrFailedVideoGivesNothingAndTheWindowStillAnswers) {
    for (const auto outcome : {LocalConditions::Outcome::CANCEL, LocalConditions::Outcome::FAIL}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        conditions->SetNext(LocalConditions::Request::AD, outcome);
        UIBattleReliveFrame& offer = Fall();
        // Read anew for each outcome, since the revive by diamonds at the end of a round uses one
        // up.
        const int revivesLeft = battle().leftReviveTimes;
        Tap(offer.btnAd);
        RunFrames(4);
        EXPECT_FALSE(IsBackOnItsFeet());
        EXPECT_EQ(battle().leftReviveTimes, revivesLeft);
        EXPECT_FALSE(musicPaused);
        EXPECT_TRUE(UiRoot::inst()->touchable());
        // The same offer must still take another answer, which also puts the hero on its feet for
        // the next round.
        Tap(offer.btnDiamond);
        EXPECT_TRUE(IsBackOnItsFeet());
    }
}

TEST_F(Reviving, TheCountdownShowsZeroForASecondAndThenLosesTheBattle) {
    UIBattleReliveFrame& offer = Fall();
    // Fall has already run half a second, so this looks at about 6.1 s after the opening, when the
    // count is at 0 and the battle still undecided. By 6.5 s it is lost.
    RunSeconds(5.6);
    EXPECT_EQ(offer.txtCountDown->text(), "0");
    EXPECT_FALSE(battle().battleFinish);
    RunSeconds(0.4);
    EXPECT_TRUE(WindowManager::IsOpened("ResultWindow"));
    EXPECT_FALSE(WindowManager::IsOpened("BattleReliveWindow"));
}

TEST_F(Reviving, ClosingLosesTheBattleAndTheFreeOffer) {
    Tap(Fall().btnClose);
    EXPECT_EQ(battle().GetConsecutiveFailCount(1), 1);
    // This mark is what ends the free first revive, so closing the offer gives it up as surely as
    // taking it.
    EXPECT_EQ(Prefs::GetInt(PrefsKey::OPENED_RELIVE_WINDOW), 1);
}

}  // namespace
}  // namespace tarnwick
