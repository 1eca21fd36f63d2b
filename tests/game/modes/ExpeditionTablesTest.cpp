/*
 * Checks the shipped expedition tables against what the code reading them takes for granted:
 * floors shaped like the window's map, battle maps for each fight on a floor, and reward rows in
 * rising order. The tests walk the tables that the model has loaded and play no run, so a failure
 * points to the data or to the constants it is compared with.
 */
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionTool.h"
#include "game/modes/screens/ExpeditionWindow.h"
#include "support/game/ModelTest.h"

// What the floor map and the run take for granted of the expedition's tables.
namespace tarnwick {
namespace {

using enum ExpeditionGridType;

class ExpeditionTables : public ModelTest {
protected:
    static ExpeditionModel& model() { return *ExpeditionModel::inst(); }

    // Reduces a floor to the number of grids in each line. The layout and the floor data have
    // different row types, and this lets both be compared with the same shape.
    template <class Row>
    static List<int> Widths(const List<List<Row>>& floor) {
        List<int> widths;
        for (const auto& line : floor) widths.Add(line.Count());
        return widths;
    }
};

TEST_F(ExpeditionTables, EveryFloorHasTheMapsShapeAndEndsInAFightOrAChest) {
    const List<int> shape(std::begin(ExpeditionWindow::LINE_WIDTHS),
                          std::end(ExpeditionWindow::LINE_WIDTHS));
    constexpr int FLOORS = ExpeditionDefine::EXPEDITION_STAGE_FLOOR_COUNT;
    // Fewer than two stages would leave no passage from one stage to the next.
    ASSERT_GE(model().lstExpeditionData.Count(), 2 * FLOORS) << "a stage must change";
    EXPECT_EQ(model().lstExpeditionData.Count() % FLOORS, 0) << "four floors to a stage";
    for (const auto& floor : model().lstExpeditionData) EXPECT_EQ(Widths(floor), shape);
    for (int index = 0; index < model().lstExpeditionMapData.Count(); ++index) {
        SCOPED_TRACE(index);
        const auto& floor = model().lstExpeditionMapData[index];
        EXPECT_EQ(Widths(floor), shape);
        // The last line's first grid is taken as the end of the floor; the shape check above ties
        // that line's width to the window's.
        const ExpeditionGridType last = floor.back().front().gridType;
        EXPECT_TRUE(ExpeditionTool::IsEnemyGrid(last) || last == SURPRISE_CHEST) << NameOf(last);
        for (const auto& line : floor) {
            for (const ExpeditionMapData& grid : line) {
                EXPECT_NE(grid.gridType, ON_GROUND_ENEMY);
                EXPECT_NE(grid.gridType, FLY_ENEMY);
            }
        }
    }
}

TEST_F(ExpeditionTables, EachFloorDrawsEveryKindOfFightItHasFromItsOwnMaps) {
    // Asserted, because the loop uses one floor index for both lists.
    ASSERT_EQ(model().lstExpeditionMapSectionData.Count(), model().lstExpeditionData.Count());
    for (int floor = 0; floor < model().lstExpeditionData.Count(); ++floor) {
        // Layouts are reused in turn when there are more floors than layouts: with 4 of them,
        // floor index 5 would take layout 1.
        const auto& layout =
            model().lstExpeditionMapData[floor % model().lstExpeditionMapData.Count()];
        for (const auto& line : layout) {
            for (const ExpeditionMapData& grid : line) {
                if (!ExpeditionTool::IsEnemyGrid(grid.gridType)) continue;
                // Find gives null for a kind that the floor does not list, so the pointer is
                // tested before the sections are.
                const auto* sections =
                    model().lstExpeditionMapSectionData[floor].Find(grid.gridType);
                EXPECT_TRUE(sections && !sections->lstBattleMapSectionId.empty())
                    << "floor " << floor + 1 << " has no maps for " << NameOf(grid.gridType);
            }
        }
    }
}

TEST_F(ExpeditionTables, RewardsRiseFromTheFirstRankAndTheFirstFloor) {
    for (const ExpeditionRewardGroup group :
         {ExpeditionRewardGroup::RANK_REWARD, ExpeditionRewardGroup::PROGRESS_REWARD}) {
        const auto& rows = model().dicExpeditionRewardData.At(group);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().stage, 1);
        for (int index = 1; index < rows.Count(); ++index) {
            // Strictly rising stages rule out two rows for one stage, which would leave a lookup
            // by stage ambiguous.
            EXPECT_GT(rows[index].stage, rows[index - 1].stage);
        }
    }
    // Compares addresses: the first rank must get the table's first row itself and not a copy of
    // it.
    EXPECT_EQ(model().GetRankRewardData(1),
              &model().dicExpeditionRewardData.At(ExpeditionRewardGroup::RANK_REWARD)[0]);
}

}  // namespace
}  // namespace tarnwick
