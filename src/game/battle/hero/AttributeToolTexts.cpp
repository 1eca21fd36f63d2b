// The texts that show attributes.
#include "engine/core/Math.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/hero/SkillModel.h"
#include "game/data/GameText.h"

namespace tarnwick {
namespace {

using enum AttributeType;

// Lifts a value that float arithmetic has left just below a whole number.
constexpr float NUDGE = 0.0001f;

// Empty for a type that has none.
std::string LabelOf(AttributeType type) {
    // A flat amount and its ratio share one label, so on screen only the value tells them apart,
    // "+7" against "+7%". A type without a case here loses its number too, as
    // GetAttributeValueDesc then gives its plain name.
    switch (type) {
        case ATK_FIXED_VALUE:
        case ATK_RATIO: return GameText::ATTRIBUTE_ATK();
        case SUPER_SKILL_FIXED_VALUE:
        case SUPER_SKILL_RATIO: return GameText::ATTRIBUTE_SUPER_SKILL();
        case HP_FIXED_VALUE:
        case HP_RATIO: return GameText::ATTRIBUTE_HP();
        case DEF_FIXED_VALUE:
        case DEF_RATIO: return GameText::ATTRIBUTE_DEF();
        case CRIT: return GameText::ATTRIBUTE_CRIT();
        case CRIT_DAMAGE_RATIO: return GameText::ATTRIBUTE_CRIT_DAMAGE_RATIO();
        case DODGE: return GameText::ATTRIBUTE_DODGE();
        case DAMAGE_REDUCTION_RATIO: return GameText::ATTRIBUTE_DAMAGE_REDUCTION_RATIO();
        case COLLIDE_DAMAGE_REDUCTION_RATIO:
            return GameText::ATTRIBUTE_COLLIDE_DAMAGE_REDUCTION_RATIO();
        case BULLET_DAMAGE_REDUCTION_RATIO:
            return GameText::ATTRIBUTE_BULLET_DAMAGE_REDUCTION_RATIO();
        case TRAP_DAMAGE_REDUCTION_RATIO: return GameText::ATTRIBUTE_TRAP_DAMAGE_REDUCTION_RATIO();
        case HP_RESTORE_RATIO:
        case HP_RESTORE_ADD_FIXED_VALUE: return GameText::ATTRIBUTE_HP_RESTORE_RATIO();
        case ATTACK_RATE_RATIO: return GameText::ATTRIBUTE_ATTACK_RATE_RATIO();
        case DAMAGE_ADD_FOR_MONSTER_ON_GROUND:
        case DAMAGE_ADD_FOR_MONSTER_ON_GROUND_RATIO:
            return GameText::ATTRIBUTE_DAMAGE_ADD_FOR_MONSTER_ON_GROUND();
        case DAMAGE_ADD_FOR_MONSTER_IN_AIR:
        case DAMAGE_ADD_FOR_MONSTER_IN_AIR_RATIO:
            return GameText::ATTRIBUTE_DAMAGE_ADD_FOR_MONSTER_IN_AIR();
        case DAMAGE_ADD_FOR_SHORT_RANGE_MONSTER:
        case DAMAGE_ADD_FOR_SHORT_RANGE_MONSTER_RATIO:
            return GameText::ATTRIBUTE_DAMAGE_ADD_FOR_SHORT_RANGE_MONSTER();
        case DAMAGE_ADD_FOR_LONG_RANGE_MONSTER:
        case DAMAGE_ADD_FOR_LONG_RANGE_MONSTER_RATIO:
            return GameText::ATTRIBUTE_DAMAGE_ADD_FOR_LONG_RANGE_MONSTER();
        case BATTLE_LEVEL_UP_RESTORE_HP: return GameText::ATTRIBUTE_BATTLE_LEVEL_UP_RESTOR_HP();
        case ENERGY_ADD_RATIO: return GameText::ATTRIBUTE_ENERGY_ADD_RATIO();
        case BULLET_BACK_DAMAGE_ADD_RATIO:
            return GameText::ATTRIBUTE_BULLET_BACK_DAMAGE_ADD_RATIO();
        case NORMAL_ENEMY_HEADSHOT_RATIO: return GameText::ATTRIBUTE_HEAD_SHOT_RATIO();
        case SUPER_SKILL_DAMAGE_ADD_RATIO:
            return GameText::ATTRIBUTE_SUPER_SKILL_DAMAGE_ADD_RATIO();
        case SUPER_SKILL_ENERGY_USE_REDUCTION_RATIO:
            return GameText::ATTRIBUTE_SUPER_SKILL_ENERGY_USE_REDUCTION_RATIO();
        case EQUIP_BASE_ENHANCE: return GameText::ATTRIBUTE_EQUIP_BASE_ENHANCE();
        case TIME_REWARD_ADD_RATIO: return GameText::ATTRIBUTE_TIME_REWARD_ADD();
        default: return "";
    }
}

// What stands for the label and the value of a type that is not meant to be shown.
std::string PlainNameOf(AttributeType type) {
    // An empty name makes GetAttributeDesc return nothing for SUPER_SKILL. PASSIVE_SKILL needs no
    // name there, as its line is the skill's own description.
    switch (type) {
        case NONE: return "NONE";
        case ENEMY_BULLET_SPEED_SLOW_RATIO: return "ENEMY_BULLET_SPEED_SLOW_RATIO";
        case PASSIVE_SKILL:
        case SUPER_SKILL: return "";
        default: return ToText(type);
    }
}

// Splits the labelled types into plain amounts and shares. A new flat type must be added here as
// well as to LabelOf, or 50 would be shown as "5000%".
bool IsWholeNumber(AttributeType type) {
    switch (type) {
        case ATK_FIXED_VALUE:
        case SUPER_SKILL_FIXED_VALUE:
        case HP_FIXED_VALUE:
        case DEF_FIXED_VALUE:
        case DAMAGE_ADD_FOR_MONSTER_ON_GROUND:
        case DAMAGE_ADD_FOR_MONSTER_IN_AIR:
        case DAMAGE_ADD_FOR_SHORT_RANGE_MONSTER:
        case DAMAGE_ADD_FOR_LONG_RANGE_MONSTER:
        case HP_RESTORE_ADD_FIXED_VALUE:
        case BATTLE_LEVEL_UP_RESTORE_HP: return true;
        default: return false;
    }
}

}  // namespace

// Can still return an empty text, as the plain names of PASSIVE_SKILL and SUPER_SKILL are empty.
// GetAttributeDesc relies on that.
std::string AttributeTool::GetAttributeTypeDesc(AttributeType type) {
    const std::string label = LabelOf(type);
    return label.empty() ? PlainNameOf(type) : label;
}

std::string AttributeTool::GetAttributeValueDesc(AttributeType type, float value) {
    // The value is a skill id here and not an amount. This case must come before the label check,
    // which would return the empty plain name.
    if (type == PASSIVE_SKILL) {
        const SkillData* skill = SkillModel::inst()->GetSkillData(Math::TruncateToInt(value));
        return skill ? skill->skillDesc_t() : "";
    }
    // The amount is dropped for such a type, so NONE reads "NONE" whatever its value.
    if (LabelOf(type).empty()) return PlainNameOf(type);
    // The fraction is cut off and not rounded: 12.9 is shown as 12, while 11.99999 is lifted to
    // 12.00009 and also shown as 12.
    if (IsWholeNumber(type)) return ToText(Math::TruncateToInt(value + NUDGE));
    // The nudge is added after the scaling, so it is worth a ten-thousandth of a percentage point.
    // A dodge of 0.0699999 becomes 6.99999, then 7.00009, and reads "7%".
    return ToText(Math::TruncateToInt(value * 100 + NUDGE)) + "%";
}

std::string AttributeTool::GetAttributeDesc(AttributeType type, float value,
                                            bool isAllHeroAttribute) {
    std::string line = GetAttributeValueDesc(type, value);
    // A passive skill's description stands by itself, without a label or a plus sign.
    if (type != PASSIVE_SKILL) {
        const std::string label = GetAttributeTypeDesc(type);
        // Leaves before the prefix for all heroes is added, so a type without a name gives no text
        // at all.
        if (label.empty()) return "";
        line = label + " +" + line;
    }
    // The colour tag closes before the line begins, so only the prefix is tinted.
    return isAllHeroAttribute ? "[color=#ffcc00]" + GameText::ALL_HERO() + "[/color]" + line : line;
}

}  // namespace tarnwick
