#pragma once

#include <array>

namespace tarnwick {

// Compiled-in constants that the whole game shares.
struct GlobalDef {
    static constexpr int FRAME_RATE = 45;
    static constexpr int DESIGN_WIDTH = 1080;
    static constexpr int DESIGN_HEIGHT = 1920;
    // The band that a screen leaves free on a device with a notch.
    static constexpr int BANGS_HEIGHT = 90;
    static constexpr int ScreenCutoutSize = 0;

    static constexpr int PLAYER_NAME_CHANGE_COST_DIAMOND = 100;
    static constexpr int DEFAULT_SWEEP_COUNT = 3;
    static constexpr int SWEEP_NEED_PASS_COUNT = 3;

    static constexpr const char* SHOW_WINDOW_SOUND = "Sound/Common/ShowWindow";
    static constexpr const char* SHOW_WINDOW_SOUND_3 = "Sound/Common/ShowWindow3";
    static constexpr const char* UPGRADE_SOUND = "Sound/Common/Upgrade";
    static constexpr const char* GET_NEW_HERO_SOUND = "Sound/获得英雄_通用";
    static constexpr const char* CHANGE_EQUIP_SOUND = "Sound/Equip/ChangeEquip";
    static constexpr const char* COLLECT_COIN = "Sound/货币收集";
    static constexpr const char* GET_REWARD_SOUND = "Sound/Common/GetReward";

    static constexpr const char* AD_ICON_PATH = "ui://Common/商店-广告图标";
    static constexpr const char* DIAMOND_ICON_PATH = "ui://Common/商店-钻石";
    static constexpr const char* FINGER_GUIDE_PREFAB_PATH = "Perfabs/Common/FingerGuide";
    static constexpr const char* ENEMY_UI_PREFAB_PATH = "Perfabs/Enemys/{0}/{1}_{2}_UI";

    // Advertising events too frequent to be logged in detail.
    static constexpr std::array<const char*, 2> AD_IGNORE_EVENTS = {"ad_check", "ad_scene_show"};
};

}  // namespace tarnwick
