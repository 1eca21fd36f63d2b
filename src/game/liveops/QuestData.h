#pragma once

#include <string>

#include "engine/data/JsonFields.h"
#include "game/items/ItemTypes.h"

namespace tarnwick {

// Each bounty track has a further group, which its goods name.
enum class QuestGroup {
    MAIN = 1,
    DAILY,
    ACHIEVEMENT,
    // Not in the table: what analytics calls a daily point reward.
    DAILY_POINT = 100,
};

// What a quest counts. `conditionValue2` is explained where it is used.
enum class QuestConditionType {
    LOGIN = 1,
    ENTER_NORMAL_SECTION_BATTLE_TIMES,
    ENTER_HERO_SECTION_BATTLE_TIMES,
    ENTER_ACTIVITY_SECTION_BATTL_TIMES,
    ENTER_EXPEDITION_BATTLE_TIMES,
    UPGRADE_EQUIP_TIMES,
    UPGRADE_HERO_TIMES,
    UPGRADE_PET_TIMES,
    BUY_POWER_TIMES,
    OPEN_EQUIP_CHEST_TIMES,
    OPEN_EQUIP_CHEST_PURPLE_OR_PURPLE_GOLDEN_TIMES,
    PURCHASE_TIMES,
    GET_FAST_TIME_REWARD_TIMES,
    PASS_SPECIFIED_SECTION,           // a section's id
    PASS_EXPEDITION_SPECIFIED_FLOOR,  // a floor, from 1; the target must be 1
    UPGRADE_PLAYER_LEVEL_TO_SPECIFIED_LEVEL,
    UPGRADE_TALENT_TO_SPECIFIED_LEVEL,
    UPGRADE_EQUIP_TO_SPECIFIED_LEVEL,
    UPGRADE_HERO_TO_SPECIFIED_LEVEL,
    UPGRADE_PET_TO_SPECIFIED_LEVEL,
    AWAKE_HERO_TO_SPECIFIED_STAR,
    AWAKE_PET_TO_SPECIFIED_STAR,
    PUT_ON_SPECIFIED_COUNT_BETTER_THAN_SPECIFIED_QUALITY_EQUIP,  // the least ItemQuality
    UNLOCK_HERO_SPECIFIED_COUNT,
    UNLOCK_PET_SPECIFIED_COUNT,
    WATCH_AD_SPECIFIED_TIMES,
    START_TEXAS_HOLDEM_POKER_TIMES,
    SPIN_SUPER_ROULETTE_TIMES,
    STORE_BUY_COIN_TIMES,
    OPEN_DEBRIS_CHEST_TIMES,
    USE_SPECIFIED_CURRENCY_COUNT,  // a CurrencyType
    OPEN_PET_EGG_TIMES,
    UPGRADE_TALENT_TIMES,
    ENTER_SPECIFIED_DIFFICULTY_ACTIVITY_SECTION_TIMES,  // a difficulty, from 0
    WATCH_AD_TIMES,
    RECEVIE_MATCH_TOKEN_REWARD_TIMES,
    RECEVIE_SECTION_PASS_REWARD_TIMES,
};

// A row of "Data/QuestData".
struct QuestData {
    // Empty where the condition words the quest.
    std::string questDesc_t() const;

    std::string _questDesc;
    int questId = 0;
    // The quest that must be claimed before this one is handed out, or 0.
    int preQuestId = 0;
    QuestGroup questGroup{};
    ItemQuality questQuality{};
    QuestConditionType conditionType{};
    int conditionValue = 0;
    int conditionValue2 = 0;
    int questRewardDropId = 0;
    int questOrder = 0;
    // Worked out when the table is loaded.
    bool hasNextQuest = false;
    int showGoToBtn = 0;
    int autoOpenQuestViewWhenComplete = 0;

    template <class V>
    void Fields(V& visit) {
        visit("questDesc_t", _questDesc);
        JSON_VISIT(questId, preQuestId, questGroup, questQuality, conditionType, conditionValue,
                   conditionValue2, questRewardDropId, questOrder, hasNextQuest, showGoToBtn,
                   autoOpenQuestViewWhenComplete);
    }
};

}  // namespace tarnwick
