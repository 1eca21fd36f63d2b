/*
 * Reads the game's tables through their models and checks that the daily rewards have what their
 * screens need; nothing is claimed or bought here. Ids found in a row are followed to the item
 * they name, and from there to its drops where it has them, so a broken link between two tables
 * shows up as well as a bad row.
 */
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/SignInModel.h"
#include "game/store/StoreModel.h"
#include "game/store/goods/GoodsData.h"
#include "support/game/ModelTest.h"

// What the tables give the daily rewards to show.
namespace tarnwick {
namespace {

using DailyContent = ModelTest;

TEST_F(DailyContent, TheCalendarHasFifteenDaysInOrderOfKnownItems) {
    const List<SignInRewardData>& rows = SignInModel::inst()->lstRewardData;
    ASSERT_EQ(rows.Count(), SignInDefine::MAX_DRAW_DAY);
    for (int i = 0; i < rows.Count(); ++i) {
        EXPECT_EQ(rows[i].day, i + 1);
        // A day has room for three items. An empty id or "0" marks a place that is not used and is
        // passed over.
        for (const std::string* item : {&rows[i].itemId1, &rows[i].itemId2, &rows[i].itemId3}) {
            if (!item->empty() && *item != "0")
                EXPECT_TRUE(ItemModel::inst()->GetItemData(*item)) << *item;
        }
    }
}

TEST_F(DailyContent, EveryMembershipHasItsGoods) {
    for (const GoodsGroup group :
         {GoodsGroup::DIAMOND_MEMBER, GoodsGroup::DIAMOND_MEMBER_SUBSCRIPTION,
          GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION}) {
        EXPECT_FALSE(StoreModel::inst()->GetGoodsDataByGroup(group).empty())
            << static_cast<int>(group);
    }
}

// A pack's product is sold from the lowest section that unlocks it, and its gift shows one to four
// items.
TEST_F(DailyContent, GiftPacksOpenByProgressAndPreviewOneToFourItems) {
    for (const GoodsGroup group : {GoodsGroup::DAILY_GIFT, GoodsGroup::WEEKLY_GIFT}) {
        const GoodsList& goods = StoreModel::inst()->GetGoodsDataByGroup(group);
        ASSERT_FALSE(goods.empty());
        // Keeps the section of the first pack seen for each product. Later packs of that product
        // may open at the same section or further on: 3 and then 5 passes, 5 and then 3 fails.
        Map<std::string, int> lowest;
        for (const GoodsData* pack : goods) {
            if (const int* first = lowest.Find(pack->currencyId())) {
                EXPECT_LE(*first, pack->unlockSection) << pack->goodsId;
            } else {
                lowest.Set(pack->currencyId(), pack->unlockSection);
            }
            const ItemData& gift = *ItemModel::inst()->GetItemData(pack->itemId);
            // For a gift, itemParam names the drop to roll, and the number of drops rolled is the
            // number of items shown.
            const int shown = DropTool::RollDropInfos(gift.itemParam).Count();
            EXPECT_TRUE(shown >= 1 && shown <= 4) << pack->goodsId << ": " << shown;
        }
    }
    for (const char* gift :
         {DailyGiftDefine::DAILY_FREE_GIFT_ID, DailyGiftDefine::FIRST_PAY_GIFT_ID}) {
        const int shown =
            DropTool::RollDropInfos(ItemModel::inst()->GetItemData(gift)->itemParam).Count();
        EXPECT_TRUE(shown >= 1 && shown <= 4) << gift;
    }
}

TEST_F(DailyContent, BothLaddersClimb) {
    AchievementRewardModel& model = *AchievementRewardModel::inst();
    for (const bool hero : {false, true}) {
        // The mode chooses which ladder the model returns, so it must be set before the list is
        // fetched.
        model.heroMode = hero;
        const List<AchievementRewardData>& ladder = model.lstAchievementRewardData();
        ASSERT_FALSE(ladder.empty()) << hero;
        // Starts at 1 because each rung is compared with the one before it. Equal indices fail
        // too.
        for (int i = 1; i < ladder.Count(); ++i)
            EXPECT_LT(ladder[i - 1].rewardIndex(), ladder[i].rewardIndex()) << hero << " " << i;
    }
}

TEST_F(DailyContent, EachDailyQuestPaysDailyPointsFirst) {
    for (const QuestData& quest : QuestModel::inst()->lstQuestData) {
        if (quest.questGroup != QuestGroup::DAILY) continue;
        const DropList drops = DropTool::RollDropInfos(quest.questRewardDropId);
        ASSERT_FALSE(drops.empty()) << quest.questId;
        // Only the first drop is checked, so other rewards may follow the points. For a currency
        // item itemParam holds the type of currency, not a drop as it does for a gift.
        const ItemData& first = *ItemModel::inst()->GetItemData(drops[0]->dropItemId);
        EXPECT_EQ(first.itemType, ItemType::CURRENCY) << quest.questId;
        EXPECT_EQ(first.itemParam, static_cast<int>(CurrencyType::DAILY_QUEST_POINT))
            << quest.questId;
    }
}

}  // namespace
}  // namespace tarnwick
