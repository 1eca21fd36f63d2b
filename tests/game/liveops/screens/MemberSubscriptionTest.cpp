#include "game/liveops/screens/MemberSubscriptionFrames.h"

#include "game/core/GameManager.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/online/PurchaseRecords.h"
#include "game/store/IAPCenter.h"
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
    static void Subscribe(std::string_view key, bool expired) {
        PurchaseSubscriptData record;
        record.ExpireDate = START().AddDays(30);
        record.IsExpired = expired;
        SaveJson(key, record);
        IAPCenter::inst()->LoadSubscriptions();
    }
};

TEST_F(MemberSubscriptions, TheDaysRewardIsCollectedOnceAndAgainAfterMidnight) {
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
    RunFrames(50);
    EXPECT_TRUE(supreme.btnReward->enabled());
    Clock::Set(START().AddDays(3));  // days missed are not paid later
    RunFrames(50);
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
    EXPECT_EQ(section->frmSupremeMember->btnSubscribe->ctrlShowTry->selectedIndex(), 0);
    section->Dispose();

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
    RunFrames(30);
    EXPECT_FALSE(window);
}

// A cloud restore reads the saved state again, subscriptions included.
TEST_F(MemberSubscriptions, ARestoredSaveBringsItsSubscriptions) {
    EXPECT_FALSE(IAPCenter::inst()->supremeMemberSubscriptionValid());
    PurchaseSubscriptData record;
    record.ExpireDate = START().AddDays(30);
    SaveJson(PrefsKey::SUPREME_MEMBER_SUBSCRIPTION_INFO, record);
    game().ReadInfo();
    EXPECT_TRUE(IAPCenter::inst()->supremeMemberSubscriptionValid());
}

// The shipped subscriptions carry no discount: their badges still show, and say "0X".
TEST_F(MemberSubscriptions, ABadgeWithNoDiscountStillShowsZeroX) {
    const Ref<UIStoreAllMemberSubscriptionFrame> section =
        UIStoreAllMemberSubscriptionFrame::CreateInstance();
    for (const UIStoreDiscountFrame* badge :
         {&*section->frmDiamondMemberDiscount, &*section->frmSupremeMemberDiscount}) {
        EXPECT_TRUE(badge->visible());
        EXPECT_EQ(badge->txtDiscount->text(), "0X");
    }
    section->Dispose();
    for (const GoodsGroup group :
         {GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION, GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION}) {
        const Ref<MemberSubscriptionWindow> window =
            WindowManager::Open<MemberSubscriptionWindow>(group);
        EXPECT_TRUE(window->skin()->frmDiscount->shown());
        EXPECT_EQ(window->skin()->frmDiscount->txtDiscount->text(), "0X");
        window->Close();
    }
}

TEST(ValueBadge, ShowsWhatADiscountIsWorth) {
    for (const auto& [discount, badge] :
         {std::pair{0.f, "0X"}, {0.5f, "2X"}, {0.8f, "5X"}, {0.6f, "3X"}}) {
        EXPECT_EQ(StoreTool::ValueBadge(discount), badge) << discount;
    }
}

}  // namespace
}  // namespace tarnwick
