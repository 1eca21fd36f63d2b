/*
 * Answers how far the current battle has come and keeps the saved counters of the sections. The
 * progress queries derive their results from currMapIndex, currMapPassed and the lists that
 * describe the strip, and store nothing. LoadBattleInfo has to run before a counter is used,
 * because it gives each section in the table an entry and GetSectionInfo creates none. Changes to
 * the counters then end in UpdateSectionInfos, which saves before it announces.
 */
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleDefine.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {
namespace {

bool CountsAsBattle(const SectionData& row) {
    return row.sectionGroup != SectionGroup::NEWBIE_GUIDE;
}

}  // namespace

float BattleModel::currMapDuration() const {
    // Started at 100 s, now 190 s, with 20 s in the background, gives 70 s.
    return Time::RealNow() - currMapStartRealTime - currMapBackstageTime;
}

float BattleModel::gameDuration() const {
    return gameDurationWithoutPreBattle() + gamePreBattleDuration;
}

float BattleModel::gameDurationWithoutPreBattle() const {
    return Time::RealNow() - gameStartRealTime - gameBackstageTime;
}

bool BattleModel::IsExpedition() const {
    return battleType == BattleType::EXPEDITION_BATTLE ||
           battleType == BattleType::EXPEDITION2_BATTLE;
}

bool BattleModel::IsTutorial() const {
    return IsSectionBattle() && GameManager::inst()->Section == BattleDefine::TUTORIAL_SECTION;
}

bool BattleModel::IsBareTestMap() const {
    // The list must hold a map by the time a test battle asks this.
    return battleType == BattleType::TEST_BATTLE && battleMapDataSectionId == "1" &&
           lstBattleMapData.front()->name == "T_1";
}

const SectionData& BattleModel::sectionData() const {
    return GameManager::inst()->dicSectionData.At(GameManager::inst()->Section);
}

int BattleModel::GetCurMapNumber() const {
    return lstMapBriefData.HasIndex(currMapIndex) ? lstMapBriefData[currMapIndex].showMapNumber : 0;
}

bool BattleModel::IsBossNow() const {
    return lstBattleMapInfo.HasIndex(currMapIndex) && lstBattleMapInfo[currMapIndex].isBossMap;
}

int BattleModel::PassedSlotCount() const {
    // On index 2 this gives 3 once that map is passed and 2 before. The cap keeps it within the
    // strip.
    return std::min(currMapPassed ? currMapIndex + 1 : currMapIndex, lstMapBriefData.Count());
}

int BattleModel::GetPassMapCount() const {
    // Walks back over maps without a number: passed maps numbered 1, 2 and 0 give 2.
    for (int index = PassedSlotCount() - 1; index >= 0; --index) {
        if (const int number = lstMapBriefData[index].showMapNumber; number > 0) return number;
    }
    return 0;
}

int BattleModel::GetPassBossCount() const {
    int count = 0;
    for (int index = 0; index < PassedSlotCount(); ++index) {
        // Relies on lstBattleMapInfo having an entry for each passed slot, as the count is capped
        // by lstMapBriefData.
        if (lstBattleMapInfo[index].isBossMap) ++count;
    }
    return count;
}

int BattleModel::StripWaveCount() const {
    int count = 0;
    for (const SectionMapBriefData& slot : lstMapBriefData) count += slot.enemyWave;
    return count;
}

List<Shared<BattleHeroInfo>> BattleModel::AllHeroes() const {
    List<Shared<BattleHeroInfo>> heroes{mainHeroInfo};
    heroes.AddRange(lstAssistantHeroInfo);
    return heroes;
}

void BattleModel::SetBattleGuideStep(BattleGuideStep step) {
    _battleGuideStep = step;
    // Both fields are set before the event, so a listener reads the new step as waiting.
    _battleGuideState = BattleGuideState::WAIT_COMPLETE;
    SendEvent(BattleEvent::BATTLE_GUIDE_STEP_CHANGE);
}

void BattleModel::SetBattleGuideState(BattleGuideState state) {
    _battleGuideState = state;
    SendEvent(BattleEvent::BATTLE_GUIDE_STATE_CHANGE);
}

bool BattleModel::CompleteBattleGuideStep(BattleGuideStep step) {
    if (_battleGuideStep != step || _battleGuideState == BattleGuideState::COMPLETE) return false;
    SetBattleGuideState(BattleGuideState::COMPLETE);
    return true;
}

void BattleModel::LoadBattleInfo() {
    dicSectionInfo = LoadSavedOrNew<decltype(dicSectionInfo)>(PrefsKey::SECTION_INFO);
    enterBattleCount = 0;
    for (const auto& [section, row] : GameManager::inst()->dicSectionData) {
        // Indexing creates a missing entry, so it must also run for the sections left out of the
        // total.
        const int entries = dicSectionInfo[std::to_string(section)].enterCount;
        if (CountsAsBattle(row)) enterBattleCount = Math::SaturatingAdd(enterBattleCount, entries);
    }
}

void BattleModel::UpdateSectionInfos() {
    SaveJson(PrefsKey::SECTION_INFO, dicSectionInfo);
    SendEvent(BattleEvent::SECTION_INFO_UPDATE);
}

void BattleModel::AddEnterCount(int section) {
    // Looked up first, so that an unknown section throws before any counter has changed.
    const SectionData& row = GameManager::inst()->dicSectionData.At(section);
    int& entries = GetSectionInfo(section).enterCount;
    // A counter at its limit stays there instead of overflowing.
    entries = Math::SaturatingAdd(entries, 1);
    if (CountsAsBattle(row)) enterBattleCount = Math::SaturatingAdd(enterBattleCount, 1);
    UpdateSectionInfos();
}

SectionInfo& BattleModel::GetSectionInfo(int section) {
    return dicSectionInfo.At(std::to_string(section));
}

void BattleModel::SetConsecutiveFailCount(int section, int count) {
    GetSectionInfo(section).consecutiveFailCount = count;
    UpdateSectionInfos();
}

}  // namespace tarnwick
