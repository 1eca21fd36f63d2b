#pragma once

// The names in a hero's animator, as assets/templates/heroes/hero.tpl gives them.
namespace tarnwick::HeroAnimation {

inline constexpr const char* IS_DIE = "IsDie";
inline constexpr const char* IS_SHOOT = "IsShoot";
// From 0, standing, to 7.5, running.
inline constexpr const char* BLEND = "Blend";
// Plays of the shooting clip in a second.
inline constexpr const char* ATTACK_SPEED = "AttackSpeed";

inline constexpr const char* STAND_OR_RUN = "PlayerStay_run_shoot";
inline constexpr const char* SHOOT = "shoot";
inline constexpr const char* ROLL = "fangun";
inline constexpr const char* DIE = "Die";
inline constexpr const char* SUPER_SKILL = "SuperSkill";
inline constexpr const char* SUPER_SKILL_OVER = "SuperSkillOver";

}  // namespace tarnwick::HeroAnimation
