/*
 * Checks how obstacles close cells of a battle map's walk grid, and how text sheets are packed
 * into map files and an index. The first test calls ComputeWalkGrid directly with one obstacle at
 * a time. The MapSheets tests write templates and sheets to a temporary folder, run both packing
 * steps on one Packer, and then read the output or compare the faults that Finish returns.
 */
#include "engine/data/Files.h"
#include "engine/data/JsonCodec.h"
#include "game/battle/runtime/WalkGrid.h"
#include "game/data/EncryptTool.h"
#include "pack/Packer.h"
#include "pack/Steps.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One line of a walk grid, with "#" where it is blocked.
std::string LineOf(const List<List<bool>>& grid, int line) {
    std::string cells;
    // The grid is indexed by column first, so a line is gathered by taking the same index from
    // each column; true means passable.
    for (const List<bool>& column : grid) cells += column[line] ? '.' : '#';
    return cells;
}

TEST(WalkGrid, AnObstaclesNameTellsWhatItBlocks) {
    const struct {
        const char *group, *name;
        int column;
        const char *own, *beyond;
    } cases[] = {
        {"N", "Rock", 3, "...#.......", "..........."},
        {"A", "Rock", 3, "...#.......", "...#......."},
        {"N", "c_Log", 3, "...#.......", "..........."},
        {"N", "C_Log", 3, "..###......", "..........."},
        {"N", "C_Log", 0, "##.........", "..........."},
        {"N", "C_Log", 10, ".........##", "..........."},
        {"N", "L_Fence", 3, "###########", "..........."},
        {"N", "N_Cliff", 3, "###########", "###########"},
    };
    for (const auto& [group, name, column, own, beyond] : cases) {
        SCOPED_TRACE(Format("{0} in column {1}, group {2}", name, column, group));
        const BattleMapData map{.lstObstacleData = {{"Wood", name, column, 2}}};
        const auto grid = ComputeWalkGrid(map, group, [](const auto&) { return false; });
        EXPECT_EQ(LineOf(grid, 1), "...........");
        EXPECT_EQ(LineOf(grid, 2), own);
        EXPECT_EQ(LineOf(grid, 25), beyond);
    }
}

class MapSheets : public testing::Test {
protected:
    void Put(const std::string& path, std::string_view text) {
        Files::Write(_folder.path() / "assets" / path, text);
    }
    std::string Packed(const std::string& name) {
        return Files::Read(_folder.path() / "out/Data" / name).value();
    }
    std::vector<std::string> Pack() {
        Packer packer(_folder.path() / "assets", _folder.path() / "out");
        PackTemplates(packer);
        PackMaps(packer);
        return packer.Finish();
    }

    TempFolder _folder;
};

TEST_F(MapSheets, BecomeNumberedMapsWithAWalkGridAndAnIndex) {
    Put("templates/wood.tpl", R"(
template Perfabs/Obstacles/Wood/K_Flowers tag=Obstacle
  ObstacleBehaviour obstacleType=4
template Perfabs/Obstacles/Wood/Sign tag=Npc
  ObstacleBehaviour obstacleType=4
)");
    // This existing map takes number 1 of group A, so the sheet's A map becomes 7_A_2, while N
    // starts at 1.
    Put("maps/7_A_1.json", "{}");
    Put("maps/wood.maps", R"(# A comment.
set 7
obstacle = Wood/K_Gate
obstacle # Wood/K_Flowers Wood/Sign turn=90
enemy s 11
enemy T 12 color=1 offset=0.5,-0.25

map A
.....=.....
........... s.......... ..........T
........... *14
.#......... ..s........
map N size=4
........... *21
)");
    ASSERT_THAT(Pack(), IsEmpty());
    // The index has to be decrypted before comparing, unlike the map files, which are read as
    // plain JSON.
    EXPECT_EQ(EncryptTool::DecryptTextAsset(Packed("BattleMapDataName")),
              R"({"7":{"A":["7_A_1","7_A_2"],"N":["7_N_1"]}})");
    EXPECT_THAT(Packed("BattleMapData/7_N_1"), HasSubstr(R"("name":"N_1","mapSizeIndex":4)"));

    const std::string text = Packed("BattleMapData/7_A_2");
    EXPECT_THAT(text, HasSubstr(R"("K_Gate","gridColumn":5,"gridLine":16,"angelY":180.0})"));
    EXPECT_THAT(text, HasSubstr(R"([{"enemyId":12,"enemyColor":1,"gridColumn":10,"gridLine":15,)"
                                R"("posXOffset":0.5,"posZOffset":-0.25}]])"));
    const auto map = FromJson<BattleMapData>(Json::Parse(text));
    EXPECT_EQ(map.lstEnemyData[0].Count(), 2);
    EXPECT_EQ(LineOf(map.lstMapGridCanThrough, 0), ".#.........");
    EXPECT_EQ(LineOf(map.lstMapGridCanThrough, 1), "...........");
    EXPECT_EQ(LineOf(map.lstMapGridCanThrough, 16), "###########");
}

TEST_F(MapSheets, FaultsNameTheirLine) {
    // Faults about a whole map, such as its row count, name the line of "map"; faults in a row
    // name that row. An "s" declared as an enemy is still unknown among the obstacles.
    const std::pair<const char*, const char*> cases[] = {
        {"map A", ":1: a map needs a \"set\""},
        {"set 1\n...........", ":2: a row needs"},
        {"set 1\nmap A\n........... *18", ":2: this map cannot have 18 rows"},
        {"set 1\nmap A size=4\n........... *17", ":2: this map cannot have 17 rows"},
        {"set 1\nmap A\n........... ........... *17", ":2: a wave of this map has no enemy"},
        {"set 1\nmap A\n........... *3\n..........", ":4: \"..........\" is no keyword"},
        {"set 1\nmap A\n........... .....", ":3: \".....\" is not 11 cells"},
        {"set 1\nenemy s 1\nmap A\n....s......", ":4: the legend has no \"s\""},
        {"enemy s slime", ":1: "},
    };
    for (const auto& [sheet, fault] : cases) {
        // Each case overwrites the same sheet, so exactly one fault is expected per run.
        Put("maps/bad.maps", sheet);
        EXPECT_THAT(Pack(), ElementsAre(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace tarnwick
