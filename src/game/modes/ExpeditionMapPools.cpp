/*
 * Keeps an open and a drawn pile of battle maps for each grid type and map set. The constructor
 * reads both piles, Refresh matches them to the maps that exist, and Draw moves one map from open
 * to drawn. Nothing is written until Save, so the caller decides by its timing whether draws are
 * remembered.
 */
#include "game/modes/ExpeditionMapPools.h"

#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/data/JsonTool.h"
#include "game/modes/ExpeditionDefine.h"

namespace tarnwick {
namespace {

using Maps = List<ExpeditionGridInfo>;

// Drops entries numbered mapCount or higher and adds unknown ones to the open pile. With three
// maps, open {1, 4} and drawn {0}, map 4 goes, 2 becomes open and 0 stays drawn.
void RefreshGroup(Maps& open, Maps& drawn, const std::string& section, const std::string& group,
                  int mapCount) {
    for (Maps* maps : {&open, &drawn}) {
        maps->RemoveIf([&](const ExpeditionGridInfo& map) {
            return map.battleMapDataGroup == group && map.battleMapDataIndex >= mapCount;
        });
    }
    for (int index = 0; index < mapCount; ++index) {
        const auto isThis = [&](const ExpeditionGridInfo& map) {
            return map.battleMapDataGroup == group && map.battleMapDataIndex == index;
        };
        if (!open.Any(isThis) && !drawn.Any(isThis)) open.Add({section, group, index});
    }
}

}  // namespace

ExpeditionMapPools::ExpeditionMapPools(std::string_view key, std::string member)
    : _key(key), _member(std::move(member)) {
    ReadSavedText(key, [&](const std::string& text) {
        const Json saved = Json::Parse(text);
        // Held aside until the second pile has parsed as well. If either fails, both stay empty
        // and Refresh rebuilds them, instead of reopening drawn maps beside a half-loaded save.
        Pool open = JsonTool::ToObject<Pool>(saved.At(_member).AsText());
        _drawn = JsonTool::ToObject<Pool>(saved.At(_member + "2").AsText());
        _open = std::move(open);
    });
}

void ExpeditionMapPools::Save() const {
    SaveJson(_key, Json::Object({{_member, JsonTool::ToJson(_open)},
                                 {_member + "2", JsonTool::ToJson(_drawn)}}));
}

void ExpeditionMapPools::Refresh(ExpeditionGridType type, const List<std::string>& sections) {
    auto& open = _open[NameOf(type)];
    auto& drawn = _drawn[NameOf(type)];
    for (const std::string& section : sections) {
        Maps& openMaps = open[section];
        Maps& drawnMaps = drawn[section];
        const auto* groups = GameManager::inst()->dicBattleMapDataName.Find(section);
        for (const std::string& group : ExpeditionDefine::DIC_GRID_BATTLE_MAP_GROUP.At(type)) {
            // A group that the section no longer has counts as one of no maps, so its entries
            // go too: kept, they would name maps that are gone, and a grid drawn from them would
            // have no battle map to load when it is fought.
            const auto* files = groups ? groups->Find(group) : nullptr;
            RefreshGroup(openMaps, drawnMaps, section, group, files ? files->Count() : 0);
        }
    }
}

ExpeditionGridInfo ExpeditionMapPools::Draw(ExpeditionGridType type,
                                            const List<std::string>& sections) {
    auto& open = _open[NameOf(type)];
    auto& drawn = _drawn[NameOf(type)];
    const auto hasOpenMap = [&](const std::string& section) { return !open[section].empty(); };
    // The piles are swapped back once no given set has an open map; a single set may run dry
    // earlier and is passed over until then.
    if (!sections.Any(hasOpenMap)) {
        for (const std::string& section : sections) open[section].swap(drawn[section]);
    }
    if (!sections.Any(hasOpenMap)) Fail("no battle map for a grid of type {0}", NameOf(type));

    // The set is picked before the map, so a set's chance does not grow with its size: a lone map
    // in one set comes up more often than each of nine in another.
    const std::string section = Random::Pick(sections.Where(hasOpenMap));
    const int index = Random::Range(0, open[section].Count());
    const ExpeditionGridInfo map = open[section][index];
    open[section].RemoveAt(index);
    drawn[section].Add(map);
    return map;
}

}  // namespace tarnwick
