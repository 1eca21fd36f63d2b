#pragma once

#include <memory>
#include <string>

#include "engine/core/Map.h"
#include "engine/data/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "game/core/SectionGroup.h"
#include "game/core/SectionPassInfo.h"

namespace tarnwick {

// Nearly every file includes this one, so rows are only named here: include the ones that you read.
struct AttackAlarmData;
struct AttackChargeData;
struct AttackShootData;
struct AttackSummonData;
struct BattleLevelData;
struct BattleMapData;
struct BattleMapSectionData;
struct BulletData;
struct DropData;
struct DropData2;
struct EnemyAttackData;
struct EnemyData;
struct HeroBulletData;
struct HeroShootData;
struct MapCorrectionFactor;
struct PlayerLvData;
struct SectionData;
struct SectionDynamicCorrectionFactorData;
struct SectionMapBriefData;
struct SuperSkillData;
enum class EnemyType;
enum class SectionDynamicCorrectionFactorType;
class TreeAsset;
class UIGMBtn;

// Owns the player's core numbers and the tables that belong to no model, loads the game at start
// and rolls the day over. It lives from the first scene to the end of the program.
class GameManager : public Behaviour, public SceneSingleton<GameManager> {
public:
    GameManager();
    ~GameManager() override;

    static Ref<GameManager> GetInstance() { return inst(); }

    // --- Life cycle (GameManager.cpp, GameManagerSavedState.cpp) ---

    // Loads the tables, one a frame, and then the saved state, and makes the long-lived managers.
    Routine GameManagerInit();
    void Init();
    // For tools and tests: the same in one call, without the purchase kit and the shared assets.
    void InitAtOnce();
    // Reads all saved state, the models' included; on a first run it writes the starting values.
    void ReadInfo();
    // Reads a downloaded save. After false the caller puts the local keys back and calls ReadInfo.
    bool OnRemoteDataSyncOK();
    // Shows the floating GM button while GM mode is on and remote configuration allows it.
    void CheckGMBtnVisible();

    // The share of the table loaders that have run.
    float dataLoadProgress = 0;
    bool dataLoadedComplete = false;
    // Developer mode.
    bool cheat = false;
    // Enemies killed by the running super skill.
    int skillKilledCount = 0;
    bool isBackMusicComplete = false;

    // --- Currencies and counters (GameManagerCurrencies.cpp) ---

    int GetCoin() const;
    int GetDiamant() const;
    int GetPower() const;
    int GetMoney() const { return GetCoin(); }
    int GetDiamond() const { return GetDiamant(); }

    // Add a signed amount and announce it. They do not check the balance: the caller does. A gain
    // with `showEffect` also flies to the top bar, `delay` seconds later.
    void ChangeCoin(int coin, bool showEffect = false, float delay = 0);
    void ChangeDiamond(int diamond, bool showEffect = false, float delay = 0);
    void ChangePower(int power, bool showEffect = false, float delay = 0);

    // These overwrite a balance silently, and count towards no total.
    void SetCoin(int num);
    void SetDiamant(int num);
    void SetPower(int num);
    void SetMoney(int num) { SetCoin(num); }
    void SetDiamond(int num) { SetDiamant(num); }
    void RecoverPower(int power) { SetPower(power); }

    int GetFreeReviveCount() const;
    void SetFreeReviveCount(int num);
    void ChangeFreeReviveCount(int reliveCount);
    int GetExpeditionHornCount() const;
    void SetExpeditionHornCount(int num);
    void ChangeExpeditionHornCount(int expeditionHornCount);
    int GetRestoreHpPotionCount() const;
    void SetRestoreHpPotionCount(int num);
    void ChangeRestoreHpPotionCount(int restoreHpPotionCount);
    // How often energy can still be had for a video today.
    int GetAdBuyPowerTimes() const;
    void SetAdBuyPowerTimes(int num);

    // Lifetime totals. Coins and diamonds used are negative; energy used is positive.
    int totalGetCoin() const;
    int totalUseCoin() const;
    int totalGetDiamond() const;
    int totalUseDiamond() const;
    int totalUsePower() const;
    // In seconds.
    int totalBattleTime() const;
    void SetTotalBattleTime(int value);
    int totalVideos() const;
    void SetTotalVideos(int value);
    // Video rewards that were given without showing a video.
    int totalFreeVideos() const;
    void SetTotalFreeVideos(int value);
    float totalAdPaid() const;
    void SetTotalAdPaid(float value);

    // --- Profile, settings and level (GameManagerPlayer.cpp) ---

    std::string GetPlayerName() const;
    void SetPlayerName(const std::string& playerName);
    // Item ids.
    std::string GetPlayerHead() const;
    void SetPlayerHead(const std::string& playerHead);
    std::string GetPlayerHeadFrame() const;
    void SetPlayerHeadFrame(const std::string& playerHeadFrame);
    int GetPlayerNameChangeCount() const;
    void SetPlayerNameChangeCount(int newCount);
    DateTime firstEnterTime() const { return _firstEnterTime; }
    void SetFirstEnterTime(DateTime value);

    bool MusicOff() const;
    void SetMusicOff(bool off);
    bool SoundOff() const;
    void SetSoundOff(bool off);
    bool RollOpen() const;
    void SetRollOpen(int rollOpen);
    // 0 until the tutorial battle is over, then 1.
    int GetNewPlayers() const;
    void SetNewPlayers(int num);

    int GetPlayerLv() const;
    void SetPlayerLv(int num);
    int GetPlayerMaxLv() const;
    // Within the current level.
    int Getexperience() const;
    void SetExperience(int num);
    int GetExperienceMax(int level) const;
    int GetexperienceMax() const { return GetExperienceMax(GetPlayerLv()); }
    // Raises the level as far as it goes, pays for each level, and returns how many were gained.
    int AddExperience(int addExp);

    // --- Sections (GameManagerSections.cpp) ---
    // `section` is always a row's id; an index is a position in the list of a group.

    // Null when the table has no such rows.
    const SectionData* GetSectionData(int section) const;
    const List<const SectionData*>* GetSectionDatasByGroup(SectionGroup group) const;

    const SectionPassInfo& GetSectionPassInfo(SectionGroup sectionGroup) const;
    void SaveSectionPassInfo(SectionGroup sectionGroup, int currSectionIndex, int passMapCount,
                             int passWaveCount);
    // The furthest section reached, never null; with `mustOpen`, the furthest that is open to play.
    const SectionData* GetBestSectionData(SectionGroup sectionGroup, bool mustOpen = false) const;
    // Its id, or 0 for the hero mode while that is locked.
    int GetBestSectionId(SectionGroup sectionGroup, bool mustOpen = false) const;
    bool SectionPassed(int section) const;
    // Only for the tutorial, the normal mode and the hero mode.
    bool IsSectionUnlocked(int section) const;
    // The strip of maps that the section's next battle will use.
    int GetSectionMapBriefId(int section) const;
    int GetSectionMapCount(int section) const;
    int GetSectionWaveCount(int section) const;

    int selectSectionIndex() const { return _selectSectionIndex; }
    void SetSelectSectionIndex(int value);
    int selectSectionIndexHeroMode() const { return _selectSectionIndexHeroMode; }
    void SetSelectSectionIndexHeroMode(int value);
    SectionGroup selectSectionGroup() const { return _selectSectionGroup; }
    void SetSelectSectionGroup(SectionGroup value);
    bool IsHeroMode() const { return _selectSectionGroup == SectionGroup::HERO_MODE; }
    bool IsBattling() const;

    // The section of the battle being entered or played.
    int Section = 1;

    // --- How strong the enemies are (GameManagerDifficulty.cpp) ---

    // In the current wave: the factor on an enemy's hit points, and what one hit of it does.
    float GetBloodMultiply() const;
    int GetMonsterDamage(EnemyType enemyType) const;
    // How a section eases after so many failures in a row; 1 where the table says nothing.
    float GetSectionDynamicCorrectionFactor(SectionDynamicCorrectionFactorType type, int section,
                                            int consecutiveFailCount) const;

    // --- Tables (GameManagerTables.cpp); lists keep the order of the table ---

    // Loads the map on first use. Null when the index does not name it or its file is missing.
    const BattleMapData* GetBattleMapData(const std::string& battleMapSection,
                                          const std::string& battleMapGroup, int battleMapIndex);

    Map<int, SectionData> dicSectionData;
    Map<SectionGroup, List<const SectionData*>> dicGroupSectionData;
    Map<int, List<SectionMapBriefData>> dicSectionMapBriefData;
    // Map set, then map group, then the names of its files.
    Map<std::string, Map<std::string, List<std::string>>> dicBattleMapDataName;
    Map<std::string, BattleMapSectionData> dicBattleMapSectionData;
    // By map-brief id.
    Map<int, List<MapCorrectionFactor>> dicMapHpCorrectionFactor;
    Map<int, List<MapCorrectionFactor>> dicMapAttackCorrectionFactor;
    // By kind, then by section.
    Map<SectionDynamicCorrectionFactorType, Map<int, List<SectionDynamicCorrectionFactorData>>>
        dicSectionDynamicCorrectionFactorData;
    Map<int, List<BattleLevelData>> dicBattleLevelData;

    Map<int, EnemyData> dicEnemyData;
    // By `behaviorTreeName`; null where the tree could not be loaded.
    Map<std::string, const TreeAsset*> dicEnemyExternalBehavior;
    Map<int, EnemyAttackData> dicEnemyAttackData;
    Map<int, AttackAlarmData> dicAttackAlarmData;
    Map<int, AttackChargeData> dicAttackChargeData;
    Map<int, AttackShootData> dicAttackShootData;
    Map<int, AttackSummonData> dicAttackSummonData;
    Map<int, BulletData> dicBulletData;

    // A hero's `superSkillId` is a position in this list.
    List<SuperSkillData> lstSuperSkillData;
    Map<int, HeroShootData> dicHeroShootData;
    Map<int, HeroBulletData> dicHeroBulletData;
    const TreeAsset* petExternalBehavior = nullptr;

    // By `dropId`, then by `group`.
    Map<int, Map<int, List<DropData>>> dicDropData;
    Map<int, List<DropData2>> dicDropData2;
    List<PlayerLvData> lstPlayerLvData;

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct Managers;

    static constexpr int DAILY_AD_BUY_POWER_TIMES = 5;

    Routine ReadData();
    void ReadDataAtOnce();
    void StartManagers();
    void LoadAssets();
    void DayChangeHandle();
    void WeekChangeHandle();

    void WriteStartingValues();
    void LoadSectionPassInfo();
    void RecordLogTime();
    void AdoptRestoredAccount();
    // The on-screen console of the log, while GM mode is on or the setting CONSOLE asks for it.
    void CheckConsole();
    void CreateGMBtn();
    void OnGMBtnClick();

    std::unique_ptr<Managers> _managers;
    // Made on the first check that finds GM mode on, and then only shown or hidden.
    Ref<UIGMBtn> _btnGM;
    int _dayOfYear = 0;
    DateTime _firstEnterTime;

    // By the group's name.
    Map<std::string, SectionPassInfo> _dicSectionPassInfo;
    int _selectSectionIndex = 0;
    int _selectSectionIndexHeroMode = 0;
    SectionGroup _selectSectionGroup = SectionGroup::NORMAL_MODE;

    // The maps loaded so far, by file name.
    Map<std::string, BattleMapData> _dicBattleMapData;
};

}  // namespace tarnwick
