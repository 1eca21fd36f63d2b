#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/GameText.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

// How a quality is named and drawn.
struct QualityStyle {
    // NONE, and any value that is no quality, has a plain style without a name.
    static const QualityStyle& Of(ItemQuality quality);

    SourceText name;
    uint32_t rgb;
    std::string_view background;  // a picture of the package "Common"
    SourceText unlockLabel;
};

}  // namespace tarnwick
