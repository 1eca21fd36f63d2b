#include "engine/core/Text.h"
#include "game/bar/BarModel.h"
#include "game/bar/RouletteModel.h"
#include "game/battle/runtime/BattleMapData.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/data/GameConfig.h"
#include "game/data/JsonTool.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionDefine.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionTool.h"
#include "game/modes/RemoteExpeditionRankData.h"
#include "game/modes/screens/ExpeditionEventWindows.h"
#include "game/references/References.h"

namespace tarnwick {
namespace {

// A brisk team's battle time up a floor of the tower.
constexpr int BRISK_SECONDS_A_FLOOR = 60;

// The most battle time that a way up a floor's layout can give: its grids'
// rewards, and the angel's time card where an angel stands.
float MostTimeUpAFloor(const List<List<ExpeditionMapData>>& layout) {
    List<float> best{0};
    for (int line = 0; line < layout.Count(); ++line) {
        const int width = layout[line].Count();
        List<float> reached;
        for (int column = 0; column < width; ++column) {
            float before = 0;
            for (int from = 0; from < best.Count(); ++from) {
                const bool leadsHere =
                    width == best.Count() || width == 1 ||
                    (width > best.Count() ? column - from == 0 || column - from == 1
                                          : from - column == 0 || from - column == 1);
                if (leadsHere) before = std::max(before, best[from]);
            }
            const ExpeditionMapData& grid = layout[line][column];
            const float angel = grid.gridType == ExpeditionGridType::ANGEL
                                    ? ExpeditionAngelWindow::TIME_CARD_SECONDS
                                    : 0;
            reached.Add(before + static_cast<float>(grid.passRewardTime) + angel);
        }
        best = std::move(reached);
    }
    return *std::ranges::max_element(best);
}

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
    // The clock's bar holds the most time that a stage can give, so that its
    // marker stays on it from the stage's first floor to its last.
    const int stageFloors = ExpeditionDefine::EXPEDITION_STAGE_FLOOR_COUNT;
    for (int stage = 0; stage * stageFloors < model.lstExpeditionData.Count(); ++stage) {
        float most = static_cast<float>(GameConfig::inst()->expeditionInitTime);
        for (int floor = stage * stageFloors; floor < (stage + 1) * stageFloors; ++floor) {
            most += MostTimeUpAFloor(
                model.lstExpeditionMapData[floor % model.lstExpeditionMapData.Count()]);
        }
        EXPECT_LE(most, GameConfig::inst()->expeditionTimeLimit) << "stage " << stage + 1;
    }
    for (const auto& [group, rows] : model.dicExpeditionRewardData) {
        for (const auto& row : rows) ExpectFixedDrop(row.dropId);
    }
    // Every robot of the ranking shows a face, and its frame when it has one. It
    // stands on a floor of the tower, with a stage's time that a brisk team beats
    // (a record counts the time of its stage only) and that the clock's bar can
    // show; and some stand on the top floor, so that the ranking's top goes to
    // those who clear the tower.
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
        EXPECT_LE(robot.passTime, GameConfig::inst()->expeditionTimeLimit);
    }
    EXPECT_TRUE(robots.Any([&](const auto& robot) { return robot.floor == floors; }));
    for (const auto& row : Expedition2Model::inst()->lstMapData) ExpectDrop(row.dropId);
    for (const auto& row : Expedition2Model::inst()->lstSeasonRewardData) {
        ExpectFixedDrop(row.dropId);
    }
}

// A battle opens on its way in, which is empty by design; the map that a grid draws for its fight
// must then have foes in every wave, or the battle would seem to hold nothing but empty rooms.
TEST_F(References, EveryMapThatAnExpeditionGridDrawsHasFoesInEachWave) {
    const ExpeditionModel& model = *ExpeditionModel::inst();
    int maps = 0;
    for (const auto& floor : model.lstExpeditionMapSectionData) {
        for (const auto& [type, row] : floor) {
            const auto groups = ExpeditionDefine::DIC_GRID_BATTLE_MAP_GROUP.Find(type);
            ASSERT_TRUE(groups) << NameOf(type);
            for (const std::string& mapSet : row.lstBattleMapSectionId) {
                for (const std::string& group : *groups) {
                    const auto* names = game().dicBattleMapDataName.At(mapSet).Find(group);
                    ASSERT_TRUE(names && !names->empty()) << mapSet << " " << group;
                    for (int index = 0; index < names->Count(); ++index, ++maps) {
                        SCOPED_TRACE((*names)[index]);
                        const BattleMapData& map =
                            Must(game().GetBattleMapData(mapSet, group, index));
                        EXPECT_FALSE(map.lstEnemyData.empty());
                        for (const auto& wave : map.lstEnemyData) EXPECT_FALSE(wave.empty());
                    }
                }
            }
        }
    }
    EXPECT_GT(maps, 0);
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
