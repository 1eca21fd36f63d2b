#include "game/bar/BarModel.h"
#include "game/bar/RouletteModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/data/JsonTool.h"
#include "game/items/ItemModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionDefine.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionTool.h"
#include "game/modes/RemoteExpeditionRankData.h"
#include "game/references/References.h"

namespace tarnwick {
namespace {

// A brisk team's battle time up a floor of the tower.
constexpr int BRISK_SECONDS_A_FLOOR = 60;

TEST_F(References, Expeditions) {
    const ExpeditionModel& model = *ExpeditionModel::inst();
    for (int floor = 0; floor < model.lstExpeditionData.Count(); ++floor) {
        SCOPED_TRACE(floor);
        const auto& layout = model.lstExpeditionMapData[floor % model.lstExpeditionMapData.Count()];
        ASSERT_EQ(layout.Count(), model.lstExpeditionData[floor].Count());
        EXPECT_TRUE(ExpeditionTool::IsEnemyGrid(layout.back()[0].gridType));
        for (int line = 0; line < layout.Count(); ++line) {
            for (int column = 0; column < layout[line].Count(); ++column) {
                const ExpeditionGridType type = layout[line][column].gridType;
                ExpectDropOrNone(model.lstExpeditionData[floor][line][column].dropId);
                EXPECT_EQ(model.lstExpeditionMapSectionData[floor].Contains(type),
                          ExpeditionTool::IsEnemyGrid(type));
            }
        }
    }
    for (const auto& [group, rows] : model.dicExpeditionRewardData) {
        for (const auto& row : rows) ExpectFixedDrop(row.dropId);
    }
    // Every robot of the ranking shows a face, and its frame when it has one. It stands on a
    // floor of the tower, with a stage's time that a brisk team beats (a record counts the time
    // of its stage only); and some stand on the top floor, so that the ranking's top goes
    // to those who clear the tower.
    const auto robots = LoadTable<List<ExpeditionRobotRankData>>("Data/ExpeditionRankRobotData");
    const int floors = model.lstExpeditionData.Count();
    for (const auto& robot : robots) {
        SCOPED_TRACE(robot.name);
        EXPECT_NE(ItemModel::inst()->GetItemData(std::to_string(robot.head)), nullptr);
        EXPECT_TRUE(robot.frm == 0 || ItemModel::inst()->GetItemData(std::to_string(robot.frm)));
        EXPECT_THAT(robot.floor, testing::AllOf(testing::Ge(1), testing::Le(floors)));
        const int floorsOfStage =
            (robot.floor - 1) % ExpeditionDefine::EXPEDITION_STAGE_FLOOR_COUNT + 1;
        EXPECT_GE(robot.passTime, floorsOfStage * BRISK_SECONDS_A_FLOOR);
    }
    EXPECT_TRUE(robots.Any([&](const auto& robot) { return robot.floor == floors; }));
    for (const auto& row : Expedition2Model::inst()->lstMapData) ExpectDrop(row.dropId);
    for (const auto& row : Expedition2Model::inst()->lstSeasonRewardData) {
        ExpectFixedDrop(row.dropId);
    }
}

TEST_F(References, Bar) {
    const BarModel& bar = *BarModel::inst();
    EXPECT_EQ(bar.dicNpcFirstDialogData.Count(), static_cast<int>(BarNpcType::MASKED_MAN));
    for (const auto& [id, line] : bar.dicNpcDialogData) {
        ExpectDropOrNone(line.dropId);
        for (const std::string& next : {line.answer1DialogId, line.answer2DialogId}) {
            EXPECT_TRUE(next.empty() || bar.dicNpcDialogData.Contains(next)) << id;
        }
    }
    for (const SectionData* row : *game().GetSectionDatasByGroup(SectionGroup::NORMAL_MODE)) {
        const BarMysteryShopData& shop = bar.dicMysteryShopData.At(row->section);
        for (const int dropId : {shop.dropId1, shop.dropId2, shop.dropId3}) ExpectDrop(dropId);
    }
    for (const auto& [id, slot] : RouletteModel::inst()->dicRouletteData) ExpectDrop(slot.dropId);
}

}  // namespace
}  // namespace tarnwick
