#pragma once

#include <string>

#include "engine/data/JsonFields.h"
#include "game/battle/hero/AttributeType.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

// One row of the pet table.
struct PetData {
    // In the current language.
    std::string petName_t() const;

    template <class V>
    void Fields(V& visit) {
        visit("petName_t", _petName);
        JSON_VISIT(petId, petQuality, resourceName, modelScale, modelScaleOnUI, posYOffsetOnUI);
        JSON_VISIT(petConvertStarUpMaterialCount, petDebrisId, petDebrisConvertStarUpMaterialCount);
        JSON_VISIT(attack, upgradeAttack, attackAniamtorIndex, attackWaitFrame, attackInterval);
        JSON_VISIT(attackCd, attackCorrectionFactor, attackRange, moveSpeed, crit, critDamageRatio);
        JSON_VISIT(passiveSkill1, passiveSkill2, passiveSkill3, passiveSkill4);
        JSON_VISIT(lvExtraAttributeType1, lvExtraAttributeValue1);
        JSON_VISIT(lvExtraAttributeType2, lvExtraAttributeValue2);
        JSON_VISIT(lvExtraAttributeType3, lvExtraAttributeValue3);
        JSON_VISIT(lvExtraAttributeType4, lvExtraAttributeValue4);
        JSON_VISIT(bulletResourceName, bulletExplosionResourceName, shootAudioName);
        JSON_VISIT(bulletMoveSpeed, bulletActiveTimeMax, patrolInterval, battleUpgradeAttackRatio);
        JSON_VISIT(canBlockEnemyBullet);
    }

    int petId = 0;
    ItemQuality petQuality = ItemQuality::WHITE;
    std::string resourceName;  // under "Perfabs/Pets/", and there with "_UI" for menus
    float modelScale = 1;
    float modelScaleOnUI = 1;
    float posYOffsetOnUI = 0;

    std::string petDebrisId;
    // The crystals given for a pet that is owned already, and for each of its spare shards.
    int petConvertStarUpMaterialCount = 0;
    int petDebrisConvertStarUpMaterialCount = 0;

    float attack = 0;
    float upgradeAttack = 0;
    // Not read: every pet starts from the defaults of PetAttributeTool.
    float crit = 0;
    float critDamageRatio = 0;
    // An id that the skill table lacks is no skill.
    int passiveSkill1 = 0;
    int passiveSkill2 = 0;
    int passiveSkill3 = 0;
    int passiveSkill4 = 0;

    // Opened by the pet's level. The first and third count for all pets.
    AttributeType lvExtraAttributeType1{};
    AttributeType lvExtraAttributeType2{};
    AttributeType lvExtraAttributeType3{};
    AttributeType lvExtraAttributeType4{};
    float lvExtraAttributeValue1 = 0;
    float lvExtraAttributeValue2 = 0;
    float lvExtraAttributeValue3 = 0;
    float lvExtraAttributeValue4 = 0;

    // In battle.
    int attackAniamtorIndex = 0;
    int attackWaitFrame = 0;
    float attackInterval = 0;
    float attackCd = 0;
    float attackCorrectionFactor = 0;
    float attackRange = 0;
    float moveSpeed = 0;
    float patrolInterval = 0;
    float battleUpgradeAttackRatio = 0;
    bool canBlockEnemyBullet = false;
    std::string bulletResourceName;
    std::string bulletExplosionResourceName;
    std::string shootAudioName;
    float bulletMoveSpeed = 0;
    float bulletActiveTimeMax = 0;

private:
    std::string _petName;
};

// The row at position L is what the step from level L to L + 1 costs and needs.
struct PetUpgradeData {
    int petLv = 0;
    int needMaterialCount = 0;
    int needCoinCount = 0;
    int needPetStar = 0;

    JSON_FIELDS(petLv, needMaterialCount, needCoinCount, needPetStar)
};

// The row at position S is what the step from star S to S + 1 costs and needs.
struct PetAwakeCostData {
    int petStar = 0;
    int starUpNeedMaterialCount = 0;
    int starUpNeedCoin = 0;
    int needPetLv = 0;

    JSON_FIELDS(petStar, starUpNeedMaterialCount, starUpNeedCoin, needPetLv)
};

// What a pet gains by reaching a star. A pet's rows are in star order, from 0.
struct PetAwakeAttributeData {
    int petId = 0;
    int star = 0;
    AttributeType starUpAttributeType{};
    float starUpAttributeValue = 0;

    JSON_FIELDS(petId, star, starUpAttributeType, starUpAttributeValue)
};

}  // namespace tarnwick
