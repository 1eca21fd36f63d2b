/*
 * Passes the stored name and description through GameText on every call, caching neither.
 */
#include "game/items/ItemData.h"

#include "game/data/GameText.h"

namespace tarnwick {

std::string ItemData::itemName_t() const { return GameText::_(_itemName); }

std::string ItemData::itemDesc_t() const { return GameText::_(_itemDesc); }

}  // namespace tarnwick
