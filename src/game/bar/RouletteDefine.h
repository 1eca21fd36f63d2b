#pragma once

namespace tarnwick::RouletteDefine {

inline constexpr int ROLL_TYPE_OFFSET = 100;
inline constexpr int ROLL_MAX_SLOT = 16;
inline constexpr int SUPER_ROLL_2X_SLOT = 10;
inline constexpr int SUPER_ROLL_4X_SLOT = 2;
// How many slots a spin pays, and how far apart the four of a 4X spin lie.
inline constexpr int SUPER_ROLL_1X_RATE = 1;
inline constexpr int SUPER_ROLL_2X_RATE = 2;
inline constexpr int SUPER_ROLL_4X_RATE = 4;
inline constexpr int SUPER_ROLL_4X_AWARD_DIFF_SLOT = 4;
// The light's laps, and its steps while it speeds up and slows down.
inline constexpr int SUPER_ROLL_SPIN_MAX_CNT = 3;
inline constexpr int SUPER_ROLL_SPIN_4X_MAX_CNT = 1;
inline constexpr int SUPER_ROLL_SPIN_START_PARAM = 5;
inline constexpr int SUPER_ROLL_SPIN_END_PARAM = 5;

inline constexpr int SUPER_GUESS_MIN_NUMBER = 1;
inline constexpr int SUPER_GUESS_MAX_NUMBER = 12;
inline constexpr int SUPER_NO_GUESS_RATE = 1;
inline constexpr int SUPER_GUESS_CORRECT_RATE = 2;

// In a player's life.
inline constexpr int SUPER_ROLL_FREE_CNT = 1;
inline constexpr int SUPER_ROLL_HIT_2X_4X_USE_COUNT = 6;
// In one visit.
inline constexpr int SUPER_ROLL_GET_HERO_SPIN_CNT = 30;
inline constexpr const char* SUPER_ROLL_HERO_ID = "1008";
inline constexpr int SUPER_ROLL_DAILY_ENTER_MAX = 3;
inline constexpr int SUPER_ROLL_DAILY_AD_MAX = 2;
inline constexpr int SUPER_ROLL_DAILY_DIAMOND_ROLL_LIMIT_AD_BTN = 2;

inline constexpr const char* SUPER_ROLL_NOEQUIP_BG_PATH = "ui://Roulette/超级转盘-非装备底无光";
inline constexpr const char* SUPER_ROLL_X_BG_PATH = "ui://Roulette/超级转盘-非装备黄底无光";
inline constexpr const char* SUPER_ROLL_2X_ICON_PATH = "ui://Roulette/超级转盘-X2";
inline constexpr const char* SUPER_ROLL_4X_ICON_PATH = "ui://Roulette/超级转盘-皇冠";
inline constexpr const char* SUPER_ROLL_HERO1_ICON_PATH = "ui://Roulette/超级转盘-墨西哥男鬼皮肤";
inline constexpr const char* SUPER_GUESS_BNT_EFFECT = "Perfabs/Wyv_anglow01";
inline constexpr const char* SUPER_ROLL_SLOT_SELECT_BOOM_EFFECT = "Perfabs/Wyv_tbsj01";
inline constexpr const char* SUPER_REWARD_SLOT_UPGRADE_BNT_EFFECT = "Perfabs/Wyv_tbsj01";
inline constexpr const char* BGM_PATH = "Sound/Roulette/SuperRouletteBGM";

}  // namespace tarnwick::RouletteDefine
