/*
 * Picks the slot where a spin stops. Luck is asked first, if the caller allows it, and may force a
 * multiplier slot; otherwise the slot is drawn by weight. Weights come from the table row of the
 * slot, chosen by the quality of what RouletteModel says the slot holds now, so upgrades shift the
 * odds during a visit. Apart from the reset of the luck value, nothing in the model is changed
 * here.
 */
#include "game/bar/RouletteTool.h"

#include <numeric>

#include "game/bar/RouletteDefine.h"
#include "game/bar/RouletteModel.h"
#include "game/core/Extensions.h"
#include "game/items/ItemModel.h"

namespace tarnwick::RouletteTool {
namespace {

constexpr int FULL_LUCK = 100;
constexpr int FLUKES_PER_THOUSAND = 5;
constexpr int PERCENT_2X = 80;

// The position in the list is the slot number, so an empty slot must add a 0 rather than be left
// out, or the later slots would shift.
List<int> SlotWeights(RouletteType rollType) {
    List<int> weights;
    for (int slot = 0; slot < RouletteDefine::ROLL_MAX_SLOT; ++slot) {
        const std::string itemId = RouletteModel::inst()->GetRouletteSlotItemId(rollType, slot);
        const ItemData* item = itemId.empty() ? nullptr : ItemModel::inst()->GetItemData(itemId);
        weights.Add(item ? GetRouletteDropWeightByQuality(rollType, slot, *item) : 0);
    }
    return weights;
}

}  // namespace

int CalcRouletteDropSlot(RouletteType rollType, bool hasLuckySlot) {
    // Zero means that luck forces nothing, so a multiplier slot has to have another number.
    if (const int forced = hasLuckySlot ? CalcRateSlotByLuckValue() : 0) {
        // A forced stop spends all the luck, even when a fluke brought it about before the luck
        // was full.
        RouletteModel::inst()->ResetSuperLuckValue();
        return forced;
    }
    // A negative index from the roll becomes slot 0.
    return std::max(Extensions::RollIndex(SlotWeights(rollType), std::identity()), 0);
}

int CalcRateSlotByLuckValue() {
    // Below full luck, the numbers 995 to 999 out of 0 to 999 still count as lucky, which is a
    // chance of 0.5%.
    const bool lucky = RouletteModel::inst()->superLuckValue >= FULL_LUCK ||
                       Random::Range(0, 1000) >= 1000 - FLUKES_PER_THOUSAND;
    if (!lucky) return 0;
    // Four lucky stops in five go to the 2x slot, the rest to the 4x one.
    return Random::Range(0, 100) < PERCENT_2X ? RouletteDefine::SUPER_ROLL_2X_SLOT
                                              : RouletteDefine::SUPER_ROLL_4X_SLOT;
}

// Sums the same list that the draw uses, so a slot's weight divided by this total is its chance in
// the weighted draw. It is 0 on an empty board.
int CalcRouletteTotalDropWeight(RouletteType rollType) {
    const List<int> weights = SlotWeights(rollType);
    return std::reduce(weights.begin(), weights.end());
}

int GetRouletteDropWeightByQuality(RouletteType rollType, int slot, const ItemData& itemData) {
    const RouletteModel& model = *RouletteModel::inst();
    const RouletteData* row = model.FindRouletteData(rollType, slot);
    if (!row) return 0;
    const bool isEquipment = itemData.itemType == ItemType::EQUIP;
    // Equipment changes its item when upgraded, so its own quality tells the stage. Other items
    // keep their id, and their upgrade count stands in for it.
    switch (isEquipment ? itemData.itemQuality : model.GetItemQualityByUpgradeCnt(rollType, slot)) {
        case ItemQuality::WHITE: return row->dropWeight0;
        case ItemQuality::GREEN: return row->dropWeight1;
        case ItemQuality::BLUE: return row->dropWeight2;
        default: return row->dropWeight3;
    }
}

}  // namespace tarnwick::RouletteTool
