/*
 * Works out which prefabs and sounds a battle needs and how many copies its pools begin with, then
 * has BattleAssets load them. One entry point counts for a whole battle, the other for the next
 * floor alone. The helpers read the battle model and the data tables as they stand, so maps, pets,
 * mode and worn equipment must be set before counting. What they find is merged by path, so a
 * thing wanted by several helpers is listed once. LoadAssets then starts from nothing, while
 * TopUpAssets adds to what is already loaded.
 */
#include "game/battle/runtime/BattlePreloadList.h"

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/HeroShootData.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/pets/PetModel.h"
#include "game/ui/UITool.h"

namespace tarnwick {
namespace {

using namespace BattleDefine;

// The sizes that pools begin with: what a battle has in use at its busiest.
constexpr int WEAPON_BULLETS = 30;
// Skill bullets, pets' bullets and explosions start with this smaller number.
constexpr int OTHER_BULLETS = 10;
constexpr int COIN_SPRAYS = 30;
// Also the size for dropped items and for the effects of buffs.
constexpr int GLOWS = 5;

// The pattern for a name that is a whole path.
constexpr const char* AS_IS = "{0}";

using Counts = Map<std::string, int>;

BattleModel& battle() { return *BattleModel::inst(); }
GameManager& game() { return *GameManager::inst(); }

// Adds to the counts it is given and never clears them: 3 barrels on one map and 2 on the next
// come to 5. The caller decides where a sum starts.
void CountObstacles(const BattleMapData& map, Counts& counts) {
    for (const BattleMapObstacleData& obstacle : map.lstObstacleData) {
        ++counts[Format(OBSTACLE_PREFAB_PATH, obstacle.group, obstacle.name)];
    }
}

// True only in the two modes that have a move guide of their own, and only while that guide's flag
// is still 0.
bool IsNewToMode() {
    const SectionMode mode = battle().sectionData().sectionMode;
    if (mode == SectionMode::CHALLENGE) {
        return Prefs::GetInt(PrefsKey::COMPLETE_CHALLENGE_MODE_MOVE_GUIDE) == 0;
    }
    return mode == SectionMode::TIME_LIMIT_SURVIVE &&
           Prefs::GetInt(PrefsKey::COMPLETE_TIME_LIMIT_SURVIVE_MODE_MOVE_GUIDE) == 0;
}

}  // namespace

BattlePreloadList BattlePreloadList::CountPreloadAssets() {
    BattlePreloadList list;
    list.AddFloors();
    list.AddPreloadObstaclesPath(true);
    list.AddMapFixtures();
    list.AddHeroes();
    list.AddWeapon();
    list.AddPreloadPetsPath();
    list.AddPreloadEnemysPath();
    list.AddGains();
    list.AddGuides();
    return list;
}

// Leaves out heroes, pets, weapon and gains, which the battle's own load has brought in. Such a
// list is for TopUpAssets, since LoadAssets would clear those and not bring them back.
BattlePreloadList BattlePreloadList::CountFloorAssets() {
    BattlePreloadList list;
    list.AddFloors();
    list.AddPreloadObstaclesPath(false);
    list.AddPreloadEnemysPath();
    return list;
}

void BattlePreloadList::AddPreloadGameObjectPath(const std::string& path, int objPoolInitCount) {
    // The largest request wins and requests are not summed: 1, then 3, then 2 gives 3. A request
    // for 0 still enters the path.
    int& count = dicPreloadGameObjectPath[path];
    count = std::max(count, objPoolInitCount);
}

void BattlePreloadList::AddPreloadAudioPath(const std::string& path) {
    // The map serves as a set; only its keys are read.
    dicPreloadAudioPath.Set(path, true);
}

void BattlePreloadList::LoadAssets() const {
    BattleAssets& assets = *BattleAssets::inst();
    // Has to come before the top-up, or it would drop what was just loaded.
    assets.ClearAllAssets();
    TopUpAssets();
    UITool::LoadUIPackage("HeroSuperSkillTachie");
    UITool::LoadUIPackage("Battle");
    if (game().Section == TUTORIAL_SECTION) UITool::LoadUIPackage("HandDirectionSelect");
}

// A missing object is logged and the loop goes on, so one bad path does not keep the rest from
// loading.
void BattlePreloadList::TopUpAssets() const {
    BattleAssets& assets = *BattleAssets::inst();
    for (const auto& [path, count] : dicPreloadGameObjectPath) {
        // The battle meets the missing pool when it asks for the object.
        if (!assets.PreloadGameObject(path, count)) Log::Error("资源不存在：{0}", path);
    }
    for (const std::string& path : dicPreloadAudioPath.Keys()) assets.PreloadAudio(path);
}

void BattlePreloadList::AddObjects(std::initializer_list<const char*> paths, int count) {
    for (const char* path : paths) AddPreloadGameObjectPath(path, count);
}

void BattlePreloadList::AddSounds(std::initializer_list<const char*> paths) {
    for (const char* path : paths) AddPreloadAudioPath(path);
}

// A blank name is skipped, a pet's bullet too: a pet that shoots none would list the bare folder
// as a template, and every battle it joins would log that template as missing.
void BattlePreloadList::AddNamed(const char* pattern, const std::string& name, int count) {
    if (!name.empty()) AddPreloadGameObjectPath(Format(pattern, name), count);
}

// With AS_IS as the pattern, the name passes through unchanged as a whole path.
void BattlePreloadList::AddNamedAudio(const char* pattern, const std::string& name) {
    if (!name.empty()) AddPreloadAudioPath(Format(pattern, name));
}

void BattlePreloadList::AddFloors() {
    // The second expedition raises dust on any floor. In other battles one floor whose look asks
    // for it is enough, so this is settled only after the floors are added.
    bool raisesDust = battle().battleType == BattleType::EXPEDITION2_BATTLE;
    const auto addFloor = [&](const std::string& mapSet, int sizeIndex, int count) {
        const BattleMapSectionData& look = game().dicBattleMapSectionData.At(mapSet);
        AddPreloadGameObjectPath(Format(BATTLE_MAP_PATH, look.battleMapTextureId, sizeIndex),
                                 count);
        raisesDust = raisesDust || look.showRunEffect;
    };

    const bool onlyChestRoom = battle().sectionMode == SectionMode::SURPRISE_CHEST;
    if (!onlyChestRoom) {
        // Any size may fill the whole strip, so each size gets as many copies as there are maps
        // alive at once.
        for (int sizeIndex = 0; sizeIndex < LST_MAP_SIZE.Count(); ++sizeIndex) {
            addFloor(battle().battleMapDataSectionId, sizeIndex, SCENE_MAP_COUNT);
        }
    }
    // A battle that is only the chest room skips the strip above but still needs the room itself.
    if (onlyChestRoom || battle().IsSectionBattle()) {
        // The room, and a bare floor at each of its ends.
        addFloor(battle().surpriseChestMapBattleMapDataSectionId, SURPRISE_PLAY_MAP_SIZE_INDEX, 1);
        addFloor(battle().surpriseChestMapBattleMapDataSectionId, 0, 2);
    }
    if (raisesDust) AddPreloadGameObjectPath(HERO_RUN_EFFECT_PATH, 6);
}

// Enough for the busiest stretch of maps that are alive at once, and besides that for what the
// surprise rooms hold. A battle's own load counts the rooms together with the strip's last
// stretch, which leaves pools to spare; the load between two floors of the second expedition only
// tops up the pools that the floor before has filled, and counts the rooms alone.
void BattlePreloadList::AddPreloadObstaclesPath(bool roomsBesideLastStretch) {
    const List<const BattleMapData*>& maps = battle().lstBattleMapData;
    // With 7 maps and 3 alive at once, the windows are maps 0 to 2, 1 to 3 and so on up to 4 to 6.
    // With fewer maps than that, one window covers them all; with no maps, the loop runs once and
    // counts nothing.
    const int span = std::min(SCENE_MAP_COUNT, maps.Count());
    Counts stretch;
    Counts peak;
    for (int end = span; end <= maps.Count(); ++end) {
        // Cleared at the start of a pass, not at its end, so that the last window's counts are
        // still there after the loop.
        stretch.clear();
        for (int index = end - span; index < end; ++index) CountObstacles(*maps[index], stretch);
        // Peaks are kept path by path, so two obstacles may have theirs in different windows.
        for (const auto& [path, count] : stretch) peak[path] = std::max(peak[path], count);
    }
    Counts rooms = roomsBesideLastStretch ? stretch : Counts{};
    for (const auto& [room, roomMaps] : battle().dicSurpriseBattleMapData) {
        for (const BattleMapData* map : roomMaps) CountObstacles(*map, rooms);
    }
    // Added, not compared, because the rooms come on top of the strip. With a peak of 6, 4 in the
    // last window and 2 in the rooms, the pool gets 6 + 4 + 2 = 12, or 8 when the rooms are
    // counted alone.
    for (const auto& [path, count] : rooms) peak[path] += count;
    for (const auto& [path, count] : peak) AddPreloadGameObjectPath(path, count);
}

void BattlePreloadList::AddMapFixtures() {
    AddObjects({MAP_AIR_WALL_PREFAB_PATH, SURPRISE_CHEST_PREFAB_PATH}, 3);
    AddObjects({BATTLE_MAP_FOG_PATH}, 4);
    // One for each map that can be alive at once.
    AddObjects({BATTLE_MAP_START_TRIGGER_PREFAB_PATH, LANDMARK_PREFAB_PATH}, SCENE_MAP_COUNT);
    AddObjects({CHIEF_PREFAB_PATH, ANGEL_PREFAB_PATH, DEVIL_PREFAB_PATH, BOSS_WHEEL_PREFAB_PATH,
                SURPRISE_CHEST_TRANSFER_PREFAB_PATH, LEAVE_SURPRISE_MAP_TRANSFER_PREFAB_PATH,
                ADD_HP_MYSTERY_MAN_PREFAB_PATH, LUCKY_STAR_PREFAB_PATH,
                PASSIVE_SKILL_STAR_PREFAB_PATH, SURPRISE_ENEMY_TRANSFER_PREFAB_PATH,
                BATTLE_FORGING_TRANSFER_PREFAB_PATH, MAP_TRANSFER_EFFECT},
               1);
    AddSounds({SURPRISE_CHEST_OPEN_AUDIO_PATH, PASSIVE_SKILL_STAR_SHOW_AUDIO_PATH,
               TRIGGER_PASSIVE_SKILL_STAR_AUDIO_PATH, TRANSFER_OPEN_AUDIO_PATH});
}

// Every hero, since any may be called in as an assistant or take the place of a fallen one.
void BattlePreloadList::AddHeroes() {
    for (const auto& [id, hero] : HeroModel::inst()->dicHeroData) {
        AddNamed(HERO_PREFAB_PATH, hero.resourceName, 1);
    }
    AddObjects({CREATE_HERO_EFFECT_PATH, HERO_ADD_BLOOD_EFFECT_PATH}, 1);
    AddObjects({HERO_FIRE_EFFECT_PATH, HERO_HIT_EFFECT_PATH}, 3);
    AddSounds({HERO_SHOW_AUDIO1_PATH, HERO_SHOW_AUDIO2_PATH, HERO_RUN_AUDIO_PATH,
               HERO_ROLL_AUDIO_PATH, HERO_HIT_MALE_AUDIO_PATH, HERO_HIT_FEMALE_AUDIO_PATH,
               HERO_DIE_MALE_AUDIO_PATH, HERO_DIE_FEMALE_AUDIO_PATH, HERO_REVIVE_AUDIO_PATH,
               ADD_HP_AUDIO_PATH});

    // These rows hold whole paths, so no folder is put in front.
    for (const auto& [id, shot] : game().dicHeroShootData)
        AddNamedAudio(AS_IS, shot.shootAudioPath);
    AddSkillBullets(false);
    for (const char* orbiter :
         {SKILL_ICE_BALL_PATH, SKILL_FIRE_BALL_PATH, SKILL_POISON_BALL_PATH,
          SKILL_THUNDER_BALL_PATH, SKILL_ICE_LASER_PATH, SKILL_FIRE_LASER_PATH,
          SKILL_POISON_LASER_PATH, SKILL_THUNDER_LASER_PATH}) {
        // A count of 0 asks for no copies in advance, yet the path is listed and so still goes to
        // PreloadGameObject.
        AddPreloadGameObjectPath(Format("{0}/{1}", HERO_SURROUND_OBJ_DIR_PATH, orbiter), 0);
    }
}

void BattlePreloadList::AddWeapon() {
    const auto& worn = EquipModel::inst()->lstEquippedEquipInfo[EquipDefine::WEAPON_SLOT_INDEX];
    const EquipData* weapon = worn ? EquipModel::inst()->GetEquipData(worn->equipId) : nullptr;
    // With an empty weapon slot, or an equip id that has no row, nothing is listed for a weapon.
    if (!weapon) return;
    for (const std::string& name : weapon->arrWeaponBulletName) {
        AddNamed(HERO_BULLET_PREFAB_PATH, name, WEAPON_BULLETS);
    }
    // If this is also one of the names above, the two merge into one entry of 30.
    AddNamed(HERO_BULLET_PREFAB_PATH, weapon->strengtheningBulletName, WEAPON_BULLETS);
    AddNamed(HERO_BULLET_PREFAB_PATH, weapon->weaponBulletExplosionName, OTHER_BULLETS);
    for (const std::string& name : weapon->lstWeaponFireAudioName) {
        AddNamedAudio(HERO_SHOOT_AUDIO_PATH, name);
    }
}

void BattlePreloadList::AddSkillBullets(bool ofPets) {
    const char* pattern = ofPets ? PET_BULLET_PREFAB_PATH : HERO_BULLET_PREFAB_PATH;
    for (const auto& [id, bullet] : game().dicHeroBulletData) {
        if (bullet.bulletType == HeroBulletType::NORMAL_BULLET) continue;
        // Lets a bullet through in just one of the two calls. For a pet's passive bullet the
        // comparison is true, which differs from false in the heroes' call and skips it, and
        // equals true in the pets' call and keeps it.
        if ((bullet.bulletType == HeroBulletType::PET_PASSIVE_SKILL_BULLET) != ofPets) continue;
        AddNamed(pattern, bullet.resourceName, OTHER_BULLETS);
        // A pet's skill bullet, too, finds its explosion among the hero's.
        AddNamed(HERO_BULLET_PREFAB_PATH, bullet.explosionName, OTHER_BULLETS);
        for (const std::string& sound : bullet.lstSoundName) AddNamedAudio(AS_IS, sound);
        AddNamedAudio(AS_IS, bullet.explosionSoundName);
    }
}

void BattlePreloadList::AddPreloadPetsPath() {
    for (const auto& info : battle().lstBattlePetInfo) {
        const PetData& pet = PetModel::inst()->dicPetData.At(info->petId);
        AddNamed(PET_PREFAB_PATH, pet.resourceName, 1);
        AddNamed(PET_BULLET_PREFAB_PATH, pet.bulletResourceName, OTHER_BULLETS);
        AddNamed(PET_BULLET_PREFAB_PATH, pet.bulletExplosionResourceName, OTHER_BULLETS);
        AddNamedAudio(PET_SHOOT_AUDIO_PATH, pet.shootAudioName);
    }
    // Outside the loop because it goes through the whole bullet table, not one pet's row; once is
    // enough for any number of pets.
    AddSkillBullets(true);
    AddObjects({PET_TRANSFER1_EFFECT_PATH, PET_TRANSFER2_EFFECT_PATH}, 2);
}

void BattlePreloadList::AddGains() {
    AddObjects({DROP_COIN_EFFECT_PATH}, COIN_SPRAYS);
    AddObjects({DROP_DIAMOND_EFFECT_PATH, GET_SKILL_EFFECT_PATH}, 1);
    AddObjects({DROP_HEART_EFFECT_PATH}, 2);
    AddObjects({DROP_ITEM_PREFAB_PATH, DROP_ITEM_EFFECT_PREFAB_PATH}, GLOWS);
    AddSounds({DROP_COIN_AUDIO_PATH, GET_NEW_SKILL_AUDIO_PATH});
    for (const auto& [quality, path] : DIC_DROP_EQUIP_EFFECT_PATH) AddNamed(AS_IS, path, GLOWS);
    // Goes through the whole buff table, not just the buffs in play; rows without an effect path
    // are skipped by AddNamed.
    for (const auto& [id, buff] : BuffModel::inst()->dicBuffData) {
        AddNamed(AS_IS, buff.buffEffectResourcePath, GLOWS);
    }
}

void BattlePreloadList::AddGuides() {
    AddObjects({BATTLE_GUIDE_ARROW}, battle().IsTutorial() ? 3 : 1);
    if (battle().IsTutorial()) {
        AddObjects({FLOOR_BATTLE_GUIDE_TEXT}, 2);
        AddObjects({BATTLE_GUIDE_POINT_A, BATTLE_GUIDE_TRANSFER, BATTLE_TRANSFER_EFFECT_PATH}, 1);
        AddSounds({BATTLE_TRANSFER_AUDIO_PATH});
    } else if (battle().IsSectionBattle() && IsNewToMode()) {
        // Reached only outside the tutorial, in a section battle whose mode still has its guide to
        // show.
        AddObjects({CHALLENGE_MODE_GUIDE_ARROW}, 1);
    }
}

}  // namespace tarnwick
