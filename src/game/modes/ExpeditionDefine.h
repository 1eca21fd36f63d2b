/*
 * Gathers the events, rule values and asset paths that the expedition's code shares.
 */
#pragma once

#include <string>

#include "engine/core/Map.h"
#include "game/modes/ExpeditionGridType.h"

namespace tarnwick {

// The last three are sent by the ranking model.
enum class ExpeditionEvent {
    UNLOCK_EXPEDITION,
    HERO_ORDER_CHANGE,
    // Sent when the chosen column really changes; choosing the same one again stays silent.
    SELECT_NEXT_GRID,
    GO_TO_NEXT_GRID,
    // Sent once the new floor's maps are drawn, so listeners can read them.
    GO_TO_NEXT_FLOOR,
    // Sent by ResetExpedition after the new run and its maps are in place. The fresh run at the
    // start of a stage is announced by GO_TO_NEXT_FLOOR instead.
    EXPEDITION_RESET,
    SELECT_HERO_GUIDE_COMPLETE,
    LAST_GET_RANK_REWARD_TIME_UPDATE,
    PROGRESS_REWARD_STATE_CHANGE,
    RECORD_UPDATE,
    RECEIVE_EXPEDITION_RANK_LIST,
    RECEIVE_EXPEDITION_SELF_RANK,
    EXPEDITION_RANK_RECORD_UPLOAD,
};

namespace ExpeditionDefine {

// Floor indexes count from 0, so stages start at 0, 4, 8 and so on, and a reset on floor 6 falls
// back to 4. Changing this moves the fallback floor of runs already saved.
inline constexpr int EXPEDITION_STAGE_FLOOR_COUNT = 4;
inline constexpr int EXPEDITION_OPEN_NEED_PASS_SECTION = 4;
inline constexpr int EXPEDITION_RESET_DAYS_FIRST_TIME = 3;
inline constexpr int EXPEDITION_RESET_DAYS = 2;
// In seconds.
inline constexpr int EXPEDITION_BUY_HORN_INTERVAL = 86400;
inline constexpr int EXPEDITION_GET_RANK_REWARD_INTERVAL = 86400;
inline constexpr float RESTORE_HP_NPC_RESTORE_HP_RATIO = 0.5f;
inline constexpr float REVIVE_NPC_RESTORE_HP_RATIO = 0.5f;
inline constexpr int RECEIVE_HORN_NEED_DAILY_QUEST_POINT = 100;

// The map groups from which each kind of battle draws.
extern const Map<ExpeditionGridType, List<std::string>> DIC_GRID_BATTLE_MAP_GROUP;

inline constexpr const char* GRID_ACTIVATE_EFFECT_PATH = "Perfabs/Expedition/GridActivate";
inline constexpr const char* GRID_ICON_HIDE_EFFECT_PATH = "Perfabs/Expedition/GridIconHide";
inline constexpr const char* ARRIVE_GRID_EFFECT_PATH = "Perfabs/Expedition/ArriveGrid";
inline constexpr const char* NEXT_FLOOR_TRANSFER_EFFECT_PATH = "Perfabs/PortalEffect";
inline constexpr const char* HIDE_ICON_SOUND_PATH = "Sound/Expedition/HideIcon";
inline constexpr const char* ARRIVE_GRID_SOUND_PATH = "Sound/Expedition/ArriveGrid";
inline constexpr const char* GRID_EXPLOSION_SOUND_PATH = "Sound/Expedition/GridExplosion";
inline constexpr const char* USE_HORN_SOUND_PATH = "Sound/Expedition/UseHorn";

}  // namespace ExpeditionDefine
}  // namespace tarnwick
