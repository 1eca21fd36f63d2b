#pragma once

namespace tarnwick {

// Compiled-in constants of the main screen.
struct MainDefine {
    static constexpr int BOUNTY_TOKEN_UNLOCK_SECTION = 4;
    // Paid for each player level gained.
    static constexpr int PLAYER_UPGRADE_ADD_DIAMOND = 10;

    static constexpr const char* MAIN_EFFECT1_PATH = "Perfabs/Main/MainEffect1";
    static constexpr const char* PLAYER_UPGRADE_BG_EFFECT_PATH = "Perfabs/GlowOrbBlue";
    static constexpr const char* BAR_BTN_EFFECT_PATH = "Perfabs/Obstacles/Effect/SpinPortalGold";
    static constexpr const char* BATTLE_START_BTN_AUDIO_PATH = "Sound/Main/BattleStart";
};

}  // namespace tarnwick
