#include <cmath>
#include <deque>

#include "References.h"
#include "engine/core/Text.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hero/Walls.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleMapData.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/runtime/SectionMapBriefData.h"
#include "game/battle/runtime/WalkGrid.h"
#include "game/data/GameConfig.h"

namespace tarnwick {
namespace {

constexpr Vec2i SIDES[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

bool StartsWith(const std::string& name, std::string_view start) {
    return std::string_view(name).substr(0, start.size()) == start;
}

bool StopsShots(const BattleMapObstacleData& entry) {
    const Template* prefab =
        Template::Load(Format(BattleDefine::OBSTACLE_PREFAB_PATH, entry.group, entry.name));
    return prefab && Walls::BlocksBullet(prefab->prototype());
}

// The line of the cell whose centre lies so far in from the near edge.
int LineIn(float fromNearEdge) {
    return static_cast<int>(std::lround(fromNearEdge / BattleDefine::MAP_GRID_SIZE - 0.5f));
}

// What the hero can walk to on one map, from where the battle sets it down, over the walk grid
// from side to side and front to back. A gap of one cell lets the hero through, but two blocked
// cells that touch at a corner do not.
class Reach {
public:
    Reach(const BattleMapData& map, const std::string& group)
        : _map(map), _size(map.size()), _reached(_size.columns, List<bool>(_size.lines)) {
        for (const auto& obstacle : map.lstObstacleData) {
            if (StartsWith(obstacle.name, "A_Portal")) {
                _portals.Add({obstacle.gridColumn, obstacle.gridLine});
            }
        }
        Flood(Entry(group));
    }

    // Where the battle puts the hero: the middle of the strip's first map, else a little way in
    // from the near edge, where it stands on coming back to a battle.
    Vec2i Entry(const std::string& group) const {
        const int column = _size.columns / 2;
        if (group == MapGroup::ENTRY || group == MapGroup::NEXT_FLOOR_ENTRY) {
            return {column, static_cast<int>(std::nearbyint((_size.lines - 1) / 2.0))};
        }
        return {column, LineIn(BattleDefine::START_INSET)};
    }

    bool Walkable(Vec2i cell) const {
        return _size.Contains(cell.x, cell.y) && _map.lstMapGridCanThrough[cell.x][cell.y];
    }

    bool Reached(Vec2i cell) const {
        return _size.Contains(cell.x, cell.y) && _reached[cell.x][cell.y];
    }

    // The hero stands on the cell or beside it.
    bool Touches(Vec2i cell) const {
        return Reached(cell) ||
               std::ranges::any_of(SIDES, [&](Vec2i side) { return Reached(cell + side); });
    }

    // A place in front of a door, whose gap is the door's cell and half of each beside it.
    bool ReachesDoor(Vec2i door) const {
        return std::ranges::any_of(std::array{-1, 0, 1},
                                   [&](int along) { return Reached(door + Vec2i(along, -1)); });
    }

    // Whether the hero can shoot at the cell from a place that it walks to: within the reach of
    // its shots, and along a line that no obstacle stops.
    bool CanShootAt(Vec2i target, const List<List<bool>>& shotsPass, float reach) const {
        for (int column = 0; column < _size.columns; ++column) {
            for (int line = 0; line < _size.lines; ++line) {
                const Vec2i from{column, line};
                if (!_reached[column][line]) continue;
                const Vec2 way = Vec2(target - from) * BattleDefine::MAP_GRID_SIZE;
                if (Math::Length(way) < reach && LineIsClear(from, target, shotsPass)) return true;
            }
        }
        return false;
    }

private:
    void Flood(Vec2i entry) {
        std::deque<Vec2i> open;
        const auto visit = [&](Vec2i cell) {
            if (!Walkable(cell) || _reached[cell.x][cell.y]) return;
            _reached[cell.x][cell.y] = true;
            open.push_back(cell);
        };
        visit(entry);
        while (!open.empty()) {
            const Vec2i cell = open.front();
            open.pop_front();
            for (const Vec2i& side : SIDES) {
                visit(cell + side);
                // The first two pads carry the hero to each other.
                const int pad = _portals.IndexOf(cell + side);
                if (pad < 0 || pad > 1 || _portals.Count() < 2) continue;
                for (const Vec2i& off : SIDES) visit(_portals[1 - pad] + off);
            }
        }
    }

    static bool LineIsClear(Vec2i from, Vec2i to, const List<List<bool>>& shotsPass) {
        const int steps = 10 * std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        for (int step = 1; step < steps; ++step) {
            const Vec2 at = glm::mix(Vec2(from), Vec2(to), static_cast<float>(step) / steps);
            const Vec2i cell(std::lround(at.x), std::lround(at.y));
            if (cell != to && !shotsPass[cell.x][cell.y]) return false;
        }
        return true;
    }

    const BattleMapData& _map;
    MapSize _size;
    List<List<bool>> _reached;
    List<Vec2i> _portals;
};

// As the enemies' path finder goes, over the walk grid alone: neither end needs to be walkable.
bool PathExists(const BattleMapData& map, Vec2i from, Vec2i to) {
    const MapSize size = map.size();
    List<List<bool>> seen(size.columns, List<bool>(size.lines));
    std::deque<Vec2i> open{from};
    seen[from.x][from.y] = true;
    while (!open.empty()) {
        const Vec2i cell = open.front();
        open.pop_front();
        for (const Vec2i& side : SIDES) {
            const Vec2i next = cell + side;
            if (next == to) return true;
            if (!size.Contains(next.x, next.y) || seen[next.x][next.y] ||
                !map.lstMapGridCanThrough[next.x][next.y]) {
                continue;
            }
            seen[next.x][next.y] = true;
            open.push_back(next);
        }
    }
    return false;
}

std::string At(Vec2i cell, const MapSize& size) {
    return Format("column {0}, line {1} (row {2} from the top)", cell.x, cell.y,
                  size.lines - cell.y);
}

// How far back from a map's far edge a character stands, in the middle column.
float CharacterPlace(NpcType character) {
    switch (character) {
        case NpcType::CHIEF:
        case NpcType::BOSS_WHEEL:
        case NpcType::ADD_HP_MYSTERY_MAN: return 3.15f;
        default: return 7.65f;
    }
}

// By group: where its maps may hold a character. A rest may hold any of them; another map the one
// that a strip gives its slot.
Map<std::string, List<float>> CharacterPlaces(const GameManager& game) {
    Map<std::string, List<float>> places;
    places[MapGroup::CHARACTER] = {CharacterPlace(NpcType::CHIEF), CharacterPlace(NpcType::ANGEL)};
    for (const auto& [id, slots] : game.dicSectionMapBriefData) {
        for (const SectionMapBriefData& slot : slots) {
            if (slot.npcType == NpcType::NONE) continue;
            List<float>& group = places[slot.battleMapGroup];
            if (!group.Contains(CharacterPlace(slot.npcType)))
                group.Add(CharacterPlace(slot.npcType));
        }
    }
    return places;
}

bool IsDoor(const BattleMapObstacleData& obstacle) {
    return StartsWith(obstacle.name, "K_") || StartsWith(obstacle.name, "N_");
}

// Where the hero comes in it stands clear of every obstacle and trap, with a free cell on each
// side of it, and the way straight ahead is open for the next lines, or up to a door, so that
// walking up moves it on at once. The first cell that is not, if any.
std::optional<Vec2i> BlockedAtArrival(const BattleMapData& map, Vec2i entry) {
    constexpr int LINES_AHEAD = 2;
    const MapSize size = map.size();
    const auto doorLine = [&](int line) {
        return map.lstObstacleData.Any(
            [&](const auto& obstacle) { return IsDoor(obstacle) && obstacle.gridLine == line; });
    };
    const auto occupied = [&](Vec2i cell) {
        return map.lstObstacleData.Any([&](const auto& obstacle) {
            return !IsDoor(obstacle) && Vec2i(obstacle.gridColumn, obstacle.gridLine) == cell;
        });
    };
    List<Vec2i> cells{entry + Vec2i(-1, 0), entry, entry + Vec2i(1, 0)};
    for (int line = entry.y + 1; line <= entry.y + LINES_AHEAD && !doorLine(line); ++line) {
        cells.Add({entry.x, line});
    }
    for (const Vec2i& cell : cells) {
        if (!size.Contains(cell.x, cell.y) || !map.lstMapGridCanThrough[cell.x][cell.y] ||
            occupied(cell)) {
            return cell;
        }
    }
    return std::nullopt;
}

// The lines just in front of a door lie open in its column, so that the hero who walks straight
// up to it needs not go round anything. The first cell that is not, if any.
std::optional<Vec2i> BlockedBeforeDoor(const BattleMapData& map, Vec2i door) {
    constexpr int LINES_BEFORE = 3;
    for (int line = door.y - 1; line >= std::max(door.y - LINES_BEFORE, 0); --line) {
        const Vec2i cell{door.x, line};
        if (!map.lstMapGridCanThrough[cell.x][cell.y]) return cell;
    }
    return std::nullopt;
}

// Where enemies come from all sides, the fight begins once the hero is half way up. Some column
// that the hero reaches on coming in leads straight up to the middle line, so that walking up sets
// it off and it is never a maze to be solved first. The first blocked cell of the middle column,
// if no column does.
std::optional<Vec2i> NoStraightWayToTheMiddle(const BattleMapData& map, const Reach& reach) {
    const MapSize size = map.size();
    const auto blockedIn = [&](int column) -> std::optional<Vec2i> {
        for (int line = 0; line <= size.lines / 2; ++line) {
            if (!reach.Reached({column, line})) return Vec2i(column, line);
        }
        return std::nullopt;
    };
    for (int column = 0; column < size.columns; ++column) {
        if (!blockedIn(column)) return std::nullopt;
    }
    return blockedIn(size.columns / 2);
}

// What on the map the hero cannot get to, each with its cell.
List<std::string> FaultsOf(const BattleMapData& map, const std::string& group,
                           const List<float>& characters, bool foughtFromTheMiddle = false) {
    const MapSize size = map.size();
    const Reach reach(map, group);
    List<std::string> faults;
    const auto expect = [&](bool holds, const std::string& what, Vec2i cell) {
        if (!holds) faults.Add(what + ", " + At(cell, size));
    };
    const Vec2i entry = reach.Entry(group);
    expect(reach.Reached(entry), "the hero comes in where it cannot stand", entry);
    if (!faults.empty()) return faults;
    if (const auto blocked = BlockedAtArrival(map, entry)) {
        expect(false, "the hero comes in against an obstacle", *blocked);
    }
    if (const auto blocked = NoStraightWayToTheMiddle(map, reach); blocked && foughtFromTheMiddle) {
        expect(false, "no column leads straight up to the middle, where the fight begins",
               *blocked);
    }

    for (const auto& obstacle : map.lstObstacleData) {
        const Vec2i cell{obstacle.gridColumn, obstacle.gridLine};
        if (StartsWith(obstacle.name, "K_Door") || StartsWith(obstacle.name, "N_FinalDoor")) {
            expect(reach.ReachesDoor(cell), "the door cannot be reached", cell);
            if (const auto blocked = BlockedBeforeDoor(map, cell);
                blocked && reach.ReachesDoor(cell)) {
                expect(false, "an obstacle stands in the way to the door", *blocked);
            }
        } else if (StartsWith(obstacle.name, "A_HealPad") ||
                   StartsWith(obstacle.name, "A_Portal") ||
                   StartsWith(obstacle.name, "A_ThiefEntry")) {
            expect(reach.Touches(cell), obstacle.name + " cannot be reached", cell);
        }
    }
    const auto named = [&](std::string_view start) {
        return map.lstObstacleData.Find(
            [&](const auto& obstacle) { return StartsWith(obstacle.name, start); });
    };
    if (const auto *entry = named("A_ThiefEntry"), *exit = named("A_ThiefExit"); entry && exit) {
        const Vec2i from{entry->gridColumn, entry->gridLine};
        expect(PathExists(map, from, {exit->gridColumn, exit->gridLine}),
               "the thief finds no way out", from);
    }
    for (const float fromFarEdge : characters) {
        const Vec2i cell{size.columns / 2, size.lines - 1 - LineIn(fromFarEdge)};
        expect(reach.Touches(cell), "a character cannot be reached", cell);
    }

    const List<List<bool>> shotsPass =
        ComputeWalkGrid(map, group, [](const auto& obstacle) { return !StopsShots(obstacle); });
    const float shotReach = GameConfig::inst()->heroShootScope;
    for (int wave = 0; wave < map.lstEnemyData.Count(); ++wave) {
        for (const BattleMapEnemyData& enemy : map.lstEnemyData[wave]) {
            const Vec2i cell{enemy.gridColumn, enemy.gridLine};
            const EnemyData& row = GameManager::inst()->dicEnemyData.At(enemy.enemyId);
            const std::string what = Format("enemy {0} of wave {1}", enemy.enemyId, wave + 1);
            if (reach.Walkable(cell)) {
                expect(reach.Touches(cell), what + " cannot be reached", cell);
            } else if (row.moveWay != BattleObjectMoveWay::FLY) {
                expect(false, what + " stands inside an obstacle", cell);
            } else {
                expect(reach.CanShootAt(cell, shotsPass, shotReach),
                       what + " hovers out of the hero's shots", cell);
            }
        }
    }
    return faults;
}

// A map of 17 lines drawn as the sheets are, its far edge first, above empty lines: "#" a wall,
// "~" water, "=" the door, "@" a pad; "g" and "f" are a walking and a flying enemy of the first
// wave, and "G", "F", "W" the same standing in a wall, in a wall and over water.
BattleMapData Drawn(const List<std::string>& rows) {
    constexpr int SMALL = 2;
    BattleMapData map{.mapSizeIndex = SMALL, .lstEnemyData = {{}}};
    const int lines = map.size().lines;
    const Map<char, const char*> obstacles{
        {'#', "Wood/A_Wall_1"},       {'G', "Wood/A_Wall_1"},  {'F', "Wood/A_Wall_1"},
        {'~', "Wood/A_Water_1"},      {'W', "Wood/A_Water_1"}, {'=', "Universal/K_Door_1"},
        {'@', "Universal/A_Portal_1"}};
    const Map<char, int> enemies{{'g', 1001}, {'G', 1001}, {'f', 1003}, {'F', 1003}, {'W', 1003}};
    for (int row = 0; row < rows.Count(); ++row) {
        for (int column = 0; column < map.size().columns; ++column) {
            const char symbol = rows[row][column];
            const int line = lines - 1 - row;
            if (const auto* path = obstacles.Find(symbol)) {
                const List<std::string> parts = Text::Split(*path, '/');
                map.lstObstacleData.Add({parts[0], parts[1], column, line});
            }
            if (const int* id = enemies.Find(symbol)) {
                map.lstEnemyData[0].Add({.enemyId = *id, .gridColumn = column, .gridLine = line});
            }
        }
    }
    map.lstMapGridCanThrough = ComputeWalkGrid(map, "A", [](const auto&) { return false; });
    return map;
}

TEST_F(References, MapReachFindsWhatTheHeroCannotGetTo) {
    using testing::HasSubstr;
    struct Case {
        const char* what;
        List<std::string> rows;
        List<float> characters;
        List<std::string> faults;
        bool foughtFromTheMiddle = false;
    };
    const List<Case> cases{
        {"a gap of one cell lets the hero through",
         {".....=.....", "..g........", "#####.#####"},
         {},
         {}},
        {"a wall across cuts off the door and what stands behind it",
         {".....=.....", "..g........", "###########"},
         {},
         {"the door cannot be reached, column 5, line 16",
          "enemy 1001 of wave 1 cannot be reached, column 2, line 15"}},
        {"blocks that touch at a corner close the way",
         {".....=.....", "#####.#####", "######.####"},
         {},
         {"the door cannot be reached, column 5, line 16"}},
        {"a pair of pads carries the hero across",
         {".....=.....", "", "", ".@.........", "###########", ".........@."},
         {},
         {}},
        {"a walker stands in a wall, a flyer over water",
         {".....=.....", "..G....W..."},
         {},
         {"enemy 1001 of wave 1 stands inside an obstacle"}},
        {"a flyer walled in on every side",
         {".....=.....", "", "", "", "....###....", "....#F#....", "....###...."},
         {},
         {"enemy 1003 of wave 1 hovers out of the hero's shots, column 5, line 11"}},
        {"blocks right in front of where the hero comes in",
         {".....=.....", "", "", "", "", "", "", "", "", "", "", "", "", "....###...."},
         {},
         {"the hero comes in against an obstacle, column 5, line 3"}},
        {"a block two lines in front of the door",
         {".....=.....", "", ".....#....."},
         {},
         {"an obstacle stands in the way to the door, column 5, line 14"}},
        {"a character in a pond",
         {".....=.....", "", "", "", "", "", "", "....~~~....", "....~~~....", "....~~~...."},
         {7.65f},
         {"a character cannot be reached, column 5, line 8"}},
        {"rows of blocks that leave the way to the middle only by turns",
         {".....=.....", "", "", "", "", "", "", "", "###.....###", "", "", "...#####..."},
         {},
         {"no column leads straight up to the middle, where the fight begins, column 5, line 5"},
         true},
        {"a block in the middle column that a step aside passes",
         {".....=.....", "", "", "", "", "", "", "", "###.....###", "", "", "....###...."},
         {},
         {},
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        List<std::string> rows = each.rows;
        for (std::string& row : rows) row.resize(11, '.');
        const List<std::string> faults =
            FaultsOf(Drawn(rows), "A", each.characters, each.foughtFromTheMiddle);
        ASSERT_EQ(faults.Count(), each.faults.Count()) << testing::PrintToString(faults);
        for (int index = 0; index < faults.Count(); ++index) {
            EXPECT_THAT(faults[index], HasSubstr(each.faults[index]));
        }
    }
}

// The groups of the maps whose waves begin as soon as the hero comes in or, where enemies come
// from all sides, once the hero has walked half way up.
List<std::string> GroupsFought(const GameManager& game, bool fromTheMiddle) {
    List<std::string> groups;
    for (const auto& [id, section] : game.dicSectionData) {
        for (const int strip : section.lstMapBriefDataId) {
            for (const SectionMapBriefData& slot : game.dicSectionMapBriefData.At(strip)) {
                const bool fromAllSides =
                    (section.sectionMode == SectionMode::CHALLENGE && slot.enemyWave > 1) ||
                    (section.sectionMode == SectionMode::TIME_LIMIT_SURVIVE && slot.enemyWave > 0);
                if (slot.enemyWave > 0 && fromAllSides == fromTheMiddle &&
                    !groups.Contains(slot.battleMapGroup)) {
                    groups.Add(slot.battleMapGroup);
                }
            }
        }
    }
    return groups;
}

TEST_F(References, EveryDoorCharacterAndEnemyOfAMapCanBeReached) {
    const Map<std::string, List<float>> characterPlaces = CharacterPlaces(game());
    const List<std::string> foughtFromTheMiddle = GroupsFought(game(), true);
    ASSERT_TRUE(foughtFromTheMiddle.Contains("B"));
    for (const auto& [mapSet, groups] : game().dicBattleMapDataName) {
        for (const auto& [group, names] : groups) {
            const List<float>* characters = characterPlaces.Find(group);
            for (int index = 0; index < names.Count(); ++index) {
                const BattleMapData& map = Must(game().GetBattleMapData(mapSet, group, index));
                for (const std::string& fault :
                     FaultsOf(map, group, characters ? *characters : List<float>{},
                              foughtFromTheMiddle.Contains(group))) {
                    ADD_FAILURE() << names[index] << ": " << fault;
                }
            }
        }
    }
}

// The camera keeps the hero in the middle of the screen and looks down at 55 degrees through a
// view 19.2 units high: a line of the floor takes 49 of the 1280 pixels, and the top bar covers
// the top 150. The hero sets the waves off on its second line; an enemy more than eight lines
// ahead of it would appear, with its health bar, under the top bar, and shoot from there unseen.
constexpr int LAST_LINE_IN_VIEW = 9;

TEST_F(References, EnemiesAppearInViewOfTheHeroWhoSetsThemOff) {
    const List<std::string> groups = GroupsFought(game(), false);
    ASSERT_TRUE(groups.Contains("A"));
    for (const auto& [mapSet, names] : game().dicBattleMapDataName) {
        for (const std::string& group : groups) {
            const List<std::string>* maps = names.Find(group);
            for (int index = 0; maps && index < maps->Count(); ++index) {
                const BattleMapData& map = Must(game().GetBattleMapData(mapSet, group, index));
                for (int wave = 0; wave < map.lstEnemyData.Count(); ++wave) {
                    for (const BattleMapEnemyData& enemy : map.lstEnemyData[wave]) {
                        EXPECT_LE(enemy.gridLine, LAST_LINE_IN_VIEW)
                            << (*maps)[index] << ": enemy " << enemy.enemyId << " of wave "
                            << wave + 1 << " appears under the top bar, "
                            << At({enemy.gridColumn, enemy.gridLine}, map.size());
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarnwick
