#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/Message.h"
#include "game/data/GameConfig.h"
#include "game/data/JsonTool.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/HeroUpgradeWindow.h"
#include "game/home/MainModel.h"
#include "game/home/screens/MainScreenFixture.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/TalentModel.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/pets/PetDefine.h"
#include "game/pets/PetModel.h"
#include "game/pets/screens/PetInfoWindow.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/OfferWindows.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/store/offers/screens/PurchaseGiftWindows.h"
#include "game/store/offers/screens/PurchaseHeroGiftWindow.h"
#include "game/store/offers/screens/PurchaseTierWindows.h"
#include "game/ui/WindowManager.h"
#include "support/Rects.h"
#include "support/game/LayoutRects.h"
#include "widgets/Graph.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using Tool = PurchaseWindowTool;

constexpr int DAY = 86400;
constexpr int FOX = 2001;

// The offers as the player meets them: in their real windows, over the home page.
class Offers : public MainScreenFixture {
protected:
    static PurchaseWindowModel& model() { return *PurchaseWindowModel::inst(); }
    static PurchaseWindowInfo& info() { return model().purchaseWindowInfo(); }

    // The offer on top, closed by its own button; the flight home ends with it.
    void CloseTop() {
        driver.Tap("btnClose");
        driver.Wait(0.5);
    }
    // Whatever the login chain opened.
    void CloseAllOffers() {
        WindowManager::CloseAllWindow();
        driver.RunFrames(2);
    }
    static void ComeFromDefeat() {
        MainModel::inst()->openMainSource = OpenMainSource::LEAVE_BATTLE;
        BattleModel::inst()->isWin = false;
    }
    static void ReachSection(int section) {
        game().SaveSectionPassInfo(SectionGroup::NORMAL_MODE, section - 1, 0, 0);
    }

    // The clock moves on, and the game runs a moment before the player's next tap.
    void LetTimePass(int seconds) {
        Clock::Advance(seconds);
        driver.Wait(1);
    }
    enum class ClosedBy { ITS_BUTTON, A_TAP_OUTSIDE, CLOSING_EVERY_WINDOW };
    void ReturnHome() {
        GoToTab("btnShop");
        GoToTab("btnHome");
    }
    // Whether the window comes among all that opens now, each closed in turn as it comes.
    bool Comes(const std::string& window) {
        for (int round = 0; round < 10 && !driver.windows().empty(); ++round) {
            if (driver.windows().Contains(window)) return true;
            CloseAllOffers();
        }
        return driver.windows().Contains(window);
    }
    // What brings a window up by itself, and what asks for it again once it has closed.
    struct Moments {
        std::function<void()> opening, askingAgain;
    };
    // The window that its moment opens by itself is left open past its spacing and closed in each
    // of the ways: the next moment that asks for it does not bring it back at once. Once the
    // spacing has passed since it was closed, its moment does.
    void ExpectItsSpacingCountsFromItsClose(const std::string& window, int spacing,
                                            std::initializer_list<ClosedBy> ways,
                                            Moments moments = {}) {
        if (!moments.opening) moments.opening = [this] { ReturnHome(); };
        if (!moments.askingAgain) moments.askingAgain = [this] { ReturnHome(); };
        for (const ClosedBy way : ways) {
            SCOPED_TRACE(static_cast<int>(way));
            LetTimePass(spacing);
            moments.opening();
            ASSERT_EQ(TopWindow(), window);
            LetTimePass(spacing);
            switch (way) {
                case ClosedBy::ITS_BUTTON: CloseTop(); break;
                case ClosedBy::A_TAP_OUTSIDE:
                    Do("drag 40 1240 40 1240 0.05");
                    driver.Wait(0.5);
                    break;
                case ClosedBy::CLOSING_EVERY_WINDOW: CloseAllOffers(); break;
            }
            ASSERT_FALSE(driver.windows().Contains(window));
            moments.askingAgain();
            EXPECT_FALSE(Comes(window)) << "back at once";
            CloseAllOffers();
        }
        LetTimePass(spacing);
        moments.opening();
        EXPECT_TRUE(driver.windows().Contains(window)) << "due again";
        CloseAllOffers();
    }
};

TEST_F(Offers, TheyOpenInTurnAndOneQueuedTwiceOpensOnce) {
    const Shared<PetInfo> pet = PetModel::inst()->dicPetInfo.At(2001);
    EXPECT_TRUE(Tool::ShowPurchaseMaterialAutoPopupWindow(EquipPart::WEAPON));
    EXPECT_TRUE(Tool::ShowPurchaseGoldAutoPopupWindow());
    EXPECT_TRUE(Tool::ShowPurchaseGoldAutoPopupWindow());
    EXPECT_TRUE(Tool::ShowPurchasePetUpAutoPopupWindow(*pet));
    EXPECT_THAT(driver.windows(), ElementsAre("PurchaseWindowMaterialWindow"));
    EXPECT_FALSE(model().CanShowPurchaseGoldIcon());
    List<std::string> seen;
    while (!driver.windows().empty()) {
        seen.Add(TopWindow());
        CloseTop();
    }
    EXPECT_THAT(seen, ElementsAre("PurchaseWindowMaterialWindow", "PurchaseWindowGoldWindow",
                                  "PurchaseWindowPetUpWindow"));
    EXPECT_THAT(info().materialList, ElementsAre(101));
    EXPECT_FALSE(Tool::ShowPurchaseGoldAutoPopupWindow());
}

// The growth quest that waits for its claim comes up beside the queue, not in it: the first offer
// due on the return home opens over it at once, and the quest is still there when it closes.
TEST_F(Offers, TheGrowthQuestOpenedOnTheReturnHomeHoldsNoOfferBack) {
    for (int copy = 0; copy < 2; ++copy) {
        EquipModel::inst()->GetNewEquips({EquipInfo::CreateDefaultEquipInfo("2013", "2013")});
    }
    for (int battle = 0; battle < 2; ++battle) {
        ++BattleModel::inst()->enterBattleCount;
        Message::Send(MsgType::ENTER_BATTLE);
    }
    CloseAllOffers();
    LetTimePass(GameConfig::inst()->purchaseWindowAutoOpenCd);
    ReturnHome();
    EXPECT_THAT(driver.windows(), ElementsAre("MainQuestWindow", "PurchaseWindowEquipWindow"));
    CloseTop();
    EXPECT_THAT(driver.windows(), ElementsAre("MainQuestWindow"));
}

TEST_F(Offers, OneWithoutAWindowIsNotMadeAndARefusedWindowDoesNotStallTheQueue) {
    auto& openGold = OfferWindows::inst()->openers.At("PurchaseWindowGoldWindow");
    openGold = nullptr;
    EXPECT_FALSE(Tool::ShowPurchaseGoldAutoPopupWindow());
    EXPECT_EQ(info().purchaseGoldLastOpenTime, 0u);

    openGold = [](const OfferSubject&) { return nullptr; };
    Tool::ShowPurchaseGoldAutoPopupWindow();
    Tool::ShowPurchaseMaterialAutoPopupWindow(EquipPart::WEAPON);
    EXPECT_THAT(driver.windows(), ElementsAre("PurchaseWindowMaterialWindow"));
}

TEST_F(Offers, CoolDownsSurviveARestartAndAClockSetBack) {
    const int coolDown = GameConfig::inst()->purchaseWindowAutoOpenCd;
    const DateTime start = Clock::Now();
    model().UpdatePurchaseGoldCoolTime();
    model().UpdatePurchaseMaterialOpenTime();
    Restart();
    for (const int seconds : {-5, 1799, 1800, coolDown - 1, coolDown, DAY - 1, DAY}) {
        SCOPED_TRACE(seconds);
        Clock::Set(start.AddSeconds(seconds));
        EXPECT_EQ(model().CanShowPurchaseGoldIcon(), seconds < 1800);
        EXPECT_EQ(model().CanShowPurchaseGoldWindow(), seconds >= coolDown);
        EXPECT_EQ(model().CanShowPurchaseMaterialWindow(), seconds >= DAY);
    }
}

// Its contents are rolled once and kept, and a damaged record of them is rolled anew.
TEST_F(Offers, AnEquipmentPackFollowsADefeatReturnsAtLoginForTwoDaysAndKeepsItsContents) {
    const GoodsData& first =
        *StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::PURCHASE_WINDOW_EQUIP_GIFT)[0];
    const std::string goodsId = first.goodsId;
    const auto pack = [&] { return *StoreModel::inst()->GetGoodsData(goodsId); };
    ReachSection(first.unlockSection);
    Prefs::SetInt(PrefsKey::HERO_GIFT_AUTO_POPUP_WINDOW.For("4305"), 1);
    Restart();
    Tool::ShowEquipGiftAutoPopupWindow(false);
    Tool::ShowEquipGiftAutoPopupWindow(true);
    EXPECT_TRUE(driver.windows().empty());

    const std::string contentsKey = PrefsKey::EQUIP_GIFT_DROP_INFO.For(goodsId);
    Prefs::SetString(contentsKey, "[{\"dropItemId\":");
    ComeFromDefeat();
    Tool::ShowEquipGiftAutoPopupWindow(false);
    ASSERT_THAT(driver.windows(), ElementsAre("PurchaseWindowEquipGiftWindow"));
    const std::string contents = Prefs::GetString(contentsKey);
    EXPECT_THAT(contents, testing::HasSubstr("dropItemId"));
    const std::string name = TextOf("txtEquipName");
    CloseTop();

    Clock::Advance(DAY);
    Restart();
    ASSERT_THAT(driver.windows(), ElementsAre("BuyMatchTokenWindow")) << "a day after the start";
    CloseTop();
    ASSERT_THAT(driver.windows(), ElementsAre("PurchaseWindowEquipGiftWindow"))
        << "the login shows it again";
    EXPECT_EQ(TextOf("txtEquipName"), name);
    EXPECT_EQ(Prefs::GetString(contentsKey), contents);
    EXPECT_THAT(TextOf("txtCountDown"), testing::StartsWith("23:59:"))
        << "of two days, one is left";
    CloseTop();
    EXPECT_TRUE(model().CanShowEquipGiftAutoPopupWindow(pack(), true));
    Clock::Advance(DAY + 1);
    EXPECT_FALSE(model().CanShowEquipGiftAutoPopupWindow(pack(), true));
}

// Contents that parse but make no pack are set aside like unreadable ones: the window rolls the
// pack anew, and a purchase grants the pack's drop instead of them.
TEST_F(Offers, AnEquipmentPacksUnusableContentsAreRolledAnewAndNeverGranted) {
    const std::string goodsId =
        StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::PURCHASE_WINDOW_EQUIP_GIFT)[0]->goodsId;
    const std::string contentsKey = PrefsKey::EQUIP_GIFT_DROP_INFO.For(goodsId);
    const auto pieces = [] { return EquipModel::inst()->GetAllEquipInfoList().Count(); };
    // Beside the unreadable: an item the pack's drop never gives, a piece it gives by ones, and
    // that piece by ones but in more entries than one roll gives.
    std::string copies = "[";
    for (int copy = 0; copy < 20000; ++copy)
        copies += std::string(copy ? "," : "") + R"({"dropItemId":"1024","dropItemCount":1})";
    copies += "]";
    for (const std::string& damaged :
         {std::string("[null]"), std::string("[{}]"),
          std::string(R"([{"dropItemId":"200","dropItemCount":5}])"),
          std::string(R"([{"dropItemId":"1021","dropItemCount":0}])"),
          std::string(R"([{"dropItemId":"1021","dropItemCount":20000}])"), copies}) {
        SCOPED_TRACE(damaged.substr(0, 80));
        Log::Forget(Log::Level::WARNING);
        Prefs::SetString(contentsKey, damaged);
        ASSERT_TRUE(WindowManager::Open<PurchaseWindowEquipGiftWindow>(goodsId));
        driver.RunFrames(2);
        EXPECT_TRUE(WasWarned(contentsKey));
        EXPECT_THAT(Prefs::GetString(contentsKey), testing::HasSubstr("dropItemId"));
        EXPECT_FALSE(TextOf("txtEquipName").empty());

        const int before = pieces();
        Prefs::SetString(contentsKey, damaged);
        Do("service purchase paid");
        driver.Tap("btnBuy");
        driver.Wait(2);
        EXPECT_GT(pieces(), before) << "the pack's drop is granted";
        EXPECT_LT(pieces() - before, 10) << "and no more";
        CloseAllOffers();
    }
}

// What the packs roll for the player is what the check on saved contents keeps.
TEST_F(Offers, EveryRolledEquipmentPackIsKeptAsSaved) {
    for (const GoodsData* goods :
         StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::PURCHASE_WINDOW_EQUIP_GIFT)) {
        const std::string contentsKey = PrefsKey::EQUIP_GIFT_DROP_INFO.For(goods->goodsId);
        const int dropId = Must(ItemModel::inst()->GetItemData(goods->itemId)).itemParam;
        for (int roll = 0; roll < 50; ++roll) {
            const DropList rolled =
                DropTool::ReplaceRandomEquipToEquipedEquip(DropTool::RollDropInfos(dropId));
            SaveJson(contentsKey, rolled);
            const std::optional<DropList> kept = PurchaseWindowModel::LoadEquipGiftContents(*goods);
            ASSERT_TRUE(kept) << goods->goodsId << ": " << Prefs::GetString(contentsKey);
            EXPECT_EQ(kept->Count(), rolled.Count());
        }
    }
}

TEST_F(Offers, AGoldOfferBoughtThroughTheStoreIsGrantedOnceAndLeavesNoIcon) {
    game().SetCoin(0);
    Tool::ShowPurchaseGoldAutoPopupWindow();
    ASSERT_EQ(TopWindow(), "PurchaseWindowGoldWindow");
    EXPECT_TRUE(model().CanShowPurchaseGoldIcon());
    Do("service purchase paid");
    driver.Tap("btnBuy");
    driver.Wait(2);
    const int coins = game().GetCoin();
    EXPECT_EQ(coins, StoreModel::inst()->GetGoodsData("4001")->itemCount);
    EXPECT_FALSE(model().CanShowPurchaseGoldIcon());
    Restart();
    EXPECT_EQ(game().GetCoin(), coins);
}

// The flight into the home page's button belongs to the window: however else the window is closed
// meanwhile, it closes once, and it takes no more touches on its way, so that a close tapped again
// and again does not start it over.
TEST_F(Offers, AWindowClosedDuringItsFlightHomeClosesOnce) {
    enum class Meanwhile { CLOSED, TAPPED_OUTSIDE, CLOSE_TAPPED_AGAIN };
    for (const Meanwhile meanwhile :
         {Meanwhile::CLOSED, Meanwhile::TAPPED_OUTSIDE, Meanwhile::CLOSE_TAPPED_AGAIN}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        const Ref<PurchaseWindowPetGiftWindow> window =
            WindowManager::Open<PurchaseWindowPetGiftWindow>("4601");
        ASSERT_TRUE(window);
        int closes = 0;
        window->onClosed.Add(&*window, [&] { ++closes; });
        driver.Tap("btnClose");
        driver.RunFrames(2);
        switch (meanwhile) {
            case Meanwhile::CLOSED: window->Close(); break;
            case Meanwhile::TAPPED_OUTSIDE: Do("drag 40 1240 40 1240 0.05"); break;
            case Meanwhile::CLOSE_TAPPED_AGAIN:
                EXPECT_FALSE(driver.CanTap("btnClose"));
                EXPECT_FALSE(driver.CanTap("btnBuy"));
                break;
        }
        driver.Wait(0.5);
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(driver.windows().empty());
    }
}

TEST_F(Offers, AMaterialOfferWithoutItsGoodsStaysClosableAndSellsNothing) {
    StoreModel::inst()->dicGoodsData.Remove("4101");
    const Ref<PurchaseWindowMaterialWindow> window =
        WindowManager::Open<PurchaseWindowMaterialWindow>(false);
    ASSERT_TRUE(window);
    Do("service purchase paid");
    driver.Tap("btnBuy");
    EXPECT_THAT(driver.windows(), ElementsAre("PurchaseWindowMaterialWindow"));
    CloseTop();
    EXPECT_TRUE(driver.windows().empty());
}

// The store's sheet names the goods as the window that offered them titles them.
TEST_F(Offers, ATierPackIsNamedOnTheSheetAsItsWindowTitlesIt) {
    CloseAllOffers();
    const Shared<HeroInfo> hero =
        HeroModel::inst()->GetHeroInfo(HeroModel::inst()->selctedHeroId());
    const Shared<PetInfo> pet = PetModel::inst()->dicPetInfo.At(2001);
    const std::function<void()> openers[] = {
        [] { WindowManager::Open<PurchaseWindowMaterialWindow>(false); },
        [&] { WindowManager::Open<PurchaseWindowHeroUpgradeWindow>(hero); },
        [&] { WindowManager::Open<PurchaseWindowHeroAwakeWindow>(hero); },
        [&] { WindowManager::Open<PurchaseWindowPetUpWindow>(pet); },
    };
    for (const auto& open : openers) {
        open();
        driver.Wait(0.5);
        const std::string window = TopWindow(), title = TextOf("ribbon.title");
        driver.Tap("btnBuy");
        driver.RunFrames(3);
        EXPECT_EQ(TextOf("txtName"), title) << window;
        driver.Tap("btnCancel");
        driver.Wait(1);
    }
}

TEST_F(Offers, TheTierFollowsHowFarThePlayerHasCome) {
    const std::pair<int, const char*> levels[] = {{1, "4001"},  {10, "4001"}, {11, "4002"},
                                                  {70, "4007"}, {71, "4008"}, {150, "4008"}};
    for (const auto& [level, goods] : levels) {
        EXPECT_EQ(PurchaseWindowGoldWindow::GetGoldGoodsId(level), goods) << level;
    }
    const int heroLevels[] = {10, 20, 30, 40, 50, 60, 70, 80};
    EXPECT_EQ(TierOf(1, heroLevels), 1);
    EXPECT_EQ(TierOf(11, heroLevels), 2);
    EXPECT_EQ(TierOf(81, heroLevels), 8);
    const int stars[] = {0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(TierOf(0, stars), 1);
    EXPECT_EQ(TierOf(9, stars), 8);
}

TEST_F(Offers, TheFirstLoginOnlyStartsTheMembershipsClock) {
    ReachSection(3);
    Prefs::SetInt(PrefsKey::HERO_GIFT_AUTO_POPUP_WINDOW.For("4305"), 1);
    Restart();
    CloseAllOffers();
    BattleModel::inst()->AddEnterCount(3);
    EXPECT_TRUE(Tool::ShowMemberSubscriptionLoginAutoPopupWindow());
    EXPECT_FALSE(Tool::ShowMemberSubscriptionLoginAutoPopupWindow());
    EXPECT_TRUE(driver.windows().empty());
    Clock::Advance(DAY);
    Tool::ShowMemberSubscriptionLoginAutoPopupWindow();
    EXPECT_THAT(driver.windows(), ElementsAre("MemberSubscriptionWindow"));
}

// The hero's name lies under the figure on its stage, not across its legs, for every hero sold
// in a pack and in every script, however the figure sways.
TEST_F(Offers, AHeroPacksNameStandsClearBelowTheFigure) {
    for (const char* language : {"en_US", "de", "ja", "ru"}) {
        LangueModel::inst()->ChangeLangue(language);
        for (const char* goodsId : {"4305", "4308"}) {
            SCOPED_TRACE(testing::Message() << language << " pack " << goodsId);
            WindowManager::CloseAllWindow();
            const auto window = WindowManager::Open<PurchaseHeroGiftWindow>(goodsId);
            driver.Wait(1);
            const std::vector<Rect> name = WordsOnStage(*window->skin()->txtHeroName2);
            ASSERT_FALSE(name.empty());
            for (int frame = 0; frame < 90; frame += 10) {
                const std::optional<Rect> figure = window->skin()->heroHolder->ObjectRectOnStage();
                ASSERT_TRUE(figure);
                for (const Rect& letters : name)
                    EXPECT_FALSE(Overlap(letters, *figure))
                        << "the name " << Describe(letters) << ", the figure " << Describe(*figure);
                driver.RunFrames(10);
            }
        }
    }
}

TEST_F(Offers, OneHerosPackIsHeldBackUnlessTheSaveIsAnOldOne) {
    const GoodsData pack{.goodsId = "4308", .unlockSection = 2, .unlockHero = "1007"};
    EXPECT_EQ(PurchaseWindowModel::GetHeroGiftUnlockSection(pack), 6);
    Prefs::SetInt("VantrellGiftTestNewPlayer", 0);
    ReachSection(2);
    Restart();
    EXPECT_TRUE(model().CanShowHeroGiftAutoPopupWindow(pack));
    HeroModel::inst()->UnlockNewHero("1007");
    EXPECT_FALSE(model().CanShowHeroGiftAutoPopupWindow(pack));
}

TEST_F(Offers, ADamagedRecordIsFreshAndNullListsAreEmpty) {
    for (const char* saved : {"{\"equipList\":", R"({"equipList":null,"materialList":null})"}) {
        Prefs::SetString("PurchaseWindowInfo", saved);
        Restart();
        EXPECT_EQ(model().GetEquipIconDisplayItemId(), "");
        EXPECT_TRUE(model().CanShowPurchaseGoldWindow());
    }
}

TEST_F(Offers, TheIdleRewardsLeftOpenForHoursAreNotBackAtTheNextReturnHome) {
    TimeRewardModel::inst()->UnlockTimeReward();
    ExpectItsSpacingCountsFromItsClose(
        "TimeRewardWindow", 2 * 3600,
        {ClosedBy::ITS_BUTTON, ClosedBy::A_TAP_OUTSIDE, ClosedBy::CLOSING_EVERY_WINDOW});
}

// Each offer with a cool-down, opened at its moment and left open past its cool-down: the moment
// that asks for it again once it has closed (a return home, the close of the window that lacked
// something, leaving the talent page, another upgrade, the next start) does not bring it back.
TEST_F(Offers, AnOfferLeftOpenPastItsCoolDownIsNotBackAtTheNextMomentThatAsksForIt) {
    const int coolDown = GameConfig::inst()->purchaseWindowAutoOpenCd;
    const auto useUp = [](const std::string& item) {
        ItemModel::inst()->UseItem(item, ItemModel::inst()->GetItemCount(item));
    };
    const std::string heroId = HeroModel::inst()->selctedHeroId();
    PetModel::inst()->UnlockPetFunction();
    PetModel::inst()->UnlockPet(FOX, false, true);
    TalentModel::inst()->UnlockTalent();
    game().SetPlayerLv(5);  // the hero's and the pet's level caps follow the player's
    for (int copy = 0; copy < 2; ++copy) {
        EquipModel::inst()->GetNewEquips({EquipInfo::CreateDefaultEquipInfo("2013", "2013")});
    }
    // The window that lacked something, opened with plenty of coins, and its upgrade tapped.
    const auto tapping = [this, useUp](std::function<void()> open,
                                       std::initializer_list<const char*> buttons,
                                       const std::string& lacking) {
        return [=, this, buttons = std::vector<const char*>(buttons)] {
            game().SetCoin(1'000'000);
            useUp(lacking);
            open();
            driver.Wait(0.5);
            for (const char* button : buttons) {
                driver.Tap(button);
                driver.Wait(0.5);
            }
        };
    };
    const auto growth = [heroId] { WindowManager::Open<HeroUpgradeWindow>(heroId); };
    const auto pet = [] { WindowManager::Open<PetInfoWindow>(FOX); };
    const auto weapon = [this] {
        GoToTab("btnChar");
        driver.Tap("frmSlot0");
    };
    const auto closingIt = [this] { CloseTop(); };
    const auto startingAgain = [this] { Restart(); };
    const std::string weaponMaterial =
        EquipDefine::DIC_EQUIP_UPGRADE_MATERIAL_ID.At(EquipPart::WEAPON);

    struct Case {
        const char* window;
        int coolDown;
        std::initializer_list<ClosedBy> ways;
        Moments moments;
        std::function<void()> before = nullptr;
    };
    const Case cases[] = {
        {"PurchaseWindowEquipWindow",
         coolDown,
         {ClosedBy::ITS_BUTTON, ClosedBy::CLOSING_EVERY_WINDOW}},
        {"PurchaseWindowHeroUpgradeWindow",
         coolDown,
         {ClosedBy::ITS_BUTTON},
         {tapping(growth, {"btnUpgrade"}, HeroDefine::HERO_UP_MEDAL_ID), closingIt}},
        {"PurchaseWindowHeroAwakeWindow",
         coolDown,
         {ClosedBy::ITS_BUTTON},
         {tapping(growth, {"btnPageAwake", "btnAwake"}, "111"), closingIt},
         [] { ReachSection(HeroDefine::HERO_AWAKE_UNLOCK_SECTION); }},
        {"PurchaseWindowPetUpWindow",
         coolDown,
         {ClosedBy::ITS_BUTTON},
         {tapping(pet, {"btnUpgrade"}, PetDefine::PET_UPGRADE_MATERIAL_ID), closingIt}},
        {"PurchaseWindowMaterialWindow",
         DAY,
         {ClosedBy::ITS_BUTTON},
         {tapping(weapon, {"btnUpgrade"}, weaponMaterial),
          [this] {
              driver.Tap("btnUpgrade");
              driver.Wait(0.5);
          }}},
        {"PurchaseWindowGoldWindow",
         coolDown,
         {ClosedBy::ITS_BUTTON},
         {[this] {
              game().SetCoin(0);
              GoToTab("btnTalent");
              driver.Tap("btnUpgrade");
              driver.Wait(0.5);
          },
          [this] { GoToTab("btnHome"); }}},
        {"BuyMatchTokenWindow", coolDown, {ClosedBy::ITS_BUTTON}, {startingAgain, startingAgain}},
        {"MemberSubscriptionWindow",
         DAY,
         {ClosedBy::ITS_BUTTON},
         {[] { Tool::ShowMemberSubscriptionLoginAutoPopupWindow(); }, startingAgain},
         [this] {
             ReachSection(3);
             BattleModel::inst()->AddEnterCount(3);
             Restart();
             Comes("");
             Tool::ShowMemberSubscriptionLoginAutoPopupWindow();  // the first only starts its clock
         }},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.window);
        if (offer.before) offer.before();
        ExpectItsSpacingCountsFromItsClose(offer.window, offer.coolDown, offer.ways, offer.moments);
        CloseAllOffers();
    }
}

}  // namespace
}  // namespace tarnwick
