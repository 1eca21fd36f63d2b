#pragma once

namespace tarnwick {

enum class RouletteType;
struct ItemData;

// Decides where a spin stops.
namespace RouletteTool {

// Slot 0 on an empty board.
int CalcRouletteDropSlot(RouletteType rollType, bool hasLuckySlot);
// The multiplier slot that luck forces, or 0.
int CalcRateSlotByLuckValue();
int CalcRouletteTotalDropWeight(RouletteType rollType);
int GetRouletteDropWeightByQuality(RouletteType rollType, int slot, const ItemData& itemData);

}  // namespace RouletteTool
}  // namespace tarnwick
