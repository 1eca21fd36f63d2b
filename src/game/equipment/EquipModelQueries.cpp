/*
 * Answers questions about the worn slots and the bag, and supplies the orders for sorting pieces
 * and item ids. An empty slot is a null handle, so code that walks the slots directly has to test
 * for it, while GetWornEquipInfoList and GetAllEquipInfoList filter it out for the methods built
 * on them. Part, quality and merge target are looked up in the tables through the piece. The sort
 * functions are static and reach the models through their global instances.
 */
#include <algorithm>
#include <tuple>

#include "engine/core/Text.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

namespace {

// Negated so that an ascending comparison puts the higher quality first.
int Descending(ItemQuality quality) { return -static_cast<int>(quality); }

template <class F>
int AverageOf(const EquipList& pieces, F valueOf) {
    int64_t total = 0;
    for (const auto& piece : pieces) total += valueOf(*piece);
    // The fraction is dropped: levels 5, 2 and 1 average 2. No pieces give 0, which also avoids
    // dividing by zero.
    return pieces.empty() ? 0 : static_cast<int>(total / pieces.Count());
}

// Among pieces of one level, the part with the lower number counts as further behind.
int UpgradePriority(EquipPart part) {
    switch (part) {
        case EquipPart::WEAPON: return 99;
        case EquipPart::CLOTHES: return 95;
        case EquipPart::HAT: return 90;
        case EquipPart::BOOTS: return 85;
        case EquipPart::BADGE: return 80;
        // Necklaces and rings land here, so at equal level they come before the other parts.
        default: return 0;
    }
}

// What item ids are sorted by. Those that name no equipment all rank alike, before the rest.
struct ItemRank {
    explicit ItemRank(const std::string& itemId) {
        const ItemData* item = ItemModel::inst()->GetItemData(itemId);
        const EquipData* equip = item ? EquipModel::inst()->GetEquipData(item->equipId()) : nullptr;
        // Leaves the defaults below in place.
        if (!equip) return;
        part = equip->equipPart;
        quality = Descending(item->itemQuality);
        equipId = equip->equipId;
    }

    EquipPart part = EquipPart::NONE;
    int quality = Descending(ItemQuality::MAX);
    std::string equipId;
};

}  // namespace

const EquipData* EquipModel::GetEquipData(const std::string& equipId) const {
    return dicEquipData.Find(equipId);
}

Shared<EquipInfo> EquipModel::GetEquipedEquipInfo(EquipPart part) const {
    const int slot = EquipDefine::LST_EQUIP_SLOT_PART.IndexOf(part);
    // Null for a part without a slot as well as for an empty slot.
    return slot < 0 ? nullptr : lstEquippedEquipInfo[slot];
}

bool EquipModel::IsEquipped(const Shared<EquipInfo>& piece) const {
    // Without the null test, an empty handle would match any empty slot.
    return piece && lstEquippedEquipInfo.Contains(piece);
}

EquipList EquipModel::GetWornEquipInfoList() const {
    return lstEquippedEquipInfo.Where([](const auto& piece) { return static_cast<bool>(piece); });
}

EquipList EquipModel::GetAllEquipInfoList() const {
    EquipList pieces = GetWornEquipInfoList();
    pieces.AddRange(lstUnequippedEquipInfo);
    return pieces;
}

int EquipModel::GetEquipCount(const std::string& equipId) const {
    // Slots are searched directly, hence the null test.
    const auto matches = [&](const auto& piece) { return piece && piece->equipId == equipId; };
    return static_cast<int>(std::ranges::count_if(lstEquippedEquipInfo, matches) +
                            std::ranges::count_if(lstUnequippedEquipInfo, matches));
}

// Parts with no empty slot have no entry, rather than one that says false. With one badge worn and
// the other slot empty, the badge is listed here and WearsPart is true for it as well.
Map<EquipPart, bool> EquipModel::GetEmptySlotParts() const {
    Map<EquipPart, bool> parts;
    for (int slot = 0; slot < lstEquippedEquipInfo.Count(); ++slot) {
        if (!lstEquippedEquipInfo[slot]) parts.Set(EquipDefine::LST_EQUIP_SLOT_PART[slot], true);
    }
    return parts;
}

bool EquipModel::WearsPart(EquipPart part) const {
    for (int slot = 0; slot < lstEquippedEquipInfo.Count(); ++slot) {
        if (lstEquippedEquipInfo[slot] && EquipDefine::LST_EQUIP_SLOT_PART[slot] == part)
            return true;
    }
    return false;
}

int EquipModel::GetEmptySlotCount() const {
    return lstEquippedEquipInfo.Count() - GetEquipSlotCount();
}

int EquipModel::GetEquipSlotCount() const { return GetWornEquipInfoList().Count(); }

std::string EquipModel::GetEquipUpgradeMaterialId(EquipPart part) const {
    return EquipDefine::DIC_EQUIP_UPGRADE_MATERIAL_ID.Get(part);
}

std::string EquipModel::GetEquipModelName(const std::string& equipId) const {
    const ItemData* item = ItemModel::inst()->GetItemDataByEquipId(equipId);
    return item ? item->itemIcon : "";
}

std::string EquipModel::GetEquippedEquipLogBrief() const {
    List<std::string> entries;
    for (const auto& piece : GetWornEquipInfoList()) {
        entries.Add(Format("{0} {1}", piece->equipId, piece->equipLv));
    }
    return Text::Join(entries, ",");
}

int EquipModel::GetEquippedEquipAverageLevel() const {
    return AverageOf(GetWornEquipInfoList(), [](const EquipInfo& piece) { return piece.equipLv; });
}

int EquipModel::GetEquippedEquipAverageQuality() const {
    return AverageOf(GetWornEquipInfoList(),
                     [](const EquipInfo& piece) { return static_cast<int>(piece.quality()); });
}

ItemQuality EquipModel::GetMaxQualityFromAllEquip() const {
    // Also the answer when the player owns nothing.
    ItemQuality best = ItemQuality::WHITE;
    for (const auto& piece : GetAllEquipInfoList()) best = std::max(best, piece->quality());
    return best;
}

ItemQuality EquipModel::GetPurchaseWindowEquipMinQuality() const {
    // One step below the best quality owned, held at 0 so that the cast never gets a negative
    // number.
    return static_cast<ItemQuality>(std::max(static_cast<int>(GetMaxQualityFromAllEquip()) - 1, 0));
}

List<std::string> EquipModel::GetPrepareCompoundEquipList(ItemQuality minQuality,
                                                          ItemQuality maxQuality,
                                                          bool checkExist) const {
    constexpr int ONE_SHORT = EquipDefine::EQUIP_COMPOUND_NEED_SOURCE_COUNT - 1;
    List<std::string> itemIds;
    for (const auto& piece : GetAllEquipInfoList()) {
        // Both bounds are included.
        if (piece->quality() < minQuality || piece->quality() > maxQuality) continue;
        if (!piece->data().HasCompoundTarget() || itemIds.Contains(piece->itemId)) continue;
        // Exactly two, worn and bag together: three could merge already, and one is still two
        // short.
        if (GetEquipCount(piece->equipId) != ONE_SHORT) continue;
        itemIds.Add(piece->itemId);
        if (checkExist) break;
    }
    return itemIds;
}

// Keeps a sorted shortlist of at most `count` parts, ranked by level and then by UpgradePriority.
// With a count of 2, a weapon at level 5 and boots and a badge at level 3, the weapon is pushed
// out last; the badge (3, 80) precedes the boots (3, 85), which gives 105 and 102.
List<int> EquipModel::GetLowestEquipUpgradeMaterialId(int count, EquipPart excludePart) const {
    using Rank = std::tuple<int, int, EquipPart>;
    List<Rank> lowest;
    List<EquipPart> met;
    for (const auto& piece : GetWornEquipInfoList()) {
        const EquipPart part = piece->part();
        if (part == excludePart) continue;
        const Rank rank = {piece->equipLv, UpgradePriority(part), part};
        Rank* held =
            lowest.Find([&](const Rank& each) { return std::get<EquipPart>(each) == part; });
        // A second badge can only improve the rank of the first, so a part never takes two places.
        if (held) *held = std::min(*held, rank);
        // A part that has been pushed out does not come back with its second slot.
        if (!met.Contains(part)) lowest.Add(rank);
        met.Add(part);
        lowest.Sort();
        // A turn adds one entry at most, so dropping the last is enough.
        if (lowest.Count() > count) lowest.pop_back();
    }
    List<int> materialIds;
    for (const auto& [level, priority, part] : lowest) {
        materialIds.Add(ParseInt(GetEquipUpgradeMaterialId(part)));
    }
    return materialIds;
}

bool EquipModel::SortEquipByEquipPart(const Shared<EquipInfo>& a, const Shared<EquipInfo>& b) {
    const auto rank = [](const EquipInfo& piece) {
        // By part, then the higher quality, the higher level and last the id, compared as text.
        // Neither handle may be null.
        return std::tuple(piece.part(), Descending(piece.quality()), -piece.equipLv, piece.equipId);
    };
    return rank(*a) < rank(*b);
}

bool EquipModel::SortEquipByQuality(const Shared<EquipInfo>& a, const Shared<EquipInfo>& b) {
    const auto rank = [](const EquipInfo& piece) {
        // False sorts before true, so within a quality the parts that the hero wears nothing of
        // come first. This reads the live slots, which must not change during a sort.
        return std::tuple(Descending(piece.quality()), inst()->WearsPart(piece.part()),
                          piece.part(), -piece.equipLv, piece.equipId);
    };
    return rank(*a) < rank(*b);
}

bool EquipModel::SortEquipItemIdByEquipPart(const std::string& a, const std::string& b) {
    // The ranks are looked up afresh at each comparison, so both tables must be loaded.
    const ItemRank x(a), y(b);
    return std::tie(x.part, x.quality, x.equipId) < std::tie(y.part, y.quality, y.equipId);
}

bool EquipModel::SortEquipItemIdByQuality(const std::string& a, const std::string& b) {
    const ItemRank x(a), y(b);
    // The same keys as above with quality leading, so the part only decides between equal
    // qualities.
    return std::tie(x.quality, x.part, x.equipId) < std::tie(y.quality, y.part, y.equipId);
}

}  // namespace tarnwick
