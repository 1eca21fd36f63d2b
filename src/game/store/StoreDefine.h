/*
 * Balance numbers, drop ids and asset paths of the store, fixed at compile time. StoreModel
 * measures the free openings against the intervals here, and StoreManager uses the theme gift
 * times to open and close sales. Several values depend on each other without being computed from
 * each other, so a change to one can call for a change to its partner.
 */
#pragma once

#include <array>

// Costs are in diamonds, and times in seconds.
namespace tarnwick::StoreDefine {

// The drop of a chest from a best section on. A table lists them in ascending order.
struct SectionDrop {
    // An inclusive lower bound. With {{0, 40001}, {6, 40011}}, section 5 takes 40001 and section 6
    // takes 40011. Starting the table at 0 leaves no section without a drop.
    int fromSectionId;
    int dropId;
};
using SectionDrops = std::array<SectionDrop, 2>;

inline constexpr int CHEST_BLUE_COST = 60;
inline constexpr int CHEST_BLUE_CONTINUOUS_OPEN_COST = 50;
// One day.
inline constexpr int CHEST_BLUE_FREE_INTERVAL = 86400;
inline constexpr int CHEST_BLUE_FREE_INTERVAL_FIRST_TIME = 300;
// The saved open count is a position in this list: 0 stands for 42001 and 9 for 42010. Reordering
// it changes what a save with fewer than ten openings gets next.
inline constexpr std::array CHEST_BLUE_ONCE_DROP_IDS = {42001, 42002, 42003, 42004, 42005,
                                                        42006, 42007, 42008, 42009, 42010};
inline constexpr SectionDrops DIC_CHEST_BLUE_SECTION_DROP_ID = {{{0, 40001}, {6, 40011}}};
inline constexpr char CHEST_BLUE_AD_SCENE[] = "scn_video_baoxiang";

inline constexpr int CHEST_PURPLE_COST = 300;
inline constexpr int CHEST_PURPLE_CONTINUOUS_OPEN_COST = 280;
// Seven days.
inline constexpr int CHEST_PURPLE_FREE_INTERVAL = 604800;
// One day. LoadChestInfo uses it to bring the first free purple chest of a new save forward from
// the seventh day.
inline constexpr int CHEST_PURPLE_FREE_INTERVAL_FIRST_TIME = 86400;
// Also the count a save starts with while it has none stored, so a change does not reach saves
// that already hold one.
inline constexpr int CHEST_PURPLE_GUARANTEED_NEED_OPEN_TIMES = 10;
inline constexpr std::array CHEST_PURPLE_ONCE_DROP_ID = {41006};
// The purple and the purple-golden chest hand these out in one sequence.
inline constexpr std::array CHEST_PURPLE_ONCE_GUARANTEED_DROP_ID = {41000, 41001, 41002,
                                                                    41003, 41004, 41005};
inline constexpr SectionDrops DIC_CHEST_PURPLE_SECTION_DROP_ID = {{{0, 40002}, {6, 40012}}};
inline constexpr SectionDrops DIC_CHEST_PURPLE_SECTION_GUARANTEED_DROP_ID = {
    {{0, 40004}, {6, 40014}}};

inline constexpr int CHEST_PURPLE_GOLDEN_COST = 2600;
// Ten single purple chests at 300 each. It has to follow when that cost or the number of drops
// changes.
inline constexpr int CHEST_PURPLE_GOLDEN_COST_INVALID = 3000;
inline constexpr int CHEST_PURPLE_GOLDEN_DROP_TIMES = 10;
inline constexpr SectionDrops DIC_CHEST_PURPLE_GOLDEN_SECTION_DROP_ID = {{{0, 40003}, {6, 40013}}};

inline constexpr int CHEST_GOLDEN_DROP_ID = 42101;
inline constexpr int CHEST_MULTI_OPEN_TIMES = 10;

inline constexpr int EQUIP_UPGRADE_DEBRIS_CHEST_COST_DIAMOND = 60;
// Nine times the single cost, so ten openings cost 540 instead of 600. The hero debris chest and
// both eggs keep the same ratio: 1080 to 120, 270 to 30 and 1350 to 150. The products are written
// out, so a new single cost does not move them.
inline constexpr int EQUIP_UPGRADE_DEBRIS_CHEST_MULTI_OPEN_COST_DIAMOND = 540;
inline constexpr int EQUIP_UPGRADE_DEBRIS_CHEST_FREE_OPEN_TIMES = 1;
inline constexpr SectionDrops DIC_EQUIP_UPGRADE_DEBRIS_CHEST_SECTION_DROP_ID = {
    {{0, 42201}, {6, 42203}}};

inline constexpr int HERO_DEBRIS_CHEST_COST_DIAMOND = 120;
inline constexpr int HERO_DEBRIS_CHEST_MULTI_OPEN_COST_DIAMOND = 1080;
inline constexpr int HERO_DEBRIS_CHEST_DROP_ID = 42202;

inline constexpr int THEME_GIFT_COST = 200;
// Refilled at the start of each sale. A sale also ends early once this count is used up.
inline constexpr int THEME_GIFT_GUARANTEED_NEED_OPEN_TIMES = 10;
inline constexpr int THEME_GIFT_OPEN_DURATION = 259200;
// Seven days from the start of one sale to the next, so three days open are followed by four
// closed. It must stay longer than THEME_GIFT_OPEN_DURATION, or a sale would restart before it
// could run out.
inline constexpr int THEME_GIFT_OPEN_INTERVAL = 604800;

// Of an egg's drops, each but the last serves one draw.
inline constexpr int PET_EGG_GREEN_COST = 30;
inline constexpr int PET_EGG_GREEN_MULTI_OPEN_COST = 270;
inline constexpr int PET_EGG_GREEN_FREE_INTERVAL = 86400;
// With two entries, the first draw takes 47001 and each later one 47101.
inline constexpr std::array PET_EGG_GREEN_DROP_IDS = {47001, 47101};
inline constexpr char PET_EGG_GREEN_AD_SCENE[] = "scn_video_petegg";

inline constexpr int PET_EGG_PURPLE_COST = 150;
inline constexpr int PET_EGG_PURPLE_MULTI_OPEN_COST = 1350;
inline constexpr std::array PET_EGG_PURPLE_DROP_IDS = {47201, 47301};
// A single entry is also the last one, so it serves every guaranteed draw.
inline constexpr std::array PET_EGG_PURPLE_GUARANTEED_DROP_IDS = {47401};
inline constexpr int PET_EGG_PURPLE_GUARANTEED_NEED_OPEN_TIMES = 10;

inline constexpr int STORE_COIN_USE_NEW_GOODS_GROUP_SECTION = 6;
inline constexpr int STORE_SALE_DIAMOND_BETA = 500;
inline constexpr int FREE_COIN_TIMES = 3;
// By MainShopPage.
inline constexpr std::array LST_MAIN_SHOP_ID = {1001, 1002, 1003, 1004};
// Also the third entry of LST_MAIN_SHOP_ID, so the two have to change together.
inline constexpr int CHIP_SHOP_ID = 1003;
inline constexpr int STORE_RED_DOT_UNLOCK_QUEST_ID = 1002006;
inline constexpr int STORE_DEBRIS_CHEST_UNLOCK_QUEST_ID = 1001008;

inline constexpr int DIAMOND_MEMBER_REWARD_DIAMOND = 100;
inline constexpr int DIAMOND_MEMBER_REWARD_MATCH_TOKEN_EXPERIENCE = 50;
inline constexpr float DIAMOND_MEMBER_REWARD_SWEEP_REWARD_ADD_RATIO = 0.2f;
inline constexpr int SUPREME_MEMBER_REWARD_DIAMOND = 200;
inline constexpr int SUPREME_MEMBER_REWARD_SWEEP_COUNT = 4;
inline constexpr float SUPREME_MEMBER_REWARD_TIME_REWARD_ADD_RATIO = 0.2f;

// Paths have to match the asset folders letter for letter, including the spelling "Perfabs".
inline constexpr char CHEST_BLUE_PREFAB[] = "Perfabs/Store/dakai_1";
inline constexpr char CHEST_BLUE_EFFECT[] = "Perfabs/Store/Wyv_bx01";
inline constexpr char CHEST_PURPLE_PREFAB[] = "Perfabs/Store/dakai_2";
inline constexpr char CHEST_PURPLE_EFFECT[] = "Perfabs/Store/Wyv_bx02";
inline constexpr char CHEST_GOLDEN_EFFECT[] = "Perfabs/Store/Wyv_bx03";
inline constexpr char CHEST_PURPLE_GOLDEN_BTN_EFFECT[] = "Perfabs/Store/Wyv_bxk01";
inline constexpr char CHEST_OPEN_EFFECT[] = "Effect/BoxEffect/Prefabs/BoxEffect";
inline constexpr char CHEST_OPEN_FULL_SCREEN_EFFECT_PURPLE[] = "Perfabs/Store/Wyv_bk01";
inline constexpr char CHEST_OPEN_FULL_SCREEN_EFFECT_GOLDEN[] = "Perfabs/Store/Wyv_bk02";
inline constexpr char CHEST_OPEN_FULL_SCREEN_EFFECT_RED[] = "Perfabs/Store/Wyv_bk03";
inline constexpr char CHEST_OPEN_MULTI_EQUIP_GRID_SHOW_EFFECT[] = "Perfabs/Store/Wyv_icon";
// The {0} has to be filled in before the path can be loaded, as in
// CHEST_OPEN_ONE_EQUIP_GRID_BG_EFFECT.
inline constexpr char CHEST_OPEN_MULTI_EQUIP_GRID_BG_EFFECT[] = "Perfabs/Store/Wyv_icon{0}";
inline constexpr char CHEST_OPEN_ONE_EQUIP_GRID_SHOW_EFFECT2[] = "Perfabs/Store/Wyv_ssck01";
inline constexpr char CHEST_OPEN_ONE_EQUIP_GRID_SHOW_EFFECT[] = "Perfabs/Store/Wyv_ssck02";
inline constexpr char CHEST_OPEN_ONE_EQUIP_GRID_BG_EFFECT[] = "Perfabs/Store/Wyv_ssck03_{0}";
inline constexpr char BOX_EFFECT_SOUND[] = "Sound/Common/BoxEffect";
inline constexpr char EQUIP_SHOW_SOUND[] = "Sound/Store/EquipShow";
inline constexpr char EQUIP_READY_SHOW_SOUND[] = "Sound/Store/EquipReadyShow";
inline constexpr char PET_EGG_GREEN_PREFAB_PATH[] = "Perfabs/Pets/Eggs/PetEggNormal";
inline constexpr char PET_EGG_PURPLE_PREFAB_PATH[] = "Perfabs/Pets/Eggs/PetEggEpic";
inline constexpr char PET_EGG_OPEN_EFFECT[] = "Effect/BoxEffect/Prefabs/Wyv_BXBZ01";
inline constexpr char DIAMOND_EFFECT_BG[] = "Perfabs/Store/Wyv_gyxx01";
inline constexpr char DIAMOND_EFFECT_FG[] = "Perfabs/Store/Wyv_star01";

}  // namespace tarnwick::StoreDefine
