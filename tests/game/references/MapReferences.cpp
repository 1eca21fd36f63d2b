#include "References.h"
#include "engine/draw/Template.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/enemies/ObstacleBehaviour.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/runtime/SectionMapBriefData.h"
#include "game/battle/runtime/WalkGrid.h"

namespace tarnwick {
namespace {

bool IsDecoration(const BattleMapObstacleData& entry) {
    const Template* prefab =
        Template::Load(Format(BattleDefine::OBSTACLE_PREFAB_PATH, entry.group, entry.name));
    if (!prefab || prefab->prototype().tag != "Obstacle") return false;
    return prefab->prototype().Get<ObstacleBehaviour>()->obstacleType == ObstacleType::DECORATION;
}

TEST_F(References, MapsKeepTheWalkGridRule) {
    ASSERT_FALSE(game().dicBattleMapDataName.empty());
    for (const auto& [mapSet, groups] : game().dicBattleMapDataName) {
        const std::string& floor = game().dicBattleMapSectionData.At(mapSet).battleMapTextureId;
        for (const auto& [group, names] : groups) {
            for (int index = 0; index < names.Count(); ++index) {
                SCOPED_TRACE(names[index]);
                const BattleMapData& map = Must(game().GetBattleMapData(mapSet, group, index));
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

}  // namespace
}  // namespace tarnwick
