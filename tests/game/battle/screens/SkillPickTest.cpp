/*
 * Checks which skills a battle offers and how the windows of the level pick, the first pick and
 * the forge hand them out. The rules of the draw are tested straight on SkillDraw, with pools,
 * weights and groups written into the battle and the skill model. The window tests set a pool,
 * open a pick that the battle owes, tap cards and compare what was picked. An offer is drawn as
 * its window opens, so a pool changed afterwards shows only in a redraw.
 */
#include "ChoiceTest.h"
#include "engine/data/Prefs.h"
#include "game/battle/screens/BattleForgingWindow.h"
#include "game/battle/screens/BattleSelect5SkillWindow.h"
#include "game/battle/screens/BattleSelectSkillWindow.h"
#include "game/core/Message.h"
#include "game/data/GameConfig.h"
#include "game/data/PrefsKey.h"
#include "game/items/TalentDefine.h"
#include "game/items/TalentModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "support/Rects.h"
#include "support/game/Languages.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr auto UPGRADE = OpenSelectSkillSource::UPGRADE;
constexpr auto FORGING = OpenSelectSkillSource::BATTLE_FORGING;
// Enough draws for a rule that holds only by chance to fail.
constexpr int DRAWS = 30;

class SkillPickTest : public ChoiceTest {
protected:
    using Pick = BattleSelectSkillWindow;
    using FirstPick = BattleSelect5SkillWindow;

    // Raises the number of picks that the battle owes before the window opens, as each pick is
    // opened for one that is owed.
    template <class W = Pick>
    static auto& OpenOwed() {
        ++battle().waitSelectSkillTimes;
        return Open<W>();
    }
    static Ref<UIPassiveSkillGrid> Card(const UIBattleSelectSkillFrame& skin, int index) {
        return skin.lstSkill->ItemAt<UIPassiveSkillGrid>(index);
    }
    static List<int> Draw(OpenSelectSkillSource source = UPGRADE, int replaced = 0) {
        return IdsOf(SkillDraw::LevelUpOffer(source, replaced));
    }
    // Two of them: the first has an empty pool, and the second, which is the answer, has this one.
    static Shared<BattleHeroInfo> AddAssistants(const List<int>& pool) {
        // The list is still empty when the first assistant gets its pool, so "1002" gets the empty
        // one and "1001" the given one. The pool must therefore be chosen before the assistant is
        // added.
        for (const char* id : {"1002", "1001"}) {
            const auto assistant = battle().CreateAssistantHeroInfo(id);
            SetPool(battle().lstAssistantHeroInfo.empty() ? List<int>() : pool, *assistant);
            battle().lstAssistantHeroInfo.Add(assistant);
        }
        // Sent only when both are in the list, so that whoever hears it finds the assistants
        // complete.
        Message::Send(MsgType::MULTIPLE_HERO_SELECT_HERO_COMPLETE);
        return battle().lstAssistantHeroInfo.back();
    }
};

TEST_F(SkillPickTest, AnOfferLeavesOutWhatIsAtItsLimitLacksPrerequisitesOrWeighsNothing) {
    StartArena();
    SetPool({A, B, C});
    heroInfo().lstUpgradeSkill.AddRange(PoolOf({D}, 0));
    Skill(A).getCountMax = 1;
    Skill(B).preSkillGroup = 900;
    Skill(B).preSkillNeededCount = 1;
    SkillModel::inst()->dicSkillGroupData[900] = PoolOf({A});

    // B needs one skill of group 900, which holds only A, and D has no weight, so A and C are
    // left. Once A is given it is at its limit of 1 and also meets B's condition, so the offer
    // turns to B and C.
    EXPECT_THAT(Draw(), UnorderedElementsAre(A, C));
    GiveSkill(A);
    EXPECT_THAT(Draw(), UnorderedElementsAre(B, C));
}

TEST_F(SkillPickTest, OnlyAPriorityLevelDrawsPrioritySkillsAndNoneComesTwice) {
    StartArena();
    SetPool({A, B, C});
    heroInfo().lstPriorityUpgradeSkill = PoolOf({G, H});
    // Under this list level 2 is a priority level, while 1 and 3 are not.
    battle().lstPriorityBattleLv = {0, 1};
    // A probability of 1 takes chance out of the draw: a priority level surely brings two priority
    // skills.
    GameConfig::inst()->twoPriorityUpgradeSkillProbability = 1;

    for (const int level : {1, 3}) {
        battle().currBattleLv = level;
        EXPECT_THAT(Draw(), UnorderedElementsAre(A, B, C));
    }
    battle().currBattleLv = 2;
    // The priority skills are put into the ordinary pool too, with a heavy weight, so one would
    // almost surely come twice if it were not left out after its first draw. The third place can
    // then only go to A.
    heroInfo().lstUpgradeSkill = PoolOf({G, H}, 1000);
    heroInfo().lstUpgradeSkill.AddRange(PoolOf({A}));
    EXPECT_THAT(Draw(), UnorderedElementsAre(G, H, A));
}

TEST_F(SkillPickTest, TheFirstBattleHoldsTheExtraVolleyBackUntilLevelThree) {
    AddEffect(A, {.skillEffectType = SkillEffectType::STRENGTHEN_BULLET, .skillEffectValue1 = 3});
    StartSection(1);
    battle().enterBattleFirstTime = true;
    SetPool({A, B, C, D, E});

    for (int draw = 0; draw < DRAWS; ++draw) {
        // Draws alternate between levels 1 and 2, both of which must hold A back. At level 3 it
        // has to be in all the offers, though five skills compete for the places.
        battle().currBattleLv = 1 + draw % 2;
        EXPECT_THAT(Draw(), Not(Contains(A)));
        battle().currBattleLv = 3;
        EXPECT_THAT(Draw(), Contains(A).Times(1));
    }
}

TEST_F(SkillPickTest, TheForgeOffersTheFavouriteBuildButNeverTheSkillGivenUp) {
    StartArena();
    SetPool({A, E, F, G});
    auto& groups = SkillModel::inst()->dicSkillGroupData;
    groups[101] = PoolOf({C});
    groups[102] = PoolOf({A, B});
    groups[103] = PoolOf({D});
    // Holding A makes group 102 the favourite build. Its other skill, B, has to be offered though
    // the pool lacks it, while C and D of the other groups stay out, and so does A, which is in
    // the pool but is being given up.
    SkillDraw::Grant(A, SkillSource::BATTLE_UPGRADE_SELECT_SKILL);

    for (int draw = 0; draw < DRAWS; ++draw) {
        const List<int> offer = Draw(FORGING, A);
        EXPECT_THAT(offer, Contains(B));
        EXPECT_THAT(offer, Not(Contains(AnyOf(A, C, D))));
    }
}

TEST_F(SkillPickTest, TheFirstOfTheMostAdvisableCardsIsRecommended) {
    StartArena();
    for (const auto& [id, weight] : {std::pair(A, 1), std::pair(B, 5), std::pair(C, 5)}) {
        SkillModel::inst()->dicSkillStackData[id] = {
            {.skillId = id, .stackCount = 1, .skillRecommandWeight = weight}};
    }
    // B and C tie at weight 5, and the earlier of them, index 1, wins.
    EXPECT_EQ(SkillDraw::RecommendedIndex({&Skill(A), &Skill(B), &Skill(C)}), 1);
    EXPECT_EQ(SkillDraw::RecommendedIndex({&Skill(D), &Skill(B)}), 0);
}

TEST_F(SkillPickTest, ABattleOpensWithAPickWhoseFirstTapCountsAndIsSaved) {
    battle().EnterSection(1);
    // The pool has to be in place between entering the section and loading the battle, because
    // loading opens the first pick by itself.
    SetPool({A, B, C});
    // Unlocking with section 1 makes these skills new there; the check after the pick shows that
    // being offered was enough to end that, taken or not.
    for (const int id : {A, B, C}) Skill(id).unlockSection = 1;
    LoadBattle();
    auto& skin = SkinOf<Pick>();
    const int taken = Card(skin, 1)->skill()->skillId;

    Tap(Card(skin, 0)->frmTipBtn);
    EXPECT_TRUE(skin.frmSkillDesc->visible());
    // The tip tells what the card leaves to it, below the cards and clear of the title.
    RunSeconds(0.5);
    EXPECT_FALSE(Card(skin, 0)->txtSkillDesc->IsShownOnStage());
    EXPECT_FALSE(Overlap(skin.frmSkillDesc->RectOnStage(), skin.txtTitle->RectOnStage()));
    EXPECT_GT(skin.frmSkillDesc->RectOnStage().y,
              Card(skin, 0)->frmSkillIcon->RectOnStage().bottom());
    EXPECT_THAT(Picked(), IsEmpty());
    Tap(Card(skin, 1)->frmSkillIcon);
    // The first tap has already decided, so this one must add nothing.
    Tap(Card(skin, 2)->frmSkillIcon);
    ExpectClosedAndRunning<Pick>();
    EXPECT_THAT(Picked(), ElementsAre(taken));
    for (const int id : {A, B, C}) EXPECT_FALSE(SkillModel::inst()->IsShowNewSkill(id, 1));

    Resume(1);
    // Exactly one: the pick is neither lost by the resume nor given a second time.
    EXPECT_EQ(SkillDraw::HeldCount(taken), 1);
}

TEST_F(SkillPickTest, ALevelUpServesEveryAssistantThatHasAnythingToDraw) {
    StartArena();
    SetPool({A});
    const auto assistant = AddAssistants({B});

    // One tap by the player serves the assistants as well. The one with an empty pool gets nothing
    // and does not keep the window from closing.
    Tap(Card(OpenOwed(), 0));
    ExpectClosedAndRunning<Pick>();
    EXPECT_THAT(IdsOf(battle().lstAssistantHeroInfo[0]->lstSelectedBattleSkill), IsEmpty());
    EXPECT_THAT(IdsOf(assistant->lstSelectedBattleSkill), ElementsAre(B));
}

TEST_F(SkillPickTest, AnEmptyOfferCanBeLeftAndStillHealsForTheLevel) {
    StartArena();
    SetPool({});
    battle().currBattleLv = 2;
    TalentModel::inst()->lstTalentInfo[TalentDefine::BATTLE_LEVEL_UP_RESTORE_HP_TALENT].talentLv =
        1;
    heroInfo().dicBaseAttribute[AttributeType::BATTLE_LEVEL_UP_RESTORE_HP] = 50;
    heroInfo().currHp = 1;

    // With an empty pool there is no card to tap, so this button is the only way on, and the
    // healing that the talent gives for the level must not depend on a card.
    Tap(OpenOwed().btnDiscard);
    ExpectClosedAndRunning<Pick>();
    EXPECT_GT(heroInfo().currHp, 1);
}

TEST_F(SkillPickTest, OnlyTheOpeningOfferCanBeChangedAndOnlyOnce) {
    StartSection(1);
    battle().enterBattleFirstTime = false;
    SetPool({A, B, C});
    game().SetDiamond(29);
    auto& skin = OpenOwed();
    // The cards are already drawn, so D can appear only through a change of the offer.
    SetPool({D});
    EXPECT_FALSE(skin.btnDiscard->shown() || skin.btnFreeChange->shown());

    // With 29 diamonds the price of 30 cannot be paid, and the three cards stay. With exactly 30
    // the change goes through and leaves 0.
    Tap(skin.btnCostDiamond);
    EXPECT_EQ(skin.lstSkill->itemCount(), 3);
    game().SetDiamond(30);
    Tap(skin.btnCostDiamond);
    EXPECT_EQ(game().GetDiamond(), 0);
    EXPECT_FALSE(skin.btnCostDiamond->IsShownOnStage());
    RunSeconds(0.5);
    Tap(Card(skin, 0));
    ExpectClosedAndRunning<Pick>();
    EXPECT_THAT(Picked(), ElementsAre(D));

    MatchTokenModel::inst()->matchTokenInfo.freeChangeLv1Skill = true;
    auto& free = OpenOwed();
    SetPool({E});
    // No diamonds are left at this point, so a new card proves that the change cost nothing.
    Tap(free.btnFreeChange);
    EXPECT_EQ(Card(free, 0)->skill()->skillId, E);
    WindowManager::Close<Pick>();

    // Past the opening level the controller stays on page 0, which offers no change.
    battle().currBattleLv = 2;
    EXPECT_EQ(OpenOwed().ctrlChangeSkill->selectedIndex(), 0);
}

// A long name shrinks every name of its offer to its size, and a redraw of short names gives them
// back the package's size.
TEST_F(SkillPickTest, TheNamesOfAnOfferShareOneSize) {
    StartSection(1);
    battle().enterBattleFirstTime = false;
    Skill(A)._skillName = "Bolt";
    Skill(B)._skillName = "Keen Edge";
    Skill(C)._skillName = "Thundering Overcharged Lightning Volley Of The Storm";
    for (const int id : {D, E, F}) Skill(id)._skillName = "Bolt";
    SetPool({A, B, C});
    game().SetDiamond(30);
    auto& skin = OpenOwed();
    const auto titleSizes = [&] {
        List<float> sizes;
        for (int index = 0; index < 3; ++index)
            sizes.Add(Card(skin, index)->txtSkillName->fontSize());
        return sizes;
    };
    // Taken from a card that belongs to no offer, so no long name has shrunk it.
    const float packageSize = UIPassiveSkillGrid::CreateInstance()->txtSkillName->fontSize();

    const List<float> shrunk = titleSizes();
    EXPECT_LT(shrunk[0], packageSize);
    // All three names must have the size of the first, although "Bolt" would fit at full size by
    // itself.
    EXPECT_THAT(shrunk, testing::Each(shrunk[0]));
    SetPool({D, E, F});
    Tap(skin.btnCostDiamond);
    EXPECT_THAT(titleSizes(), testing::Each(packageSize));
}

class SkillPickTitle : public SkillPickTest, public testing::WithParamInterface<LangueConfig> {
protected:
    void SetUp() override {
        // The language is stored before the base fixture sets up the game, so that the game starts
        // in it.
        Prefs::SetString(PrefsKey::LANGUE_CODE, std::string(GetParam().langueCode));
        SkillPickTest::SetUp();
    }
};

// Each title of the pick, the first, a level's and the forge's, is stamped in from over its size
// and stays whole on the screen from the first frame to the last, in every language.
TEST_P(SkillPickTitle, IsWholeOnTheScreenAsItIsStamped) {
    StartArena();
    SetPool({A, B, C});
    const Rect onScreen = UiRoot::inst()->RectOnStage();
    // Level 88 gives a title with a wider number than level 1, and the forge brings its own words.
    for (const auto& [level, source] : {std::pair{1, UPGRADE}, {88, UPGRADE}, {88, FORGING}}) {
        battle().currBattleLv = level;
        // Opened through the manager so that the loop can look at the frames one by one. The
        // forge's pick has to name the skill given up; the other has to be owed, which the comma
        // operator sees to just before opening.
        const Ref<Pick> pick =
            source == FORGING
                ? WindowManager::Open<Pick>(
                      FORGING, SelectSkillInfo::Create(A, SkillSource::BATTLE_UPGRADE_SELECT_SKILL))
                : (++battle().waitSelectSkillTimes, WindowManager::Open<Pick>());
        const TextField& title = *pick->skin()->txtTitle;
        float widest = 0;
        for (float time = 0; time < 0.5f; time += 1 / 60.f) {
            RunSeconds(1 / 60.f);
            // The drawn rectangle includes the scale of the stamping, which the one on the stage,
            // used below for the width at rest, leaves out.
            const Rect drawn = title.LocalRectToDrawn(title.lettersRect());
            widest = std::max(widest, drawn.width);
            EXPECT_TRUE(Within(drawn, onScreen, 1))
                << title.text() << " at " << Describe(drawn) << " after " << time << " s";
        }
        // Guards the loop against passing for nothing: if the title never grew past its resting
        // width, no stamping was seen.
        EXPECT_GT(widest, title.LocalRectToStage(title.lettersRect()).width + 1)
            << title.text() << " is stamped in";
        WindowManager::CloseAllWindow();
        RunSeconds(0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(, SkillPickTitle, testing::ValuesIn(LangueDefine::LST_LANGUE_CONFIG),
                         LanguageTestName);

TEST_F(SkillPickTest, TheFirstPickTakesFiveOfSixInOrderAndLetsThemBeGivenBack) {
    StartArena();
    SetPool({A, B, C, D, E});
    heroInfo().lstPriorityUpgradeSkill = PoolOf({F, G, H});
    const auto assistant = AddAssistants({B});
    auto& skin = OpenOwed<FirstPick>();
    List<int> ids;
    // Five skills in the pool and three with priority compete for six cards, and the three must
    // all be among them.
    for (int card = 0; card < 6; ++card) ids.Add(skin.cards[card]->skill()->skillId);
    EXPECT_THAT(ids, IsSupersetOf({F, G, H}));

    // Cards 0 to 4 fill the five places, 5 finds none, and the second tap on 1 gives it back. That
    // leaves 0, 2, 3 and 4, one too few to confirm.
    for (const int card : {0, 1, 2, 3, 4, 5, 1}) Tap(skin.cards[card]);
    EXPECT_FALSE(skin.btnConfirm->enabled());
    RunSeconds(0.3);
    // Card 4 was still in flight when it had to move up into this slot.
    Tap(skin.slots[3]);
    // Emptying the slot at index 3 gave back card 4, so 0, 2 and 3 remain and these two join at
    // the end. The picks come out as 0, 2, 3, 5, 1.
    for (const int card : {5, 1}) Tap(skin.cards[card]);
    Tap(skin.btnConfirm);

    ExpectClosedAndRunning<FirstPick>();
    EXPECT_THAT(Picked(), ElementsAre(ids[0], ids[2], ids[3], ids[5], ids[1]));
    EXPECT_THAT(IdsOf(assistant->lstSelectedBattleSkill), ElementsAre(B));
}

TEST_F(SkillPickTest, AShortFirstPickAsksForNoMoreThanItOffers) {
    StartArena();
    // The empty pool goes first, so that the count of picks after the second round is that of the
    // two cards alone.
    for (const List<int>& pool : {List<int>{}, List<int>{A, B}}) {
        SetPool(pool);
        auto& skin = OpenOwed<FirstPick>();
        EXPECT_FALSE(skin.cards[pool.Count()]->visible());
        for (int card = 0; card < pool.Count(); ++card) Tap(skin.cards[card]);
        Tap(skin.btnConfirm);
        ExpectClosedAndRunning<FirstPick>();
        EXPECT_EQ(Picked().Count(), pool.Count());
    }
}

TEST_F(SkillPickTest, AnExpeditionsFirstPickHasOnePlaceForEachHero) {
    StartArena();
    SetPool({A, B, C});
    battle().battleType = BattleType::EXPEDITION_BATTLE;
    auto& skin = OpenOwed<FirstPick>();
    // There are no assistants here, so one hero means one open place. The second is locked, and a
    // single card is enough to confirm.
    EXPECT_EQ(skin.slots[1]->ctrlLock->selectedIndex(), 1);
    Tap(skin.cards[0]);
    EXPECT_TRUE(skin.btnConfirm->enabled());
    battle().battleType = BattleType::TEST_BATTLE;
}

class ForgeTest : public SkillPickTest {
protected:
    // The hero has A and B from level-ups, and C from an angel; only D is left to draw.
    static UIBattleForgingFrame& OpenForge() {
        StartArena();
        GiveSkills();
        game().SetDiamond(30);
        return Open<BattleForgingWindow>();
    }
    static void GiveSkills() {
        SetPool({D});
        // With these groups empty no favourite build can add a card, and D stays the only skill to
        // draw.
        for (const int group : {101, 102, 103}) SkillModel::inst()->dicSkillGroupData[group] = {};
        // The forge lists only the skills from level-ups, A at index 0 and B at index 1. C is
        // granted between them, so that an index into the list differs from the place among all
        // the skills held.
        SkillDraw::Grant(A, SkillSource::BATTLE_UPGRADE_SELECT_SKILL);
        SkillDraw::Grant(C, SkillSource::BATTLE_ANGEL);
        SkillDraw::Grant(B, SkillSource::BATTLE_UPGRADE_SELECT_SKILL);
    }
};

TEST_F(ForgeTest, SwapsTheSelectedSkillForDiamonds) {
    auto& forge = OpenForge();
    ListView& list = *forge.frmSkillList->lstSkill;
    ASSERT_EQ(list.itemCount(), 2);
    // With no skill selected the button must open no pick and take no diamonds.
    Tap(forge.btnChangeSkill);
    EXPECT_EQ(game().GetDiamond(), 30);

    // A is selected and cleared, then B is selected, which a tap on A does not change.
    for (const int index : {0, 0, 1, 0}) Tap(list.ItemAt(index));
    Tap(forge.btnChangeSkill);
    Tap(Card(SkinOf<Pick>(), 0));
    ExpectClosedAndRunning<Pick>();
    // The new skill goes to the end rather than into the place of the one given up.
    EXPECT_THAT(Picked(), ElementsAre(A, C, D));
    EXPECT_EQ(game().GetDiamond(), 0);
    EXPECT_EQ(SkillDraw::HeldCount(B), 0);
}

TEST_F(ForgeTest, CanBeLeftBeforeOrAfterPayingWithEverySkillKept) {
    auto& forge = OpenForge();
    Tap(forge.frmSkillList->lstSkill->ItemAt(0));
    Tap(forge.btnClose);
    ExpectClosedAndRunning<BattleForgingWindow>();
    EXPECT_EQ(game().GetDiamond(), 30);

    auto& again = Open<BattleForgingWindow>();
    Tap(again.frmSkillList->lstSkill->ItemAt(0));
    Tap(again.btnChangeSkill);
    // Leaving the pick after paying gives nothing back: the price is spent, and A keeps its place
    // as if it had never been selected.
    Tap(SkinOf<Pick>().btnDiscard);
    ExpectClosedAndRunning<Pick>();
    EXPECT_THAT(Picked(), ElementsAre(A, C, B));
    EXPECT_EQ(game().GetDiamond(), 0);
}

// A battle cut short during the new pick goes on without the forge, so the pick takes the price
// only as it closes, in the step that saves the swap.
TEST_F(ForgeTest, ThePriceOfANewPickIsSavedWithTheSwap) {
    const auto repick = [] {
        auto& forge = Open<BattleForgingWindow>();
        Tap(forge.frmSkillList->lstSkill->ItemAt(1));
        Tap(forge.btnChangeSkill);
        // A pointer, because a plain return from the lambda would copy the frame instead of
        // handing on the one on the screen.
        return &SkinOf<Pick>();
    };
    StartSection(2);
    GiveSkills();
    battle().SaveBattleProgressInfo(BattleSaveProgressType::ALL);
    game().SetDiamond(100);
    // The pick is left open and cut short. The resumed battle must have the full 100 diamonds, all
    // three old skills and no pick still owed.
    repick();
    KillAndResume(2);
    EXPECT_EQ(game().GetDiamond(), 100);
    EXPECT_THAT(Picked(), ElementsAre(A, C, B));
    EXPECT_EQ(battle().waitSelectSkillTimes, 0);

    // Set again for the resumed battle, so that the card at index 0 is surely D.
    SetPool({D});
    Tap(Card(*repick(), 0));
    ExpectClosedAndRunning<Pick>();
    KillAndResume(2);
    // One swap at 30 from the 100 kept: the cut pick before it cost nothing, and this price is
    // saved together with the new skills.
    EXPECT_EQ(game().GetDiamond(), 70);
    EXPECT_THAT(Picked(), ElementsAre(A, C, D));
}

}  // namespace
}  // namespace tarnwick
