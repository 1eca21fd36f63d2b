/*
 * Adapts lists of drops to one hero, one part or the gear being worn, and checks whether an
 * adapted drop could have come from a given drop id. The two gathering methods first collect the
 * item ids to merge and then share one helper, which sums their counts. The gear methods read the
 * worn pieces from EquipModel and the catalogue from ItemModel, and look for the same line of
 * equipment in another quality. The caller's list is left as it was.
 */
#include "engine/core/Math.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

namespace {

// Takes out the drops of some items, and appends as many of the target item.
DropList GatherInto(const std::string& targetId, const List<std::string>& replacedIds,
                    const DropList& drops) {
    // Drops that are not replaced go into the result as the same shared objects, in their old
    // order. The target's own id is among the replaced ones, so with target A the drops A x3, B
    // x5, C x1 become C x1, A x8 when A and B are gathered.
    DropList result;
    int gathered = 0;
    for (const auto& drop : drops) {
        if (replacedIds.Contains(drop->dropItemId)) {
            gathered = Math::SaturatingAdd(gathered, drop->dropItemCount);
        } else {
            result.Add(drop);
        }
    }
    // Replaced drops whose counts add up to 0 vanish without leaving an empty entry.
    if (gathered > 0) result.Add(DropInfo::Create(targetId, gathered));
    return result;
}

// NONE unless the item is the gift of a random piece of one part.
EquipPart PartOfRandomPiece(const ItemData& item) {
    // The outer key is the quality, so one with no gifts listed ends here.
    const auto* gifts = ItemDefine::DIC_SPECIFIED_PART_RANDOM_EQUIP_ITEM_ID.Find(item.itemQuality);
    if (!gifts) return EquipPart::NONE;
    for (const auto& [part, itemId] : *gifts) {
        if (itemId == item.itemId) return part;
    }
    return EquipPart::NONE;
}

// In slot order.
List<const ItemData*> WornItemsOf(EquipPart part) {
    List<const ItemData*> worn;
    for (const auto& piece : EquipModel::inst()->GetWornEquipInfoList()) {
        if (piece->part() == part) worn.Add(&Must(ItemModel::inst()->GetItemData(piece->itemId)));
    }
    return worn;
}

// The pieces of one line are known by sharing a name.
const ItemData* SameLineIn(ItemQuality quality, const ItemData& piece) {
    // A worn piece that already has the wanted quality is its own answer, without a search by
    // name.
    if (piece.itemQuality == quality) return &piece;
    const std::string name = piece.itemName_t();
    return ItemModel::inst()->GetItemDataList(ItemType::EQUIP).FindOrEmpty([&](const auto* item) {
        return item->itemQuality == quality && item->itemName_t() == name;
    });
}

}  // namespace

DropList DropTool::ReplaceAllAwakeItemToTargetHero(const DropList& dropInfos,
                                                   const std::string& heroId) {
    Map<std::string, std::string> debrisIds;
    for (const auto& [id, hero] : HeroModel::inst()->dicHeroData) {
        debrisIds.Set(id, hero.debrisItemId);
    }
    // For a hero without a row there is no target, so the list comes back unchanged.
    if (!debrisIds.Contains(heroId)) return dropInfos;
    List<std::string> replacedIds = debrisIds.Values();
    replacedIds.Add(ItemDefine::RANDOM_HERO_AWAKE_MAT_ID);
    return GatherInto(debrisIds.At(heroId), replacedIds, dropInfos);
}

DropList DropTool::ReplaceAllEquipUpItemToTargetPart(const DropList& dropInfos,
                                                     EquipPart equipPart) {
    const auto& materialIds = EquipDefine::DIC_EQUIP_UPGRADE_MATERIAL_ID;
    if (!materialIds.Contains(equipPart)) return dropInfos;
    List<std::string> replacedIds = materialIds.Values();
    replacedIds.Add(ItemDefine::RANDOM_EQUIP_UPGRADE_MAT_ID);
    return GatherInto(materialIds.At(equipPart), replacedIds, dropInfos);
}

DropList DropTool::ReplaceRandomEquipToEquipedEquip(const DropList& lstDropInfo) {
    DropList copies;
    // The entries are shared handles. Without Clone the new id below would also show up in the
    // caller's drops.
    for (const auto& drop : lstDropInfo) copies.Add(drop->Clone());
    for (const auto& drop : copies) {
        const ItemData* item = ItemModel::inst()->GetItemData(drop->dropItemId);
        const EquipPart part = item ? PartOfRandomPiece(*item) : EquipPart::NONE;
        if (part == EquipPart::NONE) continue;
        // Just the id changes; the drop keeps its count and its place in the list.
        drop->dropItemId = GetSameAsEquipedEquipItemId(item->itemQuality, part);
        break;
    }
    return copies;
}

std::string DropTool::GetSameAsEquipedEquipItemId(ItemQuality itemQuality, EquipPart equipPart) {
    for (const ItemData* worn : WornItemsOf(equipPart)) {
        // The first worn piece whose line exists in this quality wins; a line without one is
        // passed over in favour of the next slot.
        if (const ItemData* same = SameLineIn(itemQuality, *worn)) return same->itemId;
    }
    return FALLBACK_EQUIP_ITEM_ID;
}

bool DropTool::CanRollAdapted(int dropId, const DropInfo& drop) {
    const ItemModel& items = *ItemModel::inst();
    const ItemData* given = items.GetItemData(drop.dropItemId);
    if (!given) return false;
    // What is worn at the moment plays no part here: any equipment of the random piece's quality
    // counts as a possible result.
    const auto standsFor = [&](const PreviewDropInfo& rolled) {
        if (rolled.dropItemId == drop.dropItemId) return true;
        // A random piece of a part becomes a worn line's piece of its quality, or the fallback.
        const ItemData* random = items.GetItemData(rolled.dropItemId);
        return random && PartOfRandomPiece(*random) != EquipPart::NONE &&
               given->itemType == ItemType::EQUIP &&
               (given->itemQuality == random->itemQuality ||
                given->itemId == FALLBACK_EQUIP_ITEM_ID);
    };
    // Item and count must fit the same preview entry. A range of 2 to 4 accepts a count of 3 and
    // refuses 5, even if another entry gives the same item.
    return GetAllCanDropItems(dropId).Any([&](const PreviewDropInfo& rolled) {
        return standsFor(rolled) && drop.dropItemCount >= rolled.dropItemCountMin &&
               drop.dropItemCount <= rolled.dropItemCountMax;
    });
}

}  // namespace tarnwick
