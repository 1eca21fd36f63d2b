/*
 * Words a quest from its condition, for quests whose table row has no text of its own. The
 * processor's condition type picks the text, the target fills in its number, and the second value
 * is turned into a name or a place where the condition needs one. Sections and expedition floors
 * have helpers, because their numbers must first be converted into what the player sees.
 */
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/data/GameText.h"
#include "game/items/ItemTool.h"
#include "game/liveops/QuestProcessorBase.h"
#include "game/modes/ActivitySectionTool.h"
#include "game/modes/ExpeditionDefine.h"

namespace tarnwick {
namespace {

using ActivitySectionTool::GetActivitySectionDifficultyDesc;

// The section id must exist in the section data. Its index within the group counts from 0, so
// index 4 is shown as 5 in the normal and hero modes.
std::string PassSectionDesc(int sectionId) {
    const SectionData& section = Must(GameManager::inst()->GetSectionData(sectionId));
    const int index = section.indexInGroup();
    switch (section.sectionGroup) {
        case SectionGroup::NORMAL_MODE: return GameText::QUEST14_1_DESC(index + 1);
        case SectionGroup::HERO_MODE: return GameText::QUEST14_2_DESC(index + 1);
        // The remaining groups are worded by the section's name, and there the index stands for
        // the difficulty.
        default:
            return GameText::QUEST14_3_DESC(section.sectionName_t(),
                                            GetActivitySectionDifficultyDesc(index));
    }
}

std::string PassFloorDesc(int floor) {
    constexpr int PER_STAGE = ExpeditionDefine::EXPEDITION_STAGE_FLOOR_COUNT;
    // Floors count from 1 across all stages, so one is taken off before dividing and added back
    // after. If a stage had 5 floors, floor 5 would be stage 1, floor 5, and floor 7 would be
    // stage 2, floor 2.
    return GameText::QUEST15_DESC((floor - 1) / PER_STAGE + 1, (floor - 1) % PER_STAGE + 1);
}

}  // namespace

std::string QuestProcessorBase::GetQuestDesc(const QuestData& quest) const {
    using enum QuestConditionType;
    const int target = quest.conditionValue;
    const int detail = quest.conditionValue2;
    // The number in each text's name equals the value of its condition in the enum, so a condition
    // inserted in the middle would shift the rest out of step. With no default label, a compiler
    // can warn when a new condition has no case.
    switch (_type) {
        case LOGIN: return GameText::QUEST1_DESC();
        case ENTER_NORMAL_SECTION_BATTLE_TIMES: return GameText::QUEST2_DESC(target);
        case ENTER_HERO_SECTION_BATTLE_TIMES: return GameText::QUEST3_DESC(target);
        case ENTER_ACTIVITY_SECTION_BATTL_TIMES: return GameText::QUEST4_DESC(target);
        case ENTER_EXPEDITION_BATTLE_TIMES: return GameText::QUEST5_DESC(target);
        case UPGRADE_EQUIP_TIMES: return GameText::QUEST6_DESC(target);
        case UPGRADE_HERO_TIMES: return GameText::QUEST7_DESC(target);
        case UPGRADE_PET_TIMES: return GameText::QUEST8_DESC(target);
        case BUY_POWER_TIMES: return GameText::QUEST9_DESC(target);
        case OPEN_EQUIP_CHEST_TIMES: return GameText::QUEST10_DESC(target);
        case OPEN_EQUIP_CHEST_PURPLE_OR_PURPLE_GOLDEN_TIMES: return GameText::QUEST11_DESC(target);
        case PURCHASE_TIMES: return GameText::QUEST12_DESC(target);
        case GET_FAST_TIME_REWARD_TIMES: return GameText::QUEST13_DESC(target);
        case UPGRADE_PLAYER_LEVEL_TO_SPECIFIED_LEVEL: return GameText::QUEST16_DESC(target);
        case UPGRADE_TALENT_TO_SPECIFIED_LEVEL: return GameText::QUEST17_DESC(target);
        case UPGRADE_EQUIP_TO_SPECIFIED_LEVEL: return GameText::QUEST18_DESC(target);
        case UPGRADE_HERO_TO_SPECIFIED_LEVEL: return GameText::QUEST19_DESC(target);
        case UPGRADE_PET_TO_SPECIFIED_LEVEL: return GameText::QUEST20_DESC(target);
        case AWAKE_HERO_TO_SPECIFIED_STAR: return GameText::QUEST21_DESC(target);
        case AWAKE_PET_TO_SPECIFIED_STAR: return GameText::QUEST22_DESC(target);
        case UNLOCK_HERO_SPECIFIED_COUNT: return GameText::QUEST24_DESC(target);
        case UNLOCK_PET_SPECIFIED_COUNT: return GameText::QUEST25_DESC(target);
        case WATCH_AD_SPECIFIED_TIMES: return GameText::QUEST26_DESC(target);
        case START_TEXAS_HOLDEM_POKER_TIMES: return GameText::QUEST27_DESC(target);
        case SPIN_SUPER_ROULETTE_TIMES: return GameText::QUEST28_DESC(target);
        case STORE_BUY_COIN_TIMES: return GameText::QUEST29_DESC(target);
        case OPEN_DEBRIS_CHEST_TIMES: return GameText::QUEST30_DESC(target);
        case OPEN_PET_EGG_TIMES: return GameText::QUEST32_DESC(target);
        case UPGRADE_TALENT_TIMES: return GameText::QUEST33_DESC(target);
        case WATCH_AD_TIMES: return GameText::QUEST35_DESC(target);
        case RECEVIE_MATCH_TOKEN_REWARD_TIMES: return GameText::QUEST36_DESC(target);
        case RECEVIE_SECTION_PASS_REWARD_TIMES: return GameText::QUEST37_DESC(target);
        // Here the second value says what to pass, and the target does not appear in the text.
        case PASS_SPECIFIED_SECTION: return PassSectionDesc(detail);
        case PASS_EXPEDITION_SPECIFIED_FLOOR: return PassFloorDesc(detail);
        case PUT_ON_SPECIFIED_COUNT_BETTER_THAN_SPECIFIED_QUALITY_EQUIP:
            // The second value is the lowest quality that counts, named without colour markup.
            return GameText::QUEST23_DESC(
                target, ItemTool::GetItemQualityDesc(ItemQuality{detail}, /*withColor=*/false));
        case USE_SPECIFIED_CURRENCY_COUNT:
            return GameText::QUEST31_DESC(target, ItemTool::CurrencyString(CurrencyType{detail}));
        case ENTER_SPECIFIED_DIFFICULTY_ACTIVITY_SECTION_TIMES:
            // The difficulty comes before the count here, unlike the two cases above, where the
            // target is first.
            return GameText::QUEST34_DESC(GetActivitySectionDifficultyDesc(detail), target);
    }
    // Reached only when the type holds a value outside the enum.
    return "";
}

}  // namespace tarnwick
