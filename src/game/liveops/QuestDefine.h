#pragma once

namespace tarnwick::QuestDefine {

inline constexpr int UNLOCK_MAIN_QUEST_ENTER_BATTLE_COUNT = 2;
// A daily point reward pays its coins and experience as so many minutes of idle income.
inline constexpr int DAILY_POINT_REWARD_COIN_AND_EXPRIENCE_MINUTE = 960;

}  // namespace tarnwick::QuestDefine

// The main quests that open a feature, or a step of the tutorial, by being handed out.
namespace tarnwick::QuestId {

inline constexpr int TALENT = 1001002;
inline constexpr int TIME_REWARD = 1001005;
inline constexpr int EQUIP_UPGRADE = 1001006;
// Also opens the debris chests.
inline constexpr int DAILY_GIFT = 1001008;
inline constexpr int HERO_UPGRADE = 1001009;
inline constexpr int HERO_MODE = 1001010;
inline constexpr int ACTIVITY_SECTION = 1001011;
inline constexpr int PET_UPGRADE = 1001015;
inline constexpr int BAR = 1001016;
inline constexpr int ACTIVITY_DIFFICULTY = 1001017;
inline constexpr int EXPEDITION = 1001020;
inline constexpr int HERO_AWAKE = 1001021;
inline constexpr int PET = 1001080;
inline constexpr int SECOND_BATTLE = 1002002;
inline constexpr int MATCH_TOKEN = 1002005;
inline constexpr int MAIN_SHOP = 1002006;
// Also opens the sign-in hub.
inline constexpr int HERO_SELECT = 1002008;
inline constexpr int PURPLE_CHEST = 1002015;

}  // namespace tarnwick::QuestId
