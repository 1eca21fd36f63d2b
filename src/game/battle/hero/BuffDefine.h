#pragma once

// The buffs that the code knows by number.
namespace tarnwick::BuffDefine {

// Each of these keeps the hero from harm: after a hit, at the start, after a revive or a change of
// hero, and while the super skill runs.
inline constexpr int GET_DAMAGE_BUFF_ID = 1000;
inline constexpr int INVINCIBLE_BUFF_ID = 1001;
inline constexpr int REVIVE_INVINCIBLE_BUFF_ID = 1002;
inline constexpr int SUPER_SKILL_INVINCIBLE_BUFF_ID = 1003;

inline constexpr int ENEMY_IMMUNE_CONTROL = 101;
// An enemy gains these with each freeze or paralysis, and keeps them so many seconds longer.
inline constexpr int ENEMY_IMMUNE_FROZE = 102;
inline constexpr int ENEMY_IMMUNE_PARALYSIS = 103;
inline constexpr float ENEMY_DEFAULT_IMMUNE_CONTROL_TIME = 2.5f;

// The flash of an enemy that is hit.
inline constexpr int ENEMY_HITTED_CHANGE_COLOR = 1064;

// Only the rows of the super skills' bullets add these.
inline constexpr int SUPER_SKILL_HUONIAO_CHANGE_COLOR = 1065;
inline constexpr int SUPER_SKILL_SHANDIAN_CHANGE_COLOR = 1066;
inline constexpr int SUPER_SKILL_THUNDER_PARALYSIS_BUFF_ID = 1015;
inline constexpr int SUPER_SKILL_THUNDER_PARALYSIS_TO_BOSS_BUFF_ID = 1061;

}  // namespace tarnwick::BuffDefine
