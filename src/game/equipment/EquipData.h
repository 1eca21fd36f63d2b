#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"
#include "game/battle/hero/AttributeType.h"
#include "game/equipment/EquipPart.h"
#include "game/equipment/WeaponType.h"

namespace tarnwick {

// One row of the equipment table: one line of pieces in one quality.
struct EquipData {
    // The `compoundId` of the top of a line.
    static constexpr const char* NO_COMPOUND_ID = "0";

    bool HasCompoundTarget() const { return !compoundId.empty() && compoundId != NO_COMPOUND_ID; }
    // The attribute (0 the base, 1 to 3 the extras) shown at a position; -1 past the last.
    int GetAttrIndexByDisplayIndex(int index) const;

    template <class V>
    void Fields(V& visit) {
        JSON_VISIT(equipId, equipPart, compoundId);
        JSON_VISIT(baseAttributeType, baseAttributeValue, baseAttributeValueUpgradeAdd);
        JSON_VISIT(extraAttributeType1, extraAttributeType2, extraAttributeType3);
        JSON_VISIT(extraAttributeValue1, extraAttributeValue2, extraAttributeValue3);
        JSON_VISIT(displayWeight0, displayWeight1, displayWeight2, displayWeight3);
        JSON_VISIT(weaponMoveEndWaitTime, weaponAtkInterval, weaponCorrectionFactor, weaponType);
        JSON_VISIT(weaponKnockbackValue, weaponBulletSpeed, arrWeaponBulletName);
        JSON_VISIT(weaponBulletExplosionName, weaponBulletExplosionPosY, strengtheningBulletName);
        JSON_VISIT(lstWeaponFireAudioName, equipModelScale);
    }

    std::string equipId;
    EquipPart equipPart = EquipPart::WEAPON;
    std::string compoundId;  // what it merges into

    AttributeType baseAttributeType{};
    float baseAttributeValue = 0;
    float baseAttributeValueUpgradeAdd = 0;
    // These do not grow with the level.
    AttributeType extraAttributeType1{};
    AttributeType extraAttributeType2{};
    AttributeType extraAttributeType3{};
    float extraAttributeValue1 = 0;
    float extraAttributeValue2 = 0;
    float extraAttributeValue3 = 0;
    // The heaviest is shown first; equals keep their order.
    int displayWeight0 = 0;
    int displayWeight1 = 0;
    int displayWeight2 = 0;
    int displayWeight3 = 0;

    // Weapons only. Times are in seconds.
    float weaponMoveEndWaitTime = 0;  // from standing still to the first shot
    float weaponAtkInterval = 0;
    float weaponCorrectionFactor = 0;  // multiplies the damage
    WeaponType weaponType{};
    float weaponKnockbackValue = 0;
    float weaponBulletSpeed = 0;
    // Under "Perfabs/PlayerButtle/"; empty for none.
    List<std::string> arrWeaponBulletName;
    std::string weaponBulletExplosionName;
    std::string strengtheningBulletName;
    float weaponBulletExplosionPosY = 0;
    List<std::string> lstWeaponFireAudioName;
    float equipModelScale = 1;
};

// The row at position n prices the step to level n.
struct EquipUpgradeData {
    int equipLv = 0;
    int upgradeMaterialCount = 0;
    int upgradeCoin = 0;

    JSON_FIELDS(equipLv, upgradeMaterialCount, upgradeCoin)
};

}  // namespace tarnwick
