#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"
#include "game/battle/hero/AttributeType.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

// How a hero is had besides its shards, and what `unlockCondition` then is.
enum class HeroUnlockType {
    ONLY_DEBRIS = -1,
    DEFALULT,         // owned from the start
    PASS_SECTION,     // a section number
    COIN,             // the price
    DIAMOND,          // the price
    IN_APP_PURCHASE,  // a goods id
    SUPER_ROLL,
    PASS_SECTION_OPEN_APP_PURCHASE,  // a goods id, on sale beyond section `unlockCondition2`
    SECOND_DAY_GIFT,
};

enum class HeroGender { Female, Male };

// One row of the hero table.
struct HeroData {
    // In the current language.
    std::string heroName_t() const;
    std::string heroDesc_t() const;

    template <class V>
    void Fields(V& visit) {
        visit("heroName_t, heroDesc_t", _heroName, _heroDesc);
        JSON_VISIT(heroId, heroQuality, sort, heroUnlockType, unlockCondition, unlockCondition2);
        JSON_VISIT(debrisItemId, unlockNeedDebrisCount, atkInit, atkUpgradeAdd, superSkillInit);
        JSON_VISIT(superSkillUpgradeAdd, hpInit, hpUpgradeAdd, defInit, defUpgradeAdd);
        JSON_VISIT(passiveSkill1, passiveSkill2);
        JSON_VISIT(attributeType1, attributeType2, attributeType3, attributeType4);
        JSON_VISIT(attributeValue1, attributeValue2, attributeValue3, attributeValue4);
        JSON_VISIT(superSkillId, resourceName, specialBgName, gunResName, gender, scale);
        JSON_VISIT(scaleAction, unlockHeroGetPlayerHeadId, useCustomShowModel);
    }

    std::string heroId;
    ItemQuality heroQuality = ItemQuality::WHITE;
    int sort = 0;

    HeroUnlockType heroUnlockType = HeroUnlockType::DEFALULT;
    int unlockCondition = 0;
    int unlockCondition2 = 0;
    std::string debrisItemId;
    int unlockNeedDebrisCount = 0;
    std::string unlockHeroGetPlayerHeadId;

    // At level 1, and the gain of each further level.
    int atkInit = 0;
    int atkUpgradeAdd = 0;
    int superSkillInit = 0;
    int superSkillUpgradeAdd = 0;
    int hpInit = 0;
    int hpUpgradeAdd = 0;
    int defInit = 0;
    int defUpgradeAdd = 0;

    int passiveSkill1 = 0;
    int passiveSkill2 = 0;
    int superSkillId = 0;  // a position in the super-skill table

    // Opened by the hero's level. The first and third count for all heroes.
    AttributeType attributeType1{};
    AttributeType attributeType2{};
    AttributeType attributeType3{};
    AttributeType attributeType4{};
    float attributeValue1 = 0;
    float attributeValue2 = 0;
    float attributeValue3 = 0;
    float attributeValue4 = 0;

    std::string resourceName;
    std::string specialBgName;  // behind the hero when it is first unlocked
    std::string gunResName;
    HeroGender gender{};
    float scale = 1;        // in battle, the bar and the hero holders
    float scaleAction = 1;  // in the hero windows
    int useCustomShowModel = 0;

private:
    std::string _heroName;
    std::string _heroDesc;
};

// The row at position L prices the step from level L to L + 1.
struct HeroUpgradeData {
    int level = 0;
    int needMedalCount = 0;
    int needCoinCount = 0;

    JSON_FIELDS(level, needMedalCount, needCoinCount)
};

// The row at position S prices the rank-ups within star S, and the star-up that leaves it.
struct HeroAwakeCostData {
    // Whether a hero of this star and rank takes a rank-up next, and not the star-up.
    bool IsRankUpNext(int heroRank) const { return heroRank < rankCount; }

    int heroStar = 0;
    int rankCount = 0;
    int rankUpNeedItemCount = 0;
    int rankUpNeedCoin = 0;
    int starUpNeedDebrisCount = 0;
    int starUpNeedCoin = 0;
    int needHeroLv = 0;  // for the star-up alone

    JSON_FIELDS(heroStar, rankCount, rankUpNeedItemCount, rankUpNeedCoin, starUpNeedDebrisCount,
                starUpNeedCoin, needHeroLv)
};

// What a hero gains by reaching a star, and by each rank within it. A hero's rows are in star
// order.
struct HeroAwakeAttributeData {
    std::string heroId;
    int star = 0;
    int rankUpAddAtk = 0;
    int rankUpAddHp = 0;
    int rankUpAddSuperSkill = 0;
    int starUpAddAtk = 0;
    int starUpAddHp = 0;
    int starUpAddSuperSkill = 0;
    AttributeType starUpAttributeType{};
    float starUpAttributeValue = 0;

    JSON_FIELDS(heroId, star, rankUpAddAtk, rankUpAddHp, rankUpAddSuperSkill, starUpAddAtk,
                starUpAddHp, starUpAddSuperSkill, starUpAttributeType, starUpAttributeValue)
};

// A bond: its attribute applies in a battle that all of its heroes fight together.
struct HeroFetterData {
    int fetterId = 0;
    List<std::string> lstHeroId;
    AttributeType fetterAttributeType{};
    float fetterAttributeValue = 0;

    JSON_FIELDS(fetterId, lstHeroId, fetterAttributeType, fetterAttributeValue)
};

}  // namespace tarnwick
