/*
 * Plays the windows that halt a battle for a decision, by tapping their real skins, and checks
 * what the player gains, pays and keeps. The offers come from ChoiceTest's skills, put into the
 * hero's pools before a window is opened, so the outcome of a draw is known. Open hands over the
 * skin while time stands still, and ExpectClosedAndRunning confirms that time moves again. Where
 * saving matters, the battle is left or killed after the choice and its section is started again
 * from the records.
 */
#include "ChoiceTest.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/screens/BattleAngelWindow.h"
#include "game/battle/screens/BattleDevilWindow.h"
#include "game/battle/screens/BattleForgingWindow.h"
#include "game/battle/screens/BattleLuckyStarWindow.h"
#include "game/battle/screens/BattleMultipleHeroSelectHeroWindow.h"
#include "game/battle/screens/BattleMysteryManWindow.h"
#include "game/battle/screens/BattleSelectSkillWindow.h"
#include "game/battle/screens/GoHomeWindow.h"
#include "game/heroes/HeroModel.h"
#include "game/home/MainModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "support/Rects.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AngelTest : public ChoiceTest {
protected:
    using Angel = BattleAngelWindow;
    static constexpr int HEALING = Angel::SKILL2_ID;

    // The hero stands on the battle's first angel map.
    static void Start(int section, const List<int>& pool) {
        // The healing card needs a row in the skill table; if the game's data has one, it is left
        // as it is.
        if (!SkillModel::inst()->GetSkillData(HEALING)) {
            Skill(HEALING) = {.skillId = HEALING, .skillIconPath = "devil_heart"};
        }
        StartSection(section);
        // Empties the hero's other pools, so the angel's pool set next is the main source of
        // cards.
        SetPool({});
        heroInfo().lstAngelSkill = PoolOf(pool);
        battle().lstBattleMapInfo[0].npcType = NpcType::ANGEL;
    }
};

TEST_F(AngelTest, GivesOneOfItsTwoCardsAndSavesIt) {
    Start(1, {B});
    // A comes from the priority pool and B from the ordinary one. The second card turns out to
    // hold A, which the final pick confirms.
    heroInfo().lstPriorityAngelSkill = PoolOf({A});
    auto& skin = Open<Angel>();
    EXPECT_EQ(skin.ctrlChangeSkill->selectedIndex(), 0);
    EXPECT_FALSE(skin.angelHolder->object()->FindDescendant("Callout")->IsActiveInHierarchy());

    Tap(skin.frmSkill2->frmTipBtn);
    EXPECT_TRUE(skin.frmToolTip->visible());
    // With the tooltip open, a tap on a card puts the tooltip away and takes nothing; otherwise
    // the first card would be the one picked.
    Tap(skin.frmSkill1->frmSkillIcon);
    EXPECT_FALSE(skin.frmToolTip->visible());
    Tap(skin.frmSkill2->frmSkillIcon);
    ExpectClosedAndRunning<Angel>();
    EXPECT_THAT(Picked(), ElementsAre(A));
    Resume(1);
    // After the resume A is held exactly once: the card was saved, and not given a second time.
    EXPECT_EQ(SkillDraw::HeldCount(A), 1);
}

TEST_F(AngelTest, WithNothingToDrawItOffersOnlyHealing) {
    // A may be held once and is given below, and B has weight 0, so neither can be drawn.
    Skill(A).getCountMax = 1;
    Start(2, {A});
    GiveSkill(A);
    heroInfo().lstAngelSkill.AddRange(PoolOf({B}, 0));
    // Exactly the price of one redraw, so the balance ends at 0.
    game().SetDiamond(30);
    auto& skin = Open<Angel>();

    Tap(skin.btnCostDiamond);
    EXPECT_FALSE(skin.frmSkill1->visible());
    Tap(skin.frmSkill2);
    ExpectClosedAndRunning<Angel>();
    EXPECT_THAT(Picked(), ElementsAre(HEALING));
    EXPECT_EQ(game().GetDiamond(), 0);
}

// A battle cut short while the angel waits goes on without it, so its redraw costs nothing until
// a card is taken, and then the price and the card are saved together.
TEST_F(AngelTest, ARedrawIsPaidForWithTheCardThatItDrew) {
    const auto meetAngel = [] {
        // The pools are filled at every meeting, since the battle is started anew between the two.
        heroInfo().lstPriorityAngelSkill = PoolOf({A});
        heroInfo().lstAngelSkill = PoolOf({B});
        battle().lstBattleMapInfo[battle().currMapIndex].npcType = NpcType::ANGEL;
        // Returns a pointer, because a lambda with a plain deduced return type would drop the
        // reference and copy the skin.
        return &Open<Angel>();
    };
    Start(2, {B});
    // Gives the kill something to resume from before the angel is met.
    battle().SaveBattleProgressInfo(BattleSaveProgressType::ALL);
    game().SetDiamond(100);
    Tap(meetAngel()->btnCostDiamond);
    // Killed after the redraw but before a card is taken: the 100 diamonds are still there and no
    // skill is held.
    KillAndResume(2);
    EXPECT_EQ(game().GetDiamond(), 100);
    EXPECT_THAT(Picked(), IsEmpty());

    UIBattleAngelFrame& skin = *meetAngel();
    Tap(skin.btnCostDiamond);
    EXPECT_EQ(skin.frmSkill1->skill()->skillId, A);
    Tap(skin.frmSkill1);
    ExpectClosedAndRunning<Angel>();
    // Killed after the card this time: the save holds both the price, 100 - 30 = 70, and the skill
    // A.
    KillAndResume(2);
    EXPECT_EQ(game().GetDiamond(), 70);
    EXPECT_THAT(Picked(), ElementsAre(A));
}

TEST_F(AngelTest, OnlyTheFirstAngelRedrawsAndThePassMakesThatFree) {
    Start(2, {B});
    heroInfo().lstPriorityAngelSkill = PoolOf({A});
    auto& skin = Open<Angel>();
    EXPECT_FALSE(skin.btnFreeChange->shown());
    // The pass arrives while the window is open. The event has to make the free button appear
    // without reopening it.
    MatchTokenModel::inst()->UpdateSubscribeMatchToken(true);
    MatchTokenModel::inst()->SendEvent(MatchTokenEvent::BUY_MATCH_TOKEN);

    Tap(skin.btnFreeChange);
    EXPECT_EQ(skin.frmSkill1->skill()->skillId, A);
    EXPECT_EQ(skin.frmSkill2->skill()->skillId, B);
    // The one redraw is used up, so the button goes even though the pass is still held.
    EXPECT_FALSE(skin.btnFreeChange->shown());
    WindowManager::Close<Angel>();

    battle().lstBattleMapInfo[++battle().currMapIndex].npcType = NpcType::ANGEL;
    // The pass does not help with the second angel: page 0 is the one without a redraw.
    EXPECT_EQ(Open<Angel>().ctrlChangeSkill->selectedIndex(), 0);
}

// A window that the battle opens by itself finds the player's thumbs where they were: one on the
// stick, low on the screen, and one on the super skill in a bottom corner, at the same height. The
// next tap, meant for either, must not spend diamonds or start a purchase.
TEST_F(AngelTest, NoWindowOpeningOverTheBattlePutsAPaidButtonUnderTheThumbs) {
    Start(2, {B});
    game().SetDiamond(100);
    // Stage y grows downwards, so the smaller value is the higher of the two corners, the stricter
    // limit for both thumbs.
    const float thumbs = std::min(screen().superSkillLeftPos->RectOnStage().y,
                                  screen().superSkillRightPos->RectOnStage().y);
    const auto expectAbove = [&](const char* what, const Widget& button) {
        // A button that is not on the stage would pass the position check without proving
        // anything, so it must be shown first.
        ASSERT_TRUE(button.IsShownOnStage()) << what;
        EXPECT_LE(button.RectOnStage().bottom(), thumbs) << what << Describe(button.RectOnStage());
    };
    auto& angel = Open<Angel>();
    ASSERT_EQ(angel.ctrlChangeSkill->selectedIndex(), 1);
    expectAbove("the angel's redraw", *angel.btnCostDiamond);
    expectAbove("the angel's pass", *angel.btnBuyMatchToken);
    WindowManager::Close<Angel>();

    auto& forge = Open<BattleForgingWindow>();
    expectAbove("the forge", *forge.btnChangeSkill);
    WindowManager::Close<BattleForgingWindow>();

    battle().enterBattleFirstTime = false;
    SetPool({A, B, C});
    // Stands in for the level-up that would have queued this choice.
    ++battle().waitSelectSkillTimes;
    expectAbove("the level-up's redraw", *Open<BattleSelectSkillWindow>().btnCostDiamond);
    WindowManager::Close<BattleSelectSkillWindow>();

    // With no potions in stock, the window is then put on its offer page by hand, and the frames
    // let the new page take effect before positions are read.
    game().SetRestoreHpPotionCount(0);
    auto& mystery = Open<BattleMysteryManWindow>();
    mystery.ctrlUse->SetSelectedIndex(BattleMysteryManWindow::OFFER);
    RunFrames();
    expectAbove("the first potion", *mystery.btnBuyPotion1);
    expectAbove("the second potion", *mystery.btnBuyPotion2);
}

// The angel comes up as the hero walks in, and the other thumb may be on its way to the super
// skill. Wherever that thumb lands on either corner's button, on each page of the offer, it takes
// no card and pays for nothing.
TEST_F(AngelTest, ATapMeantForTheSuperSkillTakesNothing) {
    Start(2, {B});
    game().SetDiamond(100);
    // Three points across and two down on each corner's button, twelve in all, taken from the
    // battle's screen before a window covers it.
    List<Vec2> thumbs;
    for (const Graph* corner : {&*screen().superSkillLeftPos, &*screen().superSkillRightPos}) {
        const Rect button = corner->RectOnStage();
        for (const float across : {0.1f, 0.5f, 0.9f}) {
            for (const float down : {0.05f, 0.5f}) {
                thumbs.Add({button.x + button.width * across, button.y + button.height * down});
            }
        }
    }
    const auto expectUntouched = [&](const char* page, int pageIndex) {
        auto& skin = Open<Angel>();
        ASSERT_EQ(skin.ctrlChangeSkill->selectedIndex(), pageIndex) << page;
        // Emptied before the taps, so anything found afterwards was taken by one of them.
        heroInfo().lstSelectedBattleSkill.clear();
        for (const Vec2& thumb : thumbs) {
            // Pressed at raw stage positions and not on a named widget, so whatever lies under the
            // thumb receives the touch.
            Press(thumb);
            Lift(thumb);
        }
        // Leaves time for a wrongly taken card to close the window before that is checked.
        RunSeconds(1);
        EXPECT_TRUE(WindowManager::IsOpenedOrOpening<Angel>()) << page;
        EXPECT_THAT(Picked(), IsEmpty()) << page;
        EXPECT_EQ(game().GetDiamond(), 100) << page;
        WindowManager::Close<Angel>();
        RunSeconds(0.5);
    };
    expectUntouched("paid", 1);
    // The same taps again with the pass, where a redraw would be free, and then on the next map,
    // where there is none.
    MatchTokenModel::inst()->UpdateSubscribeMatchToken(true);
    expectUntouched("free", 2);
    ++battle().currMapIndex;
    expectUntouched("none", 0);
}

using DevilTest = ChoiceTest;

// The devil, too, comes up as the hero walks in: a thumb meant for the super skill neither takes
// nor refuses the deal.
TEST_F(DevilTest, ATapMeantForTheSuperSkillLeavesTheDealOpen) {
    StartArena();
    SetPool({});
    heroInfo().lstDevilSkill = PoolOf({A});
    // Noted before the deal, since a deal is paid in maximum hit points and a stray one would
    // lower them.
    const int whole = heroInfo().hpMax;
    Open<BattleDevilWindow>();
    for (const Graph* corner : {&*screen().superSkillLeftPos, &*screen().superSkillRightPos}) {
        const Rect button = corner->RectOnStage();
        for (const float across : {0.1f, 0.5f, 0.9f}) {
            const Vec2 thumb{button.x + button.width * across, button.y + button.height * 0.05f};
            Press(thumb);
            Lift(thumb);
        }
    }
    RunSeconds(1);
    EXPECT_TRUE(WindowManager::IsOpenedOrOpening<BattleDevilWindow>());
    EXPECT_EQ(heroInfo().hpMax, whole);
    EXPECT_THAT(Picked(), IsEmpty());
}

TEST_F(DevilTest, EachDealTakesItsShareOfWhatIsLeftAndARefusalNothing) {
    // B adds a revive, and that deal costs 30% where A costs 20%.
    AddEffect(B, {.skillEffectType = SkillEffectType::ADD_EXTRA_REVIVE_COUNT});
    StartArena();
    SetPool({});
    const int whole = heroInfo().hpMax;
    heroInfo().lstDevilSkill = PoolOf({A});
    Tap(Open<BattleDevilWindow>().btnCancel);
    ExpectClosedAndRunning<BattleDevilWindow>();
    EXPECT_EQ(heroInfo().hpMax, whole);

    for (const auto& [id, rate] : {std::pair(A, "-20%"), std::pair(B, "-30%")}) {
        // A pool of a single skill makes sure which deal is offered.
        heroInfo().lstDevilSkill = PoolOf({id});
        auto& skin = Open<BattleDevilWindow>();
        EXPECT_EQ(skin.txtLossHpRate->text(), rate);
        Tap(skin.btnOK);
        ExpectClosedAndRunning<BattleDevilWindow>();
    }
    // The second share is taken from what the first one left: 1000 would go to 800 and then to
    // 560, not to 500. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(heroInfo().hpMax, whole * 0.8 * 0.7, 1);
    EXPECT_THAT(Picked(), ElementsAre(A, B));
}

// The card's words hang over the devil's buttons: the tap that puts them away takes neither.
TEST_F(DevilTest, ATapOnTheCardsWordsOverItsButtonsOnlyPutsThemAway) {
    StartArena();
    SetPool({});
    heroInfo().lstDevilSkill = PoolOf({A});
    Skill(A)._skillName = "Flame Arrows";
    // The text is long so that the tooltip grows down over the buttons.
    Skill(A)._skillDesc =
        "Arrows set the foes they strike on fire, and every burning foe takes more damage from "
        "each hit of the hero, the pets and their skills, until the flames go out.";
    const int whole = heroInfo().hpMax;
    auto& devil = Open<BattleDevilWindow>();
    for (const Ref<Button>& button : {devil.btnOK, devil.btnCancel}) {
        // Opened again for each button, because the tap before has put it away.
        Tap(devil.frmSkill->frmTipBtn);
        ASSERT_TRUE(devil.frmToolTip->visible());
        const Rect shared = Intersection(devil.frmToolTip->RectOnStage(), button->RectOnStage());
        // Without an overlap the press would miss the button, and the test would pass for nothing.
        ASSERT_FALSE(IsEmpty(shared))
            << Describe(devil.frmToolTip->RectOnStage()) << " " << Describe(button->RectOnStage());
        Press(shared.centre());
        Lift(shared.centre());
        RunSeconds(0.5);
        EXPECT_FALSE(devil.frmToolTip->visible());
        ASSERT_TRUE(WindowManager::IsOpenedOrOpening<BattleDevilWindow>());
    }
    EXPECT_EQ(heroInfo().hpMax, whole);
    EXPECT_THAT(Picked(), IsEmpty());
}

TEST_F(DevilTest, NeitherItNorTheStarHoldsThePlayerWithAnEmptyPool) {
    StartArena();
    SetPool({});
    auto& devil = Open<BattleDevilWindow>();
    // With nothing to offer, both the card and its acceptance are hidden, and the refusal is the
    // way out.
    EXPECT_FALSE(devil.btnOK->shown() || devil.frmSkill->IsShownOnStage());
    Tap(devil.btnCancel);
    ExpectClosedAndRunning<BattleDevilWindow>();

    auto& star = Open<BattleLuckyStarWindow>();
    // Each page is tried in turn: none may bring an accept button back while the pool is empty.
    for (const int page : {0, 1, 2}) {
        star.ctrlFree->SetSelectedIndex(page);
        EXPECT_FALSE(star.btnAcceptWatchAd->shown() || star.btnAcceptFree->shown());
    }
    Tap(star.btnClose);
    ExpectClosedAndRunning<BattleLuckyStarWindow>();
}

using LuckyStarTest = ChoiceTest;

TEST_F(LuckyStarTest, PreviewsItsBuffAndIsFreeOnlyOnTheMembersPage) {
    // The same number as skill A, but in the buff table, which is separate from the skills.
    constexpr int BUFF = 9001;
    BuffModel::inst()->dicBuffData[BUFF] = {.buffId = BUFF,
                                            .buffType = BuffType::ADD_FIXED_ATTRIBUTE,
                                            .buffValue1 = 2,
                                            .buffValue2 = 0.1f};
    AddEffect(A, {.skillEffectType = SkillEffectType::BUFF, .skillEffectValue1 = BUFF});
    StartArena();
    heroInfo().lstLuckyStarSkill = PoolOf({A});
    // A tenth of 95 is 9.5, shown as +9, and 95 + 9.5 is shown as 104: the fractions are dropped.
    heroInfo().dicBaseAttribute[AttributeType::ATK_FIXED_VALUE] = 95;

    auto& skin = Open<BattleLuckyStarWindow>();
    EXPECT_THAT(skin.txtSkillEffect->text(), HasSubstr("104 (+9)"));
    EXPECT_FALSE(skin.btnAcceptFree->shown());
    Tap(skin.btnClose);
    ExpectClosedAndRunning<BattleLuckyStarWindow>();
    EXPECT_THAT(Picked(), IsEmpty());

    auto& member = Open<BattleLuckyStarWindow>();
    // The free button is reached by choosing the page by hand, with no membership set up.
    member.ctrlFree->SetSelectedIndex(2);
    Tap(member.btnAcceptFree);
    ExpectClosedAndRunning<BattleLuckyStarWindow>();
    EXPECT_THAT(Picked(), ElementsAre(A));
}

using LineUpTest = ChoiceTest;

TEST_F(LineUpTest, TakesUpToFourUnlockedHeroesWhoStayWhenTheBattleResumes) {
    using LineUp = BattleMultipleHeroSelectHeroWindow;
    HeroModel& heroes = *HeroModel::inst();
    int sort = 0;
    // A fixed order, so that the tapped indices 0 to 4 stand for 1001, 1002, 1004, 1005 and 1006.
    for (const char* id : {"1008", "1001", "1002", "1004", "1005", "1006", "1007"}) {
        heroes.dicHeroData.At(id).sort = sort++;
    }
    for (const char* id : {"1001", "1002", "1004", "1005"}) heroes.GetHeroInfo(id)->unlocked = true;
    // Set in the section's data before the start, so that the battle asks for a line-up.
    game().dicSectionData.At(1).isMultipleHero = true;
    StartSection(1);
    auto& skin = SkinOf<LineUp>();
    const auto tap = [&](int index) { Tap(skin.lstHero->ItemAt(index)); };

    // 1006 is still locked here, so the tap must not fill a slot.
    tap(4);
    EXPECT_FALSE(skin.slots[1]->visible());
    tap(0);
    EXPECT_THAT(skin.txtFetterCount->text(), HasSubstr("]1["));
    // Unlocked while the window is open, so the same item can be taken from now on. The taps then
    // fill the four places, are refused 1006, let 1002 go and take 1006 in.
    heroes.UnlockNewHero("1006");
    // The fifth assistant is refused until the second has left.
    for (const int index : {1, 2, 3, 4, 1, 4}) tap(index);
    Tap(skin.btnConfirm);
    ExpectClosedAndRunning<LineUp>();

    Resume(1);
    // The saved line-up is used, and the player is not asked a second time.
    EXPECT_FALSE(WindowManager::IsOpenedOrOpening<LineUp>());
    List<std::string> assistants;
    for (const auto& each : battle().lstAssistantHeroInfo) assistants.Add(each->heroId);
    EXPECT_THAT(assistants, ElementsAre("1001", "1004", "1005", "1006"));
}

// A section's line-up fights together; the summit's heroes take over one after another.
TEST_F(LineUpTest, SaysHowTheBattleUsesItsHeroes) {
    using LineUp = BattleMultipleHeroSelectHeroWindow;
    const auto hint = [](const LineUp& window) {
        return window.skin()->FindChild("txtHint")->text();
    };
    StartSection(1);
    WindowManager::CloseAllWindow();
    EXPECT_EQ(hint(*WindowManager::Open<LineUp>()), "Bring up to four more heroes.");
    WindowManager::CloseAllWindow();

    Expedition2Model::inst()->InitBattleProgressInfo("1003");
    // The window picks its words by the battle's type, so changing the type is enough to get the
    // other hint.
    battle().battleType = BattleType::EXPEDITION2_BATTLE;
    EXPECT_EQ(hint(*WindowManager::Open<LineUp>()),
              "Pick up to four heroes to follow yours: when one falls, the next fights on.");
}

using GoHomeTest = ChoiceTest;

TEST_F(GoHomeTest, StayingKeepsTheBattleAndLeavingDropsItUnpaid) {
    StartSection(1);
    battle().getedCoin = 500;
    // Writes the records whose survival or removal the two answers are judged by.
    battle().SaveBattleProgressInfo(BattleSaveProgressType::ALL);
    const auto coins = game().GetCoin();
    Tap(Open<GoHomeWindow>().btnCancel);
    ExpectClosedAndRunning<GoHomeWindow>();
    EXPECT_TRUE(BattleModel::HasResumeRecords());

    Tap(Open<GoHomeWindow>().btnSure);
    EXPECT_TRUE(battle().battleFinish);
    EXPECT_EQ(MainModel::inst()->openMainSource, OpenMainSource::LEAVE_BATTLE);
    // The records and the purse are checked once the battle's manager is gone, after all that
    // leaving sets going.
    RunUntil([] { return !BattleManager::inst(); });
    EXPECT_FALSE(BattleModel::HasResumeRecords());
    // The 500 coins collected in the battle never reach the player's total.
    EXPECT_EQ(game().GetCoin(), coins);
}

TEST_F(GoHomeTest, LeavingTheTutorialEndsItForGood) {
    StartSection(0);
    WindowManager::CloseAllWindow();
    Tap(Open<GoHomeWindow>().btnSure);
    // Both the player's state and the guide's step must show the tutorial as over, though it was
    // left early.
    EXPECT_EQ(game().GetNewPlayers(), 1);
    EXPECT_EQ(battle().battleGuideStep(), BattleGuideStep::END);
}

TEST_F(GoHomeTest, TheFirstExpeditionKeepsItsBattleAndTheSecondDoesNot) {
    ExpeditionModel& first = *ExpeditionModel::inst();
    first.ResetExpeditionInfo(START());
    first.lstHeroOrder = {"1003"};
    first.nextGridColumnIndex = 0;
    // The grid type and the waves are set for the same cell of the map, which the battle is
    // entered from below.
    first.lstExpeditionMapData[0][1][0].gridType = ExpeditionGridType::CHALLENGE_MODE_ELITE_ENEMY;
    first.lstExpeditionData[0][1][0].enemyWave = 3;
    first.lstExpeditionGridInfo = {{{}}, {{"1", "A", 0}}};
    battle().EnterExpedition();
    battle().waitSelectSkillTimes = 0;
    StartBattle();
    Tap(Open<GoHomeWindow>().btnSure);
    EXPECT_TRUE(first.expeditionBattleProgress());
    // The first battle has to be gone before the arena starts another.
    RunUntil([] { return !BattleManager::inst(); });

    WindowManager::CloseAllWindow();
    StartArena();
    Expedition2Model& second = *Expedition2Model::inst();
    second.InitBattleProgressInfo("1003");
    battle().battleType = BattleType::EXPEDITION2_BATTLE;
    Tap(Open<GoHomeWindow>().btnSure);
    // Its progress was created just above, so an empty one here means that leaving dropped it.
    EXPECT_FALSE(second.battleProgressInfo);
}

}  // namespace
}  // namespace tarnwick
