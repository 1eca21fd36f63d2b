/*
 * Checks the store's tables against the rest of the game's data and against the windows that show
 * them. Goods must be payable and grant real items, pages and packs must hold as many entries as
 * their windows need, shops must have their slots filled, and chests and eggs must yield the
 * promised type and quality. Most checks read the tables only, but the shop test first unlocks the
 * main shop, and the pack and egg tests roll real drops to count what comes out.
 */
#include "game/ads/ADTrader.h"
#include "game/battle/runtime/SectionData.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/online/RmtCfg.h"
#include "game/references/References.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowDefine.h"

namespace tarnwick {
namespace {

using namespace StoreDefine;
using enum GoodsGroup;

const StoreModel& Store() { return *StoreModel::inst(); }

TEST_F(References, EveryGoodsCanBePaidAndGranted) {
    // The defaults are set up before AdCfgDefault is read, because the known ad placements are
    // taken from that text.
    RmtCfgDef::InitDefault();
    List<std::string> placements;
    const AdCfg ads = ADTrader::Parse(RmtCfgDef::inst()->AdCfgDefault).value();
    for (const AdSceneInfo& scene : ads.scenes) placements.Add(scene.code);
    Map<std::string, GoodsGroup> products;
    for (const auto& [goodsId, goods] : Store().dicGoodsData) {
        SCOPED_TRACE("goods " + goodsId);
        EXPECT_EQ(goods.goodsId, goodsId);
        EXPECT_LT(goods.discount, 1);
        // Comparing the two truth values checks both directions: goods with a price must not count
        // as free, and goods without one must.
        EXPECT_EQ(goods.price > 0, !goods.costsNothing());
        // Zero is not exempt, so goods with unlockSection 0 need a section 0 to exist.
        EXPECT_TRUE(game().GetSectionData(goods.unlockSection));
        if (!goods.itemId.empty()) ExpectItem(goods.itemId);
        // What currencyId holds depends on the sale type: an item id for an exchange, "2" for
        // currency, a placement code for an ad, and a product id for real money.
        if (goods.saleType == SaleType::MATERIAL_EXCHANGE) ExpectItem(goods.currencyId());
        if (goods.saleType == SaleType::USE_CURRENCY) EXPECT_EQ(goods.currencyId(), "2");
        if (goods.saleType == SaleType::AD) EXPECT_TRUE(placements.Contains(goods.currencyId()));
        // Everything after this line concerns product ids, which only goods sold for money have.
        if (!goods.costsMoney()) continue;
        // A purchase finds its goods by the product id alone.
        if (const GoodsGroup* group = products.Find(goods.currencyId())) {
            EXPECT_TRUE(*group == goods.goodsGroup &&
                        (*group == DAILY_GIFT || *group == WEEKLY_GIFT));
        }
        products.Set(goods.currencyId(), goods.goodsGroup);
    }
}

TEST_F(References, EveryPageOfTheStoreHasItsGoods) {
    // These are lower limits, so a page may have more goods than listed here without failing.
    const Map<GoodsGroup, int> leastCounts = {{DIAMOND, 1},
                                              {DIAMOND_NEW, 1},
                                              {DIAMOND_TO_COIN, 5},
                                              {DIAMOND_TO_COIN_NEW, 5},
                                              {MATCH_TOKEN, 1},
                                              {MYSTERY_MAN_RESTORE_HP_POTION, 2},
                                              {HORN, 2},
                                              {EQUIP_CHEST_GOLEND, 1},
                                              {DIAMOND_MEMBER, 1},
                                              {DIAMOND_MEMBER_SUBSCRIPTION, 1},
                                              {SUPREME_MEMBER_SUBSCRIPTION, 1},
                                              {BOUNTY_TOKEN, 1}};
    for (const auto& [group, least] : leastCounts) {
        EXPECT_GE(Store().GetGoodsDataByGroup(group).Count(), least) << static_cast<int>(group);
    }
    // Each id a purchase window lists must belong to that window's own group. The lookup by id
    // comes first, so an id absent from the table never reaches the comparison.
    const auto expectTiers = [](const auto& goodsIds, GoodsGroup group) {
        for (const auto& goodsId : goodsIds) {
            EXPECT_EQ(Store().dicGoodsData.At(std::string(goodsId)).goodsGroup, group) << goodsId;
        }
    };
    expectTiers(PurchaseWindowDefine::PURCHASE_GOLD_GOODS_ID_LIST, PURCHASE_WINDOW_GOLD);
    expectTiers(PurchaseWindowDefine::PURCHASE_MATERIAL_GOODS_ID_LIST, PURCHASE_WINDOW_MATERIAL);
    expectTiers(PurchaseWindowDefine::PURCHASE_HERO_UPGRADE_MATERIAL_GOODS_ID_LIST,
                PURCHASE_WINDOW_HERO_UPGRADE);
    expectTiers(PurchaseWindowDefine::PURCHASE_HERO_AWAKE_MATERIAL_GOODS_ID_LIST,
                PURCHASE_WINDOW_HERO_AWAKE);
    expectTiers(PurchaseWindowDefine::PURCHASE_PET_UP_MATERIAL_GOODS_ID_LIST,
                PURCHASE_WINDOW_PET_UP);
}

TEST_F(References, EveryPackHoldsWhatItsCellsShow) {
    // Unlike the page counts above, these must match exactly: a fifth reward in a pack with four
    // cells is as wrong as a third one alone.
    const Map<GoodsGroup, int> cellCounts = {{SECTION_GIFT, 4},
                                             {HERO_SECTION_GIFT, 4},
                                             {DAILY_GIFT, 4},
                                             {WEEKLY_GIFT, 4},
                                             {HERO_SPECIAL_GIFT, 3},
                                             {PURCHASE_WINDOW_MATERIAL, 3},
                                             {PURCHASE_WINDOW_HERO_UPGRADE, 3},
                                             {PURCHASE_WINDOW_HERO_AWAKE, 3},
                                             {PURCHASE_WINDOW_PET_UP, 3},
                                             {PURCHASE_WINDOW_PET_GIFT, 4},
                                             {PURCHASE_WINDOW_EQUIP_GIFT, 4}};
    for (const auto& [group, cells] : cellCounts) {
        for (const GoodsData* goods : Store().dicGroupGoodsData.At(group)) {
            SCOPED_TRACE("goods " + goods->goodsId);
            ExpectItem(goods->itemId, ItemType::GIFT);
            // The pack's item is a gift whose itemParam is the id of the drop it opens into.
            const int dropId = Must(ItemModel::inst()->GetItemData(goods->itemId)).itemParam;
            // The drop has to be fixed before it is counted. One roll proves the number of rewards
            // only if every roll gives the same.
            ExpectFixedDrop(dropId);
            EXPECT_EQ(DropTool::RollDropInfos(dropId).Count(), cells);
        }
    }
}

TEST_F(References, EveryShopCanFillItsSlotsFromTheStart) {
    // Unlocking comes first, since the slots counted below are read from the shops' live state in
    // dicShopInfo.
    StoreModel::inst()->UnlockMainShop();
    for (const int shopId : LST_MAIN_SHOP_ID) {
        SCOPED_TRACE(shopId);
        const ShopData& shop = Store().dicShopData.At(shopId);
        EXPECT_EQ(shop.shopId, shopId);
        EXPECT_GT(shop.refreshInterval, 0);
        // The slots are the sum of three parts: 1 free, 3 of the first group and 2 of the second
        // would need 6 goods.
        EXPECT_EQ(Store().dicShopInfo.At(shopId).lstShopGoodsInfo.Count(),
                  shop.freeGoodsCount + shop.goodsCount + shop.goodsCount2);
        for (const GoodsGroup group : {shop.freeGoodsGroup, shop.goodsGroup, shop.goodsGroup2}) {
            for (const GoodsData* goods : Store().GetGoodsDataByGroup(group)) {
                // One unfit entry fails the group, even if enough others could fill the slots. A
                // weight, item count or buying limit of zero is refused, and so is any price in
                // real money.
                EXPECT_TRUE(!goods->costsMoney() && goods->refreshWeight > 0 &&
                            goods->itemCount > 0 && goods->buyLimitTimes > 0)
                    << goods->goodsId;
            }
        }
    }
}

TEST_F(References, EveryChestAndEggKeepsItsPromise) {
    // The type is checked for the drop as a whole and the quality for each item it can list. The
    // comparison relies on ItemQuality running from low to high, and the quality asked for is
    // itself enough.
    const auto expectAtLeast = [](int dropId, ItemType type, ItemQuality quality) {
        ExpectDropOf(dropId, type);
        for (const ItemData* item : ItemsOf(dropId))
            EXPECT_GE(item->itemQuality, quality) << dropId;
    };
    for (const int dropId : CHEST_BLUE_ONCE_DROP_IDS) ExpectDropOf(dropId, ItemType::EQUIP);
    // The tutorial has the player put this one on.
    expectAtLeast(CHEST_BLUE_ONCE_DROP_IDS.front(), ItemType::EQUIP, ItemQuality::GREEN);
    ExpectDropOf(CHEST_PURPLE_ONCE_DROP_ID.front(), ItemType::EQUIP);
    ExpectDropOf(CHEST_GOLDEN_DROP_ID, ItemType::EQUIP);
    for (const SectionDrops& drops :
         {DIC_CHEST_BLUE_SECTION_DROP_ID, DIC_CHEST_PURPLE_SECTION_DROP_ID,
          DIC_CHEST_PURPLE_GOLDEN_SECTION_DROP_ID}) {
        for (const SectionDrop& drop : drops) ExpectDropOf(drop.dropId, ItemType::EQUIP);
    }
    for (const int dropId : CHEST_PURPLE_ONCE_GUARANTEED_DROP_ID) {
        expectAtLeast(dropId, ItemType::EQUIP, ItemQuality::PURPLE);
    }
    for (const SectionDrop& drop : DIC_CHEST_PURPLE_SECTION_GUARANTEED_DROP_ID) {
        expectAtLeast(drop.dropId, ItemType::EQUIP, ItemQuality::PURPLE);
    }

    for (const auto& drop : DIC_EQUIP_UPGRADE_DEBRIS_CHEST_SECTION_DROP_ID) ExpectDrop(drop.dropId);
    ExpectDrop(HERO_DEBRIS_CHEST_DROP_ID);
    for (const ThemeGiftData& gift : Store().lstThemeGiftData) {
        // Gift ids are kept as text but must still read as whole numbers.
        EXPECT_TRUE(TryParseInt(gift.id));
        ExpectDrop(gift.dropId);
        // Only the first item of the guaranteed drop is compared, so the promised piece has to
        // stand at the front of it.
        EXPECT_EQ(ItemsOf(gift.guaranteedDropId).front()->itemId, gift.equipId);
    }

    ExpectDropOf(PET_EGG_GREEN_DROP_IDS.front(), ItemType::PET);
    expectAtLeast(PET_EGG_PURPLE_GUARANTEED_DROP_IDS.front(), ItemType::PET, ItemQuality::PURPLE);
    // An egg gives exactly one thing on each open, whichever drop id of the two lists is rolled.
    for (const auto& dropIds : {PET_EGG_GREEN_DROP_IDS, PET_EGG_PURPLE_DROP_IDS}) {
        for (const int dropId : dropIds) EXPECT_EQ(DropTool::RollDropInfos(dropId).Count(), 1);
    }
}

}  // namespace
}  // namespace tarnwick
