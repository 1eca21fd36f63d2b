/*
 * Creates the battle's skins straight from their UI packages, with no battle and no window class
 * running, and checks the state that the windows' code relies on. One part walks the pages of a
 * controller and compares what is shown with a table; the others look at named elements, at bars
 * given hit points, and at what is hidden or disabled at the start. Each test builds its own
 * skins, while the packages stay loaded from one test to the next.
 */
#include "engine/core/Format.h"
#include "game/battle/screens/BattleLuckyWheel1Window.h"
#include "game/battle/screens/BattleLuckyWheel2Window.h"
#include "game/battle/screens/BattleMysteryManWindow.h"
#include "game/battle/screens/BattleTopBar.h"
#include "game/battle/screens/CharacterParts.h"
#include "game/battle/screens/HandDirectionSelectWindow.h"
#include "game/battle/screens/SuperSkillButtons.h"
#include "game/battle/screens/UIBossHpFrame.h"
#include "game/battle/screens/UIDamageTextFrame.h"
#include "game/battle/screens/UIHeroHeadBar.h"
#include "game/modes/screens/SurpriseChestWindow.h"
#include "support/TestSupport.h"
#include "widgets/Container.h"
#include "widgets/Controller.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

// The windows trust their skins for these: what they do not hide, they never show.

// Whether nothing between the skin and the widget hides it.
bool Shown(const Container& skin, const Ref<Widget>& widget) {
    // Climbs from the widget to the skin, because a hidden parent hides its children too. The skin
    // itself is not asked. A null widget never enters the loop and counts as shown, so callers
    // must know that theirs exists.
    for (Ref<Widget> at = widget; at && at.Get() != &skin; at = at->parent()) {
        if (!at->shown()) return false;
    }
    return true;
}

class BattleSkins : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {UiPackage::THEME, "Common", "Battle", "Result"}) {
            // Another test may have added the package already, and then it is not added again.
            if (!UiPackage::IsAdded(name)) ASSERT_TRUE(UiPackage::AddPackage(name));
        }
    }
};

// One row ties a button to the controller that governs it; on every page not in the set the button
// has to be hidden.
struct PaidPage {
    const char* component;
    const char* controller;
    const char* button;
    // The pages where it is shown, by name.
    std::set<std::string> pages;
};

// A component comes up once for each button tested. In the skill selection, for example, "free"
// must show btnFreeChange and hide btnVideoAd and btnCostDiamond, while "paid" must do the
// reverse.
const List<PaidPage> PAID_PAGES{
    {"ui://Battle/BattleSelectSkillFrame", "ctrlChangeSkill", "btnFreeChange", {"free"}},
    {"ui://Battle/BattleSelectSkillFrame", "ctrlChangeSkill", "btnVideoAd", {"paid", "offer"}},
    {"ui://Battle/BattleSelectSkillFrame", "ctrlChangeSkill", "btnCostDiamond", {"paid", "offer"}},
    {"ui://Battle/BattleAngelFrame", "ctrlChangeSkill", "btnFreeChange", {"free"}},
    {"ui://Battle/BattleAngelFrame", "ctrlChangeSkill", "btnCostDiamond", {"paid"}},
    {"ui://Battle/BattleLuckyStarFrame", "ctrlFree", "btnAcceptFree", {"free"}},
    {"ui://Battle/BattleLuckyStarFrame", "ctrlFree", "btnAcceptWatchAd", {"video", "offer"}},
    {"ui://Battle/BattleForgingFrame", "ctrlRemoveAd", "btnChangeSkillFree", {"free"}},
    {"ui://Battle/BattleForgingFrame", "ctrlRemoveAd", "btnChangeSkill", {"paid", "offer"}},
    {"ui://Battle/BattleReliveFrame", "ctrlFree", "btnAd", {"paid", "member"}},
    {"ui://Battle/BattleMysteryManFrame", "ctrlUse", "btnAccept", {"video", "videoOffer", "free"}},
    {"ui://Battle/BattleMysteryManFrame", "ctrlUse", "btnBuyPotion1", {"offer"}},
    {"ui://Battle/BattleMysteryManFrame", "ctrlUse", "btnUsePotion", {"stock"}},
    {"ui://Battle/BattleLuckyWheel2Frame", "ctrlPage", "imgVideoCost", {"video", "videoOffer"}},
};

TEST_F(BattleSkins, AFreeOrPaidButtonIsShownOnlyOnThePagesThatAllowIt) {
    for (const PaidPage& row : PAID_PAGES) {
        SCOPED_TRACE(Format("{0} {1}", row.component, row.button));
        // A new skin for every row, so the page that the last row ended on does not carry over.
        const Ref<Container> skin = UiPackage::Create(row.component);
        const Ref<Controller> controller = skin->GetController(row.controller);
        const Ref<Widget> button = skin->FindChild(row.button);
        // Needed before Shown, which would take a missing button for a visible one.
        ASSERT_TRUE(button);
        // The pages come from the skin and not from the table, so a page added to the skin is
        // checked as well, and must hide the button unless the row names it.
        for (const Controller::Page& page : controller->pages()) {
            controller->SetSelectedIndex(page.index);
            EXPECT_EQ(Shown(*skin, button), row.pages.contains(page.name)) << page.name;
        }
    }
}

// Every element that the battle's classes name is there, of the kind they take it for.
TEST_F(BattleSkins, TheClassesReachEveryElementTheyName) {
    const auto boss = UIBossHpFrame::CreateInstance();
    const auto superSkill = UISuperSkillBtn::CreateInstance();
    const auto counter = UITimeLimitFrame2::CreateInstance();
    const auto damage = UIDamageTextFrame::CreateInstance();
    const auto wheel1 = UIBattleLuckyWheel1Frame::CreateInstance();
    const auto wheel2 = UIBattleLuckyWheel2Frame::CreateInstance();
    const auto potion = UIRestoreHpPotionGrid::CreateInstance();
    const auto chestAd = UISurpriseChestWatchAdFrame::CreateInstance();
    // Each entry stands for one class, in the order in which they were created above. Within an
    // entry the && stops at the first element missing.
    const bool all[] = {
        bool(boss->txtHp),
        superSkill->imgIconBg && superSkill->imgIcon && superSkill->imgFullEffect1 &&
            superSkill->imgFullEffect2,
        bool(counter->txtCountDown),
        bool(damage->tFly),
        wheel1->grpPage0 && wheel1->grpPage1 && wheel1->btnStart->ctrlType,
        wheel2->grpPage1 && wheel2->frmWheel->ctrlPage && wheel2->frmWheel->imgCrown,
        potion->ctrlShowRecommend && potion->imgRecommend,
        bool(chestAd->frame),
    };
    // Goes through all the entries even when one fails, and prints the index: 1 is the super
    // skill's button, 6 the potion.
    for (size_t i = 0; i < std::size(all); ++i) EXPECT_TRUE(all[i]) << i;

    // This frame lives in a package that SetUp does not load, so it has to be added before the
    // instance is created.
    ASSERT_TRUE(UiPackage::AddPackage("HandDirectionSelect"));
    const auto hand = UIHandDirectionSelectFrame::CreateInstance();
    EXPECT_TRUE(hand->frame && hand->t0);
}

// The potions are marked as the better buy only on the page that says so.
TEST_F(BattleSkins, APotionIsMarkedOnlyWhenRecommended) {
    const auto potion = UIRestoreHpPotionGrid::CreateInstance();
    EXPECT_FALSE(Shown(*potion, potion->imgRecommend));
    // Page 0 is the state on creation and page 1 the recommended one. The change of page alone
    // must bring the mark in.
    potion->ctrlShowRecommend->SetSelectedIndex(1);
    EXPECT_TRUE(Shown(*potion, potion->imgRecommend));
}

// The hero's head bar is a bar in its own right: it holds the hit points as a bar does.
TEST_F(BattleSkins, TheHeroHeadBarHoldsTheHitPointsItShows) {
    const auto bar = UIHeroHeadBar::CreateInstance();
    // 30 of 120 is a quarter. The outer bar and the barTop inside it must both report it, and the
    // text gives the current points without the maximum.
    bar->Show(30, 120);
    EXPECT_EQ(bar->max(), 120);
    EXPECT_FLOAT_EQ(bar->fraction(), 0.25f);
    EXPECT_FLOAT_EQ(bar->barTop->fraction(), 0.25f);
    EXPECT_EQ(bar->barTop->text(), "30");
}

// In the large bar of the angel's and the mystery man's windows the number stands just beside the
// bar, level with it.
TEST_F(BattleSkins, TheLargeHeroBarShowsItsNumberBesideIt) {
    const auto large = UIAngelHeroHpBar::CreateInstance();
    large->frmHpBar->Show(145, 740);
    // Both rectangles are taken on the stage, so a number and a bar with different parents can be
    // compared.
    const Rect track = large->frmHpBar->RectOnStage();
    const Rect number = large->frmHpBar->barTop->GetChild("title")->RectOnStage();
    EXPECT_TRUE(large->frmHpBar->barTop->GetChild("title")->shown());
    // The number starts at or past the bar's right end, less than 40 away, and their centres
    // differ in height by no more than 1.
    EXPECT_GE(number.x, track.right());
    EXPECT_LT(number.x, track.right() + 40);
    EXPECT_NEAR(number.centre().y, track.centre().y, 1);
}

TEST_F(BattleSkins, StartAsTheirWindowsExpect) {
    // Its own close reports the loss, which the frame's would not.
    const Ref<Container> relive = UiPackage::Create("ui://Battle/BattleReliveFrame");
    EXPECT_EQ(relive->GetChild("btnClose")->parent().Get(), relive.Get());
    // The confirm button has to be disabled in the skin itself, before any window code has run.
    EXPECT_FALSE(UiPackage::Create("ui://Battle/BattleSelect5SkillFrame")
                     ->GetChild("btnConfirm")
                     ->enabled());
    EXPECT_FALSE(
        UiPackage::Create("ui://Battle/BattleLuckyWheel2Frame")->GetChild("btnClose")->visible());

    // The potions' page is reached from the healing pages.
    const Ref<Container> mysteryMan = UiPackage::Create("ui://Battle/BattleMysteryManFrame");
    const Ref<Controller> use = mysteryMan->GetController("ctrlUse");
    EXPECT_TRUE(Shown(*mysteryMan, mysteryMan->FindChild("btnShowOffer")));
    // Pages are also selected by index, so the place of the offer in the list matters as much as
    // its name.
    EXPECT_EQ(use->pages()[3].name, "offer");

    // The reveals bring each of these in.
    const Ref<Container> result = UiPackage::Create("ui://Result/ResultFrame");
    // These elements sit in a nested container, so they are looked up there; those of the next
    // loop belong to the result frame.
    const Ref<Container> banner = result->GetChild("frmResultInfo")->Expect<Container>();
    for (const char* name :
         {"imgStageLevel", "txtSection", "imgSection", "txtGrade", "imgPlayerLevel",
          "txtPlayerLevel", "pgbExperience", "txtRank", "txtNewRecord"}) {
        EXPECT_FALSE(banner->FindChild(name)->visible()) << name;
    }
    for (const char* name : {"txtReward", "frmRewardList", "txtContinue"}) {
        EXPECT_FALSE(result->FindChild(name)->visible()) << name;
    }
    // The challenge result has its own skin and its own nested banner, whose round number starts
    // hidden in the same way.
    const Ref<Container> challenge = UiPackage::Create("ui://Result/ResultChallengeFrame");
    EXPECT_FALSE(challenge->GetChild("frmResultChallengeInfo")
                     ->Expect<Container>()
                     .FindChild("txtRound")
                     ->visible());
}

}  // namespace
}  // namespace tarnwick
