#pragma once

#include "engine/core/Map.h"
#include "engine/core/Math.h"
#include "game/battle/hero/AttributeType.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/BattleTypes.h"
#include "game/battle/runtime/ElementType.h"
#include "game/battle/runtime/MapGrid.h"
#include "game/battle/runtime/NpcType.h"
#include "game/items/ItemTypes.h"

// The fixed numbers of a battle: seconds, world units and degrees. The paths are in BattlePaths.h,
// the cell size and the map sizes in MapGrid.h.
namespace tarnwick::BattleDefine {

// The value of `GameManager::Section` in a battle that belongs to no section.
inline constexpr int NO_SECTION = -1;
inline constexpr int TUTORIAL_SECTION = 0;
// The lines, counted in from the near edge, on whose middle the tutorial writes its lessons: the
// first on the floor of its first fight, the rest on its second. Each lies clear of the enemies
// that stand there as the fight begins, so that no health bar crosses the text.
inline constexpr int ATTACK_LESSON_LINE = 12;
inline constexpr int SUPER_SKILL_LESSON_LINE = 0;

// No hit that lands on the hero does less.
inline constexpr int MONSTER_DAMAGE_MIN = 50;
// Between two hits by body contact.
inline constexpr float MONSTER_COLLIDE_DAMAGE_INTERVAL = 0.5f;
inline constexpr float ENEMY_ROTATE_SPEED = 10;
inline constexpr float ENEMY_ATTACK_CD_RANDOM_RANGE = 0.5f;

// Extra bullets side by side, and extra volleys.
inline constexpr int PARALLEL_BULLET_COUNT_MAX = 2;
inline constexpr int DARTLE_COUNT_MAX = 2;
inline constexpr int INIT_REVIVE_TIMES = 1;
inline constexpr int DEFAULT_ROLL_SENSITIVITY = 50;

// The share of maximum hit points that a devil takes; more for a skill that grants a revive.
inline constexpr float DEVIL_REDUCE_HP_RATIO = 0.2f;
inline constexpr float DEVIL_REVIVE_SKILL_REDUCE_HP_RATIO = 0.3f;
inline constexpr int FORGING_CHANGE_SKILL_COST_DIAMOND = 30;

// The yaw of what looks back along the strip.
inline constexpr float FACING_HERO = 180;
// How far past a map's edge the hero starts.
inline constexpr float START_INSET = 2.25f;
// Maps alive in the scene at once.
inline constexpr int SCENE_MAP_COUNT = 5;
inline constexpr float SURPRISE_PLAY_MAP_POS_X = 20;
inline constexpr int SURPRISE_PLAY_MAP_SIZE_INDEX = 4;
inline constexpr float SURPRISE_ENEMY_LIMIT_TIME = 20;

// Ladders of "Data/BattleLevelData". Test battles use the first.
inline constexpr int EXPEDITION_BATTLE_LEVEL_DATA_ID = 101;
inline constexpr int EXPEDITION2_BATTLE_LEVEL_DATA_ID = 102;

// The camera's pitch, and its place as seen from the hero.
inline constexpr float CAMERA_ORTHOGRAPHIC_EULAR_ANGLES_X = 55;
inline constexpr float CAMERA_PERSPECTIVE_EULAR_ANGLES_X = 20;
inline const Vec3 CAMERA_ORTHOGRAPHIC_OFFSET{0, 32.77f, -22.94f};
inline const Vec3 CAMERA_PERSPECTIVE_OFFSET{0, 4, -8};

inline constexpr int PET_CONSECUTIVE_ATK_COUNT = 2;
inline constexpr float PET_FOLLOW_RANGE_MIN = 1.5f;
inline constexpr float PET_FOLLOW_RANGE_MAX = 5.4f;

// The caps on a hero's attributes; the others have none.
extern const Map<AttributeType, float> DIC_ATTRIBUTE_VALUE_MAX;
// The percentages of coin particles that the pause window steps through; the first is the default.
extern const List<int> LST_DROP_COIN_SHOW_RATIO;
// What a character map may hold besides an angel or a devil.
extern const List<NpcType> LST_MAP_GROUP_H_OTHER_NPC;
// Each missile takes the next element of this cycle that the hero has unlocked.
extern const List<ElementType> LST_MISSILE_ELEMENT_ORDER;
extern const Map<ElementType, int> DIC_MISSILE_BULLET_ID;
// The glow under dropped equipment. Other qualities use DROP_ITEM_EFFECT_PREFAB_PATH.
extern const Map<ItemQuality, std::string> DIC_DROP_EQUIP_EFFECT_PATH;

}  // namespace tarnwick::BattleDefine
