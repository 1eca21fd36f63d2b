#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"

namespace tarnwick {

// What is saved of the offers. Times are those of TimeTool::GetUtcSecond; 0 is never.
struct PurchaseWindowInfo {
    void InitData();

    uint32_t matchTokenLastOpenTime = 0;
    // The lowest theme gift that may still be offered.
    int themeGiftShowIndex = 0;
    // The section whose pack waits to be offered, or 0.
    int sectionGiftSectionId = 0;
    uint32_t sectionGiftLastOpenTime = 0;
    uint32_t purchaseGoldLastOpenTime = 0;
    uint32_t goldIconEndTime = 0;
    uint32_t purchaseEquipLastOpenTime = 0;
    uint32_t equipIconEndTime = 0;
    // The items of the open equipment offer.
    List<std::string> equipList;
    uint32_t purchaseMaterialLastOpenTime = 0;
    std::optional<std::string> purchaseHeroUpgradeLastOpenHeroId;
    uint32_t purchaseHeroUpgradeLastOpenTime = 0;
    std::optional<std::string> purchaseHeroAwakeLastOpenHeroId;
    uint32_t purchaseHeroAwakeLastOpenTime = 0;
    uint32_t purchasePetUpLastOpenTime = 0;
    int purchasePetUpLastOpenPetId = 0;
    uint32_t materialIconEndTime = 0;
    uint32_t heroUpgradeIconEndTime = 0;
    uint32_t heroAwakeIconEndTime = 0;
    uint32_t petUpIconEndTime = 0;
    // The item of the open material offer.
    List<int> materialList;
    // Passing section 2 has made a membership offer due.
    bool memberSubscriptionPassSectionAutoOpen = false;
    uint32_t memberSubscriptionLastOpenTime = 0;
    uint32_t secondDayGiftLastOpenTime = 0;

    JSON_FIELDS(matchTokenLastOpenTime, themeGiftShowIndex, sectionGiftSectionId,
                sectionGiftLastOpenTime, purchaseGoldLastOpenTime, goldIconEndTime,
                purchaseEquipLastOpenTime, equipIconEndTime, equipList,
                purchaseMaterialLastOpenTime, purchaseHeroUpgradeLastOpenHeroId,
                purchaseHeroUpgradeLastOpenTime, purchaseHeroAwakeLastOpenHeroId,
                purchaseHeroAwakeLastOpenTime, purchasePetUpLastOpenTime,
                purchasePetUpLastOpenPetId, materialIconEndTime, heroUpgradeIconEndTime,
                heroAwakeIconEndTime, petUpIconEndTime, materialList,
                memberSubscriptionPassSectionAutoOpen, memberSubscriptionLastOpenTime,
                secondDayGiftLastOpenTime)
};

}  // namespace tarnwick
