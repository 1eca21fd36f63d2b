/*
 * Names the asset paths, the section number and the skill group ids that skill code shares. In the
 * icon path, `{0}` is the place for an argument.
 */
#pragma once

#include <array>

namespace tarnwick::SkillDefine {

inline constexpr const char* SKILL_ICON_PATH = "ui://BattleSkillIcon/{0}";
inline constexpr const char* SKILL_ICON_BG_EFFECT_PATH = "Perfabs/GlowOrbBlue";
inline constexpr int SHOW_RECOMMAND_SKILL_SECTION = 2;

inline constexpr int NORMAL_UPGRADE_SKILL_GROUP = 1;
inline constexpr int NORMAL_ANGEL_SKILL_GROUP = 2;
inline constexpr int NORMAL_DEVIL_SKILL_GROUP = 3;
inline constexpr int LUCKT_STAR_SKILL_GROUP = 4;
inline constexpr int ASSISTANT_HERO_UPGRADE_SKILL_GROUP = 10;
inline constexpr int ALL_BUILD_SKILL_GROUP = 100;
inline constexpr int BULLET_SKILL_GROUP = 101;
inline constexpr int SURROUND_SKILL_GROUP = 102;
inline constexpr int MISSILE_SKILL_GROUP = 103;
// The array takes its length from this list, here 3, so adding a group needs no count changed.
inline constexpr std::array LST_PRIORITY_UPGRADE_SKILL_GROUP{
    BULLET_SKILL_GROUP, SURROUND_SKILL_GROUP, MISSILE_SKILL_GROUP};

}  // namespace tarnwick::SkillDefine
