/*
 * Names the placements by the strings under which the ad configuration and ADTrader know them.
 * AdLabor compares and passes these strings by content, so the value matters and not the
 * constant's name. CheckAllAd walks ALL and loads each entry; a constant left out of ALL would be
 * loaded only when IsAvaiable asks for it or after its video closes.
 */
#pragma once

namespace tarnwick {

// The placements: each is a scene of the ad configuration.
struct AdSceneName {
    static constexpr const char* SCN_VIDEO_BOSSREWARD = "scn_video_bossreward";
    static constexpr const char* SCN_VIDEO_RELIVE = "scn_video_relive";
    static constexpr const char* SCN_VIDEO_TONGGUAN = "scn_video_tongguan";  // the chief's wheel
    static constexpr const char* SCN_VIDEO_TILI = "scn_video_tili";          // energy
    static constexpr const char* SCN_VIDEO_CHANGESKILL = "scn_video_changeskill";
    // The value differs from the constant's name; changing it to match would break the lookup
    // unless the configuration's scene code changed with it.
    static constexpr const char* SCN_VIDEO_TIME_REWARD = "scn_video_guaji";
    // This one and SCN_VIDEO_GOLD are the two that CanRemoveAd frees for a diamond membership.
    static constexpr const char* SCN_VIDEO_OPEN_EQUIP_CHEST_BLUE = "scn_video_baoxiang";
    static constexpr const char* SCN_VIDEO_OPEN_PET_EGG_GREEN = "scn_video_petegg";
    static constexpr const char* SCN_VIDEO_GOLD = "scn_video_gold";
    static constexpr const char* SCN_VIDEO_DAILY = "scn_video_daily";
    static constexpr const char* SCN_VIDEO_SUPERROULETTE_ROLL = "scn_video_superroulette_roll";
    static constexpr const char* SCN_VIDEO_MYSTERY_MAN_ADD_HP = "scn_video_mystery_man_add_hp";
    static constexpr const char* SCN_VIDEO_LUCKY_STAR_SKILL = "scn_video_lucky_star_skill";
    static constexpr const char* SCN_VIDEO_BAR_DIALOG_REWARD = "scn_video_bar_dialog_reward";
    static constexpr const char* SCN_VIDEO_SURPRISE_CHEST = "scn_video_surprise_chest";
    static constexpr const char* SCN_VIDEO_FORGING_CHANGE_SKILL = "scn_video_resetskill";

    // In the order in which they are loaded.
    static constexpr const char* ALL[] = {
        SCN_VIDEO_BOSSREWARD,
        SCN_VIDEO_RELIVE,
        SCN_VIDEO_TONGGUAN,
        SCN_VIDEO_TILI,
        SCN_VIDEO_CHANGESKILL,
        SCN_VIDEO_TIME_REWARD,
        SCN_VIDEO_OPEN_EQUIP_CHEST_BLUE,
        SCN_VIDEO_OPEN_PET_EGG_GREEN,
        SCN_VIDEO_GOLD,
        SCN_VIDEO_DAILY,
        SCN_VIDEO_SUPERROULETTE_ROLL,
        SCN_VIDEO_MYSTERY_MAN_ADD_HP,
        SCN_VIDEO_LUCKY_STAR_SKILL,
        SCN_VIDEO_BAR_DIALOG_REWARD,
        SCN_VIDEO_SURPRISE_CHEST,
        SCN_VIDEO_FORGING_CHANGE_SKILL,
    };
};

}  // namespace tarnwick
