/*
 * Fills the game's data tables, some kept in GameManager and some handed to the model that owns
 * them. LOADERS pairs a path with the function that loads it, and its order is the order of
 * loading. ReadData walks that list as a coroutine and ReadDataAtOnce in one go; both go through
 * Run, which reports a failing path and returns the progress. The battle maps themselves stay out
 * of this: loading brings in just their names, and GetBattleMapData reads a map when it is first
 * asked for and caches it.
 */
#include "engine/trees/TreeAsset.h"
#include "game/bar/BarModel.h"
#include "game/bar/RouletteModel.h"
#include "game/battle/enemies/AttackAlarmData.h"
#include "game/battle/enemies/AttackChargeData.h"
#include "game/battle/enemies/AttackShootData.h"
#include "game/battle/enemies/AttackSummonData.h"
#include "game/battle/enemies/BulletData.h"
#include "game/battle/enemies/EnemyAttackData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/HeroShootData.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleLevelData.h"
#include "game/battle/runtime/BattleMapData.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/MapCorrectionFactor.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/runtime/SectionDynamicCorrectionFactorData.h"
#include "game/battle/runtime/SectionMapBriefData.h"
#include "game/battle/screens/WheelModels.h"
#include "game/core/AssetManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/PlayerLvData.h"
#include "game/data/GameConfig.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "game/data/Tables.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/DropData.h"
#include "game/items/ItemModel.h"
#include "game/items/TalentModel.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/SignInModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"
#include "game/store/StoreModel.h"
#include "game/tools/TestModel.h"

namespace tarnwick {
namespace {

using Path = const std::string&;

// The loaders are free functions, so that their addresses fit into a Loader; they reach the
// manager's tables through this.
GameManager& Game() { return *GameManager::inst(); }

// The destination's declared type decides how the file is parsed, so changing the type of such a
// field also changes the layout its file must have.
template <class Table>
void LoadInto(Table& table, Path path) {
    table = LoadTable<Table>(path);
}

// Groups rows under two keys, the first of any type a Map accepts and the second an int. Rows that
// share both keys are collected in file order: the pairs (7, 1), (7, 1) and (7, 2) give two rows
// in table[7][1] and one in table[7][2].
template <class Row, class Key>
Map<Key, Map<int, List<Row>>> LoadGrouped(Path path, Key Row::* outer, int Row::* inner) {
    Map<Key, Map<int, List<Row>>> table;
    // The loaded list is a temporary that ends with the loop, so the table takes copies of its
    // rows.
    for (const Row& row : LoadTable<List<Row>>(path)) table[row.*outer][row.*inner].Add(row);
    return table;
}

void LoadGameConfigData(Path path) {
    GameConfig::inst()->Init(LoadTable<Map<std::string, GameConfigData>>(path));
}

// Builds two views of the same rows: dicSectionData owns them by id, and dicGroupSectionData holds
// pointers to them by group. Replacing dicSectionData ends the old rows, so the groups must be
// cleared and rebuilt along with it.
void LoadSectionData(Path path) {
    GameManager& game = Game();
    game.dicSectionData = LoadKeyed(path, &SectionData::section);
    game.dicGroupSectionData.clear();
    // The order of this walk becomes the order within a group, and that position is what the saved
    // progress and selection indexes refer to. The loop must bind by reference: pointers to copies
    // would dangle after each step.
    for (const auto& [id, row] : game.dicSectionData) {
        game.dicGroupSectionData[row.sectionGroup].Add(&row);
    }
}

// Besides the rows, loads the behavior trees they name. Enemies with the same behaviorTreeName
// share one tree: three rows naming the same tree cause a single load.
void LoadEnemyData(Path path) {
    GameManager& game = Game();
    game.dicEnemyData = LoadKeyed(path, &EnemyData::id);
    // Cleared first because the Contains check below would otherwise keep trees from an earlier
    // load.
    game.dicEnemyExternalBehavior.clear();
    for (const auto& [id, row] : game.dicEnemyData) {
        const std::string& name = row.behaviorTreeName;
        if (game.dicEnemyExternalBehavior.Contains(name)) continue;
        game.dicEnemyExternalBehavior.Set(
            name, AssetManager::Load<TreeAsset>("BehaviorTrees/Enemy/" + name));
    }
}

// Unlike the other loaders it reads one tree asset instead of a table, so its entry in LOADERS
// gives the asset's own path.
void LoadPetExternalBehavior(Path path) {
    Game().petExternalBehavior = AssetManager::Load<TreeAsset>(path);
}

void LoadSectionDynamicCorrectionFactorData(Path path) {
    using Row = SectionDynamicCorrectionFactorData;
    // Looked up by factor type first and by section second; swapping the two members would change
    // how readers must index the table.
    Game().dicSectionDynamicCorrectionFactorData =
        LoadGrouped(path, &Row::dynamicCorrectionFactorType, &Row::section);
}

void LoadDropData(Path path) {
    // A drop id leads to its groups, and a group to the rows in it.
    Game().dicDropData = LoadGrouped(path, &DropData::dropId, &DropData::group);
}

void LoadSectionMapBriefData(Path path) {
    // One id covers several rows, a list that GetSectionMapCount and GetSectionWaveCount walk. The
    // first of them depends on the order of the rows.
    Game().dicSectionMapBriefData = LoadGrouped(path, &SectionMapBriefData::id);
}

void LoadSectionHpCorrectionFactorData(Path path) {
    // Uses the same row type and key as the attack factors below, but a separate table, so a map
    // brief id can have different rows for each.
    Game().dicMapHpCorrectionFactor = LoadGrouped(path, &MapCorrectionFactor::mapBriefDataId);
}

void LoadSectionAtackCorrectionFactorData(Path path) {
    Game().dicMapAttackCorrectionFactor = LoadGrouped(path, &MapCorrectionFactor::mapBriefDataId);
}

void LoadBattleLevelData(Path path) {
    Game().dicBattleLevelData = LoadGrouped(path, &BattleLevelData::id);
}

void LoadDropData2(Path path) { Game().dicDropData2 = LoadGrouped(path, &DropData2::dropId2); }

void LoadEnemyAttackData(Path path) {
    // Here and in the loaders down to LoadHeroBulletData the member pointer names the key field,
    // and a key leads to a single row, not to a list.
    Game().dicEnemyAttackData = LoadKeyed(path, &EnemyAttackData::attackId);
}

void LoadAttackAlarmData(Path path) {
    Game().dicAttackAlarmData = LoadKeyed(path, &AttackAlarmData::id);
}

void LoadAttackChargeData(Path path) {
    Game().dicAttackChargeData = LoadKeyed(path, &AttackChargeData::chargeId);
}

void LoadAttackShootData(Path path) {
    Game().dicAttackShootData = LoadKeyed(path, &AttackShootData::shootId);
}

void LoadAttackSummonData(Path path) {
    Game().dicAttackSummonData = LoadKeyed(path, &AttackSummonData::summonId);
}

void LoadBulletData(Path path) { Game().dicBulletData = LoadKeyed(path, &BulletData::bulletId); }

void LoadHeroShootData(Path path) {
    Game().dicHeroShootData = LoadKeyed(path, &HeroShootData::shootId);
}

void LoadHeroBulletData(Path path) {
    Game().dicHeroBulletData = LoadKeyed(path, &HeroBulletData::id);
}

// Loads the names of the maps by section and group, not the maps; GetBattleMapData turns a name
// into a map.
void LoadBattleMapData(Path path) { LoadInto(Game().dicBattleMapDataName, path); }

void LoadBattleMapSectionData(Path path) { LoadInto(Game().dicBattleMapSectionData, path); }

void LoadSuperSkillData(Path path) { LoadInto(Game().lstSuperSkillData, path); }

void LoadPlayerLvData(Path path) { LoadInto(Game().lstPlayerLvData, path); }

// Both the model and the method's signature are deduced from the member pointer. The instance is
// fetched at the time of the call, so building LOADERS touches no model.
template <class Model, class Method>
void CallModel(Method Model::* load, Path path) {
    (Model::inst()->*load)(path);
}

// A table that is loaded by a method of its model.
template <auto load>
void By(Path path) {
    // The method is a template argument, so each one yields a plain function of its own, whose
    // address a Loader can hold. A pointer to a member could not be stored there directly.
    CallModel(load, path);
}

struct Loader {
    // A plain pointer keeps the struct usable in a constexpr array. Run's call makes a temporary
    // string of it, so a loader must not keep the reference after it returns.
    const char* path;
    // A lambda without captures converts to this as well. The language entry uses one that ignores
    // its path, which then serves just to name the entry in a failure.
    void (*load)(Path path);
};

// Every table of the game, in the order of loading.
// clang-format off
constexpr Loader LOADERS[] = {
    {"Langue", [](Path) { LangueModel::inst()->Init(); LangueDef::PrepareLangueNames(); }},
    {"Data/GameTipData", By<&GameModel::LoadGameTipData>},
    {"Data/GameConfig", LoadGameConfigData},
    {"Data/SectionData", LoadSectionData},
    {"Data/SectionMapBriefData", LoadSectionMapBriefData},
    {"Data/BattleMapDataName", LoadBattleMapData},
    {"Data/BattleMapSectionData", LoadBattleMapSectionData},
    {"Data/SectionHpCorrectionFactor", LoadSectionHpCorrectionFactorData},
    {"Data/SectionAtackCorrectionFactor", LoadSectionAtackCorrectionFactorData},
    {"Data/SectionDynamicCorrectionFactorData", LoadSectionDynamicCorrectionFactorData},
    {"Data/BattleLevelData", LoadBattleLevelData},
    {"Data/HeroData", By<&HeroModel::LoadHeroData>},
    {"Data/HeroUpgradeData", By<&HeroModel::LoadHeroUpgradeData>},
    {"Data/HeroAwakeCostData", By<&HeroModel::LoadHeroAwakeCostData>},
    {"Data/HeroAwakeAttributeData", By<&HeroModel::LoadHeroAwakeAttributeData>},
    {"Data/HeroFetterData", By<&HeroModel::LoadHeroFetterData>},
    {"Data/EquipData", By<&EquipModel::LoadEquipData>},
    {"Data/EquipUpgradeData", By<&EquipModel::LoadEquipUpgradeData>},
    {"Data/ItemData", By<&ItemModel::LoadItemData>},
    {"Data/TalentData", By<&TalentModel::LoadTalentData>},
    {"Data/TalentUpgradeData", By<&TalentModel::LoadTalentUpgradeData>},
    {"Data/EnemyData", LoadEnemyData},
    {"Data/EnemyAttackData", LoadEnemyAttackData},
    {"Data/AttackAlarmData", LoadAttackAlarmData},
    {"Data/AttackChargeData", LoadAttackChargeData},
    {"Data/AttackShootData", LoadAttackShootData},
    {"Data/AttackSummonData", LoadAttackSummonData},
    {"Data/BulletData", LoadBulletData},
    {"Data/SkillData", By<&SkillModel::LoadSkillData>},
    {"Data/SkillStackData", By<&SkillModel::LoadSkillStackData>},
    {"Data/SkillEffectData", By<&SkillModel::LoadSkillEffectData>},
    {"Data/SkillGroupData", By<&SkillModel::LoadSkillGroupData>},
    {"Data/BuffData", By<&BuffModel::LoadBuffData>},
    {"Data/SuperSkillData", LoadSuperSkillData},
    {"Data/HeroShootData", LoadHeroShootData},
    {"Data/HeroBulletData", LoadHeroBulletData},
    {"Data/DropData", LoadDropData},
    {"Data/DropData2", LoadDropData2},
    {"Data/PlayerLvData", LoadPlayerLvData},
    {"Data/AchievementRewardData", By<&AchievementRewardModel::LoadAchievementRewardData>},
    {"Data/MatchTokenRewardData", By<&MatchTokenModel::LoadMatchTokenRewardData>},
    {"Data/GoodsData", By<&StoreModel::LoadGoodsData>},
    {"Data/ThemeGiftData", By<&StoreModel::LoadThemeGiftData>},
    {"Data/ShopData", By<&StoreModel::LoadShopData>},
    {"Data/RouletteData", By<&RouletteModel::LoadRouletteData>},
    {"Data/ChiefWheelData", By<&ChiefWheelModel::LoadChiefWheelData>},
    {"Data/BossWheelData", By<&BossWheelModel::LoadBossWheelData>},
    {"Data/SignInRewardData", By<&SignInModel::LoadSignInData>},
    {"Data/BarNpcDialogData", By<&BarModel::LoadBarNpcDialogData>},
    {"Data/BarMysteryShopData", By<&BarModel::LoadBarMysteryShopData>},
    {"Data/ExpeditionData", By<&ExpeditionModel::LoadExpeditionData>},
    {"Data/ExpeditionMapData", By<&ExpeditionModel::LoadExpeditionMapData>},
    {"Data/ExpeditionMapSectionData", By<&ExpeditionModel::LoadExpeditionMapSectionData>},
    {"Data/ExpeditionHeroCountAttributeData", By<&ExpeditionModel::LoadExpeditionHeroCountAttributeData>},
    {"Data/ExpeditionRewardData", By<&ExpeditionModel::LoadExpeditionRewardData>},
    {"Data/PetData", By<&PetModel::LoadPetData>},
    {"Data/PetUpgradeData", By<&PetModel::LoadPetUpgradeData>},
    {"Data/PetAwakeAttributeData", By<&PetModel::LoadPetAwakeAttributeData>},
    {"Data/PetAwakeCostData", By<&PetModel::LoadPetAwakeCostData>},
    {"BehaviorTrees/Pet/PetUniversal", LoadPetExternalBehavior},
    {"Data/Test_CharLevelAttribute", By<&TestModel::LoadTestData>},
    {"Data/QuestData", By<&QuestModel::LoadQuestData>},
    {"Data/Expedition2MapData", By<&Expedition2Model::LoadMapData>},
    {"Data/Expedition2SeasonRewardData", By<&Expedition2Model::LoadSeasonRewardData>},
};
// clang-format on

// Returns the share of the loaders that have then run.
float Run(const Loader& loader) {
    try {
        // Exceptions derived from std::exception are caught here, where the path is known, so that
        // the message can name the table.
        loader.load(loader.path);
    } catch (const std::exception& fault) {
        Fail("cannot load {0}: {1}", loader.path, fault.what());
    }
    // The position comes from the element's address, so `loader` must refer into LOADERS itself
    // and not to a copy. Adding 1 counts the loader that has just run: of 50 loaders the first
    // gives 0.02 and the last 1. The cast comes before the division, which would otherwise drop
    // the fraction.
    return static_cast<float>(&loader - LOADERS + 1) / std::size(LOADERS);
}

}  // namespace

// One loader a frame, so that the loading bar keeps moving.
Routine GameManager::ReadData() {
    dataLoadProgress = 0;
    for (const Loader& loader : LOADERS) {
        // Progress is set before the wait, so the coming frame can already show it.
        dataLoadProgress = Run(loader);
        co_await NextFrame();
    }
    // One more frame with the progress at 1 before the caller goes on.
    co_await NextFrame();
}

// Does the same work without giving up a frame, so the caller is held until the last table is
// loaded. The progress needs no reset, since the first loader overwrites it.
void GameManager::ReadDataAtOnce() {
    for (const Loader& loader : LOADERS) dataLoadProgress = Run(loader);
}

// Answers null for an unknown section or group, an index outside the list, or a map file that
// cannot be loaded. Otherwise the pointer leads into the manager's cache, and the caller does not
// own it.
const BattleMapData* GameManager::GetBattleMapData(const std::string& battleMapSection,
                                                   const std::string& battleMapGroup,
                                                   int battleMapIndex) {
    const auto* groups = dicBattleMapDataName.Find(battleMapSection);
    const auto* names = groups ? groups->Find(battleMapGroup) : nullptr;
    if (!names || !names->HasIndex(battleMapIndex)) return nullptr;

    const std::string& name = (*names)[battleMapIndex];
    // The cache goes by map name, so groups that list the same name share one parsed map.
    if (const BattleMapData* loaded = _dicBattleMapData.Find(name)) return loaded;
    const auto file = AssetManager::Load<TextAsset>("Data/BattleMapData/" + name);
    // Nothing is cached for a missing file, so the next request tries to load it again.
    if (!file) return nullptr;
    return &_dicBattleMapData.Set(name, JsonTool::ToObject<BattleMapData>(file->text));
}

}  // namespace tarnwick
