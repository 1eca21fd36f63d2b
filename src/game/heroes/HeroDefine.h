/*
 * Holds compile-time constants for the hero code: hero and item ids, level and star limits, and
 * resource paths, some of which are patterns for the caller to fill in.
 */
#pragma once

namespace tarnwick {

// The heroes, items, levels and resources that the hero code knows by name.
struct HeroDefine {
    // LoadSelectedHero falls back to this id without looking it up again, so the hero table needs
    // a row for it.
    static constexpr const char* DEFAULT_HERO_ID = "1003";
    static constexpr const char* UNLOCK_NEW_HERO_GUIDE_HERO_ID = "1001";
    // Levels are paid for with this item and rank-ups with the next one; star-ups take the hero's
    // own debrisItemId instead.
    static constexpr const char* HERO_UP_MEDAL_ID = "110";
    static constexpr const char* HERO_RANK_UP_MEDAL_ID = "111";

    static constexpr int HERO_PASSIVE_SKILL1_UNLOCK_LEVEL = 2;
    static constexpr int HERO_PASSIVE_SKILL2_UNLOCK_LEVEL = 10;
    static constexpr int HERO_ATTRIBUTE1_UNLOCK_LEVEL = 20;
    static constexpr int HERO_ATTRIBUTE2_UNLOCK_LEVEL = 40;
    static constexpr int HERO_ATTRIBUTE3_UNLOCK_LEVEL = 60;
    static constexpr int HERO_ATTRIBUTE4_UNLOCK_LEVEL = 80;
    // Stars run from 0 to 5, so the awakening cost table needs six rows: the row of the hero's
    // star is read even at the maximum.
    static constexpr int HERO_AWAKE_STAR_MAX = 5;
    static constexpr int HERO_AWAKE_UNLOCK_SECTION = 5;
    static constexpr int HERO_UPGRADE_TIP_UNLOCK_QUEST_ID = 1001009;

    static constexpr const char* HERO_SOUND_PATH = "Sound/Player/{0}";
    static constexpr const char* HERO_MODELS_PATH = "Perfabs/Player/{0}";
    static constexpr const char* NEW_HERO_SHOW_MODEL_PATH = "Perfabs/Player/{0}_show";
    static constexpr const char* NEW_HERO_SHOW_ANIMATOR_CONTROLLER = "Perfabs/Player/{0}_show";

    static constexpr const char* UNLOCK_HERO_HEAD_IMG_PATH = "ui://HeroHeadIcon/{0}_1";
    static constexpr const char* LOCK_HERO_HEAD_IMG_PATH = "ui://HeroHeadIcon/{0}_1_Gray";
    static constexpr const char* HERO_HEAD_EXPEDITION_IMG_PATH = "ui://HeroHeadIcon/{0}_2";
    static constexpr const char* HERO_HEAD_SUPER_SKILL_IMG_PATH = "ui://HeroHeadIcon/{0}_3";
    static constexpr const char* HERO_HEAD_SUPER_SKILL_GRAY_IMG_PATH =
        "ui://HeroHeadIcon/{0}_3_Gray";
    static constexpr const char* HERO_HEAD_FETTER_IMG_PATH = "ui://HeroHeadIcon/{0}_4";
    static constexpr const char* HERO_SUPER_SKILL_TACHIE = "ui://HeroSuperSkillTachie/{0}";
    static constexpr const char* HERO_SUPER_SKILL_ICON = "ui://HeroSkillIcon/{0}";

    static constexpr const char* NEW_HERO_EFFECT1 = "Effect/NewHeroEffect1/Prefabs/Wyv/Wyv_chcs01";
    static constexpr const char* NEW_HERO_EFFECT2 = "Effect/NewHeroEffect2/Prefabs/Wyv/Wyv_chcs02";
    static constexpr const char* HERO_EFFECT_PATH = "Perfabs/Wyv_jsxx02";
    static constexpr const char* HERO_UPGRADE_EFFECT_PATH =
        "Effect/EffectBriths/EffectOfBirthThree/LifeMuzzleBig";
    static constexpr const char* STAR_UP_EFFECT_PATH = "Perfabs/StarUpEffect";
    static constexpr const char* STAR_UP_HERO_EFFECT_PATH = "Perfabs/Wyv_zpgy2";
};

}  // namespace tarnwick
