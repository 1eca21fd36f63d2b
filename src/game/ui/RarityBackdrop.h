#pragma once

#include "engine/core/Owner.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

class Graph;

// Lights the edges of the screen in the colour of a rare find, from a graph at its centre. Below
// purple it shows nothing, and answers false. The reward and merge windows hold it further back
// than the chests and eggs, whose opening effects stand in front of it.
bool ShowRarityBackdrop(const Ref<Graph>& holder, ItemQuality quality, float screenHeight,
                        float depth = 2000);

// The light behind a cell of that quality; null for red and for none.
const char* QualityGridEffectPath(ItemQuality quality);

}  // namespace tarnwick
