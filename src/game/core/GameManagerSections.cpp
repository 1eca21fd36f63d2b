/*
 * Keeps the player's progress in each section group and the selected section and group, and
 * answers which sections are open, passed or furthest. LoadSectionPassInfo restores this state
 * from Prefs and clamps the indexes to the section tables, so the tables must be loaded before it
 * and the progress queries called after it. Progress is a position within a group, not a section
 * id, so an id is first turned into its row and the row into its index. The setters change the
 * field, save it, then send a message.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/runtime/SectionMapBriefData.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/data/GameConfig.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {
namespace {

std::string KeyOf(SectionGroup group) { return std::string(NameOf(group)); }

// Finds the row by its address, so `row` must be the table's own object; a copy would not match.
int IndexInGroup(const GameManager& game, const SectionData& row) {
    return game.dicGroupSectionData.At(row.sectionGroup).IndexOf(&row);
}

// A saved index may be damaged, or come from a version that had more sections.
int ClampIntoGroup(const GameManager& game, SectionGroup group, int index) {
    // Find gives null for a group without rows, and 0 is used then. In a group of 10 rows a saved
    // 12 becomes 9 and a saved -3 becomes 0.
    const auto* rows = game.GetSectionDatasByGroup(group);
    return rows ? Math::Clamp(index, 0, rows->Count() - 1) : 0;
}

}  // namespace

void GameManager::LoadSectionPassInfo() {
    _dicSectionPassInfo =
        LoadSavedOrNew<decltype(_dicSectionPassInfo)>(PrefsKey::SECTION_PASS_INFO);
    // Indexing with [] makes an entry for a group that the save lacks; the At lookups in the other
    // methods rely on it.
    for (int value = 0; value < SECTION_GROUP_COUNT; ++value) {
        const auto group = static_cast<SectionGroup>(value);
        int& index = _dicSectionPassInfo[KeyOf(group)].currSectionIndex;
        index = ClampIntoGroup(*this, group, index);
    }

    const auto loadSelection = [this](std::string_view key, SectionGroup group, int& selected) {
        const int furthest = GetSectionPassInfo(group).currSectionIndex;
        selected = ClampIntoGroup(*this, group, Prefs::GetInt(key, furthest));
        // Only a missing key leads to a save and a message; an existing selection is restored
        // silently.
        if (Prefs::HasKey(key)) return;
        Prefs::SetInt(key, selected);
        Message::Send(MsgType::SELECT_SECTION_CHANGE);
    };
    loadSelection(PrefsKey::SELECT_SECTION_INDEX, SectionGroup::NORMAL_MODE, _selectSectionIndex);
    loadSelection(PrefsKey::SELECT_SECTION_INDEX_HERO_MODE, SectionGroup::HERO_MODE,
                  _selectSectionIndexHeroMode);

    // A missing key, read as -1, and a number outside the enumeration both fall back to
    // NORMAL_MODE.
    const int group = Prefs::GetInt(PrefsKey::SELECT_SECTION_GROUP, -1);
    const bool isGroup = group >= 0 && group < SECTION_GROUP_COUNT;
    _selectSectionGroup = isGroup ? static_cast<SectionGroup>(group) : SectionGroup::NORMAL_MODE;
}

const SectionData* GameManager::GetSectionData(int section) const {
    return dicSectionData.Find(section);
}

const List<const SectionData*>* GameManager::GetSectionDatasByGroup(SectionGroup group) const {
    return dicGroupSectionData.Find(group);
}

const SectionPassInfo& GameManager::GetSectionPassInfo(SectionGroup sectionGroup) const {
    return _dicSectionPassInfo.At(KeyOf(sectionGroup));
}

// Saves the whole map, the other groups included. The index is not clamped here, so the caller
// must keep it within the group: GetBestSectionData uses it as a list position.
void GameManager::SaveSectionPassInfo(SectionGroup sectionGroup, int currSectionIndex,
                                      int passMapCount, int passWaveCount) {
    _dicSectionPassInfo.At(KeyOf(sectionGroup)) = {currSectionIndex, passMapCount, passWaveCount};
    SaveJson(PrefsKey::SECTION_PASS_INFO, _dicSectionPassInfo);
}

const SectionData* GameManager::GetBestSectionData(SectionGroup sectionGroup, bool mustOpen) const {
    int index = GetSectionPassInfo(sectionGroup).currSectionIndex;
    // With 10 opened sections, a progress index of 12 is cut to 9.
    if (mustOpen) index = std::min(index, GameConfig::inst()->openedSectionCount - 1);
    return dicGroupSectionData.At(sectionGroup)[index];
}

int GameManager::GetBestSectionId(SectionGroup sectionGroup, bool mustOpen) const {
    if (sectionGroup == SectionGroup::HERO_MODE && !GameModel::inst()->heroModelUnlocked())
        return 0;
    return GetBestSectionData(sectionGroup, mustOpen)->section;
}

bool GameManager::SectionPassed(int section) const {
    const SectionData& row = dicSectionData.At(section);
    const SectionPassInfo& progress = GetSectionPassInfo(row.sectionGroup);
    const int index = IndexInGroup(*this, row);
    // With progress at index 4, index 3 is passed and 5 is not, while 4 itself depends on its map
    // count.
    if (index != progress.currSectionIndex) return index < progress.currSectionIndex;
    // The index never moves past the last section, so there the maps must tell.
    return progress.passMapCount >= GetSectionMapCount(section);
}

bool GameManager::IsSectionUnlocked(int section) const {
    const SectionData* row = GetSectionData(section);
    if (!row) return false;
    const int reached = GetSectionPassInfo(row->sectionGroup).currSectionIndex;
    switch (row->sectionGroup) {
        case SectionGroup::NEWBIE_GUIDE: return true;
        case SectionGroup::NORMAL_MODE: return IndexInGroup(*this, *row) <= reached;
        case SectionGroup::HERO_MODE:
            return IndexInGroup(*this, *row) <= reached &&
                   reached <= GetSectionPassInfo(SectionGroup::NORMAL_MODE).currSectionIndex;
        default: Log::Error("未处理的章节分组：{0}", NameOf(row->sectionGroup)); return false;
    }
}

int GameManager::GetSectionMapBriefId(int section) const {
    // The entry count takes part in the choice, so the map and wave counts below may change from
    // one entry to the next.
    const int entries = BattleModel::inst()->GetSectionEnterCount(section);
    return dicSectionData.At(section).GetMapBriefId(entries);
}

int GameManager::GetSectionMapCount(int section) const {
    int count = 0;
    for (const SectionMapBriefData& map :
         dicSectionMapBriefData.At(GetSectionMapBriefId(section))) {
        // The last positive number wins, so the order of the rows matters: 1, 2, 0, 3, 0 gives 3.
        if (map.showMapNumber > 0) count = map.showMapNumber;
    }
    return count;
}

int GameManager::GetSectionWaveCount(int section) const {
    int count = 0;
    for (const SectionMapBriefData& map :
         dicSectionMapBriefData.At(GetSectionMapBriefId(section))) {
        count += map.enemyWave;
    }
    return count;
}

void GameManager::SetSelectSectionIndex(int value) {
    _selectSectionIndex = value;
    Prefs::SetInt(PrefsKey::SELECT_SECTION_INDEX, value);
    Message::Send(MsgType::SELECT_SECTION_CHANGE);
}

void GameManager::SetSelectSectionIndexHeroMode(int value) {
    _selectSectionIndexHeroMode = value;
    Prefs::SetInt(PrefsKey::SELECT_SECTION_INDEX_HERO_MODE, value);
    // The same message as for the normal mode selection, so it does not tell a listener which of
    // the two changed.
    Message::Send(MsgType::SELECT_SECTION_CHANGE);
}

void GameManager::SetSelectSectionGroup(SectionGroup value) {
    _selectSectionGroup = value;
    // Saved as the enumeration's number, so reordering SectionGroup would change the meaning of
    // existing saves.
    Prefs::SetInt(PrefsKey::SELECT_SECTION_GROUP, static_cast<int>(value));
    Message::Send(MsgType::SELECT_SECTION_GROUP_CHANGE);
}

bool GameManager::IsBattling() const { return Scenes::ActiveName() == "BattleScene"; }

}  // namespace tarnwick
