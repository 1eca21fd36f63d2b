/*
 * Holds the fixed look of each quality in one table, with a separate plain style for everything
 * else. Of returns references to these constants, so they stay valid.
 */
#include "game/items/QualityStyle.h"

#include <array>

namespace tarnwick {

namespace {

using namespace GameText;

constexpr QualityStyle PLAIN_STYLE = {
    {"", SourceText::VERBATIM}, 0xFFFFFF, "令牌-非装备框", ITEM_ATTR_UNLOCK_WHITE};

// Indexed by the enum's number, so rows must follow the order of ItemQuality from WHITE, 0: PURPLE
// is 3 and takes the fourth row.
constexpr auto STYLES = std::to_array<QualityStyle>({
    {ITEM_QUALITY_WHITE, 0xBEBEBE, "装备图标-灰底", ITEM_ATTR_UNLOCK_WHITE},
    {ITEM_QUALITY_GREEN, 0x37CB00, "装备图标-绿底", ITEM_ATTR_UNLOCK_GREEN},
    {ITEM_QUALITY_BLUE, 0x33A7FF, "装备图标-蓝底", ITEM_ATTR_UNLOCK_BLUE},
    {ITEM_QUALITY_PURPLE, 0xCB29CF, "装备图标-紫底", ITEM_ATTR_UNLOCK_PURPLE},
    {ITEM_QUALITY_PURPLE_GOLDEN, 0xCB29CF, "装备图标-紫金底", ITEM_ATTR_UNLOCK_PURPLE_GOLDEN},
    {ITEM_QUALITY_GOLDEN, 0xFFA74A, "装备图标-橙底", ITEM_ATTR_UNLOCK_GOLDEN},
    {ITEM_QUALITY_GOLDEN_RED, 0xFFA74A, "装备图标-灰底", ITEM_ATTR_UNLOCK_WHITE},
    {ITEM_QUALITY_RED, 0xFF0000, "装备图标-灰底", ITEM_ATTR_UNLOCK_WHITE},
});

}  // namespace

const QualityStyle& QualityStyle::Of(ItemQuality quality) {
    // NONE is -1, which the cast to size_t would turn into a huge index.
    if (quality < ItemQuality::WHITE || quality > ItemQuality::MAX) return PLAIN_STYLE;
    return STYLES[static_cast<size_t>(quality)];
}

}  // namespace tarnwick
