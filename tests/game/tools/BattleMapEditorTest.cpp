/*
 * Drives BattleMapEditor through its public fields, button handlers and cell clicks, then checks
 * the map, the log text and the JSON under a temporary folder. The fixture gives each test a fresh
 * editor with small tables and valid fields. A load with no file behind it starts a new map,
 * clicks edit that map, and a save writes it. Refusals are read from the log, after which the map
 * or the file is compared with what it was before. The last tests call static helpers for section
 * settings and section order without an editor.
 */
#include "engine/data/Files.h"
#include "engine/data/TempFolder.h"
#include "game/data/JsonTool.h"
#include "game/tools/BattleMapEditor.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// Small tables that are just enough to tell known ids from unknown ones. K_Door_1 and K_Flowers_1
// share a prefix, but only the second is a decoration, because isDecoration decides and not the
// name.
BattleMapEditorTables Tables() {
    BattleMapEditorTables tables;
    tables.sectionIds = {"101", "9"};
    tables.enemyIds = {1001, 1002};
    tables.obstacles.Set("Universal", {"K_Door_1", "A_Rock_1", "C_Fence_1", "K_Flowers_1"});
    tables.isDecoration = [](const BattleMapObstacleData& obstacle) {
        return obstacle.name == "K_Flowers_1";
    };
    // Two colours each.
    tables.hasModel = [](int, int color) { return color == 0 || color == 1; };
    return tables;
}

class BattleMapEditorTest : public testing::Test {
protected:
    void SetUp() override {
        editor.fields = {.sectionId = "101",
                         .group = "A",
                         .index = "3",
                         .waveCount = "2",
                         .currentWave = "1",
                         .sizePage = 2};
    }
    std::filesystem::path File(const std::string& name) const {
        return folder.path() / BattleMapEditor::FOLDER / name;
    }
    // A saved map, new or as it stands.
    void NewMapWithAnEnemyInEachWave() {
        // With no file for these fields, the load starts a new map of two waves. The enemy stays
        // chosen across the change of wave, so the second click puts the same 1001 of colour 0
        // into wave 2.
        editor.OnLoadDataBtnClick();
        editor.ChooseEnemy(1001, 0);
        editor.ClickCell(5, 0);
        editor.fields.currentWave = "2";
        editor.OnChangeCurrEnemyGroupBtnClick();
        editor.ClickCell(5, 1);
    }

    TempFolder folder;
    // Must stay below folder: members are initialised in order of declaration, and the constructor
    // needs folder.path().
    BattleMapEditor editor{folder.path(), Tables()};
};

TEST_F(BattleMapEditorTest, AMapOfASectionOutsideTheTableStillLoads) {
    editor.fields.sectionId = "77";
    editor.OnLoadDataBtnClick();
    ASSERT_TRUE(editor.map());
    EXPECT_EQ(editor.map()->lstEnemyData.Count(), 2);
}

TEST_F(BattleMapEditorTest, ANewMapIsPlacedTurnedAndSavedWhole) {
    NewMapWithAnEnemyInEachWave();
    editor.ChooseObstacle("Universal", "A_Rock_1");
    // With an obstacle chosen, a click places it, and a second click on the cell replaces it
    // instead of turning it. Once the choice is cleared, a click turns what stands there by 90
    // degrees: placed at 180, it goes to 270, and three more turns bring it through 0 and 90 back
    // to 180.
    editor.ClickCell(3, 4);
    editor.ClickCell(3, 4);
    editor.ClearSelectEnemyOrObstacle();
    editor.ClickCell(3, 4);
    ASSERT_EQ(editor.map()->lstObstacleData.Count(), 1) << "a second one replaces the first";
    EXPECT_EQ(editor.map()->lstObstacleData[0].angelY, 270);
    for (int turn = 0; turn < 3; ++turn) editor.ClickCell(3, 4);
    EXPECT_EQ(editor.map()->lstObstacleData[0].angelY, 180) << "four turns come round";
    editor.ChooseObstacle("Universal", "K_Flowers_1");
    editor.ClickCell(6, 10);
    editor.ClearSelectEnemyOrObstacle();

    editor.OnSaveDataBtnClick();
    EXPECT_EQ(editor.log(), "数据保存成功:101_A_3");
    const auto saved = JsonTool::ToObject<BattleMapData>(*Files::Read(File("101_A_3.json")));
    EXPECT_EQ(saved.name, "A_3");
    EXPECT_EQ(saved.mapSizeIndex, 2);
    EXPECT_EQ(saved.lstEnemyData.Count(), 2);
    // The first index is the column and the second the row, as in ClickCell. The rock at (3, 4)
    // closes its own cell and also the last of the 17 cells in column 3, while column 4 stays open
    // to its end.
    EXPECT_FALSE(saved.lstMapGridCanThrough[3][4]);
    EXPECT_FALSE(saved.lstMapGridCanThrough[3][16]) << "what lies beyond a block is closed";
    EXPECT_TRUE(saved.lstMapGridCanThrough[4][16]);
    EXPECT_TRUE(saved.lstMapGridCanThrough[0][10] && saved.lstMapGridCanThrough[6][10])
        << "a decoration blocks nothing, whatever its name says";

    editor.RightClickCell(5, 1);
    EXPECT_TRUE(editor.map()->lstEnemyData[1].empty());
    editor.OnSaveDataBtnClick();
    EXPECT_EQ(editor.log(), "数据保存失败：怪物组2怪物数量为0");
    EXPECT_EQ(JsonTool::ToObject<BattleMapData>(*Files::Read(File("101_A_3.json")))
                  .lstEnemyData[1]
                  .Count(),
              1)
        << "a refused save leaves the file";
}

TEST_F(BattleMapEditorTest, ANameThatWouldLeaveTheFolderTouchesNoFile) {
    // The third pair has no dots in it, so a separator alone is enough for a refusal. The fields
    // are checked before a map is made.
    for (const auto& [section, group] :
         {std::pair{"../101", "A"}, {"101", "..\\A"}, {"1/0", "A"}}) {
        editor.fields.sectionId = section;
        editor.fields.group = group;
        editor.OnLoadDataBtnClick();
        EXPECT_EQ(editor.log(), "章节id和地图组不能含有 / 或 \\") << section << group;
        EXPECT_FALSE(editor.map());
    }
    // The loop left bad fields behind, and a map can be made only from good ones. The empty folder
    // at the end also shows that loading a new map writes nothing.
    SetUp();
    NewMapWithAnEnemyInEachWave();
    editor.fields.group = "../../A";
    editor.OnSaveDataBtnClick();
    EXPECT_EQ(editor.log(), "章节id和地图组不能含有 / 或 \\");
    EXPECT_TRUE(Files::List(folder.path()).empty());
}

TEST_F(BattleMapEditorTest, BadFieldsAndBadFilesLeaveTheMapAsItWas) {
    NewMapWithAnEnemyInEachWave();
    const BattleMapData before = *editor.map();
    const auto unchanged = [&](const std::string& expected) {
        EXPECT_EQ(editor.log(), expected);
        EXPECT_EQ(JsonTool::ToJson(*editor.map()), JsonTool::ToJson(before)) << expected;
    };
    editor.fields.waveCount = "-1";
    editor.OnChangeEnemyGroupCountBtnClick();
    unchanged("怪物组数不是非负整数：-1");
    editor.fields.waveCount = "two";
    editor.OnChangeEnemyGroupCountBtnClick();
    unchanged("怪物组数不是非负整数：two");
    editor.fields.currentWave = "0";
    editor.OnChangeCurrEnemyGroupBtnClick();
    unchanged("当前编辑怪物组不是正整数：0");
    // The wave count field still reads "two" here, so the limit that 3 exceeds is the map's own 2
    // waves.
    editor.fields.currentWave = "3";
    editor.OnChangeCurrEnemyGroupBtnClick();
    unchanged("当前编辑怪物组超出怪物总组数");
    editor.fields.index = "3.5";
    editor.OnLoadDataBtnClick();
    unchanged("地图序号不是整数：3.5");
    editor.OnSaveDataBtnClick();
    unchanged("地图序号不是整数：3.5");
    EXPECT_TRUE(Files::List(folder.path()).empty());

    // Each row stops the load at a different stage: parsing, the size index, then the shape of the
    // grid. The second row has no grid and still gets the size message, so the size is checked
    // first. Only the start of the log is compared, which leaves room for details after it.
    const struct {
        const char* text;
        const char* log;
    } files[] = {
        {"{not json", "地图文件无法读取"},
        {R"({"name":"B_1","mapSizeIndex":9})", "地图尺寸不存在：9"},
        {R"({"name":"B_1","mapSizeIndex":2,"lstMapGridCanThrough":[[true]]})", "地图格子数量不对"},
    };
    // The index must be a whole number again, or the load would stop at it and never open the
    // file.
    editor.fields.index = "1";
    editor.fields.group = "B";
    for (const auto& file : files) {
        Files::Write(File("101_B_1.json"), file.text);
        editor.OnLoadDataBtnClick();
        EXPECT_THAT(editor.log(), testing::StartsWith(file.log)) << file.text;
        EXPECT_EQ(JsonTool::ToJson(*editor.map()), JsonTool::ToJson(before)) << file.text;
    }
    BattleMapData stranger = before;
    stranger.lstEnemyData[0][0].enemyId = 4242;
    Files::Write(File("101_B_1.json"), JsonTool::ToJson(stranger));
    editor.OnLoadDataBtnClick();
    EXPECT_EQ(editor.log(), "怪物id不存在：4242");
    stranger = before;
    stranger.lstObstacleData.Add({"Nowhere", "X_1", 0, 0, 180});
    Files::Write(File("101_B_1.json"), JsonTool::ToJson(stranger));
    editor.OnLoadDataBtnClick();
    unchanged("阻挡不存在：Nowhere/X_1");

    // The folder cannot be made where a file of its name lies.
    std::filesystem::remove_all(folder.path() / BattleMapEditor::FOLDER);
    Files::Write(folder.path() / BattleMapEditor::FOLDER, "");
    editor.OnSaveDataBtnClick();
    EXPECT_THAT(editor.log(), testing::StartsWith("数据保存失败："));
    EXPECT_EQ(JsonTool::ToJson(*editor.map()), JsonTool::ToJson(before));
}

// Colours are stored from 0 but logged from 1: a stored 2 is reported as 1001_3 and a stored -1 as
// 1001_0. Placing such an enemy is accepted; it is the save that refuses it.
TEST_F(BattleMapEditorTest, AnEnemyColourWithoutAModelIsRefusedAtLoadAndAtSave) {
    NewMapWithAnEnemyInEachWave();
    BattleMapData colourless = *editor.map();
    colourless.lstEnemyData[1][0].enemyColor = 2;
    Files::Write(File("101_A_3.json"), JsonTool::ToJson(colourless));
    editor.OnLoadDataBtnClick();
    EXPECT_EQ(editor.log(), "怪物颜色没有模型：1001_3");
    EXPECT_EQ(editor.map()->lstEnemyData[1][0].enemyColor, 0) << "the map stays as it was";

    editor.ChooseEnemy(1001, -1);
    editor.ClickCell(7, 7);
    editor.OnSaveDataBtnClick();
    EXPECT_EQ(editor.log(), "数据保存失败：怪物颜色没有模型：1001_0");
    EXPECT_EQ(Files::Read(File("101_A_3.json")), JsonTool::ToJson(colourless))
        << "the file is not replaced";
}

TEST_F(BattleMapEditorTest, ASmallerSizeDropsWhatLiesBeyondIt) {
    // Set before the map is made, because a new map takes its size from this field. Size 0 has 26
    // rows and size 2 has 17, so rows 20 and 25 fall outside after the change, while the enemy at
    // (5, 1) stays.
    editor.fields.sizePage = 0;
    NewMapWithAnEnemyInEachWave();
    editor.ChooseObstacle("Universal", "A_Rock_1");
    editor.ClickCell(2, 20);
    editor.ChooseEnemy(1002, 1);
    editor.ClickCell(2, 25);
    editor.OnMapSizeChange(2);
    EXPECT_TRUE(editor.map()->lstObstacleData.empty());
    EXPECT_EQ(editor.map()->lstEnemyData[1].Count(), 1);
    EXPECT_EQ(editor.map()->lstMapGridCanThrough[0].Count(), 17);
    editor.OnMapSizeChange(0);
    EXPECT_EQ(editor.map()->lstMapGridCanThrough[0].Count(), 26);
}

TEST_F(BattleMapEditorTest, AnEnemyCountsOnceAWaveAndIsFirstInTheLowestSection) {
    const auto wave = [](std::initializer_list<int> ids) {
        List<BattleMapEnemyData> enemies;
        for (const int id : ids) enemies.Add({.enemyId = id});
        return enemies;
    };
    BattleMapData early;
    // Three of 1001 in one wave count once; with one wave each in sections 10 and 101 that makes 3
    // uses. Only the wave in 101, the section named in the fields, goes into the section count, so
    // 1002 gets no entry there. The first section is 9 by value, although "10" comes before "9" as
    // text.
    early.lstEnemyData = {wave({1001, 1001, 1001}), wave({1002})};
    BattleMapData late;
    late.lstEnemyData = {wave({1001})};
    Map<std::string, Map<std::string, List<BattleMapData>>> packaged;
    packaged["101"]["A"] = {late};
    packaged["10"]["A"] = {late};
    packaged["9"]["B"] = {early};
    editor.fields.sectionId = "101";
    editor.CountEnemyFirstSectionAndUseCount(packaged);
    EXPECT_EQ(editor.dicEnemyFirstSection.At(1001), "9");
    EXPECT_EQ(editor.dicEnemyUseCount.At(1001), 3);
    EXPECT_EQ(editor.dicEnemySectionUseCount.At(1001), 1);
    EXPECT_EQ(editor.dicEnemyUseCount.At(1002), 1);
    EXPECT_FALSE(editor.dicEnemySectionUseCount.Contains(1002));
}

TEST_F(BattleMapEditorTest, OnlyObstaclesTheSectionsSettingHasMoveToItsGroup) {
    BattleMapEditorTables tables = Tables();
    tables.obstacles.Set("Wood", {"A_Stump_1", "A_Bush_1"});
    tables.obstacles.Set("Desert", {"A_Stump_1", "A_Rock_1"});
    tables.sectionGroups.Set("101", "Desert");
    BattleMapEditor own(folder.path(), tables);
    own.fields = editor.fields;
    own.OnLoadDataBtnClick();
    int column = 0;
    // Desert has a stump, so the one from Wood moves there; it has no bush, so the bush stays. The
    // rock stays in Universal even though Desert has one of the same name. Each obstacle gets its
    // own column, so none replaces another.
    for (const auto& [group, name] :
         {std::pair{"Wood", "A_Stump_1"}, {"Wood", "A_Bush_1"}, {"Universal", "A_Rock_1"}}) {
        own.ChooseObstacle(group, name);
        own.ClickCell(column++, 3);
    }
    own.OnReplaceObstaclesBtnClick();
    EXPECT_EQ(own.log(), "阻挡替换完毕");
    List<std::string> groups;
    for (const auto& obstacle : own.map()->lstObstacleData) groups.Add(obstacle.group);
    EXPECT_EQ(groups, (List<std::string>{"Desert", "Wood", "Universal"}));
    own.fields.sectionId = "9";
    own.OnReplaceObstaclesBtnClick();
    EXPECT_EQ(own.log(), "章节9没有阻挡");
}

TEST(BattleMapEditorSections, ASectionsGroupIsTheOneMostUsedOnItsFloor) {
    const auto placed = [](std::initializer_list<const char*> groups) {
        BattleMapData map;
        for (const char* group : groups) map.lstObstacleData.Add({.group = group, .name = "A"});
        return map;
    };
    Map<std::string, Map<std::string, List<BattleMapData>>> packaged;
    packaged["1"]["A"] = {placed({"Universal", "Universal", "Universal", "Wood"})};
    packaged["2"]["A"] = {placed({"Desert", "Wood"})};
    // The first map of section 2 alone is a tie, one Desert against one Wood. This map from
    // another group raises Desert to 2, so the count runs over all groups of the floor.
    packaged["2"]["B"] = {placed({"Desert"})};
    packaged["8"]["A"] = {placed({"Ice"})};
    const Map<std::string, std::string> floors{{"1", "1"}, {"2", "2"}, {"6", "2"}, {"7", "7"}};
    const auto own = BattleMapEditor::SectionGroups(floors, packaged);
    EXPECT_EQ(own.At("1"), "Wood") << "the shared group is no setting's";
    EXPECT_EQ(own.At("2"), "Desert");
    EXPECT_EQ(own.At("6"), "Desert") << "a section without maps takes its floor's setting";
    EXPECT_FALSE(own.Contains("7")) << "a floor that no map uses has no setting";
    EXPECT_FALSE(own.Contains("8")) << "maps of no section count for none";
}

// Compared as text, "10" and "101" would both stand before "9".
TEST(BattleMapEditorOrder, IntegerIdsComeFirstByValueThenTheOthersByText) {
    List<std::string> ids{"b", "101", "9", "a", "10"};
    ids.Sort(BattleMapEditor::SectionIdLess);
    EXPECT_EQ(ids, (List<std::string>{"9", "10", "101", "a", "b"}));
}

}  // namespace
}  // namespace tarnwick
