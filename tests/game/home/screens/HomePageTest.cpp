/*
 * Runs the home page on the main screen and checks how its section choice, mode toggle, feature
 * entries and gift buttons follow the models. Tests change a model, the save or the clock, give
 * the page a moment to notice, and then read its widgets. Sections are chosen by an index from 0
 * but shown and priced by a number from 1. Offers depend on saved start or end times, so the clock
 * is moved forward to make them end or return.
 */
#include "MainScreenFixture.h"
#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/EventCenter.h"
#include "game/core/GameModel.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/data/JsonTool.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/home/SectionChoice.h"
#include "game/home/screens/SectionSelectWindow.h"
#include "game/items/ItemModel.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/SignInModel.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiSettings.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

constexpr int DAY = 86400;

class HomePageTest : public MainScreenFixture {
protected:
    // Buttons that are hidden stay among the stack's children, so they are filtered out here. A
    // position in this result is therefore not a position in the stack.
    static List<Ref<Widget>> Seen(const Ref<Container>& stack) {
        return stack->children().Where([](const auto& button) { return button->IsShownOnStage(); });
    }
    static UISectionSelectFrame& choice() {
        // Usable only while the section window is open, since it takes the skin from that window.
        return *WindowManager::GetWindow<SectionSelectWindow>()->skin();
    }
    void SwipeToNextIsland() {
        driver.Drag({600, 560}, {180, 560}, 0.3);
        driver.Wait(1);
    }
    // Moves the clock in one jump, then lets the game run for slightly over a second so that a
    // check made once a second takes notice. With 0 it just waits for such a check.
    void Pass(double seconds) {
        Clock::Advance(seconds);
        driver.Wait(1.1);
    }
    // So that the packs of heroes and pets do not pop up at the next start.
    static void GiftsHavePoppedUp() {
        for (const char* goodsId : {"4305", "4308"})
            Prefs::SetInt(PrefsKey::HERO_GIFT_AUTO_POPUP_WINDOW.For(goodsId), 1);
        for (const char* goodsId : {"4601", "4602"})
            Prefs::SetInt(PrefsKey::PET_GIFT_AUTO_POPUP_WINDOW.For(goodsId), 1);
    }
};

TEST_F(HomePageTest, StartPaysForTheChosenSectionAndEntersIt) {
    // Index 1 is section 2, which is open because the first section is passed on the next line.
    game().SetSelectSectionIndex(1);
    PassSections(1);
    EXPECT_FALSE(home().btnSelectSectionGroup->visible());
    EXPECT_FALSE(home().btnExpedition->visible());
    const int energy = game().GetPower();
    driver.Tap("btnStart");
    driver.WaitUntil([this] { return driver.scene() == "BattleScene"; }, 30, "the battle");
    EXPECT_EQ(game().Section, 2);
    // The price is looked up by the section's number, 2, not by the index 1 that was chosen.
    EXPECT_EQ(game().GetPower(), energy - game().GetSectionData(2)->cosrPower);
}

TEST_F(HomePageTest, EverySectionHasAnIslandAndAStrayIndexTakesTheNearest) {
    const int count = SectionChoice::Sections().Count();
    // Starts one below the first index and ends one past the last. -1 gives clamp(0, 1, count) =
    // 1, and count gives clamp(count + 1, 1, count) = count.
    for (int index = -1; index <= count; ++index) {
        game().SetSelectSectionIndex(index);
        driver.RunFrames(1);
        const int number = std::clamp(index + 1, 1, count);
        EXPECT_EQ(home().islandHolder->url(), Format("ui://Main/Island{0}Frame", number));
        EXPECT_EQ(
            TextOf("txtCurrSection"),
            Format("{0}.{1}", number, SectionChoice::Sections()[number - 1]->sectionName_t()));
    }
}

TEST_F(HomePageTest, TheOtherModeHasItsOwnProgressOnTheSameIsland) {
    GiftsHavePoppedUp();
    PassSections(2);
    // The hero mode is still locked, so this tap leaves the page in the normal one.
    driver.Tap("btnSelectSectionGroup");
    EXPECT_FALSE(game().IsHeroMode());
    EXPECT_EQ(TextOf("txtCurrCheckPoint"), GameText::PASSED());

    GameModel::inst()->UnlockHeroMode();
    // Progress is kept for each mode: the normal one stays passed while this one stands at
    // checkpoint 4 of its first section.
    game().SaveSectionPassInfo(SectionGroup::HERO_MODE, 0, 4, 0);
    // Held across the switch to learn whether the same island stays in place; it would test false
    // if the component had been replaced.
    const Ref<Container> island = home().islandHolder->component();
    driver.Tap("btnSelectSectionGroup");
    EXPECT_EQ(TextOf("txtCurrCheckPoint"),
              GameText::CURR_CHECK_POINT(4, game().GetSectionMapCount(2001)));
    EXPECT_TRUE(island) << "the island was loaded again";
    EXPECT_EQ(screen().ctrlIsHeroMode->selectedIndex(), 1);
}

// The toggle names the mode that a tap leads to; Chinese calls the two as the game's own lines do,
// while the events' difficulty keeps its own word.
TEST_F(HomePageTest, TheModeToggleNamesTheModeThatATapLeadsTo) {
    GiftsHavePoppedUp();
    GameModel::inst()->UnlockHeroMode();
    PassSections(2);
    const struct {
        std::string_view language;
        std::string toHero, toNormal;
    } cases[] = {
        {LangueCode::zh_CN, std::string(GameText::SECTION_HERO_MODE.source),
         std::string(GameText::SECTION_NORMAL_MODE.source)},
        {LangueCode::en_US, "Go Heroic", "Go Normal"},
        {LangueCode::zh_TW, "英雄", "普通"},
        {LangueCode::de, "Heroisch", "Normal"},
    };
    for (const auto& c : cases) {
        LangueModel::inst()->ChangeLangue(std::string(c.language));
        // The texts already on the page are renewed by this event, so it has to follow the change
        // of language.
        EventCenter::Broadcast(SelfEventType::UPDATELANGUAGE);
        driver.Wait(1);
        // The round before ended in the hero mode, so it is left first. The label is then read
        // once in each mode.
        if (game().IsHeroMode()) driver.Tap("btnSelectSectionGroup");
        EXPECT_EQ(TextOf("btnSelectSectionGroup"), c.toHero) << c.language;
        driver.Tap("btnSelectSectionGroup");
        ASSERT_TRUE(game().IsHeroMode());
        EXPECT_EQ(TextOf("btnSelectSectionGroup"), c.toNormal) << c.language;
    }
    LangueModel::inst()->ChangeLangue(std::string(LangueCode::zh_CN));
    // The events' word for the difficulty is looked up under "Heroic", while the toggle uses a
    // text of its own, so the two can differ in Chinese.
    EXPECT_EQ(UiSettings::inst()->translate("Heroic"), GameText::ACTIVITY_DIFFICULTY_2());
    // Back to English, the language of the literal texts in these tests.
    LangueModel::inst()->ChangeLangue(std::string(LangueCode::en_US));
}

TEST_F(HomePageTest, OnlySectionsBeforeTheFurthestReachedAreCleared) {
    // The furthest section is index 2, with 3 checkpoints done. Index 1 lies before it and counts
    // as passed, index 2 shows the 3, and index 4 shows 0.
    game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, 2, 3, 0);
    Restart();
    const struct {
        int index;
        std::string progress;
    } cases[] = {
        {1, GameText::PASSED()},
        {2, GameText::CURR_CHECK_POINT(3, game().GetSectionMapCount(3))},
        // A save may name a section beyond the furthest one reached.
        {4, GameText::CURR_CHECK_POINT(0, game().GetSectionMapCount(5))},
    };
    for (const auto& c : cases) {
        game().SetSelectSectionIndex(c.index);
        driver.RunFrames(1);
        EXPECT_EQ(TextOf("txtCurrCheckPoint"), c.progress) << "section " << c.index + 1;
    }
}

TEST_F(HomePageTest, OnlyAnIslandThatIsOpenCanBeChosen) {
    // One section passed leaves the second open and the third locked.
    PassSections(1);
    driver.Tap("islandHolder");
    SwipeToNextIsland();
    // The island in the middle stands at full size and its neighbour at 0.56, which shows that the
    // swipe came to rest on the second.
    EXPECT_EQ(choice().lstSection->ItemAt(1)->scale().x, 1);
    EXPECT_NEAR(choice().lstSection->ItemAt(0)->scale().x, 0.56f, 0.001f);
    EXPECT_EQ(TextOf("frmTitle"), "2.Bramble Hollow");
    driver.Tap("btnEnter");
    EXPECT_EQ(game().selectSectionIndex(), 1);
    EXPECT_EQ(TextOf("txtCurrSection"), "2.Bramble Hollow");

    driver.Tap("islandHolder");
    SwipeToNextIsland();
    EXPECT_EQ(TextOf("txtUnlockDesc"), "Clear Chapter 2 to unlock");
    // More swipes than needed to reach the end, where a page without a section announces what is
    // still to come.
    for (int swipe = 0; swipe < 9; ++swipe) SwipeToNextIsland();
    EXPECT_EQ(TextOf("frmTitle"), GameText::NEW_CHALLENGE());
    EXPECT_FALSE(choice().btnEnter->shown());
    // The button is hidden and could not be tapped, so its click is fired directly: even then the
    // choice must stay at index 1.
    choice().btnEnter->FireClick();
    EXPECT_EQ(game().selectSectionIndex(), 1);
}

TEST_F(HomePageTest, AnEntryAppearsWithItsFeatureAndAsksUntilItsRewardIsTaken) {
    const UIDailyRewardBtn& gift = *home().btnDailyGift;
    EXPECT_FALSE(gift.visible());
    DailyGiftModel::inst()->UnlockDailyGift();
    EXPECT_TRUE(gift.visible());
    EXPECT_FALSE(gift.tDot->playing()) << "it waits for the second battle";

    // The count is set by hand and the gift reset so that the dot is worked out again with the
    // second battle done.
    BattleModel::inst()->enterBattleCount = 2;
    DailyGiftModel::inst()->ResetDailyGift();
    EXPECT_TRUE(gift.tDot->playing());
    DailyGiftModel::inst()->GetDailyFreeGift();
    EXPECT_FALSE(gift.tDot->playing());
}

// The pass's button follows the seasons while the page stays up: after an absence of several
// seasons they close one a second, and the button ends on the present one.
TEST_F(HomePageTest, ThePassButtonFollowsTheSeasonsThatEndWhileItIsShown) {
    MatchTokenModel& pass = *MatchTokenModel::inst();
    pass.UnlockMatchToken();
    // Enough experience to leave level 1, so that the return to level 1 in a new season can be
    // seen.
    pass.AddMatchTokenExperience(100);
    const UIMatchTokenBtn& button = *home().btnMatchToken;
    ASSERT_GT(pass.GetMatchTokenLevel(), 1);
    EXPECT_EQ(button.lblMatchDesc->text(), GameText::MATCH_TOKEN_BTN_DESC(1));

    // One second past the end of the third season, so the first season gives way to the fourth.
    Pass(3 * MatchTokenModel::MATCH_DAY * DAY + 1);
    // The seasons close one a second, so the time in Pass is not enough for three of them.
    driver.Wait(3);
    EXPECT_EQ(pass.GetMatchTokenCount(), 4);
    EXPECT_EQ(button.lblMatchDesc->text(), GameText::MATCH_TOKEN_BTN_DESC(4));
    EXPECT_EQ(button.matchLevelCom->lblLevel->text(), "1");
}

TEST_F(HomePageTest, TheSignInHubAndThePassAreBuiltAheadOnlyOnceTheirEntriesAreOpen) {
    EXPECT_FALSE(UiPackage::IsAdded("SignIn"));
    EXPECT_FALSE(UiPackage::IsAdded("MatchToken"));
    SignInModel::inst()->UnlockSignIn();
    MatchTokenModel::inst()->UnlockMatchToken();
    // The packages are loaded during start, when the entries are already open. No window may come
    // up with them, as the last check shows.
    Restart();
    EXPECT_TRUE(UiPackage::IsAdded("SignIn"));
    EXPECT_TRUE(UiPackage::IsAdded("MatchToken"));
    EXPECT_TRUE(home().btnSignIn->visible());
    EXPECT_TRUE(home().btnMatchToken->visible());
    EXPECT_TRUE(driver.windows().empty());
}

TEST_F(HomePageTest, AHeroGiftShowsForADayOfEachWeekUntilTheHeroIsOwned) {
    const std::string start = PrefsKey::HERO_GIFT_WINDOW_LAST_OPEN_TIME.For("4305");
    EXPECT_FALSE(Prefs::HasKey(start)) << "its time runs only once it is on offer";
    // A date that cannot be read must count as no start at all: the offer then begins when it
    // first appears, with a full day that reads 23:59 a moment later.
    Prefs::SetString(start, "no date");
    PassSections(2);
    EXPECT_EQ(TextOf("lstHeroGiftBtn.1.txtCountDown"), "23:59");
    Pass(DAY);
    EXPECT_THAT(Seen(home().lstHeroGiftBtn), testing::IsEmpty());
    // Together with the day before, this makes seven days since the start, so the offer's next
    // week begins and it shows again.
    Pass(6 * DAY);
    EXPECT_THAT(Seen(home().lstHeroGiftBtn), testing::SizeIs(1));
    HeroModel::inst()->UnlockNewHero("1004");
    // No time needs to pass on the clock; the page is merely given its second to see that the hero
    // is owned.
    Pass(0);
    EXPECT_THAT(Seen(home().lstHeroGiftBtn), testing::IsEmpty());
}

TEST_F(HomePageTest, GiftsOfAKindAreStackedUntilATapSpreadsThem) {
    GiftsHavePoppedUp();
    PassSections(8);
    const auto clicked = [](const char* goodsId) {
        return Prefs::HasKey(PrefsKey::CLICKED_PET_GIFT_WINDOW.For(goodsId));
    };
    ASSERT_THAT(Seen(home().lstPetGiftBtn), testing::SizeIs(1));
    EXPECT_EQ(home().lstPetGiftBtn->ItemAt<UIPetGiftBtn>(0)->ctrlPet->selectedIndex(), 2006);
    // The first tap on a stack spreads it and opens nothing, so no gift is marked as clicked. The
    // second tap reaches a button.
    driver.Tap("lstPetGiftBtn.0");
    EXPECT_FALSE(clicked("4602"));
    driver.Tap("lstPetGiftBtn.1");
    EXPECT_TRUE(clicked("4602"));
    EXPECT_FALSE(clicked("4601"));
    // The centre of the tapped icon on the stage is stored under the pet's id.
    EXPECT_EQ(MainModel::inst()->dicPetGiftIconPosition.At(2006),
              home().lstPetGiftBtn->ItemAt(1)->RectOnStage().centre());
    ASSERT_THAT(driver.windows(), testing::Contains("PurchaseWindowPetGiftWindow"));
    driver.Tap("btnClose");
    driver.Wait(0.5);
    // A tap elsewhere on the page folds the buttons back into one.
    driver.Tap("txtCurrSection");
    EXPECT_THAT(Seen(home().lstPetGiftBtn), testing::SizeIs(1));
}

TEST_F(HomePageTest, AnEquipmentGiftShowsItsOwnPieceWhateverTheCatalogueOrder) {
    PassSections(2);
    StoreModel& store = *StoreModel::inst();
    // Copied before the lists are turned round, because index 0 names a different entry
    // afterwards.
    const std::string piece = store.lstEquipGiftEquipItemId[0];
    // The goods and their pieces are both reversed, so a picture chosen by a fixed position would
    // no longer be the right one.
    std::ranges::reverse(store.dicGroupGoodsData.At(GoodsGroup::PURCHASE_WINDOW_EQUIP_GIFT));
    std::ranges::reverse(store.lstEquipGiftEquipItemId);
    Prefs::SetInt(PrefsKey::EQUIP_GIFT_AUTO_POPUP_WINDOW.For("4651"), 1);
    SaveDate(PrefsKey::EQUIP_GIFT_WINDOW_LAST_OPEN_TIME.For("4651"), Clock::Now());
    Pass(DAY);
    ASSERT_THAT(Seen(home().lstEquipGiftBtn), testing::SizeIs(1));
    EXPECT_EQ(Seen(home().lstEquipGiftBtn)[0]->Expect<UIPurchaseWindowCoolBtn>().itemIcon->url(),
              ItemModel::inst()->GetItemIcon(piece));
    Pass(DAY);
    EXPECT_THAT(Seen(home().lstEquipGiftBtn), testing::IsEmpty());
}

TEST_F(HomePageTest, TheOfferThatEndsLastLiesOnTopOfTheMaterials) {
    PurchaseWindowInfo& offers = PurchaseWindowModel::inst()->purchaseWindowInfo();
    offers.goldIconEndTime = TimeTool::GetUtcSecond() + 600;
    // The gold offer ends in 600 seconds and the other two in 300, so gold ends last and belongs
    // on top.
    offers.petUpIconEndTime = offers.equipIconEndTime = offers.goldIconEndTime - 300;
    Pass(0);
    EXPECT_THAT(Seen(home().materialGroup), testing::SizeIs(1));
    EXPECT_TRUE(home().btnPurchaseEquip->visible());
    // Gold can be tapped because it covers the rest; the tap spreads the stack and brings out the
    // pet offer.
    driver.Tap("btnPurchaseGold");
    EXPECT_TRUE(home().btnPurchasePetUp->visible());
    Pass(300);
    EXPECT_FALSE(home().btnPurchasePetUp->visible());
    // 600 - 300 leaves five minutes, and the seconds spent waiting in Pass bring it just below, to
    // 00:04:5x.
    EXPECT_THAT(TextOf("btnPurchaseGold.lblTime"), testing::StartsWith("00:04:5"));
}

}  // namespace
}  // namespace tarnwick
