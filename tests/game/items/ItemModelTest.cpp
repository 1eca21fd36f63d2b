/*
 * Covers the bag itself: its stored form, the totals it keeps, the events it sends and how it
 * reads a damaged save. Most tests grant items through Give, change them through the model and
 * read them back, some after a restart to prove that the state was saved. The last ones check
 * lookups that pick an item, an icon or a text without changing the bag.
 */
#include "game/items/ItemModel.h"

#include "game/items/ItemTool.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

class ItemModelTest : public ModelTest {
protected:
    static ItemModel& items() { return *ItemModel::inst(); }

    static void LoadBag(const std::string& saved) {
        // Writes the save first and then has the running model read it again, which replaces the
        // bag it held.
        Prefs::SetString(PrefsKey::ITEM_INFO, saved);
        items().LoadItemInfo();
    }
};

TEST_F(ItemModelTest, SavesTheBagInItsStoredFormAndReadsItBack) {
    // A new player already holds a head, which would show up in the text compared below.
    LoadBag("{}");
    Give("101x5");
    // The key and the text are spelled out rather than built from the code's own names, so a
    // change that would make existing saves unreadable fails here. An item without a time limit
    // stores the earliest date.
    EXPECT_EQ(Prefs::GetString("ItemInfo"),
              R"({"101":{"itemId":"101","itemCount":5,"limitTime":false,)"
              R"("expirationTime":"0001-01-01T00:00:00","isNew":true}})");

    Give("10201x1/3600");
    items().ClearItemNewTag("101");
    Restart();
    EXPECT_EQ(items().GetItemCount("101"), 5);
    // The cleared tag must survive the restart, while the frame's untouched tag does too.
    EXPECT_FALSE(items().HasNewItem(ItemType::MATERIAL));
    EXPECT_TRUE(items().ItemIsNew("10201"));
    // The end is stored as a point in time, fixed at the grant, so a restart does not move it.
    EXPECT_EQ(items().GetItemList(ItemType::PLAYER_HEAD_FRAME)[0]->expirationTime,
              START().AddHours(1));
}

TEST_F(ItemModelTest, OnlyMaterialsCountTowardsTheLifetimeTotals) {
    Give("101x5 11001x4");
    Give("101x5");
    items().UseItem("101", 3);
    items().UseItem("11001", 1);
    // None of 102 is held, so this adds nothing to the used total. That total comes from the 3 of
    // 101 alone, as 11001 is no material.
    items().UseItem("102", 9);
    Restart();
    EXPECT_EQ(items().GetItemCount("101"), 7);
    EXPECT_EQ(items().totalGetMaterialCount, 10);
    EXPECT_EQ(items().totalUseMaterialCount, 3);
}

TEST_F(ItemModelTest, AnnouncesEveryChangeAndNothingElse) {
    Owner listener;
    List<std::string> heard;
    items().AddListener(ItemEvent::ITEM_INFO_UPDATE, &listener,
                        [&](std::optional<std::string> id) { heard.Add(id.value_or("no id")); });
    Give("101x2");
    items().ClearItemNewTag("101");
    // Asks for more than the 2 held: both are taken and the stack goes, with one event. The two
    // calls after it find nothing to change and stay silent.
    items().UseItem("101", 5);
    items().UseItem("101", 1);
    items().ClearItemNewTag("101");
    EXPECT_THAT(heard, testing::ElementsAre("101", "no id", "101"));
    EXPECT_THAT(items().GetItemList(ItemType::MATERIAL), testing::IsEmpty());
}

TEST_F(ItemModelTest, AHeldFrameGainsTimeUntilAGrantMakesItPermanent) {
    Give("10201x1/3600");
    Clock::Advance(100);
    Give("10201x1/3600");
    const auto frame = items().GetItemList(ItemType::PLAYER_HEAD_FRAME)[0];
    // The second hour is added to the old end, not to the present: START plus 7200 seconds, where
    // counting from the grant would give 3700.
    EXPECT_EQ(frame->expirationTime, START().AddHours(2));

    Give("10201x1");
    Give("10201x1/3600");
    // The record fetched earlier is still the one in the bag, so it shows the later grants. A
    // timed grant cannot limit a permanent frame again, and after four grants the count is still
    // 1.
    EXPECT_FALSE(frame->limitTime);
    EXPECT_EQ(frame->expirationTime, DateTime::MinValue());
    EXPECT_EQ(frame->itemCount, 1);
}

TEST_F(ItemModelTest, SurvivesADamagedBag) {
    LoadBag(R"({"101":null,"102":{"itemCount":2},"999":{"itemId":"999","itemCount":1}})");
    // The null entry is dropped, and the entry without an id takes it from its key, "102".
    ASSERT_EQ(items().GetItemList(ItemType::MATERIAL).Count(), 1);
    EXPECT_EQ(items().GetItemList(ItemType::MATERIAL)[0]->itemId, "102");
    EXPECT_EQ(items().GetItemCount("999"), 1) << "a stack without a row is kept";

    // Text that cannot be parsed gives a warning and an empty bag, with nothing left from the load
    // before.
    LoadBag(R"({"102":)");
    EXPECT_TRUE(WasWarned("ItemInfo"));
    EXPECT_THAT(items().GetAllItemInfo(), testing::IsEmpty());
}

TEST_F(ItemModelTest, PicksThePictureThatSuitsAnAmount) {
    using enum CurrencyType;
    // The counts sit on both sides of each step: coins change picture at 2000, diamonds at 6 and
    // again at 20. Power has no picture by amount and gives an empty id.
    for (const auto& [currency, count, itemId] :
         List<std::tuple<CurrencyType, int, std::string>>{{COIN, 1999, "200"},
                                                          {COIN, 2000, "205"},
                                                          {DIAMOND, 5, "201"},
                                                          {DIAMOND, 6, "206"},
                                                          {DIAMOND, 19, "206"},
                                                          {DIAMOND, 20, "207"},
                                                          {POWER, 50, ""}}) {
        EXPECT_EQ(ItemModel::GetCurrencyItemIdByCount(currency, count), itemId) << count;
    }
}

TEST_F(ItemModelTest, DescribesQualitiesAndUnknownItems) {
    const std::string name = ItemTool::GetItemQualityDesc(ItemQuality::PURPLE_GOLDEN, false);
    EXPECT_EQ(ItemTool::GetItemQualityDesc(ItemQuality::PURPLE_GOLDEN, true),
              "[color=#CB29CF]" + name + "[/color]");
    // No quality gives plain empty text, without colour tags around nothing.
    EXPECT_EQ(ItemTool::GetItemQualityDesc(ItemQuality::NONE, true), "");
    EXPECT_EQ(items().GetItemBgIcon("1008"), "ui://Common/装备图标-灰底");
    EXPECT_EQ(items().GetItemBgIcon("200"), "ui://Common/令牌-非装备框");
    // An unknown or empty id gives empty text from each of these lookups.
    EXPECT_EQ(items().GetItemIcon("999") + items().GetItemBgIcon("") + items().GetItemName("999"),
              "");
    EXPECT_EQ(items().GetItemEquipPartIcon("2011"), "ui://Common/装备图标-左小图-帽子");
    EXPECT_EQ(items().GetItemEquipPartIcon("7011"), "");
}

}  // namespace
}  // namespace tarnwick
