/*
 * Checks that the battle maps agree with the tables and templates that they name. The tests go
 * through game().dicBattleMapDataName by map set, group and index to load a map, or start from a
 * section, whose strips name the groups that its map sets must have. Every map is taken through
 * Must before its grid, waves and obstacles are read. IsDecoration serves two tests: it is the
 * predicate that ComputeWalkGrid takes, and it excuses obstacles that lie over a floor's number.
 */
#include <set>

#include "References.h"
#include "engine/draw/Template.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/enemies/ObstacleBehaviour.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/runtime/SectionMapBriefData.h"
#include "game/battle/runtime/WalkGrid.h"

namespace tarnwick {
namespace {

// The kind is read from the prefab, and the tag is tested first because the behaviour is then
// dereferenced without a null check. A missing prefab or another tag gives false, so the callers
// treat such an entry as no decoration.
bool IsDecoration(const BattleMapObstacleData& entry) {
    const Template* prefab =
        Template::Load(Format(BattleDefine::OBSTACLE_PREFAB_PATH, entry.group, entry.name));
    if (!prefab || prefab->prototype().tag != "Obstacle") return false;
    return prefab->prototype().Get<ObstacleBehaviour>()->obstacleType == ObstacleType::DECORATION;
}

TEST_F(References, MapsKeepTheWalkGridRule) {
    ASSERT_FALSE(game().dicBattleMapDataName.empty());
    for (const auto& [mapSet, groups] : game().dicBattleMapDataName) {
        // The floor's texture belongs to the map set and the size to the single map, so the
        // template's path below needs both.
        const std::string& floor = game().dicBattleMapSectionData.At(mapSet).battleMapTextureId;
        for (const auto& [group, names] : groups) {
            for (int index = 0; index < names.Count(); ++index) {
                SCOPED_TRACE(names[index]);
                const BattleMapData& map = Must(game().GetBattleMapData(mapSet, group, index));
                // The walk grid is stored with the map and must equal the one computed from its
                // data, so a change to a map's obstacles may call for a new stored grid.
                EXPECT_EQ(map.lstMapGridCanThrough, ComputeWalkGrid(map, group, IsDecoration));
                ExpectTemplate(Format(BattleDefine::BATTLE_MAP_PATH, floor, map.mapSizeIndex));
                for (const auto& obstacle : map.lstObstacleData) {
                    ExpectTemplate(
                        Format(BattleDefine::OBSTACLE_PREFAB_PATH, obstacle.group, obstacle.name));
                }
                for (const auto& wave : map.lstEnemyData) {
                    for (const BattleMapEnemyData& enemy : wave) {
                        EXPECT_TRUE(map.size().Contains(enemy.gridColumn, enemy.gridLine));
                        EXPECT_TRUE(game().dicEnemyData.Contains(enemy.enemyId));
                    }
                }
            }
        }
    }
}

// A section draws from any of its map sets, so each set must have every group: the three fixed
// ones and those that the slots of its strips name. A group named twice does no harm, as it is
// just looked up again.
TEST_F(References, MapSetsHaveTheGroupsThatTheirSectionsDraw) {
    for (const auto& [id, section] : game().dicSectionData) {
        List<std::string> needed{MapGroup::ENTRY, MapGroup::EXIT, MapGroup::CHARACTER};
        for (const int strip : section.lstMapBriefDataId) {
            for (const auto& slot : game().dicSectionMapBriefData.At(strip)) {
                needed.Add(slot.battleMapGroup);
            }
        }
        for (const std::string& mapSet : section.lstBattleMapDataSectionId) {
            EXPECT_THAT(
                needed,
                testing::Each(testing::AnyOfArray(game().dicBattleMapDataName.At(mapSet).Keys())))
                << "section " << id << ", map set " << mapSet;
        }
    }
}

// A lesson written on the floor is read at once: no enemy of its fight stands on its lines or the
// line beside them, where its health bar would cross the text.
TEST_F(References, TheTutorialsLessonsLieClearOfItsEnemies) {
    const SectionData& tutorial = game().dicSectionData.At(BattleDefine::TUTORIAL_SECTION);
    // Each pair holds a slot's index in the tutorial's first strip, counted from 0, and the line
    // that the lesson is written on.
    const std::pair<int, int> lessons[] = {{1, BattleDefine::ATTACK_LESSON_LINE},
                                           {2, BattleDefine::SUPER_SKILL_LESSON_LINE}};
    for (const auto& [slot, line] : lessons) {
        const std::string& group =
            game().dicSectionMapBriefData.At(tutorial.lstMapBriefDataId[0])[slot].battleMapGroup;
        for (const std::string& mapSet : tutorial.lstBattleMapDataSectionId) {
            SCOPED_TRACE(mapSet + " " + group);
            const BattleMapData& map = Must(game().GetBattleMapData(mapSet, group, 0));
            EXPECT_LT(line + 1, map.size().lines);
            for (const auto& wave : map.lstEnemyData) {
                for (const BattleMapEnemyData& enemy : wave) {
                    EXPECT_GE(std::abs(enemy.gridLine - line), 2) << "enemy " << enemy.enemyId;
                }
            }
        }
    }
}

// The floor of a numbered map bears its number across the middle three cells of its fifth line,
// where the hero passes it on the way in. Nothing but floor lies there to hide it.
TEST_F(References, NothingLiesOverTheNumberOnTheFloor) {
    constexpr int SIGN_LINE = 4;
    std::set<std::string> numbered;
    for (const auto& [id, slots] : game().dicSectionMapBriefData) {
        for (const auto& slot : slots) {
            // One slot that shows a number is enough to mark its group, whatever other slots do
            // with the same group.
            if (slot.showMapNumber > 0) numbered.insert(slot.battleMapGroup);
        }
    }
    // With an empty set the loop below would skip every group and the test would pass without
    // looking at a map.
    ASSERT_FALSE(numbered.empty());
    for (const auto& [mapSet, groups] : game().dicBattleMapDataName) {
        for (const auto& [group, names] : groups) {
            if (!numbered.contains(group)) continue;
            for (int index = 0; index < names.Count(); ++index) {
                const BattleMapData& map = Must(game().GetBattleMapData(mapSet, group, index));
                // Integer division finds the middle column counted from 0: 7 columns give 3, so
                // the sign covers columns 2, 3 and 4.
                const int middle = map.size().columns / 2;
                for (const auto& obstacle : map.lstObstacleData) {
                    // The prefab is asked last, so it is loaded just for obstacles that lie on the
                    // sign's cells.
                    EXPECT_FALSE(obstacle.gridLine == SIGN_LINE &&
                                 std::abs(obstacle.gridColumn - middle) <= 1 &&
                                 !IsDecoration(obstacle))
                        << mapSet << " " << names[index] << ": " << obstacle.name << " in column "
                        << obstacle.gridColumn;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarnwick
