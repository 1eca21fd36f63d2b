#pragma once

#include "engine/core/Owner.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

class Graph;

// Lights the edges of the screen in the colour of a rare find, from a graph at its centre. Below
// purple it shows nothing, and answers false.
bool ShowRarityBackdrop(const Ref<Graph>& holder, ItemQuality quality, float screenHeight);

// The light behind a cell of that quality; null for red and for none.
const char* QualityGridEffectPath(ItemQuality quality);

}  // namespace tarnwick
