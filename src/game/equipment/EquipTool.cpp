/*
 * Prices pieces of equipment by level and by quality, and carries out upgrades, merges and resets
 * on them. Level prices come from one table through StepTo, which gives both the price of the next
 * level and, summed in CostOfLevels, the value of the levels a piece already has. Single and bulk
 * upgrades both end in Upgrade, single and bulk merges both end in Merge. Nothing is stored here:
 * pieces, items, coins and first-time flags live in EquipModel, ItemModel, GameManager and Prefs,
 * so the order of the calls to them matters.
 */
#include "game/equipment/EquipTool.h"

#include <algorithm>

#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/items/Price.h"

namespace tarnwick {

namespace {

// What a white piece is worth. Each quality is worth three of the one below.
constexpr int WHITE_MATERIAL_VALUE = 2;
constexpr int WHITE_COIN_VALUE = 500;
// So that a table whose merges go in a circle cannot hang the game.
constexpr int LONGEST_CHAIN = 20;

// Levels beyond the table cost what its last row does.
const EquipUpgradeData& StepTo(int level) {
    // The row at an index holds the price of reaching that level, so the next step of a level 4
    // piece is row 5. The table must have at least one row, or the clamped index would be -1.
    const auto& rows = EquipModel::inst()->lstEquipUpgradeData;
    return rows[std::min(level, rows.Count() - 1)];
}

int CostOfLevels(const EquipInfo& piece, int EquipUpgradeData::* column) {
    // The loop is bounded by the table, not by the level, so a huge level costs no time; the
    // levels beyond are multiplied out. With 10 rows and level 12, inTable is 10: the product adds
    // the last row twice, and the loop adds rows 0 to 9 and the last row once more for level 10.
    const int inTable = std::min(piece.equipLv, EquipModel::inst()->lstEquipUpgradeData.Count());
    // Summed in 64 bits, because many levels at the last row's price can exceed an int; only the
    // final total is brought back to one.
    int64_t total = (int64_t{piece.equipLv} - inTable) * (StepTo(inTable).*column);
    for (int level = 0; level <= inTable; ++level) total += StepTo(level).*column;
    return Math::Saturate(total);
}

// The material depends on the part alone, so pieces of different quality for the same slot share
// it.
const std::string& MaterialOf(const EquipInfo& piece) {
    return EquipDefine::DIC_EQUIP_UPGRADE_MATERIAL_ID.At(piece.part());
}

int LevelCapOf(const EquipInfo& piece) {
    return EquipDefine::DIC_EQUIP_LEVEL_MAX.At(piece.quality());
}

// Counts the white pieces that went into this one by multiplying once per quality step. With three
// sources to a merge, a quality numbered 2 gives 3 * 3 = 9. A piece without an item row gives 0,
// so its quality is worth nothing.
int WhitePiecesIn(const EquipInfo& piece) {
    const ItemData* item = ItemModel::inst()->GetItemData(piece.itemId);
    if (!item) return 0;
    int count = 1;
    for (int quality = 0; quality < static_cast<int>(item->itemQuality); ++quality) {
        count *= EquipDefine::EQUIP_COMPOUND_NEED_SOURCE_COUNT;
    }
    return count;
}

// True once in the life of a save.
bool TakeFirstTime(std::string_view key) {
    // A missing key reads as 1, so a new save needs no setup; the 0 written below ends it for
    // good.
    if (Prefs::GetInt(key, 1) != 1) return false;
    Prefs::SetInt(key, 0);
    return true;
}

// Shared end of single and bulk upgrades. The plan's level is the level to reach, not the number
// of levels to add, and its counts must cover all steps up to there.
void Upgrade(const Shared<EquipInfo>& piece, const OnceUpgradePlan& plan) {
    // Price takes the material count before the coins, while OnceUpgradePlan holds the coins
    // first; swapping the two would still compile.
    const Price price = {MaterialOf(*piece), plan.materialCount, plan.coinCount};
    ItemModel::inst()->UseItem(price.itemId, price.itemCount);
    GameManager::inst()->ChangeCoin(-price.coinCount);
    EquipModel::inst()->UpgradeEquip(piece, plan.level);
    AnalysticsUtil::CollectGameUpgrdeEquipEvent(piece->equipId, plan.level);
    price.Report(USE_GOLD_USAGE::USE_GOLD_USAGE_EQUIP_UPGRADE,
                 USE_MATERIAL_TYPE::MATERIAL_USE_EQUIP_UPGRADE);
    if (TakeFirstTime(PrefsKey::EQUIP_UPGRADE_FIRST_TIME)) {
        AnalysticsUtil::CollectFirstEquipUpgrade();
    }
}

// The levels of a merge's sources that its results do not keep.
struct MergeRefund {
    MergeRefund(const EquipList& results, const EquipList& sources) {
        // Sources add and results subtract, so only the lost levels remain. Sources at levels 5, 1
        // and 1 with a result at level 5 leave twice the cost of level 1. Each material has its
        // own balance, as a bulk merge can span several parts.
        for (const auto& source : sources) Count(*source, +1);
        for (const auto& result : results) Count(*result, -1);
    }

    void Count(const EquipInfo& piece, int64_t sign) {
        materials[MaterialOf(piece)] += sign * EquipTool::GetEquipLevelReturnMaterialCount(piece);
        coins += sign * EquipTool::GetEquipLevelReturnCoinCount(piece);
    }

    void Give() const {
        DropList drops;
        for (const auto& [materialId, count] : materials) {
            drops.Add(DropInfo::Create(materialId, Math::Saturate(count)));
        }
        ItemTool::GetAllDropItems(drops, GAIN_MONEY_USAGE::NONE,
                                  GAIN_MATERIAL_TYPE::MATERIAL_GAIN_EQUIP_COMPOUND);
        // Coins go in by themselves, apart from the material drops, and Merge reports them to
        // analytics after this.
        GameManager::inst()->ChangeCoin(Math::Saturate(coins));
    }

    Map<std::string, int64_t> materials;
    int64_t coins = 0;
};

// One result for each worn source of its part, as far as the results go.
EquipList ResultsToWear(const EquipList& results, const EquipList& sources) {
    // Holds a part once for each worn source, so a part appears twice if two worn pieces of it are
    // merged.
    List<EquipPart> vacated;
    for (const auto& source : sources) {
        if (EquipModel::inst()->IsEquipped(source)) vacated.Add(source->part());
    }
    // Remove both tests and uses up an entry, so each vacated place admits one result. With one
    // worn ring among the sources and two rings among the results, the first ring passes and the
    // second does not.
    return results.Where([&](const auto& result) { return vacated.Remove(result->part()); });
}

void Merge(const EquipList& results, const EquipList& sources) {
    // The refund and the pieces to wear are worked out before the model changes: both read the
    // sources, and whether a source is worn has to be asked while it still is.
    const MergeRefund refund(results, sources);
    const EquipList toWear = ResultsToWear(results, sources);
    EquipModel::inst()->OnceCompoundEquip(results, sources);
    refund.Give();
    AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_GOLD, Math::Saturate(refund.coins),
                                          GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_EQUIP_COMPOUND);
    if (TakeFirstTime(PrefsKey::EQUIP_COMPOUND_FIRST_TIME)) {
        AnalysticsUtil::CollectFirstEquipCompose();
    }
    // Sent last, so that a listener finds the merge done and the refund paid when it is asked to
    // put the result on.
    for (const auto& result : toWear) Message::Send(MsgType::READY_PUT_ON_EQUIP, result);
}

}  // namespace

// Level 1 gives the bare base value, since the growth counts from level - 1. With base 100, growth
// 10, level 5 and enhance 1.5 the result is 100 + 10 * 4 * 1.5 = 160.
float EquipTool::GetEquipBaseAttr(const EquipData& equipData, int level, float enhance) {
    return equipData.baseAttributeValue +
           equipData.baseAttributeValueUpgradeAdd * static_cast<float>(level - 1) * enhance;
}

int EquipTool::GetEquipUpgradeNeedMaterialCount(const EquipInfo& piece) {
    // The level cap is not looked at, so a piece at its cap still gets a price; CanUpgrade is what
    // applies the cap. The saturating add keeps the largest int from wrapping to a negative row.
    return StepTo(Math::SaturatingAdd(piece.equipLv, 1)).upgradeMaterialCount;
}

int EquipTool::GetEquipUpgradeNeedCoinCount(const EquipInfo& piece) {
    return StepTo(Math::SaturatingAdd(piece.equipLv, 1)).upgradeCoin;
}

bool EquipTool::CanUpgrade(const Shared<EquipInfo>& piece, bool checkCoin) {
    // Tested before anything reads the piece, so callers may pass a null one.
    if (!piece || !ItemModel::inst()->GetItemData(piece->itemId)) return false;
    if (piece->equipLv >= LevelCapOf(*piece)) return false;
    // A plain + 1 is enough here: the level is below its cap, so it cannot overflow.
    const EquipUpgradeData& step = StepTo(piece->equipLv + 1);
    return Price{MaterialOf(*piece), step.upgradeMaterialCount, step.upgradeCoin}.IsAffordable(
        checkCoin);
}

bool EquipTool::HasCanUpgradeEquip(bool checkCoin) {
    return EquipModel::inst()->lstEquippedEquipInfo.Any(
        [&](const auto& piece) { return CanUpgrade(piece, checkCoin); });
}

// Adds up the steps one level at a time and keeps the last sum that the player can pay in full.
// With 100 coins, enough material and steps of 40, 50 and 60 coins, the sums are 40, 90 and 150,
// so the plan rises two levels for 90. If not even the first step is affordable, or the cap is
// reached, the plan holds the present level at no cost.
OnceUpgradePlan EquipTool::GetOnceUpgradeEquipMaxLv(const EquipInfo& piece) {
    Price total = {MaterialOf(piece)};
    OnceUpgradePlan plan = {piece.equipLv};
    while (plan.level < LevelCapOf(piece)) {
        const EquipUpgradeData& step = StepTo(plan.level + 1);
        total.itemCount += step.upgradeMaterialCount;
        total.coinCount += step.upgradeCoin;
        if (!total.IsAffordable(true)) break;
        // Copied only after the check, because the running total already includes the step that
        // failed when the loop breaks.
        plan = {plan.level + 1, total.coinCount, total.itemCount};
    }
    return plan;
}

void EquipTool::UpgradeEquip(Shared<EquipInfo> piece) {
    // Level and prices are read into the plan before Upgrade runs, so they describe the piece as
    // it was.
    Upgrade(piece, {piece->equipLv + 1, GetEquipUpgradeNeedCoinCount(*piece),
                    GetEquipUpgradeNeedMaterialCount(*piece)});
}

void EquipTool::OnceUpgradeEquip(Shared<EquipInfo> piece) {
    Upgrade(piece, GetOnceUpgradeEquipMaxLv(*piece));
}

void EquipTool::CompoundEquip(EquipList sources, Shared<EquipInfo> result) {
    Merge({result}, sources);
    AnalysticsUtil::CollectGameCompoundEquipEvent(result->equipId, result->equipLv);
}

void EquipTool::OnceCompoundEquip(EquipList results, EquipList sources) {
    Merge(results, sources);
    AnalysticsUtil::CollectGameOnceCompoundEquipEvent(results);
}

int EquipTool::GetEquipLevelReturnMaterialCount(const EquipInfo& piece) {
    return CostOfLevels(piece, &EquipUpgradeData::upgradeMaterialCount);
}

int EquipTool::GetEquipLevelReturnCoinCount(const EquipInfo& piece) {
    return CostOfLevels(piece, &EquipUpgradeData::upgradeCoin);
}

// Pays back exactly the amounts passed in. They are not worked out again from the piece, so the
// caller has to compute them before the reset.
void EquipTool::ResetEquip(Shared<EquipInfo> piece, const std::string& materialId,
                           int materialCount, int coinCount) {
    const auto material = DropInfo::Create(materialId, materialCount);
    EquipModel::inst()->EquipReset(piece);
    ItemTool::GiveItem(material, GAIN_MONEY_USAGE::NONE,
                       GAIN_MATERIAL_TYPE::MATERIAL_GAIN_EQUIP_DECOMPOSE);
    GameManager::inst()->ChangeCoin(coinCount);
    AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_GOLD, coinCount,
                                          GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_EQUIP_DECOMPOSE);
}

int EquipTool::GetEquipQualityReturnMaterialCount(const EquipInfo& piece) {
    return WHITE_MATERIAL_VALUE * WhitePiecesIn(piece);
}

int EquipTool::GetEquipQualityReturnCoinCount(const EquipInfo& piece) {
    return WHITE_COIN_VALUE * WhitePiecesIn(piece);
}

int EquipTool::GetEquipDecomposeMaterialCount(const EquipInfo& piece) {
    return Math::SaturatingAdd(GetEquipQualityReturnMaterialCount(piece),
                               GetEquipLevelReturnMaterialCount(piece));
}

int EquipTool::GetEquipDecomposeCoinCount(const EquipInfo& piece) {
    return Math::SaturatingAdd(GetEquipQualityReturnCoinCount(piece),
                               GetEquipLevelReturnCoinCount(piece));
}

// From BLUE upward each value is three times the one below, but 60, 165 and 500 do not follow that
// exactly, so the values are listed rather than computed. Qualities not listed, RED among them,
// give 0.
int EquipTool::GetEquipDiamondValueByQuality(ItemQuality quality) {
    switch (quality) {
        case ItemQuality::WHITE: return 60;
        case ItemQuality::GREEN: return 165;
        case ItemQuality::BLUE: return 500;
        case ItemQuality::PURPLE: return 1500;
        case ItemQuality::PURPLE_GOLDEN: return 4500;
        case ItemQuality::GOLDEN: return 13500;
        default: return 0;
    }
}

// The necklace and the ring are named like the other parts: chests, gear offers and theme gifts
// do hold them, and an empty name there would leave their cards with a blank where the part goes.
std::string EquipTool::GetEquipPartDesc(EquipPart part) {
    switch (part) {
        case EquipPart::WEAPON: return GameText::EQUIP_PART_WEAPON();
        case EquipPart::HAT: return GameText::EQUIP_PART_HAT();
        case EquipPart::CLOTHES: return GameText::EQUIP_PART_CLOTHES();
        case EquipPart::BADGE: return GameText::EQUIP_PART_BADGE();
        case EquipPart::BOOTS: return GameText::EQUIP_PART_BOOTS();
        case EquipPart::NECKLACE: return GameText::EQUIP_PART_NECKLACE();
        case EquipPart::RING: return GameText::EQUIP_PART_RING();
        default: return "";
    }
}

// Reverse lookup of MaterialOf by walking the table; NONE means that no part upgrades with this
// material.
EquipPart EquipTool::GetEquipPartByMaterialId(const std::string& materialId) {
    for (const auto& [part, itemId] : EquipDefine::DIC_EQUIP_UPGRADE_MATERIAL_ID) {
        if (itemId == materialId) return part;
    }
    return EquipPart::NONE;
}

std::string EquipTool::GetMaxQualityEquipId(const std::string& equipId) {
    const EquipData* row = EquipModel::inst()->GetEquipData(equipId);
    // Climbs from row to row by compoundId until one merges no further. The starting row counts as
    // the first of at most 20, and an unknown id, at the start or on the way, ends the loop with
    // an empty result.
    for (int seen = 0; row && seen < LONGEST_CHAIN; ++seen) {
        if (row->compoundId == EquipData::NO_COMPOUND_ID) return row->equipId;
        row = EquipModel::inst()->GetEquipData(row->compoundId);
    }
    return "";
}

bool EquipTool::IsSameSerialEquip(const std::string& id1, const std::string& id2) {
    // Equal ids match before any lookup, even when neither has an item row.
    if (id1 == id2) return true;
    const ItemData* upper = ItemModel::inst()->GetItemDataByEquipId(id1);
    const ItemData* lower = ItemModel::inst()->GetItemDataByEquipId(id2);
    if (!upper || !lower) return false;
    // Only the pointers change places, so the order in which the caller passes the ids does not
    // matter and the climb below goes upward.
    if (upper->itemQuality < lower->itemQuality) std::swap(upper, lower);

    // Each merge raises the quality by one, so the other id is answered once the links climbed
    // reach its quality: at once for two of the same quality, which are then of one series only
    // when equal.
    const int gap = static_cast<int>(upper->itemQuality) - static_cast<int>(lower->itemQuality);
    if (gap > LONGEST_CHAIN) return false;
    std::string reached = lower->equipId();
    // Takes one merge link per quality step. With a gap of 2, the lower id is replaced by its
    // merge result twice and then compared with the upper one. As the gap bounds the loop, links
    // that go in a circle end too.
    for (int link = 0; link < gap; ++link) {
        const EquipData* row = EquipModel::inst()->GetEquipData(reached);
        if (!row) return false;
        reached = row->compoundId;
    }
    return reached == upper->equipId();
}

bool EquipTool::CanPutOnEquipmentToEmptySlot() {
    // Fetched once, ahead of the scan, since it is the same for every piece in the bag.
    const auto emptyParts = EquipModel::inst()->GetEmptySlotParts();
    return EquipModel::inst()->lstUnequippedEquipInfo.Any(
        [&](const auto& piece) { return emptyParts.Contains(piece->part()); });
}

}  // namespace tarnwick
