// Which maps a battle is played on, and what stands on them.
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/core/RandomTool.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {
namespace {

using Maps = List<const BattleMapData*>;
// Saved for each map set: by group, the maps that were drawn in the current cycle.
using MapFilter = Map<std::string, List<int>>;

// The first character maps of a strip always hold angels.
constexpr int OPENING_ANGEL_COUNT = 2;

// A map set without a saved filter starts with an empty one, which means that none of its maps has
// been drawn.
MapFilter LoadFilter(const std::string& mapSet) {
    return LoadSavedOrNew<MapFilter>(PrefsKey::BATTLE_MAP_FILTER_INFO.For(mapSet));
}

void SaveFilter(const std::string& mapSet, const MapFilter& filter) {
    SaveJson(PrefsKey::BATTLE_MAP_FILTER_INFO.For(mapSet), filter);
}

// An unknown map set and an unknown group both count as 0, so callers need a single test for "no
// such maps".
int MapCount(const std::string& mapSet, const std::string& group) {
    const auto* groups = GameManager::inst()->dicBattleMapDataName.Find(mapSet);
    const auto* names = groups ? groups->Find(group) : nullptr;
    return names ? names->Count() : 0;
}

// The list of unlock sections runs parallel to the list of map sets and must be at least as long.
// The best normal section decides, whatever mode is being entered: with unlocks at 0, 5 and 10 and
// a best of 7, the first two sets are eligible.
std::string DrawMapSet(const SectionData& section) {
    const int best = GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE);
    List<std::string> eligible;
    for (auto [index, mapSet] : Extensions::Enumerate(section.lstBattleMapDataSectionId)) {
        if (best >= section.lstBattleMapDataUnlockSection[index]) eligible.Add(mapSet);
    }
    if (eligible.empty()) Fail("section {0} has no map set to draw from", section.section);
    return Random::Pick(eligible);
}

// A shuffle bag that lasts across battles: no map comes again before all of its group have come.
List<int> DrawFromBag(int mapCount, int drawCount, List<int>& used) {
    List<int> available;
    for (int index = 0; index < mapCount; ++index) available.Add(index);
    // Walks backwards because RemoveAt shifts the later entries. An entry that is not available is
    // either a repeat or an index past the end of the group, as when the group has become smaller,
    // and is forgotten.
    for (int place = used.Count() - 1; place >= 0; --place) {
        if (!available.Remove(used[place])) used.RemoveAt(place);
    }

    List<int> result;
    List<int> drawn;
    // With three maps, [0, 1] used and three to draw, map 2 comes first. Then the bag is empty:
    // used becomes [2], 0 and 1 are available again, and both are drawn. The battle gets three
    // different maps and used ends as [2, 0, 1]. The group must have at least one map, or there
    // would be nothing to pick.
    while (result.Count() < drawCount) {
        if (available.empty()) {
            // In the new cycle this battle's maps count as used, unless there are no others.
            if (!used.empty()) used.swap(drawn);
            // If used was empty, this battle has drawn the whole group by itself, and the same
            // maps are put back and may repeat.
            available = std::exchange(drawn, {});
        }
        const int index = Random::Pick(available);
        available.Remove(index);
        drawn.Add(index);
        result.Add(index);
    }
    // Only draws of the current cycle are added, in place, so the caller's filter is ready to be
    // saved.
    used.AddRange(drawn);
    return result;
}

// An enemy id without a row counts as no boss.
bool IsBoss(const BattleMapEnemyData& enemy) {
    const EnemyData* row = GameManager::inst()->dicEnemyData.Find(enemy.enemyId);
    return row && row->enemyType == EnemyType::BOSS;
}

int OneOrTwo(float chanceOfTwo) { return Random::Value() < chanceOfTwo ? 2 : 1; }

// More entries than there are maps, so that not every devil and portal is sure to appear.
List<NpcType> DrawCharacters(int mapCount, const List<NpcType>& others) {
    constexpr int MEDIUM_STRIP = 6;
    constexpr int LONG_STRIP = 8;
    int devilCount = 1;
    int otherCount = 1;
    // Eight maps give two devils, one or two others and six angels to shuffle, then two angels in
    // front: eleven or twelve entries for eight places.
    if (mapCount >= LONG_STRIP) {
        devilCount = 2;
        otherCount = OneOrTwo(0.5f);
    } else if (mapCount >= MEDIUM_STRIP) {
        devilCount = OneOrTwo(0.25f);
        otherCount = OneOrTwo(0.25f);
    }

    List<NpcType> characters;
    for (const int index : RandomTool::RandomSomeElementFromList(otherCount, others)) {
        characters.Add(others[index]);
    }
    characters.insert(characters.end(), devilCount, NpcType::DEVIL);
    // The lower limit of 0 matters for a strip with fewer than two character maps, where the count
    // would be negative.
    characters.insert(characters.end(), std::max(mapCount - OPENING_ANGEL_COUNT, 0),
                      NpcType::ANGEL);
    Extensions::Shuffle(characters);
    // Inserted after the shuffle, so that these angels stay in front.
    characters.insert(characters.begin(), OPENING_ANGEL_COUNT, NpcType::ANGEL);
    return characters;
}

// The maps abut, and the first is centred on 0.
List<float> PositionsOf(const Maps& maps) {
    List<float> positions;
    float z = 0;
    for (int index = 0; index < maps.Count(); ++index) {
        // The distance between two centres is half of each length: lengths of 10, 20 and 10 give
        // the positions 0, 15 and 30.
        if (index > 0) z += maps[index - 1]->size().length() / 2 + maps[index]->size().length() / 2;
        positions.Add(z);
    }
    return positions;
}

List<FindPathGrid> PathGridsOf(const Maps& maps) {
    List<FindPathGrid> grids;
    for (const BattleMapData* map : maps) {
        const auto [columns, lines] = map->size();
        FindPathGrid& grid = grids.emplace_back(columns);
        // Cells are added in order, so grid[column][line] is the cell that bears the same column
        // and line.
        for (int column = 0; column < columns; ++column) {
            for (int line = 0; line < lines; ++line) {
                grid[column].Add({.column = column, .line = line});
            }
        }
    }
    return grids;
}

}  // namespace

// Fails instead of giving null, so callers may keep the address of the result without a test of
// their own.
const BattleMapData& BattleModel::ShippedMap(const std::string& mapSet, const std::string& group,
                                             int index) {
    const BattleMapData* map = GameManager::inst()->GetBattleMapData(mapSet, group, index);
    if (!map) Fail("the map set \"{0}\" has no map {1} in the group \"{2}\"", mapSet, index, group);
    return *map;
}

SectionMapBriefData BattleModel::NewSlot(std::string group, int enemyWave, float interval) {
    return {-1, std::move(group), enemyWave, interval, NpcType::NONE, -1};
}

// The waves are indices into the map's lstEnemyData, not the enemies themselves, and mean
// something only together with this map. One boss in any drawn wave marks the whole map.
BattleMapInfo BattleModel::DrawWaves(const BattleMapData& map, const SectionMapBriefData& slot) {
    const List<int> waves = RandomTool::RandomSomeElementFromList(slot.enemyWave, map.lstEnemyData);
    const bool hasBoss = waves.Any([&](int wave) { return map.lstEnemyData[wave].Any(IsBoss); });
    return {waves, hasBoss, slot.npcType};
}

// Keeps the three strip lists parallel: one index names the slot, the map and its waves. The map
// is held by address, so it must outlive the battle's use of it.
void BattleModel::AddMap(SectionMapBriefData slot, const BattleMapData& map, BattleMapInfo info) {
    lstMapBriefData.Add(std::move(slot));
    lstBattleMapData.Add(&map);
    lstBattleMapInfo.Add(std::move(info));
}

void BattleModel::AddPlainMap(const char* group) {
    AddMap(NewSlot(group), ShippedMap(battleMapDataSectionId, group));
}

void BattleModel::InitBattleMapInfos(const SectionData& section) {
    const std::string& mapSet = battleMapDataSectionId = DrawMapSet(section);
    Map<std::string, List<int>> slotsByGroup;
    for (auto [index, slot] : Extensions::Enumerate(lstMapBriefData)) {
        // Slots are gathered by group so that each group is drawn in one call, which lets
        // DrawFromBag avoid repeats within the battle.
        slotsByGroup[slot.battleMapGroup].Add(index);
    }

    MapFilter filter = LoadFilter(mapSet);
    // Full length from the start, because the groups are filled one after another and their slots
    // may lie anywhere in the strip.
    lstBattleMapData.assign(lstMapBriefData.size(), nullptr);
    lstBattleMapInfo.assign(lstMapBriefData.size(), {});
    for (const auto& [group, slots] : slotsByGroup) {
        const int mapCount = MapCount(mapSet, group);
        if (mapCount == 0) Fail("the map set \"{0}\" has no group \"{1}\"", mapSet, group);
        const List<int> drawn = DrawFromBag(mapCount, slots.Count(), filter[group]);
        for (auto [place, slot] : Extensions::Enumerate(slots)) {
            const BattleMapData& map = ShippedMap(mapSet, group, drawn[place]);
            lstBattleMapData[slot] = &map;
            lstBattleMapInfo[slot] = DrawWaves(map, lstMapBriefData[slot]);
        }
    }
    // Saved after the last group, so a failure above leaves the stored cycle as it was.
    SaveFilter(mapSet, filter);
}

// Must follow InitBattleMapInfos, which chooses the map set and builds the infos that receive the
// characters here.
void BattleModel::InitMapGroupHNpcs() {
    List<int> slots;
    for (auto [index, slot] : Extensions::Enumerate(lstMapBriefData)) {
        if (slot.battleMapGroup == MapGroup::CHARACTER) slots.Add(index);
    }
    List<NpcType> others = BattleDefine::LST_MAP_GROUP_H_OTHER_NPC;
    // A map set without a thieves' map has no thieves' room, and its portal would lead nowhere.
    if (MapCount(battleMapDataSectionId, MapGroup::SURPRISE_ENEMY) == 0) {
        others.Remove(NpcType::SURPRISE_ENEMY_TRANSFER);
    }
    // The list is longer than the slots, and what is left over at its end does not appear.
    const List<NpcType> characters = DrawCharacters(slots.Count(), others);
    for (auto [place, slot] : Extensions::Enumerate(slots)) {
        lstBattleMapInfo[slot].npcType = characters[place];
    }
}

void BattleModel::InitSurpriseChestMapInfo() {
    List<std::string> candidates;
    for (const auto& [section, row] : GameManager::inst()->dicSectionData) {
        if (section == BattleDefine::TUTORIAL_SECTION) continue;
        for (const std::string& mapSet : row.lstBattleMapDataSectionId) {
            // Each set enters once, so one that many sections share is no likelier than the rest.
            // The battle's own set is left out and serves only when there is no other.
            if (mapSet == battleMapDataSectionId || candidates.Contains(mapSet)) continue;
            if (MapCount(mapSet, MapGroup::CHARACTER) > 0) candidates.Add(mapSet);
        }
    }
    const std::string& mapSet = surpriseChestMapBattleMapDataSectionId =
        candidates.empty() ? battleMapDataSectionId : Random::Pick(candidates);
    const Maps maps{&ShippedMap(mapSet, MapGroup::CHARACTER)};
    dicSurpriseBattleMapData.Set(SurprisePlayType::SURPRISE_CHEST, maps);
    dicSurpriseMapPosZ.Set(SurprisePlayType::SURPRISE_CHEST, PositionsOf(maps));
}

void BattleModel::InitSurpriseEnemyMapInfo() {
    const std::string& mapSet = battleMapDataSectionId;
    const int mapCount = MapCount(mapSet, MapGroup::SURPRISE_ENEMY);
    if (mapCount == 0) return;

    // These maps come in turn.
    MapFilter filter = LoadFilter(mapSet);
    List<int>& used = filter[MapGroup::SURPRISE_ENEMY];
    // The number of used maps doubles as the index of the next one. Three maps come as 0, 1, 2,
    // and then the list is cleared and 0 comes again. Comparing with >= also covers a group that
    // has become smaller.
    if (used.Count() >= mapCount) used.clear();
    const Maps maps{&ShippedMap(mapSet, MapGroup::ENTRY),
                    &ShippedMap(mapSet, MapGroup::SURPRISE_ENEMY, used.Count()),
                    &ShippedMap(mapSet, MapGroup::EXIT)};
    used.Add(used.Count());
    // The turn passes on when the battle is set up, whether or not the player ever finds the room.
    SaveFilter(mapSet, filter);

    constexpr auto ROOM = SurprisePlayType::SURPRISE_ENEMY;
    // The entries under this key are parallel lists in the order entry, room, exit, and must
    // change together.
    dicSurpriseMapBriefData.Set(ROOM, {NewSlot(MapGroup::ENTRY), NewSlot(MapGroup::SURPRISE_ENEMY),
                                       NewSlot(MapGroup::EXIT)});
    dicSurpriseBattleMapData.Set(ROOM, maps);
    dicSurpriseBattleMapInfo.Set(ROOM, List<BattleMapInfo>(maps.size()));
    dicSurpriseMapPosZ.Set(ROOM, PositionsOf(maps));
    dicSurpriseBattleMapFindPathNode.Set(ROOM, PathGridsOf(maps));
}

// Positions and path grids are both derived from lstBattleMapData, so LayOutStrip has to run again
// after a change to the strip.
void BattleModel::InitMapPosZList() { lstMapPosZ = PositionsOf(lstBattleMapData); }

void BattleModel::InitBattleMapFindPathNodeList() {
    lstBattleMapFindPathNode = PathGridsOf(lstBattleMapData);
}

}  // namespace tarnwick
