/*
 * Holds the text by which a battle finds its prefabs, effects and sounds, as constants shared by
 * whatever includes the header. BattlePreloadList.cpp fills the patterns and lists the results,
 * prefabs with a number of copies and sounds without one. A lookup works only when both sides
 * build the same text, so odd spellings such as "Perfabs" or "Buttle" are part of the key and must
 * stay as the assets have them. Most entries are whole paths or patterns for one; the orbiting
 * balls and lasers are bare names that need their folder put in front.
 */
#pragma once

// The resource paths of a battle, which are also the keys of its pools. Those with places to fill
// are patterns for Format.
namespace tarnwick::BattleDefine {

// Maps. A floor takes the texture id and the size index; an obstacle its group and name.
inline constexpr const char* BATTLE_MAP_PATH = "Perfabs/Map/Map{0}_{1}";
// Listed with three copies, like the surprise chest.
inline constexpr const char* MAP_AIR_WALL_PREFAB_PATH = "Perfabs/Obstacles/Universal/MapAirWall";
inline constexpr const char* BATTLE_MAP_FOG_PATH = "Perfabs/Fog";
// An obstacle with group "Universal" and name "Chief_1" would give the very text of
// CHIEF_PREFAB_PATH. The two would then share one entry in the preload list, which keeps the
// larger count.
inline constexpr const char* OBSTACLE_PREFAB_PATH = "Perfabs/Obstacles/{0}/{1}";
// Listed with SCENE_MAP_COUNT copies, like the landmark, to match the number of maps alive at
// once.
inline constexpr const char* BATTLE_MAP_START_TRIGGER_PREFAB_PATH =
    "Perfabs/Obstacles/Universal/MapStartTrigger";
inline constexpr const char* BATTLE_GUIDE_ANGEL_PREFAB_PATH = "Perfabs/BattleGuideAngel";

// Characters and portals.
inline constexpr const char* CHIEF_PREFAB_PATH = "Perfabs/Obstacles/Universal/Chief_1";
inline constexpr const char* ANGEL_PREFAB_PATH = "Perfabs/Obstacles/Universal/Angel_1";
// The constant says devil and the asset says Demon; the text is what counts in a lookup.
inline constexpr const char* DEVIL_PREFAB_PATH = "Perfabs/Obstacles/Universal/Demon_1";
// Here too the names differ: the wheel's asset is Turntable_1.
inline constexpr const char* BOSS_WHEEL_PREFAB_PATH = "Perfabs/Obstacles/Universal/Turntable_1";
inline constexpr const char* SURPRISE_CHEST_TRANSFER_PREFAB_PATH =
    "Perfabs/Obstacles/Universal/SurpriseChestTransfer_1";
inline constexpr const char* SURPRISE_ENEMY_TRANSFER_PREFAB_PATH =
    "Perfabs/Obstacles/Universal/SurpriseEnemyTransfer_1";
inline constexpr const char* BATTLE_FORGING_TRANSFER_PREFAB_PATH =
    "Perfabs/Obstacles/Universal/ForgingTransfer_1";
inline constexpr const char* LEAVE_SURPRISE_MAP_TRANSFER_PREFAB_PATH =
    "Perfabs/Obstacles/Universal/LeaveSurpriseMapTransfer_1";
inline constexpr const char* ADD_HP_MYSTERY_MAN_PREFAB_PATH =
    "Perfabs/Obstacles/Universal/AddHpMysteryMan_1";
inline constexpr const char* LUCKY_STAR_PREFAB_PATH = "Perfabs/Obstacles/Universal/LuckyStar_1";
inline constexpr const char* PASSIVE_SKILL_STAR_PREFAB_PATH =
    "Perfabs/Obstacles/Universal/PassiveSkillStar_1";
// Sounds go into the audio list, which records only that a path is wanted, not how many.
inline constexpr const char* PASSIVE_SKILL_STAR_SHOW_AUDIO_PATH =
    "Sound/Battle/PassiveSkillStarShow";
inline constexpr const char* TRIGGER_PASSIVE_SKILL_STAR_AUDIO_PATH =
    "Sound/Battle/TriggerPassiveSkillStar";
inline constexpr const char* SURPRISE_CHEST_PREFAB_PATH =
    "Perfabs/Obstacles/Universal/SurpriseChest_1";
inline constexpr const char* SURPRISE_CHEST_OPEN_AUDIO_PATH =
    "Sound/Battle/SurpriseMap/SurpriseChestOpen";

// Signs, guides and transfers.
inline constexpr const char* LANDMARK_PREFAB_PATH = "Perfabs/Obstacles/Universal/Floor_1";
// Listed for the tutorial only, with two copies.
inline constexpr const char* FLOOR_BATTLE_GUIDE_TEXT =
    "Perfabs/Obstacles/BattleGuide/FloorBattleGuideText";
// This and the guide transfer below are tutorial pieces as well, listed once each.
inline constexpr const char* BATTLE_GUIDE_POINT_A =
    "Perfabs/Obstacles/BattleGuide/BattleGuidePointA";
inline constexpr const char* BATTLE_GUIDE_TRANSFER =
    "Perfabs/Obstacles/BattleGuide/BattleGuideTransfer";
inline constexpr const char* BATTLE_WIN_EFFECT = "Effect/WinEffect/Prefabs/UI_SL01";
// Not to be confused with MAP_TRANSFER_EFFECT: this one and its sound are listed for the tutorial
// only, the other for any battle's full load.
inline constexpr const char* BATTLE_TRANSFER_EFFECT_PATH = "Perfabs/Wyv_chuansong01";
inline constexpr const char* BATTLE_TRANSFER_AUDIO_PATH = "Sound/Battle/Transfer";
inline constexpr const char* MAP_TRANSFER_EFFECT = "Perfabs/TransferEffect";
// The tutorial lists three of these, other battles one.
inline constexpr const char* BATTLE_GUIDE_ARROW = "Perfabs/Obstacles/BattleGuide/BattleGuideArrow";
// In spite of its name it also serves the timed survival mode. It is listed only while the player
// has not completed the move guide of the mode being played.
inline constexpr const char* CHALLENGE_MODE_GUIDE_ARROW =
    "Perfabs/Obstacles/BattleGuide/ChallengeModeGuideArrow";

// Heroes. {0} is the resource name in the row of the hero, bullet or shot.
inline constexpr const char* CREATE_HERO_EFFECT_PATH = "Perfabs/Wyv_chuansong02";
inline constexpr const char* HERO_SHOW_AUDIO1_PATH = "Sound/Battle/HeroShow1";
inline constexpr const char* HERO_SHOW_AUDIO2_PATH = "Sound/Battle/HeroShow2";
// A hero whose resource name is "Knight" is found at "Perfabs/Player/Knight".
inline constexpr const char* HERO_PREFAB_PATH = "Perfabs/Player/{0}";
// Used for the worn weapon's bullets and explosions and for skill bullets. The explosions of pets'
// skill bullets are looked up here too, not in the pets' folder.
inline constexpr const char* HERO_BULLET_PREFAB_PATH = "Perfabs/PlayerButtle/{0}";
// Filled with the fire sound names of the worn weapon. The rows of hero shots hold whole paths and
// do not go through this pattern.
inline constexpr const char* HERO_SHOOT_AUDIO_PATH = "Sound/Battle/HeroShoot/{0}";
inline constexpr const char* HERO_FIRE_EFFECT_PATH = "Perfabs/FireEffect";
inline constexpr const char* HERO_HIT_EFFECT_PATH = "Perfabs/playerkouxue";
// Both voices are loaded for hits and for deaths, since the hero on the field can change during a
// battle.
inline constexpr const char* HERO_HIT_MALE_AUDIO_PATH = "Sound/Battle/HeroHit/HeroHitMale";
inline constexpr const char* HERO_HIT_FEMALE_AUDIO_PATH = "Sound/Battle/HeroHit/HeroHitFemale";
inline constexpr const char* HERO_DIE_MALE_AUDIO_PATH = "Sound/Battle/HeroDie/HeroDieMale";
inline constexpr const char* HERO_DIE_FEMALE_AUDIO_PATH = "Sound/Battle/HeroDie/HeroDieFemale";
inline constexpr const char* HERO_REVIVE_AUDIO_PATH = "Sound/Battle/HeroRevive";
inline constexpr const char* HERO_ADD_BLOOD_EFFECT_PATH = "Perfabs/AddBloodEffect";

// What orbits a hero: a folder, and the names within it.
inline constexpr const char* HERO_SURROUND_OBJ_DIR_PATH = "Perfabs/PlayerButtle/PassiveSkillBullet";
// Joined to the folder with a slash, as in "Perfabs/PlayerButtle/PassiveSkillBullet/SpinBall_Ice".
// The bare name alone matches no listed path.
inline constexpr const char* SKILL_ICE_BALL_PATH = "SpinBall_Ice";
inline constexpr const char* SKILL_FIRE_BALL_PATH = "SpinBall_Fire";
inline constexpr const char* SKILL_POISON_BALL_PATH = "SpinBall_Poison";
inline constexpr const char* SKILL_THUNDER_BALL_PATH = "SpinBall_Thunder";
// The lasers lie in the same folder and are joined the same way. Like the balls, they are listed
// with a count of 0.
inline constexpr const char* SKILL_ICE_LASER_PATH = "SpinLaser_Ice";
inline constexpr const char* SKILL_FIRE_LASER_PATH = "SpinLaser_Fire";
inline constexpr const char* SKILL_POISON_LASER_PATH = "SpinLaser_Poison";
inline constexpr const char* SKILL_THUNDER_LASER_PATH = "SpinLaser_Thunder";

// Steps and rolls.
inline constexpr const char* HERO_RUN_EFFECT_PATH = "Perfabs/SmokeExplosionWhite";
// Loaded with the heroes whatever the floor, whereas the smoke above is listed only where a floor
// raises dust.
inline constexpr const char* HERO_RUN_AUDIO_PATH = "Sound/Battle/HeroRun";
inline constexpr const char* HERO_ROLL_AUDIO_PATH = "Sound/Battle/HeroRoll";

// Enemies. A body takes the resource name twice, then its colour counted from 1.
inline constexpr const char* CREATE_ENEMY_EFFECT_PATH =
    "Effect/EffectBriths/EffectOfBirthFour/Prefabs/effect_guangshu01";
inline constexpr const char* ENEMY_EVOLOVE_EFFECT_PATH = "Perfabs/EnemyEvoloveEffect";
inline constexpr const char* ENEMY_SHOW_ALARM_AUDIO_PATH = "Sound/Battle/EnemyShowAlarm";
inline constexpr const char* BOSS_SHOW_ALARM_AUDIO_PATH = "Sound/Battle/BossShowAlarm";
// The resource name "Slime" with colour 2 gives "Perfabs/Enemys/Slime/Slime_2": the first place is
// the folder, the other two make the file name.
inline constexpr const char* ENEMY_PREFAB_PATH = "Perfabs/Enemys/{0}/{1}_{2}";
// One name only: unlike the body, a bullet has no separate place for a colour.
inline constexpr const char* ENEMY_BULLETS_PREFAB_PATH = "Perfabs/EnemyBullets/{0}";
inline constexpr const char* ENEMY_ATTACK_AUDIO_PATH = "Sound/Battle/EnemyAttack/{0}";
inline constexpr const char* ATTACK_ALARM_PREFABS_PATH = "Effect/AttackAlarms/Prefabs/{0}";
inline constexpr const char* ENEMY_HIT_EFFECT_PATH = "Perfabs/EnemyHit/{0}";
inline constexpr const char* ENEMY_HIT_AUDIO_PATH = "Sound/Battle/EnemyHit/{0}";
// The spaces and digits belong to the asset's name, so the text must not be tidied.
inline constexpr const char* NORMAL_ENEMY_DIE_EFFECT1_PATH =
    "Perfabs/EnemyDie/GreenBloodExplosion 1 1 1";
inline constexpr const char* NORMAL_ENEMY_DIE_EFFECT2_PATH =
    "Perfabs/EnemyDie/CloudExplosionGreenSkull";
inline constexpr const char* BOSS_DIE_EFFECT1_PATH = "Perfabs/EnemyDie/effect_boom01";
inline constexpr const char* BOSS_DIE_EFFECT2_PATH = "Perfabs/EnemyDie/BossDieEffect";
inline constexpr const char* ENEMY_DIE_EFFECT2_PATH = "Perfabs/EnemyDie/baozha";
inline constexpr const char* BOSS_DIE_EFFECT1_AUDIO_PATH = "Sound/Battle/EnemyDie/BossDieEffect1";
inline constexpr const char* BOSS_DIE_EFFECT2_AUDIO_PATH = "Sound/Battle/EnemyDie/BossDieEffect2";
// The file name here has no number, unlike the two boss sounds above.
inline constexpr const char* NORMAL_ENEMY_DIE_EFFECT1_AUDIO_PATH =
    "Sound/Battle/EnemyDie/EnemyDieEffect";

// Pickups and gains.
inline constexpr const char* DROP_COIN_EFFECT_PATH = "Effect/MoneyEffect/Wyv_jinbi01";
// One copy is listed, against thirty for the coin spray.
inline constexpr const char* DROP_DIAMOND_EFFECT_PATH = "Effect/MoneyEffect/Wyv_Diamond01";
inline constexpr const char* DROP_COIN_AUDIO_PATH = "Sound/Battle/DropCoin";
inline constexpr const char* DROP_HEART_EFFECT_PATH = "Perfabs/HeartEffect";
inline constexpr const char* DROP_ITEM_PREFAB_PATH = "Perfabs/DropItem/DropItem";
inline constexpr const char* DROP_ITEM_EFFECT_PREFAB_PATH = "Perfabs/DropItem/DropItemEffect";
inline constexpr const char* GET_SKILL_EFFECT_PATH = "Perfabs/LightMuzzleBig";
inline constexpr const char* GET_NEW_SKILL_AUDIO_PATH = "Sound/Battle/GetNewSkill";
// Loaded together with the heroes' sounds, not with the pickups.
inline constexpr const char* ADD_HP_AUDIO_PATH = "Sound/Battle/AddHp";
// Loaded with the map fixtures.
inline constexpr const char* TRANSFER_OPEN_AUDIO_PATH = "Sound/Battle/TransferOpen";

// Pets.
inline constexpr const char* PET_PREFAB_PATH = "Perfabs/Pets/{0}";
// Takes a pet's own bullet and that bullet's explosion, as well as the bullets of pets' passive
// skills.
inline constexpr const char* PET_BULLET_PREFAB_PATH = "Perfabs/PetBullets/{0}";
inline constexpr const char* PET_SHOOT_AUDIO_PATH = "Sound/Battle/PetShoot/{0}";
// Both transfer effects are listed even when no pet is in the battle.
inline constexpr const char* PET_TRANSFER1_EFFECT_PATH = "Perfabs/PetTransfer1";
inline constexpr const char* PET_TRANSFER2_EFFECT_PATH = "Perfabs/PetTransfer2";

}  // namespace tarnwick::BattleDefine
