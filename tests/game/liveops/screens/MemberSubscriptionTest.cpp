/*
 * Drives the membership screens against saved subscription records and checks the daily diamonds,
 * the trial offer, the privileges and the value badges. Most cases first write a record or move
 * the clock, then build the store section or open the offer window, and read the widgets'
 * controllers and texts. The order matters: a record has to be saved and loaded before the screen
 * that should show it is created. Sections made with CreateInstance belong to no window, so each
 * test disposes of its own.
 */
#include "game/liveops/screens/MemberSubscriptionFrames.h"

#include <cmath>

#include "game/core/GameManager.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/liveops/MemberSubscriptionCommonds.h"
#include "game/online/PurchaseRecords.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

class MemberSubscriptions : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        WinTool::RegisteWindows();
    }
    // Saves a record under the key, then has IAPCenter load it, since saving alone changes only
    // the stored data. The expiry date is 30 days ahead in either case, so with expired set it is
    // the flag, not the date, that marks the subscription as ended.
    static void Subscribe(std::string_view key, bool expired) {
        PurchaseSubscriptData record;
        record.ExpireDate = START().AddDays(30);
        record.IsExpired = expired;
        SaveJson(key, record);
        IAPCenter::inst()->LoadSubscriptions();
    }
};

TEST_F(MemberSubscriptions, TheDaysRewardIsCollectedOnceAndAgainAfterMidnight) {
    // START() is noon, so nine hours later leaves three until midnight, which is the 03:00:00
    // looked for in the button's title after the claim.
    Clock::Set(START().AddHours(9));  // 21:00
    Subscribe(PrefsKey::SUPREME_MEMBER_SUBSCRIPTION_INFO, false);
    const Ref<UIStoreAllMemberSubscriptionFrame> section =
        UIStoreAllMemberSubscriptionFrame::CreateInstance();
    UIStoreMemberSubscriptionFrame& supreme = *section->frmSupremeMember;
    EXPECT_EQ(supreme.ctrlValid->selectedIndex(), 1);
    ASSERT_TRUE(supreme.btnReward->enabled());
    EXPECT_EQ(section->btnSupremeMember->ctrlHasReward->selectedIndex(), 1);

    const int diamonds = game().GetDiamond();
    supreme.btnReward->FireClick();
    EXPECT_EQ(game().GetDiamond(), diamonds + 200);
    EXPECT_FALSE(supreme.btnReward->enabled());
    EXPECT_EQ(supreme.btnReward->txtTitle->text().find("03:00:00") != std::string::npos, true);

    Clock::Set(START().AddHours(12));  // midnight
    // The section is not rebuilt after the clock moves; running frames lets the open one notice
    // the new day.
    RunFrames(50);
    EXPECT_TRUE(supreme.btnReward->enabled());
    Clock::Set(START().AddDays(3));  // days missed are not paid later
    RunFrames(50);
    // Three midnights have passed since the first claim and none was collected, yet one press pays
    // a single 200, so the total gain is 400 and not 800.
    supreme.btnReward->FireClick();
    EXPECT_EQ(game().GetDiamond(), diamonds + 400);
    EXPECT_FALSE(supreme.btnReward->enabled());
    section->Dispose();
}

TEST_F(MemberSubscriptions, OnlyANeverSubscribedPlayerIsOfferedTheTrial) {
    Ref<UIStoreAllMemberSubscriptionFrame> section =
        UIStoreAllMemberSubscriptionFrame::CreateInstance();
    EXPECT_EQ(section->frmDiamondMember->ctrlValid->selectedIndex(), 0);
    EXPECT_EQ(section->frmDiamondMember->btnSubscribe->ctrlShowTry->selectedIndex(), 1);
    // The trial belongs to the diamond membership alone; the supreme one shows none even to a
    // player with no record.
    EXPECT_EQ(section->frmSupremeMember->btnSubscribe->ctrlShowTry->selectedIndex(), 0);
    section->Dispose();

    // An ended subscription looks like none in ctrlValid, which stays 0, but the record's
    // existence is enough to take the trial away. The section is created anew to pick it up.
    Subscribe(PrefsKey::DIAMOND_MEMBER_SUBSCRIPTION_INFO, true);
    section = UIStoreAllMemberSubscriptionFrame::CreateInstance();
    EXPECT_EQ(section->frmDiamondMember->ctrlValid->selectedIndex(), 0);
    EXPECT_EQ(section->frmDiamondMember->btnSubscribe->ctrlShowTry->selectedIndex(), 0);
    section->Dispose();
}

TEST_F(MemberSubscriptions, TheOfferShowsItsGroupsPrivilegesAndClosesOnSubscribing) {
    const Ref<MemberSubscriptionWindow> window =
        WindowManager::Open<MemberSubscriptionWindow>(GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION);
    const UIMemberSubscriptionFrame& frame = *window->skin();
    EXPECT_EQ(frame.ctrlGroup->selectedIndex(), 0);
    EXPECT_EQ(frame.frmPrivileges[0]->txtCount->text(), "+100");
    EXPECT_EQ(frame.frmPrivileges[2]->txtCount->text(), "+20%");
    frame.btnSubscribe->FireClick();
    // The press only starts the closing, so frames run before the Ref is tested; it turns false
    // once the window is gone. The frame reference must not be used after this.
    RunFrames(30);
    EXPECT_FALSE(window);
}

// A cloud restore reads the saved state again, subscriptions included.
TEST_F(MemberSubscriptions, ARestoredSaveBringsItsSubscriptions) {
    EXPECT_FALSE(IAPCenter::inst()->supremeMemberSubscriptionValid());
    PurchaseSubscriptData record;
    record.ExpireDate = START().AddDays(30);
    // Subscribe is not used here because it would load the record itself; this way only ReadInfo
    // can make the subscription valid.
    SaveJson(PrefsKey::SUPREME_MEMBER_SUBSCRIPTION_INFO, record);
    game().ReadInfo();
    EXPECT_TRUE(IAPCenter::inst()->supremeMemberSubscriptionValid());
}

// A membership's badge tells what its month is worth: the diamonds of thirty days against the
// diamond pack of the same price, to the nearest whole multiple, in the store and on the offer.
TEST_F(MemberSubscriptions, TheBadgesTellWhatAMonthIsWorth) {
    constexpr int DAYS = 30;
    // Works out the expected badge from the goods data, so a changed price or pack size needs no
    // edit here. At 200 diamonds a day a month holds 6000; against a pack of 2500 that is 2.4,
    // shown as 2X. The cast to float keeps the division from dropping the fraction before lround
    // sees it.
    const auto worth = [](GoodsGroup group, int daily) {
        const GoodsData& member = *StoreModel::inst()->GetGoodsDataByGroup(group).front();
        for (const GoodsData* pack :
             StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::DIAMOND_NEW)) {
            if (pack->price == member.price) {
                return Format("{0}X", std::lround(float(DAYS * daily) / pack->itemCount));
            }
        }
        // ASSERT macros cannot be used in a function that returns a value, so this records the
        // failure and returns an empty string.
        ADD_FAILURE() << "no diamond pack at the price of " << member.goodsId;
        return std::string();
    };
    const std::string diamond = worth(GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION,
                                      ReceiveDiamondMemberSubscriptionRewardCommond::DIAMONDS);
    const std::string supreme = worth(GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION,
                                      ReceiveSupremeMemberSubscriptionRewardCommond::DIAMONDS);

    const Ref<UIStoreAllMemberSubscriptionFrame> section =
        UIStoreAllMemberSubscriptionFrame::CreateInstance();
    EXPECT_EQ(section->frmDiamondMemberDiscount->txtDiscount->text(), diamond);
    EXPECT_EQ(section->frmSupremeMemberDiscount->txtDiscount->text(), supreme);
    section->Dispose();
    for (const auto& [group, badge] : {std::pair{GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION, diamond},
                                       {GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION, supreme}}) {
        const Ref<MemberSubscriptionWindow> window =
            WindowManager::Open<MemberSubscriptionWindow>(group);
        EXPECT_TRUE(window->skin()->frmDiscount->shown());
        EXPECT_EQ(window->skin()->frmDiscount->txtDiscount->text(), badge);
        window->Close();
    }
}

TEST(ValueBadge, ShowsWhatADiscountIsWorth) {
    // The expected badges follow 1 / (1 - discount), rounded: 0.8 gives 5, and 0.6 gives 2.5,
    // which goes up to 3. No discount is a case of its own and reads 0X, where the formula would
    // give 1.
    for (const auto& [discount, badge] :
         {std::pair{0.f, "0X"}, {0.5f, "2X"}, {0.8f, "5X"}, {0.6f, "3X"}}) {
        EXPECT_EQ(StoreTool::ValueBadge(discount), badge) << discount;
    }
}

}  // namespace
}  // namespace tarnwick
