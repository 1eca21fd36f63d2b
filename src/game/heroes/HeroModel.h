#pragma once

#include <string>
#include <string_view>

#include "engine/core/Map.h"
#include "game/core/ModelBase.h"
#include "game/heroes/HeroData.h"
#include "game/heroes/HeroInfo.h"

namespace tarnwick {

enum class HeroEvent {
    UNLOCK_HERO_SELECT,
    // These four carry the hero's id.
    HERO_UNLOCK,
    HERO_UPGRADE,
    HERO_RANK_UP,
    HERO_STAR_UP,
    SELECTED_HERO_CHANGE,
};

enum class HeroPageOpenSource { NORMAL, EXPEDITION, BATTLE_MULTIPLE_HERO };

// The hero tables, the saved record of every hero, and the hero that goes into battle. Every change
// is saved and announced at once; prices and caps are the caller's to check.
class HeroModel : public ModelBase, public Global<HeroModel> {
public:
    void LoadHeroData(std::string_view dataPath);
    void LoadHeroUpgradeData(std::string_view dataPath);
    void LoadHeroAwakeCostData(std::string_view dataPath);
    void LoadHeroAwakeAttributeData(std::string_view dataPath);
    void LoadHeroFetterData(std::string_view dataPath);
    void LoadHeroInfo();
    void SaveHeroInfos() const;

    // Null when there is none.
    const HeroData* GetHeroData(const std::string& heroId) const;
    const HeroData* GetHeroDataByResourceName(const std::string& resourceName) const;
    // The hero that passing this section unlocks.
    const HeroData* GetHeroDataBySectionNumber(int sectionNumber) const;
    Shared<HeroInfo> GetHeroInfo(const std::string& heroId) const;

    const HeroUpgradeData& GetUpgradeData(int level) const;
    const HeroAwakeCostData& GetHeroAwakeCostData(int star) const;
    const HeroAwakeAttributeData& GetHeroAwakeAttributeData(const std::string& heroId,
                                                            int star) const;
    // The rank-ups of all stars below this one.
    int GetHeroAwakeTotalRankUpCount(int star) const;

    bool IsHeroUnlocked(const std::string& heroId) const;
    List<Shared<HeroInfo>> GetHeroInfoList(bool unlocked) const;
    int GetHeroUnlockNum() const { return GetHeroInfoList(true).Count(); }
    float GetUnlockHeroAvgLv() const;
    bool HasHeroUpgradeBefore() const;

    // A hero never outgrows the player: these are the player's level, and its maximum.
    int CurHeroUpgradeMaxLevel() const;
    int HeroUpgradeMaxLevelLimit() const;
    bool CanUpgradeHero(const std::string& heroId) const;
    bool CanUpgradeHero(const HeroInfo& heroInfo) const;
    bool HasAnyHeroCanUpgrade() const;

    // These three ignore an id without a record.
    void UnlockNewHero(const std::string& heroId);
    void RemoveHero(const std::string& heroId);
    void UpdateHeroLevel(const std::string& heroId, int level);
    void HeroRankUp(HeroInfo& heroInfo);
    void HeroStarUp(HeroInfo& heroInfo);

    // Whether the roster has been opened to the player.
    bool heroSelectUnlocked() const;
    void UnlockHeroSelect();
    const std::string& selctedHeroId() const { return _selctedHeroId; }
    void SetSelctedHeroId(const std::string& heroId);

    Map<std::string, HeroData> dicHeroData;
    List<HeroUpgradeData> lstHeroUpgradeData;
    List<HeroAwakeCostData> lstHeroAwakeCostData;
    Map<std::string, List<HeroAwakeAttributeData>> dicHeroAwakeAttributeData;
    List<HeroFetterData> lstHeroFetterData;
    Map<int, HeroFetterData> dicHeroFetterData;

    // One record for each row of the hero table, and no other.
    Map<std::string, Shared<HeroInfo>> dicHeroInfo;
    // From where the roster is open; reported with every unlock.
    HeroPageOpenSource heroPageSource = HeroPageOpenSource::NORMAL;

private:
    void LoadSelectedHero();
    void SaveAndSend(HeroEvent heroEvent, const std::string& heroId) const;

    // Also holds the records of heroes that the table no longer has, which are only written back.
    Map<std::string, Shared<HeroInfo>> _savedHeroInfo;
    std::string _selctedHeroId;
};

}  // namespace tarnwick
