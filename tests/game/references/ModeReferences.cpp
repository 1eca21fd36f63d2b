#include "engine/core/Text.h"
#include "game/bar/BarModel.h"
#include "game/bar/RouletteModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/data/JsonTool.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionTool.h"
#include "game/modes/RemoteExpeditionRankData.h"
#include "game/references/References.h"

namespace tarnwick {
namespace {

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
    // Every robot of the ranking shows a face, and its frame when it has one.
    for (const auto& robot :
         LoadTable<List<ExpeditionRobotRankData>>("Data/ExpeditionRankRobotData")) {
        EXPECT_NE(ItemModel::inst()->GetItemData(std::to_string(robot.head)), nullptr)
            << robot.name;
        EXPECT_TRUE(robot.frm == 0 || ItemModel::inst()->GetItemData(std::to_string(robot.frm)))
            << robot.name;
    }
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
    // The card counter says how many of what he gives, in the catalogue's words.
    const BarNpcDialogData& counter = bar.dicNpcDialogData.At("1004102");
    ExpectFixedDrop(counter.dropId);
    const DropList gift = DropTool::RollDropInfos(counter.dropId);
    ASSERT_EQ(gift.Count(), 1);
    const ItemData& item = *ItemModel::inst()->GetItemData(gift[0]->dropItemId);
    EXPECT_THAT(counter.dialogContent_t(),
                testing::HasSubstr(
                    Format("{0} {1}", gift[0]->dropItemCount, Text::ToLower(item.itemName_t()))));
}

}  // namespace
}  // namespace tarnwick
