#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"

namespace tarnwick::PrefsKey {

namespace {

List<std::string> GroupKeys([[maybe_unused]] std::string_view baseKey) {
    // PENDING(StoreModel): take a goods group; Format(baseKey, goodsId) for each goods of it
    return {};
}

}  // namespace

List<std::string> GoodsKeys([[maybe_unused]] std::string_view baseKey) {
    // PENDING(StoreModel): Format(baseKey, goodsId) for each goods of the catalogue, in its order
    return {};
}

List<std::string> ShopKeys([[maybe_unused]] std::string_view baseKey) {
    // PENDING(StoreModel): Format(baseKey, shopId) for each shop of the shop table
    return {};
}

List<std::string> HeroGiftKeys(std::string_view baseKey) {
    return GroupKeys(baseKey);  // PENDING(StoreModel): group HERO_SPECIAL_GIFT
}

List<std::string> PetGiftKeys(std::string_view baseKey) {
    return GroupKeys(baseKey);  // PENDING(StoreModel): group PURCHASE_WINDOW_PET_GIFT
}

List<std::string> EquipGiftKeys(std::string_view baseKey) {
    return GroupKeys(baseKey);  // PENDING(StoreModel): group PURCHASE_WINDOW_EQUIP_GIFT
}

List<std::string> BattleMapKeys(std::string_view baseKey) {
    List<std::string> keys;
    if (!GameManager::inst()) return keys;
    for (const auto& [sectionId, section] : GameManager::inst()->dicSectionData) {
        for (const std::string& mapSectionId : section.lstBattleMapDataSectionId) {
            std::string key = Format(baseKey, mapSectionId);
            if (!keys.Contains(key)) keys.Add(std::move(key));
        }
    }
    return keys;
}

}  // namespace tarnwick::PrefsKey
