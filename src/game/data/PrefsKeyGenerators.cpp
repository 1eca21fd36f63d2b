/*
 * Expands a per-item base key into one key for each item in the loaded tables, by formatting the
 * item's id into it. The store functions read StoreModel and the map function reads GameManager,
 * so the result depends on what those tables hold at the time of the call.
 */
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"
#include "game/store/StoreModel.h"

namespace tarnwick::PrefsKey {

namespace {

template <class Id>
List<std::string> KeysOf(std::string_view baseKey, const List<Id>& ids) {
    List<std::string> keys;
    for (const Id& id : ids) keys.Add(Format(baseKey, id));
    return keys;
}

List<std::string> GroupKeys(std::string_view baseKey, GoodsGroup group) {
    List<std::string> keys;
    for (const GoodsData* goods : StoreModel::inst()->GetGoodsDataByGroup(group)) {
        keys.Add(Format(baseKey, goods->goodsId));
    }
    return keys;
}

}  // namespace

// Needs StoreModel to exist already; unlike the battle map keys, the store keys have no fallback.
List<std::string> GoodsKeys(std::string_view baseKey) {
    return KeysOf(baseKey, StoreModel::inst()->dicGoodsData.Keys());
}

List<std::string> ShopKeys(std::string_view baseKey) {
    return KeysOf(baseKey, StoreModel::inst()->dicShopData.Keys());
}

List<std::string> HeroGiftKeys(std::string_view baseKey) {
    return GroupKeys(baseKey, GoodsGroup::HERO_SPECIAL_GIFT);
}

List<std::string> PetGiftKeys(std::string_view baseKey) {
    return GroupKeys(baseKey, GoodsGroup::PURCHASE_WINDOW_PET_GIFT);
}

List<std::string> EquipGiftKeys(std::string_view baseKey) {
    return GroupKeys(baseKey, GoodsGroup::PURCHASE_WINDOW_EQUIP_GIFT);
}

List<std::string> BattleMapKeys(std::string_view baseKey) {
    List<std::string> keys;
    // Before the game manager exists there are no sections to go through, so the list is empty.
    if (!GameManager::inst()) return keys;
    for (const auto& [sectionId, section] : GameManager::inst()->dicSectionData) {
        for (const std::string& mapSectionId : section.lstBattleMapDataSectionId) {
            std::string key = Format(baseKey, mapSectionId);
            // Sections may share a map, so a repeated key is skipped and the first one keeps its
            // place.
            if (!keys.Contains(key)) keys.Add(std::move(key));
        }
    }
    return keys;
}

}  // namespace tarnwick::PrefsKey
