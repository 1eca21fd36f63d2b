#pragma once

#include <string>

#include "game/battle/runtime/BattleState.h"
#include "game/battle/runtime/SectionInfo.h"
#include "game/core/ModelBase.h"

namespace tarnwick {

struct ExpeditionBattleData;
struct ExpeditionGridInfo;
enum class ExpeditionGridType;

// Sent without an argument.
enum class BattleEvent { SECTION_INFO_UPDATE, BATTLE_GUIDE_STEP_CHANGE, BATTLE_GUIDE_STATE_CHANGE };

// What of the progress record to write. NONE writes all of it too.
enum class BattleSaveProgressType { NONE, ALL, REVIVE_INFO, DURATION };

// The one record of the battle in progress (its fields are in BattleState.h), and the saved
// counters of every section. An entry prepares it without touching the scene; the battle manager
// then builds everything from it.
class BattleModel : public ModelBase, public BattleState, public Global<BattleModel> {
public:
    // --- Where the battle stands (BattleModel.cpp) ---

    // Real seconds, without the time spent in the background.
    float currMapDuration() const;
    float gameDuration() const;
    float gameDurationWithoutPreBattle() const;

    bool IsSectionBattle() const { return battleType == BattleType::SECTION_BATTLE; }
    // Of either kind.
    bool IsExpedition() const;
    bool IsTutorial() const;
    bool IsSurvival() const { return sectionMode == SectionMode::TIME_LIMIT_SURVIVE; }
    // The test map that is shown without floor or obstacles.
    bool IsBareTestMap() const;
    // Throws unless this is a section battle.
    const SectionData& sectionData() const;
    const SectionMapBriefData& currMapBrief() const { return lstMapBriefData[currMapIndex]; }
    const BattleMapInfo& currMapInfo() const { return lstBattleMapInfo[currMapIndex]; }

    Vec3 currMapCentre() const { return {0, 0, lstMapPosZ[currMapIndex]}; }
    float GetEnemyDamageValue(EnemyType enemyType) const { return dicEnemyDamage.At(enemyType); }
    // The number shown for the current map; 0 off the strip.
    int GetCurMapNumber() const;
    // False off the strip.
    bool IsBossNow() const;
    // The shown number of the last numbered map passed, or 0.
    int GetPassMapCount() const;
    int GetPassBossCount() const;
    // The main hero, then the assistants.
    List<Shared<BattleHeroInfo>> AllHeroes() const;

    BattleGuideStep battleGuideStep() const { return _battleGuideStep; }
    // The step is then waiting to be completed, even if it was the current one.
    void SetBattleGuideStep(BattleGuideStep step);
    BattleGuideState battleGuideState() const { return _battleGuideState; }
    void SetBattleGuideState(BattleGuideState state);
    // False, and no change, unless that is the current step and it was still waiting.
    bool CompleteBattleGuideStep(BattleGuideStep step);

    // --- The counters of the sections (BattleModel.cpp) ---

    void LoadBattleInfo();
    // Saves and announces the counters. Whoever changes a SectionInfo calls it.
    void UpdateSectionInfos();
    void AddEnterCount(int section);
    // These throw for a section that is not in the table.
    SectionInfo& GetSectionInfo(int section);
    int GetSectionEnterCount(int section) { return GetSectionInfo(section).enterCount; }
    int GetConsecutiveFailCount(int section) {
        return GetSectionInfo(section).consecutiveFailCount;
    }
    void SetConsecutiveFailCount(int section, int count);

    // --- Entering a section or a test map (BattleModelEntry.cpp) ---

    // Resumes the section's interrupted battle if there is one. It does not count the entry.
    void EnterSection(int section);
    void EnterTest(const std::string& battleMapDataSection, const BattleMapData& testMap);
    // Makes the main hero's record that of another hero, with an empty skill store.
    void ChangeHero(const std::string& heroId);
    // The caller adds it to `lstAssistantHeroInfo`.
    Shared<BattleHeroInfo> CreateAssistantHeroInfo(const std::string& heroId);

    int RandomMainHeroPriorityUpgradeSkillGroup();
    List<int> RandomPrioritySkillGroupBattleLvList() const;
    // Spreads the coins, the energy and these items over the waves of the strip.
    void InitDropInfos(const DropList& drops);

    // --- Entering the expeditions (BattleModelExpeditions.cpp) ---

    // The grid that the team is about to step on.
    void EnterExpedition();
    void EnterExpedition2(bool continuesRun);
    // Replaces the strip and its drops; all else carries over.
    void EnterExpedition2NextFloor();
    // The row of the grid or floor being fought; null outside the expeditions.
    const ExpeditionBattleData* GetExpeditionBattleData() const;

    // --- Drawing the maps (BattleModelMaps.cpp) ---

    // Chooses the map set, and a map and its waves for each of `lstMapBriefData`.
    void InitBattleMapInfos(const SectionData& section);
    void InitMapGroupHNpcs();
    void InitSurpriseChestMapInfo();
    // Does nothing for a map set without such a room.
    void InitSurpriseEnemyMapInfo();
    void InitMapPosZList();
    void InitBattleMapFindPathNodeList();

    // --- The records that resume a section battle (BattleModelResume.cpp) ---

    // What was drawn at the start.
    void SaveBattleInitInfo() const;
    // REVIVE_INFO and DURATION only amend a record that is there. Other kinds of battle write none.
    void SaveBattleProgressInfo(BattleSaveProgressType type) const;
    // These throw for a record that is damaged or does not fit `lstMapBriefData`.
    void ReadBattleInitInfo();
    void ReadBattleProgressInfo();
    static bool HasResumeRecords();
    static void DeleteResumeRecords();

    // --- Attributes at set-up (BattleModelAttributes.cpp) ---

    // The values of the weapon worn, and the knock-back speed.
    void InitSharedAttribute();
    // These build `dicBaseAttribute` and reset the unit's upgrades.
    void InitHeroAttribute(BattleHeroInfo& hero);
    void InitPetAttribute(BattlePetInfo& pet);

    // --- The skill store (BattleModelSkills.cpp). BattleTool applies what is stored here ---

    // Fills the hero's seven pools; an assistant has only the one for level-ups.
    void InitSkillList(BattleHeroInfo& hero);
    // Empties the store of every hero and pet.
    void InitSkill();
    // Whether the player has come far enough to be offered that skill.
    bool FindUnlockSkill(const SkillGroupData& entry) const;
    bool CanGetSkill(const BattleObjectInfoBase& unit, int skillId) const;
    int GetSkillAcquireCount(const BattleObjectInfoBase& unit, int skillId) const;
    // The new take; empty when it is refused.
    Shared<SkillInfo> AddSkill(BattleObjectInfoBase& unit, Shared<SelectSkillInfo> selected);
    // The take that was removed; empty when the hero held none.
    Shared<SkillInfo> RemoveSkill(BattleHeroInfo& hero, Shared<SelectSkillInfo> selected);
    // Make a take's effects and list them by trigger, and take them off those lists.
    void AddSkillEffectData(BattleObjectInfoBase& unit, SkillInfo& skill);
    void RemoveSkillEffectData(BattleObjectInfoBase& unit, const SkillInfo& skill);
    bool HasSkillEffect(const BattleObjectInfoBase& unit, SkillTriggerType trigger) const;
    // The unit's live list, in the order gained; an empty one when it has none.
    const List<Shared<SkillEffectInfo>>& GetSkillEffectInfos(const BattleObjectInfoBase& unit,
                                                             SkillTriggerType trigger) const;
    bool PetHasSkillEffect(const BattlePetInfo& pet, SkillTriggerType trigger) const {
        return HasSkillEffect(pet, trigger);
    }
    const List<Shared<SkillEffectInfo>>& GetPetSkillEffectInfos(const BattlePetInfo& pet,
                                                                SkillTriggerType trigger) const {
        return GetSkillEffectInfos(pet, trigger);
    }

    // --- What outlasts a battle ---

    // Of all sections but the tutorial.
    int enterBattleCount = 0;
    // By the section's id as text.
    Map<std::string, SectionInfo> dicSectionInfo;

    // Developer switches.
    bool cameraOrthographic = true;
    bool gmHideFog = false;
    bool gmHideHpBar = false;
    bool gmHideSuperSkillBtn = false;
    bool gmHideDPS = true;
    bool gmTimeScaleOpen = false;
    float gmTimeScale = 1;
    bool gmMultiAttackOpen = false;
    float gmMultiAttack = 1;
    bool gmInvincible = false;

private:
    int PassedSlotCount() const;
    int StripWaveCount() const;

    // Forgets the last battle, and makes bare records of the hero and the pets.
    void BeginBattle(BattleType type, const std::string& heroId, int ladderId);
    // These give those records their attributes, skill pools and passive skills.
    void PrepareUnits();
    void PrepareHero(BattleHeroInfo& hero, bool expeditionRules);

    void BeginSection(const SectionData& row, int mapBriefId);
    bool TryResume(const SectionData& row);
    void DrawFreshSection(const SectionData& row);
    void EaseAfterFailures(int section);

    void SetUpExpeditionStrip(ExpeditionGridType type, const ExpeditionBattleData& row,
                              const ExpeditionGridInfo& drawn, const char* entryGroup);
    void SetUpExpedition2Floor();
    void RollExpeditionDrops(int dropId);

    // For strips that are put together at run time. A plain map is the first of its group.
    static SectionMapBriefData NewSlot(std::string group, int enemyWave = 0, float interval = 0);
    void AddMap(SectionMapBriefData slot, const BattleMapData& map, BattleMapInfo info = {});
    void AddPlainMap(const char* group);
    void LayOutStrip();
    static BattleMapInfo DrawWaves(const BattleMapData& map, const SectionMapBriefData& slot);
    // Throws when there is none.
    static const BattleMapData& ShippedMap(const std::string& mapSet, const std::string& group,
                                           int index = 0);

    // What `lstBattleMapData` points at when the maps are not the shipped ones: those of a resumed
    // battle, or a test map.
    List<BattleMapData> _ownMaps;
    BattleGuideStep _battleGuideStep = BattleGuideStep::NONE;
    BattleGuideState _battleGuideState = BattleGuideState::WAIT_COMPLETE;
};

}  // namespace tarnwick
