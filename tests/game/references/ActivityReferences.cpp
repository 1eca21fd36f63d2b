#include "References.h"
#include "game/battle/runtime/BattleMapData.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/runtime/SectionMapBriefData.h"

namespace tarnwick {
namespace {

// Lantern Night is a fair cleared of its troublemakers: at every difficulty, each fight of the
// strip is on one of the fair's maps, and each foe there is a rascal or their ringleader.
TEST_F(References, LanternNightIsFoughtOnTheFairAgainstItsTroublemakers) {
    const List<std::string> fairMaps{"L", "LR"};
    const List<int> troublemakers{1026, 2026, 3026};
    const auto rows = game().GetSectionDatasByGroup(SectionGroup::NEW_YEAR_ACTIVITY);
    ASSERT_TRUE(rows);
    ASSERT_FALSE(rows->empty());
    for (const SectionData* row : *rows) {
        SCOPED_TRACE(row->section);
        for (const int strip : row->lstMapBriefDataId) {
            for (const SectionMapBriefData& slot : game().dicSectionMapBriefData.At(strip)) {
                if (slot.enemyWave == 0) continue;
                EXPECT_TRUE(fairMaps.Contains(slot.battleMapGroup)) << slot.battleMapGroup;
                for (const std::string& mapSet : row->lstBattleMapDataSectionId) {
                    const auto& names =
                        game().dicBattleMapDataName.At(mapSet).At(slot.battleMapGroup);
                    ASSERT_FALSE(names.empty()) << slot.battleMapGroup;
                    for (int index = 0; index < names.Count(); ++index) {
                        const BattleMapData& map =
                            Must(game().GetBattleMapData(mapSet, slot.battleMapGroup, index));
                        for (const auto& wave : map.lstEnemyData) {
                            for (const BattleMapEnemyData& foe : wave) {
                                EXPECT_TRUE(troublemakers.Contains(foe.enemyId))
                                    << names[index] << ": " << foe.enemyId;
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarnwick
