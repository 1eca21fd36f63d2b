// Setting up a section battle or a test battle, and the steps that every entry shares.
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleLevelData.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/SectionDynamicCorrectionFactorData.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/data/GameConfig.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/items/DropTool.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetAttributeTool.h"
#include "game/pets/PetModel.h"

namespace tarnwick {
namespace {

// The first attempt at each section up to this one has no revive.
constexpr int LAST_SECTION_WITHOUT_FIRST_REVIVE = 2;
// Until the player reaches this section, every level may offer priority skills.
constexpr int FIRST_SECTION_WITH_RATIONED_PRIORITY = 3;

constexpr float TEST_WAVE_INTERVAL = 15;
constexpr int TEST_DROP_ENERGY = 1000;

// True for exactly one battle in the life of a save.
bool TakeFirstBattleMark(int section) {
    if (section < 1 || Prefs::HasKey(PrefsKey::ENTER_BATTLE_FIRST_TIME)) return false;
    Prefs::SetInt(PrefsKey::ENTER_BATTLE_FIRST_TIME, 1);
    return true;
}

}  // namespace

void BattleModel::BeginBattle(BattleType type, const std::string& heroId, int ladderId) {
    static_cast<BattleState&>(*this) = {};
    _battleGuideStep = BattleGuideStep::NONE;
    _battleGuideState = BattleGuideState::COMPLETE;
    battleType = type;
    battleLevelDataId = ladderId;
    battleLvMax = GameManager::inst()->dicBattleLevelData.At(battleLevelDataId).Count() - 1;

    mainHeroInfo = MakeShared<BattleHeroInfo>();
    mainHeroInfo->heroId = heroId;
    for (const int petId : PetModel::inst()->lstBattlePet) {
        if (petId == PetDefine::NO_PET) continue;
        lstBattlePetInfo.emplace_back(MakeShared<BattlePetInfo>())->petId = petId;
    }
    lstPetTotalDamage.resize(lstBattlePetInfo.size());
    lstPetCurrMapDamage.resize(lstBattlePetInfo.size());
}

void BattleModel::PrepareHero(BattleHeroInfo& hero, bool expeditionRules) {
    InitHeroAttribute(hero);
    hero.superSkillId = Must(HeroModel::inst()->GetHeroData(hero.heroId)).superSkillId;
    const List<SuperSkillData>& superSkills = GameManager::inst()->lstSuperSkillData;
    hero.energyMax = superSkills[hero.superSkillId].energyMax;
    const HeroInfo& saved = *HeroModel::inst()->GetHeroInfo(hero.heroId);
    hero.lstInitBattleSkill = AttributeTool::GetBasePassiveSkill(saved, expeditionRules);
    BattleTool::InitSkillsFilterRandomSkills(hero, hero.lstInitBattleSkill);
}

void BattleModel::PrepareUnits() {
    // The expeditions bring the pools of their run.
    const bool expedition =
        battleType == BattleType::EXPEDITION_BATTLE || battleType == BattleType::EXPEDITION2_BATTLE;
    InitSharedAttribute();
    InitSkill();
    for (const auto& hero : AllHeroes()) {
        if (!expedition) InitSkillList(*hero);
        PrepareHero(*hero, expedition);
    }
    for (const auto& pet : lstBattlePetInfo) {
        InitPetAttribute(*pet);
        const PetInfo& saved = *PetModel::inst()->dicPetInfo.At(pet->petId);
        pet->lstInitBattleSkill = PetAttributeTool::GetBasePassiveSkill(saved);
    }
    BattleTool::InitActiveHeroFetters();
}

void BattleModel::LayOutStrip() {
    InitMapPosZList();
    InitBattleMapFindPathNodeList();
}

void BattleModel::EnterSection(int section) {
    const SectionData& row = GameManager::inst()->dicSectionData.At(section);
    // The records name no section: they belong to the one that was entered last. Taken up in any
    // other section, they would set that section's battle on the maps, waves and drops of another,
    // and pay it out as this one.
    const bool interrupted =
        row.sectionGroup != SectionGroup::NEWBIE_GUIDE && HasResumeRecords() &&
        Prefs::GetInt(PrefsKey::LAST_ENTER_SECTION, BattleDefine::NO_SECTION) == section;
    GameManager::inst()->Section = section;
    if (!interrupted || !TryResume(row)) DrawFreshSection(row);
    Prefs::SetInt(PrefsKey::LAST_ENTER_SECTION, section);
    enterBattleFirstTime = TakeFirstBattleMark(section);

    PrepareUnits();
    EaseAfterFailures(section);
    InitSurpriseChestMapInfo();
    InitSurpriseEnemyMapInfo();
    LayOutStrip();
    // Counted in the frame that charges for the entry and saves its maps, so that a kill before
    // the battle scene is up cannot keep the one without the other.
    if (!enterNotCompleteBattle) AddEnterCount(section);
}

void BattleModel::BeginSection(const SectionData& row, int mapBriefId) {
    BeginBattle(BattleType::SECTION_BATTLE, HeroModel::inst()->selctedHeroId(),
                row.battleLevelDataId);
    sectionMode = row.sectionMode;
    enemyCanEvolve = row.sectionGroup == SectionGroup::HERO_MODE;
    this->mapBriefId = mapBriefId;
    lstMapBriefData = GameManager::inst()->dicSectionMapBriefData.At(mapBriefId);
}

bool BattleModel::TryResume(const SectionData& row) {
    // The interrupted entry was counted when its maps were drawn, so the count as it stands names
    // the next entry: that entry's slots need not match the saved maps, and a map of the saved
    // strip would then stand on a slot with another number of waves, or on none at all.
    BeginSection(row, row.GetMapBriefId(GetSectionEnterCount(row.section) - 1));
    try {
        ReadBattleInitInfo();
        ReadBattleProgressInfo();
    } catch (const Fault& fault) {
        Log::Warning("The interrupted battle cannot be resumed: {0}", fault.what());
        return false;
    }
    enterNotCompleteBattle = true;
    currEnemyWaveIndex = lstMapBriefData[currMapIndex].enemyWave - 1;
    return true;
}

void BattleModel::DrawFreshSection(const SectionData& row) {
    // A progress record left from an earlier battle would otherwise stand beside this one's start
    // record until the first map is passed, and a kill in between would resume this strip with
    // the other battle's map, wave, level and takings.
    DeleteResumeRecords();
    BeginSection(row, GameManager::inst()->GetSectionMapBriefId(row.section));
    InitBattleMapInfos(row);
    InitMapGroupHNpcs();
    canDropCoin = row.dropCoin;
    canDropEnergy = row.dropEnergy;
    InitDropInfos(DropTool::RollDropInfos(row.dropId, 1, true));
    mainHeroPriorityUpgradeSkillGroup = RandomMainHeroPriorityUpgradeSkillGroup();
    lstPriorityBattleLv = RandomPrioritySkillGroupBattleLvList();
    SaveBattleInitInfo();

    const bool tutorial = row.section == BattleDefine::TUTORIAL_SECTION;
    // A player's first try at each of the first two sections has no revive: a fall there ends the
    // battle with no offer. From the next try on the revive window comes, and its countdown gives
    // up for a player who does not answer it.
    const bool noRevive = !tutorial && row.section <= LAST_SECTION_WITHOUT_FIRST_REVIVE &&
                          GetSectionEnterCount(row.section) == 0;
    waitSelectSkillTimes = tutorial ? 0 : 1;
    leftReviveTimes = noRevive ? 0 : BattleDefine::INIT_REVIVE_TIMES;
}

void BattleModel::EaseAfterFailures(int section) {
    using enum SectionDynamicCorrectionFactorType;
    const auto factor = [&](SectionDynamicCorrectionFactorType type) {
        return GameManager::inst()->GetSectionDynamicCorrectionFactor(
            type, section, GetConsecutiveFailCount(section));
    };
    leftDropHeartCount = Math::TruncateToInt(factor(DROP_HEARD_TIMES));
    monsterDamageDynamicCorrectionFactor = factor(MONSTER_DAMAGE);
    bossHpDynamicCorrectionFactor = factor(BOSS_HP);
}

void BattleModel::EnterTest(const std::string& battleMapDataSection, const BattleMapData& testMap) {
    _ownMaps = {testMap};
    const BattleMapData& map = _ownMaps.front();
    BeginBattle(BattleType::TEST_BATTLE, HeroModel::inst()->selctedHeroId(),
                BattleDefine::EXPEDITION_BATTLE_LEVEL_DATA_ID);
    sectionMode = SectionMode::NORMAL;
    battleMapDataSectionId = battleMapDataSection;

    const bool standsAlone = battleMapDataSectionId == "1" && map.name == "T_1";
    const SectionMapBriefData slot = NewSlot("", 1, TEST_WAVE_INTERVAL);
    if (!standsAlone) AddPlainMap(MapGroup::ENTRY);
    AddMap(slot, map, DrawWaves(map, slot));
    if (!standsAlone) AddPlainMap(MapGroup::EXIT);
    LayOutStrip();

    lstPriorityBattleLv = RandomPrioritySkillGroupBattleLvList();
    waitSelectSkillTimes = 1;
    leftReviveTimes = BattleDefine::INIT_REVIVE_TIMES;
    canDropEnergy = TEST_DROP_ENERGY;
    InitDropInfos({});
    PrepareUnits();
}

void BattleModel::ChangeHero(const std::string& heroId) {
    const bool expedition = battleType == BattleType::EXPEDITION_BATTLE;
    BattleHeroInfo& hero = *mainHeroInfo;
    hero.currHpRatio = expedition ? ExpeditionModel::inst()->dicHeroInfo.At(heroId)->hpRatio : 1;
    hero.heroId = heroId;
    // Only the new hero starts its skills afresh. Clearing every unit, as a new battle does, would
    // take from the pets and assistants the skills the player has picked for them in this battle.
    hero.ClearSkills();
    hero.isHeroDead = false;
    hero.usingSuperSkill = false;
    PrepareHero(hero, expedition);
}

Shared<BattleHeroInfo> BattleModel::CreateAssistantHeroInfo(const std::string& heroId) {
    const auto hero = MakeShared<BattleHeroInfo>();
    hero->heroId = heroId;
    InitSkillList(*hero);
    PrepareHero(*hero, false);
    return hero;
}

int BattleModel::RandomMainHeroPriorityUpgradeSkillGroup() {
    const SectionData& row = GameManager::inst()->dicSectionData.At(GameManager::inst()->Section);
    const int entries = GetSectionEnterCount(row.section);
    if (row.lstPreviousPriorityUpgradeSkillGroup.HasIndex(entries)) {
        return row.lstPreviousPriorityUpgradeSkillGroup[entries];
    }
    const auto& builds = row.lstPriorityUpgradeSkillGroupProbability;
    const int build = Extensions::RollIndex(builds, &SkillGroupProbability::probability);
    return build < 0 ? NO_PRIORITY_SKILL_GROUP : builds[build].skillGroup;
}

List<int> BattleModel::RandomPrioritySkillGroupBattleLvList() const {
    const int best = GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE);
    const int priorityCount = best < FIRST_SECTION_WITH_RATIONED_PRIORITY
                                  ? battleLvMax
                                  : GameConfig::inst()->prioritySkillCount;
    List<int> levels;
    for (int level = 0; level < battleLvMax; ++level) levels.Add(level < priorityCount ? 1 : 0);
    Extensions::Shuffle(levels);
    return levels;
}

void BattleModel::InitDropInfos(const DropList& drops) {
    const int waveCount = StripWaveCount();
    lstEnemyOutputCoefficient.clear();
    for (int wave = 1; wave <= waveCount; ++wave) {
        lstEnemyOutputCoefficient.Add(BattleTool::GetEnemyOutputCoefficient(wave, waveCount));
    }
    lstWaveDropInfo.assign(waveCount, {});
    for (const auto& drop : drops) lstWaveDropInfo[Random::Range(0, waveCount)].Add(drop);
}

}  // namespace tarnwick
