/*
 * Holds the checks that the feature tests share and the walks through the drop tables behind them.
 * A drop leads to groups of rows, and a row leads either to a child drop or to item entries.
 * IsFixed and ItemsOf both flatten the groups with RowsOf and call themselves for children, so a
 * drop must not lead back to itself. The checks use EXPECT, so a test goes on after a failure.
 */
#include "References.h"

#include "engine/draw/Template.h"
#include "game/items/DropData.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

List<DropData> RowsOf(int dropId) {
    List<DropData> all;
    for (const auto& [group, rows] : GameManager::inst()->dicDropData.Get(dropId)) {
        all.AddRange(rows);
    }
    return all;
}

// The lambda answers true for a row that leaves something to chance, and one such row decides. A
// drop without rows counts as fixed, which is why ExpectFixedDrop also asks whether the drop
// exists.
bool IsFixed(int dropId) {
    return !RowsOf(dropId).Any([](const DropData& row) {
        if (row.group != DropData::EVERY_ROW_GROUP || row.dropTimesMin != row.dropTimesMax ||
            row.multiItemMin != row.multiItemMax) {
            return true;
        }
        // A child takes precedence: dropId2 is not read on such a row, here or in ItemsOf.
        if (row.childDropId >= 1) return !IsFixed(row.childDropId);
        const List<DropData2> items = GameManager::inst()->dicDropData2.Get(row.dropId2);
        // The row needs exactly one entry with equal bounds: 5 to 5 is fixed, 5 to 6 is not.
        return items.Count() != 1 || items[0].dropItemCountMin != items[0].dropItemCountMax;
    });
}

}  // namespace

void References::ExpectItem(const std::string& itemId) {
    EXPECT_TRUE(ItemModel::inst()->GetItemData(itemId)) << "no item " << itemId;
}

void References::ExpectItem(const std::string& itemId, ItemType type) {
    EXPECT_TRUE(ItemModel::inst()->IsOfType(itemId, type))
        << Format("no item {0} of type {1}", itemId, type);
}

void References::ExpectCurrency(const std::string& itemId, CurrencyType currency) {
    EXPECT_EQ(ItemTool::GetItemCurrencyType(itemId), currency) << "item " << itemId;
}

void References::ExpectDrop(int dropId) {
    EXPECT_TRUE(game().dicDropData.Contains(dropId)) << "no drop " << dropId;
}

void References::ExpectDropOrNone(int dropId) {
    if (dropId != 0) ExpectDrop(dropId);
}

void References::ExpectDropOf(int dropId, ItemType type) {
    SCOPED_TRACE(Format("drop {0}", dropId));
    ExpectDrop(dropId);
    for (const ItemData* item : ItemsOf(dropId)) ExpectItem(item->itemId, type);
}

void References::ExpectFixedDrop(int dropId) {
    ExpectDrop(dropId);
    EXPECT_TRUE(IsFixed(dropId)) << "drop " << dropId << " is left to chance";
}

void References::ExpectPicture(const std::string& url) {
    EXPECT_TRUE(UiPackage::HasPicture(url)) << "no picture " << url;
}

void References::ExpectTemplate(const std::string& path) {
    EXPECT_TRUE(Template::Exists(path)) << "no template " << path;
}

List<const ItemData*> References::ItemsOf(int dropId) {
    List<const ItemData*> items;
    for (const DropData& row : RowsOf(dropId)) {
        if (row.childDropId >= 1) {
            items.AddRange(ItemsOf(row.childDropId));
            continue;
        }
        for (const DropData2& entry : game().dicDropData2.Get(row.dropId2)) {
            const ItemData* item = ItemModel::inst()->GetItemData(entry.dropItemId);
            // An id without an item is left out, so callers may dereference every pointer in the
            // list.
            if (item) items.Add(item);
        }
    }
    return items;
}

List<const ItemData*> References::AllItems() {
    List<const ItemData*> items;
    // Steps through the enum by number, so a type placed before EQUIP or after PLAYER_HEAD_FRAME
    // would not be listed.
    for (auto type = ItemType::EQUIP; type <= ItemType::PLAYER_HEAD_FRAME;
         type = static_cast<ItemType>(static_cast<int>(type) + 1)) {
        items.AddRange(ItemModel::inst()->GetItemDataList(type));
    }
    return items;
}

}  // namespace tarnwick
