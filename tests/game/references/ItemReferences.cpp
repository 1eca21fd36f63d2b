/*
 * Checks the item, drop and talent tables against each other and against the ids that the code
 * names. Drops form a graph: a drop row leads to a child drop or to an item list, and a gift in
 * such a list opens another drop. Two helpers walk that graph to find circles, and the drop test
 * runs them before it expands a drop into its items. The other tests cover pictures, equipment
 * qualities, random gifts and talent prices.
 */
#include "References.h"
#include "game/items/DropTool.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/items/PetConverter.h"
#include "game/items/TalentDefine.h"
#include "game/items/TalentModel.h"

namespace tarnwick {
namespace {

// The drops that rolling a drop can go on to roll: its children, and those of the gifts in it.
List<int> DropsInside(int dropId) {
    const GameManager& game = *GameManager::inst();
    List<int> inside;
    for (const auto& [group, rows] : game.dicDropData.Get(dropId)) {
        for (const DropData& row : rows) {
            // Child ids below 1 mean that the row has no child.
            if (row.childDropId >= 1) inside.Add(row.childDropId);
            for (const DropData2& entry : game.dicDropData2.Get(row.dropId2)) {
                const ItemData* item = ItemModel::inst()->GetItemData(entry.dropItemId);
                // For a gift, itemParam is the id of the drop it opens, so the walk goes on
                // through it.
                if (item && item->itemType == ItemType::GIFT) inside.Add(item->itemParam);
            }
        }
    }
    return inside;
}

// The path is passed by value, so each branch sees only its own ancestors. If drop 1 leads to 2
// and 3 and both lead to 4, the paths 1-2-4 and 1-3-4 repeat nothing and there is no circle; if 4
// led back to 1, the path would already hold 1. A repeated id ends the walk, so it finishes even
// on circular data.
bool LeadsInACircle(int dropId, List<int> path = {}) {
    if (path.Contains(dropId)) return true;
    path.Add(dropId);
    return DropsInside(dropId).Any([&](int next) { return LeadsInACircle(next, path); });
}

TEST_F(References, EveryItemHasItsPictureAndContents) {
    for (const ItemData* item : AllItems()) {
        SCOPED_TRACE("item " + item->itemId);
        // Comparing pointers catches duplicate ids: a lookup returns one row, so the other row
        // with that id would fail.
        EXPECT_EQ(ItemModel::inst()->GetItemData(item->itemId), item);
        EXPECT_TRUE(TryParseInt(item->itemId));
        ExpectPicture(ItemModel::inst()->GetItemIcon(item->itemId));
        ExpectPicture(ItemModel::inst()->GetItemBgIcon(item->itemId));
        const std::string partIcon = ItemModel::inst()->GetItemEquipPartIcon(item->itemId);
        if (!partIcon.empty()) ExpectPicture(partIcon);
        if (item->itemType == ItemType::GIFT) ExpectDrop(item->itemParam);
    }
}

TEST_F(References, EveryEquipmentLineComesInEveryQuality) {
    const ItemModel& items = *ItemModel::inst();
    for (const ItemData* item : items.GetItemDataList(ItemType::EQUIP)) {
        SCOPED_TRACE("item " + item->itemId);
        EXPECT_EQ(item->equipId(), item->itemId);
        // The last digit of itemParam is the quality plus one: with quality 2, a value of 1013
        // passes and 1012 fails.
        EXPECT_EQ(item->itemParam % 10, static_cast<int>(item->itemQuality) + 1);
        EXPECT_GT(item->saleDiamond, 0);
        if (item->itemQuality == ItemQuality::MAX) continue;
        // Adding 1 to itemParam gives the id of the same piece one quality higher, which must
        // carry the same name. The top quality has no such neighbor, hence the skip above.
        EXPECT_EQ(items.GetItemName(ToText(item->itemParam + 1)), item->itemName_t());
    }
}

TEST_F(References, TheItemsThatTheCodeNamesExist) {
    using enum CurrencyType;
    // Several item ids may stand for one currency, so the map is keyed by item id.
    for (const auto& [itemId, currency] : Map<std::string, CurrencyType>{
             {ItemDefine::COIN_ITEM_ID, COIN},
             {ItemDefine::COIN_ITEM_ID_2, COIN},
             {ItemDefine::DIAMOND_ITEM_ID, DIAMOND},
             {ItemDefine::DIAMOND_ITEM_ID_2, DIAMOND},
             {ItemDefine::DIAMOND_ITEM_ID_3, DIAMOND},
             {ItemDefine::BLUE_KEY_ID, BLUEKEY},
             {ItemDefine::PURPLE_KEY_ID, PURPLEKEY},
             {ItemDefine::REVIVE_COIN_ID, FREE_REVIVE},
             {ItemDefine::EXPEDITION_HORN_ID, EXPEDITION_HORN},
             {ItemDefine::EXP_ITEM_ID, EXPERIENCE},
         }) {
        ExpectCurrency(itemId, currency);
    }
    for (const char* itemId :
         {ItemDefine::SOUL_STONE_ID, ItemDefine::POKER_CHIP_ID,
          ItemDefine::EXPEDITION2_TOKEN_ITEM_ID, ItemDefine::RANDOM_HERO_UPGRADE_MAT_ID,
          PetConverter::CRYSTAL_ITEM_ID}) {
        ExpectItem(itemId, ItemType::MATERIAL);
    }
    ExpectItem(ItemDefine::RANDOM_EQUIP_UPGRADE_MAT_ID, ItemType::GIFT);
    ExpectItem(ItemDefine::RANDOM_HERO_AWAKE_MAT_ID, ItemType::GIFT);
    ExpectItem(ItemDefine::DEFAULT_PLAYER_HEAD_ID, ItemType::PLAYER_HEAD);
    ExpectItem(DropTool::FALLBACK_EQUIP_ITEM_ID, ItemType::EQUIP);
    ExpectPicture(Format(ItemDefine::ITEM_ICON_PATH, "hero_random"));
}

TEST_F(References, RandomPiecesAreOfTheQualityTheyPromise) {
    const auto expectPiecesOf = [](const std::string& giftId, ItemQuality quality) {
        SCOPED_TRACE("item " + giftId);
        const ItemData& gift = Must(ItemModel::inst()->GetItemData(giftId));
        EXPECT_EQ(gift.itemQuality, quality);
        ExpectDropOf(gift.itemParam, ItemType::EQUIP);
        // The gift's own quality was checked first; now everything its drop can yield must match
        // it, so one piece of another quality fails.
        for (const ItemData* piece : ItemsOf(gift.itemParam)) {
            EXPECT_EQ(piece->itemQuality, quality) << piece->itemId;
        }
    };
    for (const auto& [quality, giftId] : ItemDefine::DIC_RANDOM_EQUIP_ITEM_ID) {
        expectPiecesOf(giftId, quality);
    }
    for (const auto& [quality, gifts] : ItemDefine::DIC_SPECIFIED_PART_RANDOM_EQUIP_ITEM_ID) {
        for (const auto& [part, giftId] : gifts) expectPiecesOf(giftId, quality);
    }
}

TEST_F(References, EveryDropLeadsToItems) {
    for (const auto& [dropId, groups] : game().dicDropData) {
        SCOPED_TRACE(Format("drop {0}", dropId));
        // A failed assertion ends the whole test, so ItemsOf is not called on a drop that leads
        // back to itself.
        ASSERT_FALSE(LeadsInACircle(dropId));
        for (const auto& [group, rows] : groups) {
            for (const DropData& row : rows) {
                EXPECT_LE(row.dropTimesMin, row.dropTimesMax);
                EXPECT_LE(row.multiItemMin, row.multiItemMax);
                ExpectDropOrNone(row.childDropId);
                // The item list matters only when there is no child drop; a row with a child may
                // name a list that does not exist.
                EXPECT_TRUE(row.childDropId >= 1 || game().dicDropData2.Contains(row.dropId2))
                    << "no item list " << row.dropId2;
            }
        }
        for (const ItemData* item : ItemsOf(dropId)) {
            EXPECT_NE(ItemTool::GetItemCurrencyType(item->itemId), CurrencyType::RESTORE_HP_POTION)
                << "the grant gives no potions";
        }
    }
    for (const auto& [listId, entries] : game().dicDropData2) {
        SCOPED_TRACE(Format("item list {0}", listId));
        for (const DropData2& entry : entries) {
            ExpectItem(entry.dropItemId);
            EXPECT_GT(entry.dropProbability, 0);
            EXPECT_LE(entry.dropItemCountMin, entry.dropItemCountMax);
            if (ItemModel::inst()->IsOfType(entry.dropItemId, ItemType::PET)) {
                EXPECT_EQ(entry.dropItemCountMax, 1) << "a drop gives one pet whatever its count";
            }
        }
    }
}

TEST_F(References, EveryTalentLevelCanBeBought) {
    const TalentModel& talents = *TalentModel::inst();
    // The constant is a position in the list, so inserting or reordering talent rows would make it
    // point at another attribute.
    EXPECT_EQ(talents.lstTalentData[TalentDefine::BATTLE_LEVEL_UP_RESTORE_HP_TALENT].attributeType,
              AttributeType::BATTLE_LEVEL_UP_RESTORE_HP);
    // Counting starts at 1 because each price is compared with the row before; row 0 serves as the
    // base. The last total is included, so the list needs one row more than the highest total
    // level.
    for (int total = 1; total <= talents.GetMaxTotalLv(); ++total) {
        SCOPED_TRACE(Format("purchase {0}", total));
        const TalentUpgradeData& purchase = talents.lstTalentUpgradeData[total];
        EXPECT_EQ(purchase.talentLv, total);
        EXPECT_GT(purchase.needCoin, talents.lstTalentUpgradeData[total - 1].needCoin);
        // A limit above the highest player level could never be met, and the purchase would stay
        // locked.
        EXPECT_LE(purchase.playerLvLimit, game().GetPlayerMaxLv());
    }
}

}  // namespace
}  // namespace tarnwick
