#pragma once

#include <array>

namespace tarnwick {

// DRAW_MATCH_TOKEN_REWARD carries true for claim-all, and false for one reward.
enum class MatchTokenEvent {
    UNLOCK_MATCH_TOKEN,
    BUY_MATCH_TOKEN,
    DRAW_MATCH_TOKEN_REWARD,
    EXTRA_REWARD_RECEIVED_TIMES_UPDATE,
    DIAMOND_UNLOCK_NEXT_LEVEl,
    MATCH_TOKEN_PROCESS_CHANGE,
    ENTER_NEXT_SEASON
};

enum class OpenBuyMatchTokenType {
    MATCH_TOKEN_WINDOW,
    PURCHASE_POPUP_WINDOW,
    BATTLE_LUCKY_STAR_WINDOW,
    BATTLE_SELECT_SKILL,
    BATTLE_ANGEL
};

namespace MatchTokenDefine {

inline constexpr const char* BTN_STAR_EFFECT = "Perfabs/Wyv_lpan01";
inline constexpr const char* EQUIP_BG_EFFECT = "Perfabs/Wyv_kuang01";
inline constexpr const char* HIGH_REWARD_EFFECT = "Perfabs/Wyv_xxyd01";
inline constexpr const char* BUY_VIEW_EFFECT = "Perfabs/Store/Wyv_bxk01";

// What the paid track adds.
inline constexpr int MATCH_TOKEN_MAX_RECOVER_POWER = 10;
inline constexpr float MATCH_TOKEN_TIME_REWARD_COIN_RATIO = 0.3f;
inline constexpr float MATCH_TOKEN_PLAYER_EXPERIENCE_ADD_RATIO = 0.1f;

inline constexpr int MATCH_TOKEN_SUBSCRIBE_TIP_REWARD_DIAMOND = 10;
inline constexpr int MATCH_TOKEN_SUBSCRIBE_TIP_REWARD_COIN = 1000;
// Claiming the free reward of these levels offers the paid track.
inline constexpr std::array DIC_AUTO_OPEN_BUY_MATCH_TOKEN2_LEVEL{3, 5, 10, 15, 20, 25, 30};

inline constexpr int EXTRA_REWARD_DROP_ID = 87201;
inline constexpr int EXTRA_REWARD_RECEIVE_TIMES_MAX = 5;
inline constexpr int RECEIVE_EXTRA_REWARD_NEED_EXPERIENCE = 100;

}  // namespace MatchTokenDefine
}  // namespace tarnwick
