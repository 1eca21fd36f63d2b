/*
 * Plays the pet screens through the driver: the roster, the pet window, and the reset, star-up and
 * summon windows. SetUp writes a save, starts the game on it and hands out materials. Tests then
 * mostly arrange pets directly in PetModel, which skips costs and limits, and tap only the step
 * they are about. Results are read back from the model, from label texts and from controller
 * pages, the numbered states of a widget. Animations run on the driver's clock, so a Wait decides
 * whether a check sees a screen in motion or settled. Layout tests repeat over several languages,
 * since text widths change.
 */
#include "engine/data/Prefs.h"
#include "game/core/GameManager.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "game/items/ItemModel.h"
#include "game/pets/PetAttributeTool.h"
#include "game/pets/PetModel.h"
#include "game/pets/PetTool.h"
#include "game/pets/screens/NewPetWindow.h"
#include "game/pets/screens/PetInfoWindow.h"
#include "game/pets/screens/PetStarUpSuccessWindow.h"
#include "game/pets/screens/SelectPetWindow.h"
#include "game/ui/UIStarFrame.h"
#include "game/ui/WindowManager.h"
#include "support/Rects.h"
#include "support/game/Drops.h"
#include "support/game/PlayTest.h"
#include "widgets/TextField.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The ids ascend in this order, which matters where the roster falls back on the id.
constexpr int FOX = 2001;
constexpr int FROG = 2002;
constexpr int BEE = 2003;
constexpr int TORTOISE = 2004;

// A player past the tutorial, with pets open and means to spare, on the character page.
class PetScreensTest : public PlayTest {
protected:
    void SetUp() override {
        // The save is written before the driver starts, because the game reads it while starting.
        Prefs::SetInt(PrefsKey::IS_FIRST_ENTER_PLAYER, 1);
        Prefs::SetInt(PrefsKey::PLAYER_LEVEL, 30);
        Prefs::SetInt(PrefsKey::OWN_COIN_COUNT, 50000);
        Prefs::SetInt(PrefsKey::PET_FUNCTION_UNLOCKED, 1);
        driver.Start();
        // Clears whatever windows the start opened, so that TopWindow and the taps refer to those
        // a test opens.
        WindowManager::CloseAllWindow();
        Give("113x500 114x300");
    }

    static PetModel& pets() { return *PetModel::inst(); }
    static PetInfo& Pet(int petId) { return *pets().dicPetInfo.At(petId); }
    // Level and star are the values to reach, not steps to add. At the defaults those calls are
    // skipped, leaving the pet as its unlocking made it.
    static void Own(int petId, int level = 1, int star = 0) {
        pets().UnlockPet(petId, false, true);
        if (level > 1) pets().PetUpgrade(petId, level);
        if (star > 0) pets().PetStarUp(petId, star);
    }
    static int Held(const std::string& itemId) { return ItemModel::inst()->GetItemCount(itemId); }
    static int Coins() { return GameManager::inst()->GetCoin(); }
    static int Attack(int petId) {
        // Cuts the fraction off, to match the whole number on the attack label.
        return static_cast<int>(PetAttributeTool::GetBaseAtk(Pet(petId)));
    }

    void Tap(const std::string& path) {
        driver.Tap(path);
        // Gives windows and lists half a second to settle. Tests that need to see the moment right
        // after a tap call driver.Tap instead.
        driver.Wait(0.5);
    }
    void OpenRoster() {
        Tap("btnChar");
        driver.Wait(0.5);
        Tap("btnChangePet");
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_EQ(TopWindow(), "SelectPetWindow");
    }
    // The pets of a roster list, as shown.
    List<int> Listed(const std::string& list) {
        ListView& view = driver.Find(list).Expect<ListView>();
        List<int> ids;
        for (int index = 0; index < view.itemCount(); ++index) {
            ids.Add(view.ItemAt<UIPetGridFrame>(index)->petInfo()->petId);
        }
        return ids;
    }
    void SendToBattle(int petId) {
        // Rows are addressed by their position, so it is looked up anew on each call. The pet must
        // be in the unlocked list, which leaves out those already in battle.
        Tap(Format("lstUnlockedPet.{0}", Listed("lstUnlockedPet").IndexOf(petId)));
        Tap("btnBattle");
        driver.Wait(0.5);
    }
    int Page(const std::string& path, const std::string& controller) {
        // Reads the selected page of a widget's controller from the driver's description, by the
        // names used in the layout.
        return driver.Describe(path).At("controllers").At(controller).AsInt();
    }
};

TEST_F(PetScreensTest, TheRosterFillsTheFirstSlotUntilTheSecondOpensAndThenAsksWhere) {
    Own(FOX);
    Own(FROG);
    Own(BEE);
    OpenRoster();
    EXPECT_EQ(TextOf("txtBattleGrid2UnlockSection"), "Opens at Chapter 5");
    SendToBattle(FOX);
    SendToBattle(FROG);
    // With one slot, a pet takes the place of the one there, which goes back to the list.
    EXPECT_THAT(pets().lstBattlePet, ElementsAre(FROG, PetDefine::NO_PET));
    EXPECT_THAT(Listed("lstUnlockedPet"), ElementsAre(BEE, FOX));

    Tap("btnClose");
    pets().SetBattleGrid2Unlocked(true);
    pets().SetPetGoToBattle(FOX, 1);
    // Leaves the first slot empty and FOX in the second, so that BEE has one free place to go to
    // without a question.
    pets().SetPetCancelBattle(0);
    Tap("btnChangePet");
    SendToBattle(BEE);
    EXPECT_THAT(pets().lstBattlePet, ElementsAre(BEE, FOX));

    // Both are taken: the player picks the slot.
    SendToBattle(FROG);
    // Nothing changes until a slot is tapped; both pets stay while the frames ask which one is to
    // go.
    EXPECT_THAT(pets().lstBattlePet, ElementsAre(BEE, FOX));
    EXPECT_EQ(Page("frmBattlePet2", "ctrlShowChangeTip"), 1);
    Tap("frmBattlePet2");
    EXPECT_THAT(pets().lstBattlePet, ElementsAre(BEE, FROG));
    // The choice ends the question on the other slot too.
    EXPECT_EQ(Page("frmBattlePet1", "ctrlShowChangeTip"), 0);
    EXPECT_THAT(Listed("lstUnlockedPet"), ElementsAre(FOX));

    // The new start reads the team back from the save.
    driver.Stop();
    driver.Start();
    EXPECT_THAT(pets().lstBattlePet, ElementsAre(BEE, FROG));
}

TEST_F(PetScreensTest, OwnedPetsAreListedByQualityStarsLevelAndThenId) {
    Own(FROG, 5);
    Own(FOX, 5);
    Own(BEE);
    Own(TORTOISE, 10, 1);
    OpenRoster();
    // BEE at level 1 stands above FOX at 5, so quality outranks level. FOX and FROG are alike up
    // to the id, and the lower id comes first.
    EXPECT_THAT(Listed("lstUnlockedPet"), ElementsAre(TORTOISE, BEE, FOX, FROG));
    // The table has pets beyond these four, such as 2005, so the page for a complete collection
    // stays off.
    EXPECT_EQ(Page("frmPetList", "ctrlUnlockedAllPet"), 0);
    // A pet that levels past its neighbours moves up.
    pets().PetUpgrade(FROG, 6);
    EXPECT_THAT(Listed("lstUnlockedPet"), ElementsAre(TORTOISE, BEE, FROG, FOX));
}

TEST_F(PetScreensTest, LevellingCountsTheAttackUpAndOpensABonusEveryTwentyLevels) {
    Own(BEE, 8);
    WindowManager::Open<PetInfoWindow>(BEE);
    // Only the roster can place a pet.
    EXPECT_FALSE(driver.CanTap("btnBattle"));
    // Taps without a pause, so the count-up of one level is still running when the next begins.
    // The label has to end on the final attack all the same.
    for (int tap = 0; tap < 3; ++tap) driver.Tap("btnUpgrade");
    driver.Wait(3);
    EXPECT_EQ(Pet(BEE).petLv, 11);
    EXPECT_EQ(TextOf("frmAttack.txtValue"), std::to_string(Attack(BEE)));
    // Going from 8 to 11 passes level 10, where the first bonus opens; the second needs a higher
    // level.
    EXPECT_EQ(Page("frmUnlockAttr1", "ctrlUnlockState"), 1);
    EXPECT_EQ(Page("frmUnlockAttr2", "ctrlUnlockState"), 0);

    // At the top level the button goes, and a reset brings it back.
    pets().PetUpgrade(BEE, pets().GetPetLvMax());
    EXPECT_FALSE(driver.CanTap("btnUpgrade"));
    // The first tap opens the reset window, and the second presses the button of the same name
    // there.
    Tap("btnReset");
    Tap("btnReset");
    EXPECT_EQ(Pet(BEE).petLv, 1);
    WindowManager::CloseAllWindow();
    WindowManager::Open<PetInfoWindow>(BEE);
    EXPECT_TRUE(driver.CanTap("btnUpgrade"));
}

TEST_F(PetScreensTest, AResetNeedsALevelOrAStarAndPaysBackAllThatTheyCost) {
    Own(BEE);
    WindowManager::Open<PetInfoWindow>(BEE);
    Tap("btnReset");
    // At level 1 without stars there is nothing to pay back, so no reset window opens.
    EXPECT_EQ(TopWindow(), "PetInfoWindow");

    WindowManager::CloseAllWindow();
    // Given by the model without a charge, so the refund shows as a gain over the means counted
    // below.
    pets().PetStarUp(BEE, 1);
    // Has to be worked out before the reset, since it depends on the star that the reset takes
    // away.
    const PetResetRefund refund = PetTool::GetResetReturnItemCount(BEE);
    const auto before = std::tuple(Coins(), Held("113"), Held("114"));
    WindowManager::Open<PetInfoWindow>(BEE);
    Tap("btnReset");
    EXPECT_EQ(TopWindow(), "PetResetWindow");
    EXPECT_EQ(Page("frmUpgradeMaterialGrid", "ctrlShowCount"), 1);
    // Opening the window changes nothing yet; the second tap confirms.
    EXPECT_EQ(Pet(BEE).petStar, 1);
    Tap("btnReset");
    driver.Wait(2);
    // The pet is still at level 1, so no level material comes back: item 113 stays as it was,
    // while coins and item 114 grow by the refund.
    const auto after = std::tuple(std::get<0>(before) + refund.coinCount, std::get<1>(before),
                                  std::get<2>(before) + refund.awakeMaterialCount);
    EXPECT_EQ(std::tuple(Coins(), Held("113"), Held("114")), after);

    // Neither the refund nor the lost star may depend on the running game's memory.
    driver.Stop();
    driver.Start();
    EXPECT_EQ(std::tuple(Coins(), Held("113"), Held("114")), after);
    EXPECT_EQ(Pet(BEE).petStar, 0);
}

// The reset button keeps clear of the star row, also where its word runs long.
TEST_F(PetScreensTest, TheResetButtonLiesOnNoStar) {
    Own(FOX);
    for (const char* language : {"en_US", "de", "ja"}) {
        LangueModel::inst()->ChangeLangue(language);
        // The window is opened afresh after the change of language, so its layout is made with the
        // new texts.
        WindowManager::CloseAllWindow();
        WindowManager::Open<PetInfoWindow>(FOX);
        driver.Wait(0.5);
        const Rect reset = driver.Find("btnReset").RectOnStage();
        ListView& stars = driver.Find("lstStar").Expect<ListView>();
        // Stops on a wrong count; with an empty list the loop below would check nothing and pass.
        ASSERT_EQ(stars.itemCount(), PetDefine::PET_STAR_MAX);
        for (int index = 0; index < stars.itemCount(); ++index) {
            EXPECT_FALSE(Overlap(reset, stars.ItemAt<Widget>(index)->RectOnStage()))
                << language << " star " << index;
        }
    }
}

// The star list opens whole, without a row cut at its edge, however its bonuses wrap.
TEST_F(PetScreensTest, TheStarListShowsEveryRowWhole) {
    for (const int pet : {FOX, FROG, BEE, TORTOISE}) Own(pet);
    for (const char* language : {"en_US", "de", "fr", "ru", "ja"}) {
        LangueModel::inst()->ChangeLangue(language);
        for (const int pet : {FOX, FROG, BEE, TORTOISE}) {
            WindowManager::CloseAllWindow();
            WindowManager::Open<PetInfoWindow>(pet);
            Tap("btnPageAwake");
            ListView& rows = driver.Find("lstAwakeAttribute").Expect<ListView>();
            const Rect box = rows.RectOnStage();
            for (int index = 0; index < rows.itemCount(); ++index) {
                const Rect row = rows.ItemAt<Widget>(index)->RectOnStage();
                // Allows half a unit, so that rounding in the layout does not count as a cut row.
                EXPECT_TRUE(Within(row, box, 0.5f))
                    << language << " pet " << pet << " row " << index << " " << Describe(row)
                    << " in " << Describe(box);
            }
        }
    }
}

// The rising arrow of a team pet that can level up keeps below the team's heading all through
// its bob, whatever the language.
TEST_F(PetScreensTest, TheTeamPetsLevelUpArrowStaysBelowTheHeading) {
    Own(FOX);
    pets().SetPetGoToBattle(FOX, 0);
    // Without the means to grow there would be no arrow, and the overlap check would say nothing.
    ASSERT_TRUE(PetTool::CanUpgradeOrAwake(Pet(FOX), true));
    for (const char* language : {"en_US", "de", "ja"}) {
        LangueModel::inst()->ChangeLangue(language);
        WindowManager::CloseAllWindow();
        OpenRoster();
        const auto& heading = driver.Find("txtBattleTeam").Expect<TextField>();
        // Uses the box of the letters rather than of the text field, which may reach beyond them.
        const Rect letters = heading.LocalRectToStage(heading.lettersRect());
        ASSERT_EQ(Page("frmBattlePet1", "ctrlTip"), 3) << "the arrow is up";
        // Samples about twenty moments over one second, since a single look could miss the highest
        // point of the bob.
        for (float time = 0; time < 1; time += 0.05f) {
            driver.Wait(0.05f);
            const Widget& image = driver.Find("frmBattlePet1.frmCanUp.arrow");
            const Rect arrow = image.LocalRectToDrawn({0, 0, image.width(), image.height()});
            EXPECT_FALSE(Overlap(arrow, letters))
                << language << " after " << time << " s: " << Describe(arrow) << " over "
                << Describe(letters);
        }
    }
}

// The records are saved in the order the pets were met; the roster follows the table.
TEST_F(PetScreensTest, LockedPetsAreListedInTheTablesOrderWhateverTheSave) {
    // The save is replaced while the game is stopped, so that the next start reads this one. Its
    // records run from high to low, and 2002 has none at all.
    driver.Stop();
    Prefs::SetString(PrefsKey::PET_INFO, R"({"2006":{"petId":2006},"2005":{"petId":2005},)"
                                         R"("2004":{"petId":2004,"unlocked":true},)"
                                         R"("2003":{"petId":2003},"2001":{"petId":2001}})");
    driver.Start();
    WindowManager::CloseAllWindow();
    OpenRoster();
    // FROG is listed although the save lacks it: the roster is built from the table, and a missing
    // record is supplied.
    EXPECT_THAT(Listed("lstLockedPet"), ElementsAre(FOX, FROG, BEE, 2005, 2006));
    EXPECT_THAT(Listed("lstUnlockedPet"), ElementsAre(TORTOISE));
}

TEST_F(PetScreensTest, AStarUpCelebratesTheNewStarLast) {
    // Level 60 is high enough for the first star, and the means from SetUp pay for it.
    Own(BEE, 60);
    WindowManager::Open<PetInfoWindow>(BEE);
    Tap("btnPageAwake");
    // Taps without the usual pause, because the new star must be seen while it is still dark.
    driver.Tap("btnAwake");
    ASSERT_EQ(TopWindow(), "PetStarUpSuccessWindow");
    // Gives the light page of every star in the row, 0 for dark and 1 for lit.
    const auto lit = [&] {
        List<int> pages;
        ListView& stars = driver.Find("lstStar").Expect<ListView>();
        for (int index = 0; index < stars.itemCount(); ++index) {
            pages.Add(stars.ItemAt<UIStarFrame2>(index)->ctrlLight->selectedIndex());
        }
        return pages;
    };
    EXPECT_THAT(lit(), ElementsAre(0, 0, 0, 0, 0));
    driver.Wait(1);
    EXPECT_THAT(lit(), ElementsAre(1, 0, 0, 0, 0));
    Tap("btnConfirm");
    EXPECT_EQ(Page("lstAwakeAttribute.0", "ctrlUnlockState"), 1);

    WindowManager::CloseAllWindow();
    pets().PetStarUp(BEE, 5);
    WindowManager::Open<PetStarUpSuccessWindow>(pets().dicPetInfo.At(BEE));
    // Opened at five stars, the window lights the four earlier ones at once and holds back the
    // fifth, the one just gained.
    EXPECT_THAT(lit(), ElementsAre(1, 1, 1, 1, 0));
}

TEST_F(PetScreensTest, SummoningRevealsThePetAndTellsWhatItsSpareShardsBecame) {
    // A summon takes ten shards, so twelve leave two to convert and the window shows that page;
    // ten leave none.
    for (const auto& [shards, converted] : {std::pair("13001x12", 1), std::pair("13002x10", 0)}) {
        Give(shards);
        // The fifth character ends the item id: 13001 holds the shards of FOX, 13002 those of
        // FROG.
        const int petId = shards[4] == '1' ? FOX : FROG;
        WindowManager::Open<PetInfoWindow>(petId);
        Tap("btnSummon");
        EXPECT_TRUE(Pet(petId).unlocked);
        ASSERT_EQ(TopWindow(), "NewPetWindow") << shards;
        const auto reveal = WindowManager::GetWindow<NewPetWindow>();
        EXPECT_EQ(reveal->skin()->ctrlConverMaterial->selectedIndex(), converted) << shards;
        Tap("btnAcquire");
        // The pet window below turns to the owned pet's pages.
        EXPECT_EQ(WindowManager::GetWindow<PetInfoWindow>()->skin()->ctrlUnlocked->selectedIndex(),
                  1);
        WindowManager::CloseAllWindow();
    }
}

}  // namespace
}  // namespace tarnwick
