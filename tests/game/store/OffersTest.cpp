#include "game/battle/runtime/BattleModel.h"
#include "game/data/GameConfig.h"
#include "game/heroes/HeroModel.h"
#include "game/home/MainModel.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/OfferWindows.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/WindowExtend.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using Tool = PurchaseWindowTool;

constexpr int DAY = 86400;

// Never shown: the queue only waits for its close.
class StandInWindow : public WindowExtend {
    Ref<Container> CreateSkin() override { return nullptr; }
};

class Offers : public ModelTest {
protected:
    static PurchaseWindowModel& model() { return *PurchaseWindowModel::inst(); }

    void StandInForAllWindows() {
        for (auto& [name, opener] : OfferWindows::inst()->openers) {
            opener = [this, name](const OfferSubject&) -> Ref<WindowExtend> {
                opened.Add(name);
                return _window = Widget::Make<StandInWindow>();
            };
        }
    }
    void CloseWindow() { std::exchange(_window, nullptr)->onClosed.Send(); }

    static void ComeFromDefeat() {
        MainModel::inst()->openMainSource = OpenMainSource::LEAVE_BATTLE;
        BattleModel::inst()->isWin = false;
    }

    List<std::string> opened;

private:
    Ref<WindowExtend> _window;
};

TEST_F(Offers, TheyOpenInTurnAndOneQueuedTwiceOpensOnce) {
    StandInForAllWindows();
    EXPECT_TRUE(Tool::ShowPurchaseMaterialAutoPopupWindow(EquipPart::WEAPON));
    EXPECT_TRUE(Tool::ShowPurchaseGoldAutoPopupWindow());
    EXPECT_TRUE(Tool::ShowPurchaseGoldAutoPopupWindow());
    EXPECT_TRUE(Tool::ShowSecondDayGiftAutoPopupWindow());
    EXPECT_EQ(opened.Count(), 1);
    EXPECT_FALSE(model().CanShowPurchaseGoldIcon());
    CloseWindow();
    CloseWindow();
    EXPECT_THAT(opened, ElementsAre("PurchaseWindowMaterialWindow", "PurchaseWindowGoldWindow",
                                    "SecondDayGiftWindow"));
    EXPECT_THAT(model().purchaseWindowInfo().materialList, ElementsAre(101));
    EXPECT_FALSE(Tool::ShowPurchaseGoldAutoPopupWindow());
}

TEST_F(Offers, OneWithoutAWindowIsNotMadeAndARefusedWindowDoesNotStallTheQueue) {
    StandInForAllWindows();
    auto& openGold = OfferWindows::inst()->openers.At("PurchaseWindowGoldWindow");
    openGold = nullptr;
    EXPECT_FALSE(Tool::ShowPurchaseGoldAutoPopupWindow());
    EXPECT_FALSE(Prefs::HasKey("PurchaseWindowInfo"));

    openGold = [](const OfferSubject&) { return nullptr; };
    Tool::ShowPurchaseGoldAutoPopupWindow();
    Tool::ShowSecondDayGiftAutoPopupWindow();
    EXPECT_THAT(opened, ElementsAre("SecondDayGiftWindow"));
}

TEST_F(Offers, CoolDownsSurviveARestartAndAClockSetBack) {
    const int coolDown = GameConfig::inst()->purchaseWindowAutoOpenCd;
    model().UpdatePurchaseGoldCoolTime();
    model().UpdatePurchaseMaterialOpenTime();
    for (const int seconds : {-5, 1799, 1800, coolDown - 1, coolDown, DAY - 1, DAY}) {
        SCOPED_TRACE(seconds);
        Clock::Set(START().AddSeconds(seconds));
        Restart();
        EXPECT_EQ(model().CanShowPurchaseGoldIcon(), seconds < 1800);
        EXPECT_EQ(model().CanShowPurchaseGoldWindow(), seconds >= coolDown);
        EXPECT_EQ(model().CanShowPurchaseMaterialWindow(), seconds >= DAY);
        EXPECT_EQ(model().CanShowMatchTokenPurchaseWindow(), seconds >= DAY);
    }
}

TEST_F(Offers, AnEquipmentPackFollowsADefeatAndThenReturnsAtLoginForTwoDays) {
    const GoodsData& pack =
        *StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::PURCHASE_WINDOW_EQUIP_GIFT)[0];
    StandInForAllWindows();
    ReachSection(pack.unlockSection);
    Tool::ShowEquipGiftAutoPopupWindow(false);
    Tool::ShowEquipGiftAutoPopupWindow(true);
    EXPECT_TRUE(opened.empty());

    ComeFromDefeat();
    for (const bool isLogin : {false, true}) {
        Tool::ShowEquipGiftAutoPopupWindow(isLogin);
        CloseWindow();
        Clock::Advance(DAY);
    }
    EXPECT_FALSE(model().CanShowEquipGiftAutoPopupWindow(pack, false));
    EXPECT_TRUE(model().CanShowEquipGiftAutoPopupWindow(pack, true));
    Clock::Advance(1);
    EXPECT_FALSE(model().CanShowEquipGiftAutoPopupWindow(pack, true));
}

TEST_F(Offers, TheFirstLoginOnlyStartsTheMembershipsClock) {
    StandInForAllWindows();
    ReachSection(3);
    BattleModel::inst()->AddEnterCount(3);
    EXPECT_TRUE(Tool::ShowMemberSubscriptionLoginAutoPopupWindow());
    EXPECT_FALSE(Tool::ShowMemberSubscriptionLoginAutoPopupWindow());
    EXPECT_TRUE(opened.empty());
    Clock::Advance(DAY);
    Tool::ShowMemberSubscriptionLoginAutoPopupWindow();
    EXPECT_THAT(opened, ElementsAre("MemberSubscriptionWindow"));
}

TEST_F(Offers, OneHerosPackIsHeldBackUnlessTheSaveIsAnOldOne) {
    const GoodsData pack{.goodsId = "4308", .unlockSection = 2, .unlockHero = "1007"};
    EXPECT_EQ(PurchaseWindowModel::GetHeroGiftUnlockSection(pack), 6);
    Prefs::SetInt("VantrellGiftTestNewPlayer", 0);
    ReachSection(2);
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

}  // namespace
}  // namespace tarnwick
