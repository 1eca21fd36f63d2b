/*
 * Loads the hero tables and the saved records, answers lookups on them and makes the changes to a
 * hero. The tables must be loaded before LoadHeroInfo, which matches the records to the hero table
 * and clamps them. dicHeroInfo and _savedHeroInfo share the same record objects, so a change made
 * through one is written by SaveHeroInfos from the other. Methods that change a record end in
 * SaveAndSend, which saves before it sends the event.
 */
#include "game/heroes/HeroModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/data/PrefsKey.h"
#include "game/data/Tables.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroTool.h"

namespace tarnwick {

namespace {

// Level and star are positions in the tables, so a damaged save must not keep them.
void BringIntoRange(HeroInfo& hero, int maxLevel) {
    // maxLevel must be at least 1, as std::clamp needs a lower bound that does not exceed the
    // upper. A record with level 0, star 7 and rank -1 leaves as 1, 5 and 0.
    const int level = std::clamp(hero.heroLv, 1, maxLevel);
    const int star = std::clamp(hero.heroStar, 0, HeroDefine::HERO_AWAKE_STAR_MAX);
    if (level == hero.heroLv && star == hero.heroStar && hero.heroRank >= 0) return;
    Log::Warning("the saved level, star or rank of hero {0} is out of range", hero.heroId);
    hero.heroLv = level;
    hero.heroStar = star;
    hero.heroRank = std::max(hero.heroRank, 0);
}

}  // namespace

void HeroModel::LoadHeroData(std::string_view dataPath) {
    dicHeroData = LoadTable<Map<std::string, HeroData>>(dataPath);
}

void HeroModel::LoadHeroUpgradeData(std::string_view dataPath) {
    lstHeroUpgradeData = LoadTable<List<HeroUpgradeData>>(dataPath);
}

void HeroModel::LoadHeroAwakeCostData(std::string_view dataPath) {
    lstHeroAwakeCostData = LoadTable<List<HeroAwakeCostData>>(dataPath);
}

void HeroModel::LoadHeroAwakeAttributeData(std::string_view dataPath) {
    dicHeroAwakeAttributeData = LoadGrouped(dataPath, &HeroAwakeAttributeData::heroId);
}

void HeroModel::LoadHeroFetterData(std::string_view dataPath) {
    dicHeroFetterData = LoadKeyed(dataPath, &HeroFetterData::fetterId);
    lstHeroFetterData = dicHeroFetterData.Values();
}

void HeroModel::LoadHeroInfo() {
    _savedHeroInfo = LoadSavedOrNew<decltype(_savedHeroInfo)>(PrefsKey::HERO_INFO_DICTIONARY);
    bool added = false;
    for (const auto& [heroId, row] : dicHeroData) {
        // Get also yields null for a key whose stored record is null, so such a hero gets a fresh
        // record just like a new one.
        if (_savedHeroInfo.Get(heroId)) continue;
        if (_savedHeroInfo.Contains(heroId)) Log::Warning("the record of hero {0} is null", heroId);
        const bool owned = row.heroUnlockType == HeroUnlockType::DEFALULT;
        _savedHeroInfo.Set(heroId, MakeShared<HeroInfo>(HeroInfo{.unlocked = owned}));
        added = true;
    }

    dicHeroInfo.clear();
    for (const auto& [heroId, hero] : _savedHeroInfo) {
        // This skip comes before the first dereference, as a record without a table row may still
        // be null.
        if (!dicHeroData.Contains(heroId)) continue;
        // The map key decides the id; a fresh record still carries the default "0" here.
        hero->heroId = heroId;
        BringIntoRange(*hero, HeroUpgradeMaxLevelLimit());
        dicHeroInfo.Set(heroId, hero);
    }
    // Runs after the loop so that new records are saved with their ids. Corrections alone cause no
    // save here; they are written with the next one.
    if (added) SaveHeroInfos();
    LoadSelectedHero();
}

void HeroModel::LoadSelectedHero() {
    _selctedHeroId = Prefs::GetString(PrefsKey::SELECTED_HERO_ID, HeroDefine::DEFAULT_HERO_ID);
    if (dicHeroData.Contains(_selctedHeroId)) return;
    Log::Warning("the selected hero {0} does not exist", _selctedHeroId);
    _selctedHeroId = HeroDefine::DEFAULT_HERO_ID;
}

void HeroModel::SaveHeroInfos() const { SaveJson(PrefsKey::HERO_INFO_DICTIONARY, _savedHeroInfo); }

void HeroModel::SaveAndSend(HeroEvent heroEvent, const std::string& heroId) const {
    SaveHeroInfos();
    SendEvent(heroEvent, heroId);
}

const HeroData* HeroModel::GetHeroData(const std::string& heroId) const {
    return dicHeroData.Find(heroId);
}

const HeroData* HeroModel::GetHeroDataByResourceName(const std::string& resourceName) const {
    for (const auto& [heroId, row] : dicHeroData) {
        if (row.resourceName == resourceName) return &row;
    }
    return nullptr;
}

const HeroData* HeroModel::GetHeroDataBySectionNumber(int sectionNumber) const {
    for (const auto& [heroId, row] : dicHeroData) {
        const bool bySection = row.heroUnlockType == HeroUnlockType::PASS_SECTION;
        if (bySection && row.unlockCondition == sectionNumber) return &row;
    }
    return nullptr;
}

Shared<HeroInfo> HeroModel::GetHeroInfo(const std::string& heroId) const {
    return dicHeroInfo.Get(heroId);
}

const HeroUpgradeData& HeroModel::GetUpgradeData(int level) const {
    return lstHeroUpgradeData[level];
}

const HeroAwakeCostData& HeroModel::GetHeroAwakeCostData(int star) const {
    return lstHeroAwakeCostData[star];
}

const HeroAwakeAttributeData& HeroModel::GetHeroAwakeAttributeData(const std::string& heroId,
                                                                   int star) const {
    // Star 2 reads the hero's third row, which is right only if the rows start at star 0 and leave
    // no gap.
    return dicHeroAwakeAttributeData.At(heroId)[star];
}

int HeroModel::GetHeroAwakeTotalRankUpCount(int star) const {
    int total = 0;
    // With rankCounts of 2, 3 and 4, star 2 gives 2 + 3 = 5, and star 0 gives 0.
    for (int below = 0; below < star; ++below) total += lstHeroAwakeCostData[below].rankCount;
    return total;
}

bool HeroModel::IsHeroUnlocked(const std::string& heroId) const {
    const auto hero = GetHeroInfo(heroId);
    return hero && hero->unlocked;
}

List<Shared<HeroInfo>> HeroModel::GetHeroInfoList(bool unlocked) const {
    return dicHeroInfo.Values().Where([&](const auto& hero) { return hero->unlocked == unlocked; });
}

float HeroModel::GetUnlockHeroAvgLv() const {
    const auto heroes = GetHeroInfoList(true);
    float total = 0;
    for (const auto& hero : heroes) total += static_cast<float>(hero->heroLv);
    // Levels 1 and 4 average to 2.5; with no unlocked hero the result is 0 and nothing is divided
    // by zero.
    return heroes.empty() ? 0 : total / static_cast<float>(heroes.Count());
}

bool HeroModel::HasHeroUpgradeBefore() const {
    return GetHeroInfoList(true).Any([](const auto& hero) { return hero->heroLv > 1; });
}

int HeroModel::CurHeroUpgradeMaxLevel() const { return GameManager::inst()->GetPlayerLv(); }

int HeroModel::HeroUpgradeMaxLevelLimit() const { return GameManager::inst()->GetPlayerMaxLv(); }

bool HeroModel::CanUpgradeHero(const std::string& heroId) const {
    const auto hero = GetHeroInfo(heroId);
    return hero && CanUpgradeHero(*hero);
}

bool HeroModel::CanUpgradeHero(const HeroInfo& heroInfo) const {
    return HeroTool::CanUpgrade(heroInfo, true);
}

bool HeroModel::HasAnyHeroCanUpgrade() const {
    return dicHeroInfo.Values().Any([&](const auto& hero) { return CanUpgradeHero(*hero); });
}

void HeroModel::UnlockNewHero(const std::string& heroId) {
    const auto hero = GetHeroInfo(heroId);
    if (!hero) return;
    hero->unlocked = true;
    SaveAndSend(HeroEvent::HERO_UNLOCK, hero->heroId);
    AnalysticsUtil::CollectHeroUnlock(hero->heroId, heroPageSource);
}

void HeroModel::RemoveHero(const std::string& heroId) {
    const auto hero = GetHeroInfo(heroId);
    if (!hero) return;
    // Level, star and rank are kept, so a later unlock brings the hero back as it was. Listeners
    // get the same event as for an unlock and must read the flag to tell the two apart.
    hero->unlocked = false;
    SaveAndSend(HeroEvent::HERO_UNLOCK, hero->heroId);
}

void HeroModel::UpdateHeroLevel(const std::string& heroId, int level) {
    const auto hero = GetHeroInfo(heroId);
    if (!hero) return;
    hero->heroLv = level;
    SaveAndSend(HeroEvent::HERO_UPGRADE, hero->heroId);
}

void HeroModel::HeroRankUp(HeroInfo& heroInfo) {
    // The argument must be the model's own record; a change to a clone would not reach the save.
    ++heroInfo.heroRank;
    SaveAndSend(HeroEvent::HERO_RANK_UP, heroInfo.heroId);
}

void HeroModel::HeroStarUp(HeroInfo& heroInfo) {
    // Both fields change before the save and the event, so neither sees the new star with the old
    // rank: star 1, rank 3 becomes star 2, rank 0.
    heroInfo.heroRank = 0;
    ++heroInfo.heroStar;
    SaveAndSend(HeroEvent::HERO_STAR_UP, heroInfo.heroId);
}

bool HeroModel::heroSelectUnlocked() const { return Prefs::HasKey(PrefsKey::HERO_SELECT_UNLOCKED); }

void HeroModel::UnlockHeroSelect() {
    if (heroSelectUnlocked()) return;
    Prefs::SetInt(PrefsKey::HERO_SELECT_UNLOCKED, 1);
    SendEvent(HeroEvent::UNLOCK_HERO_SELECT);
}

void HeroModel::SetSelctedHeroId(const std::string& heroId) {
    _selctedHeroId = heroId;
    // The field is already set, so a listener that asks selctedHeroId gets the new hero.
    SendEvent(HeroEvent::SELECTED_HERO_CHANGE);
    Prefs::SetString(PrefsKey::SELECTED_HERO_ID, _selctedHeroId);
}

}  // namespace tarnwick
