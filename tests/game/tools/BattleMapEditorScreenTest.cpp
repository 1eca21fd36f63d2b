/*
 * Works the battle map editor through its own buttons, fields and grid, and follows a map from
 * drawing to saving, packing and a fought battle. The fixture points the editor's desktop folder
 * at a temporary one, so saved maps land there and tests can also plant files for the editor to
 * load. Section, group and index are typed first, because together they name the map, and loading
 * must come before placing or saving. Results are read from the log line, the editor's map data
 * and the markers drawn on the map. A separate test without the fixture reads the tables from a
 * made-up working folder.
 */
#include <cstdlib>

#include "engine/data/Files.h"
#include "engine/data/TempFolder.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/EnterBattleLoadWindow.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/data/EncryptTool.h"
#include "game/data/JsonTool.h"
#include "game/tools/screens/BattleMapEditorScreen.h"
#include "game/ui/WindowManager.h"
#include "pack/Packer.h"
#include "pack/Steps.h"
#include "playtest/Bot.h"
#include "support/game/HomeTest.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

// The editor's screen, driven by its controls as a designer would.
class BattleMapEditorScreenTest : public HomeTest {
protected:
    void SetUp() override {
        // Set before the base set-up and before the screen exists, so whatever reads the variable
        // from then on finds the temporary folder. The last argument replaces a value that is
        // already there.
        setenv("TARNWICK_DESKTOP", desktop.path().c_str(), 1);
        HomeTest::SetUp();
        screen = SceneObject::Create("Editor")->Add<BattleMapEditorScreen>();
        // Gives the new screen two frames before the tests look for its controls.
        driver.RunFrames(2);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the variable is removed before tests
        // that run later can see it.
        unsetenv("TARNWICK_DESKTOP");
        HomeTest::TearDown();
    }
    // The tap gives the field the focus; the old text is then cleared, since typing would
    // otherwise add to it. The cast to a reference throws if the widget found is not a text input.
    void Type(const std::string& field, const std::string& text) {
        driver.Tap(field + ".txtInput");
        dynamic_cast<TextInput&>(driver.Find(field + ".txtInput")).SetText("");
        driver.Type(text);
    }
    std::string Log() { return TextOf("txtLog"); }
    // Follows the editor's map pointer at each call, so it gives the current map after another
    // load. A map must exist before it is called.
    const BattleMapData& map() { return *screen->editor().map(); }
    UIBattleMapEditorFrame& frame() { return *screen->frame(); }
    // The markers on the map, beneath the grid.
    template <class Marker>
    List<Ref<Marker>> Markers() {
        List<Ref<Marker>> found;
        for (const Ref<Widget>& child : frame().mapPane->children()) {
            if (const auto marker = child.As<Marker>()) found.Add(marker);
        }
        return found;
    }

    TempFolder desktop;
    Ref<BattleMapEditorScreen> screen;
};

TEST_F(BattleMapEditorScreenTest, ANewMapIsDrawnWavedSavedPackedAndFought) {
    EXPECT_EQ(TextOf("txtEnemyGroupCount.txtInput"), "1") << "a new map has one wave";
    Type("txtSectionId", "1");
    Type("txtBattleMapGroup", "b");
    // A group typed in lower case is turned into a capital, and the capital goes into the map's
    // name, 1_B_7.
    EXPECT_EQ(TextOf("txtBattleMapGroup.txtInput"), "B");
    Type("txtBattleMapIndex", "7");
    driver.Tap("btnMapSize2");
    Type("txtEnemyGroupCount", "2");
    EXPECT_FALSE(driver.CanTap("btnSaveData")) << "there is no map to save yet";
    driver.Tap("btnLoadData");
    EXPECT_EQ(Log(), "地图已载入：1_B_7");
    EXPECT_EQ(TextOf("lstEnemy.0.txtFirstSection"), "1")
        << "the first enemy is first used in the first section";
    // Size 2 is 11 columns by 17 lines, 187 cells. The list starts at the top left, while the
    // number on a cell counts from 1 at the bottom left: 16 full lines of 11 lie below, so the
    // first item reads 16 * 11 + 1 = 177.
    ASSERT_EQ(frame().lstMapGrid->itemCount(), 11 * 17);
    EXPECT_EQ(TextOf("lstMapGrid.0"), "177") << "the top left cell";
    EXPECT_TRUE(frame().mapHolder->object()) << "the section's ground";
    const Rect shown = frame().mapPane->RectIn(frame().mapArea);
    EXPECT_NEAR(shown.y, 0, 1) << "the ground reaches the top of the map's area";
    EXPECT_NEAR(shown.height, frame().mapArea->height(), 1);

    // An obstacle from the tree: a folder opens, and what is chosen follows the pointer.
    driver.Tap("lstObstacle.0");
    driver.Tap("lstObstacle.1");
    // Taken as a copy, so it still describes the choice once the editor has moved on to another.
    const BattleMapObstacleData chosen = screen->editor().chosenObstacle();
    EXPECT_EQ(chosen.group, frame().lstObstacle->NodeAt(0).text);
    EXPECT_TRUE(frame().previewHolder->shown() && frame().previewHolder->object());
    driver.Hover({100, 900});
    const Graph& preview = *frame().previewHolder;
    // The pointer is given in screen pixels and the widget reports stage units, so the point is
    // converted first. It is the middle of the preview that must sit on the pointer, not its
    // corner.
    EXPECT_EQ(preview.LocalToStage(preview.size() / 2.f), Stage::FromScreen({100, 900}));
    driver.Tap("lstMapGrid.60");
    driver.Tap("lstMapGrid.61");
    ASSERT_EQ(Markers<UIBattleMapObstacleHolder>().Count(), 2);
    EXPECT_TRUE(Markers<UIBattleMapObstacleHolder>()[0]->holder->object());
    // With an obstacle chosen, a right click merely ends the choice, even over an occupied cell.
    // The same click further down, with nothing chosen, removes the obstacle in cell 61 and leaves
    // the one in cell 60.
    driver.RightClick("lstMapGrid.61");
    EXPECT_EQ(map().lstObstacleData.Count(), 2) << "a right click drops the choice alone";
    EXPECT_FALSE(frame().previewHolder->shown());
    driver.Tap("lstMapGrid.60");
    EXPECT_EQ(map().lstObstacleData.at(0).angelY, 270) << "a click without a choice turns it";
    driver.RightClick("lstMapGrid.61");
    EXPECT_EQ(map().lstObstacleData.Count(), 1) << "and without a choice it deletes";
    // A hidden template keeps its place: the shared group's first node shown is its second.
    TreeView& tree = *frame().lstObstacle;
    // The folder's position is searched for because the folder opened earlier has pushed the later
    // nodes down.
    int universal = 0;
    while (tree.NodeAt(universal).text != "Universal") ++universal;
    // Opening the folder adds nodes beneath it, so its own index holds and its first child appears
    // at the next one. Both are scrolled into view before the tap.
    for (const int node : {universal, universal + 1}) {
        tree.ScrollToItem(node);
        driver.RunFrames(2);
        driver.Tap(Format("lstObstacle.{0}", node));
    }
    EXPECT_EQ(screen->editor().chosenObstacle().name, "MapStartTrigger");
    // A right click on the load button drops the choice without loading, so the map drawn so far
    // stays. The test uses it whenever later clicks must not place anything.
    driver.RightClick("btnLoadData");

    // Enemies, in two waves; the current wave's stand on the map with their ranges.
    driver.Tap("lstEnemy.0.lstEnemy.0");
    driver.Tap("lstMapGrid.170");
    // Typing the wave's number is not enough; the button makes it current, and enemies placed
    // afterwards go into that wave.
    Type("txtCurrEnemyGroup", "2");
    driver.Tap("btnChangeCurrEnemyGroup");
    EXPECT_EQ(Log(), "切换编辑怪物组：2");
    driver.Tap("lstEnemy.1.lstEnemy.0");
    driver.Tap("lstMapGrid.171");
    driver.Tap("lstMapGrid.172");
    driver.RightClick("btnLoadData");
    driver.RightClick("lstMapGrid.172");
    // Waves are counted from 1 on the screen and from 0 in the data, so wave 2 is lstEnemyData[1].
    // One marker is left on the map although the first wave has an enemy too, as only the current
    // wave is drawn.
    EXPECT_EQ(map().lstEnemyData[1].Count(), 1);
    ASSERT_EQ(Markers<UIBattleMapEnemyHolder>().Count(), 1);
    const auto& enemy = *Markers<UIBattleMapEnemyHolder>()[0];
    EXPECT_TRUE(enemy.holder->object());
    EXPECT_TRUE(enemy.imgAttackRange->shown());
    driver.Tap("btnChangeEnemyAttackRangeVisible");
    EXPECT_FALSE(enemy.imgAttackRange->shown());
    // The button's label names what the next tap will do: with the ranges hidden, it offers to
    // show them.
    EXPECT_EQ(TextOf("btnChangeEnemyAttackRangeVisible"), "显示怪物攻击范围");
    // Placed by point, a second enemy shares the cell, off its centre by where the click fell.
    driver.Tap("btnUseEnemyOffset");
    EXPECT_EQ(TextOf("btnUseEnemyOffset"), "按像素放置怪物");
    driver.Tap("lstEnemy.1.lstEnemy.0");
    // The cell's centre is scaled from stage units to screen pixels by 720 / 1080, and the tap
    // falls 10 pixels to its right.
    driver.TapAt(driver.Find("lstMapGrid.171").RectOnStage().centre() * Vec2(720.f / 1080.f) +
                 Vec2(10, 0));
    ASSERT_EQ(map().lstEnemyData[1].Count(), 2);
    // The 10 pixels become 10 * 1.5 = 15 stage units, the 1.5 undoing the scale of the tap.
    // Divided by 0.55 and by 100 that is about 0.273. The other axis was not moved and stays near
    // 0.
    EXPECT_NEAR(map().lstEnemyData[1][1].posXOffset, 10 * 1.5f / 0.55f / 100, 0.02f);
    EXPECT_NEAR(map().lstEnemyData[1][1].posZOffset, 0, 0.02f);
    EXPECT_EQ(Markers<UIBattleMapEnemyHolder>().Count(), 2);
    driver.RightClick("btnLoadData");

    driver.Tap("btnSaveData");
    EXPECT_EQ(Log(), "数据保存成功:1_B_7");
    EXPECT_TRUE(frame().lstMapGrid->ItemAt<UIBattleMapEditorMapGrid>(60)->imgCanThrough->shown())
        << "after a save the cells show the walk grid written";
    // value() throws when the file was not written, so a failed save ends the test here.
    const std::string file =
        Files::Read(desktop.path() / BattleMapEditor::FOLDER / "1_B_7.json").value();

    // The file joins the game as every map does: under the maps of the assets, through the build's
    // packer, which ships it as map 7 of its group and lists it in the index.
    TempFolder build;
    Files::Write(build.path() / "assets/maps/1_B_7.json", file);
    Packer packer(build.path() / "assets", build.path() / "share");
    PackMaps(packer);
    ASSERT_TRUE(packer.Finish().empty());
    // The index is stored encrypted and is decrypted before parsing, whereas the map itself is
    // read as plain JSON. It leads from section to group to the names of the maps.
    const auto index = JsonTool::ToObject<Map<std::string, Map<std::string, List<std::string>>>>(
        EncryptTool::DecryptTextAsset(
            Files::Read(build.path() / "share/Data/BattleMapDataName").value()));
    EXPECT_EQ(index.At("1").At("B"), List<std::string>{"1_B_7"});
    const auto packed = JsonTool::ToObject<BattleMapData>(
        Files::Read(build.path() / "share/Data/BattleMapData/1_B_7").value());
    EXPECT_EQ(packed.lstObstacleData.Count(), 1);
    EXPECT_EQ(packed.lstEnemyData.Count(), 2);
    // The second wave arrives with both enemies that share a cell, so the packer has kept the one
    // placed by point.
    EXPECT_EQ(packed.lstEnemyData[1].Count(), 2);

    // Without the section's ground there is no grid, and nothing stands on it.
    Type("txtSectionId", "77");
    driver.Tap("btnLoadData");
    EXPECT_EQ(Log(), "战斗地图章节数据id 77 不存在");
    EXPECT_TRUE(frame().btnSaveData->visible()) << "the map is loaded all the same";
    EXPECT_EQ(frame().lstMapGrid->itemCount(), 0);
    EXPECT_TRUE(Markers<UIBattleMapEnemyHolder>().empty() &&
                Markers<UIBattleMapObstacleHolder>().empty());

    // The game fights the packed map as the GM panel's test map, which goes home at its end.
    GameManager::inst()->Section = -1;
    BattleModel::inst()->EnterTest("1", packed);
    WindowManager::CloseAllWindow();
    WindowManager::Open<EnterBattleLoadWindow>();
    Message::Send(MsgType::ENTER_BATTLE);
    driver.WaitUntil([] { return BattleManager::inst() != nullptr; }, 30, "the battle");
    // Inside the battle the map goes by its group and index, without the section in front.
    ASSERT_EQ(BattleModel::inst()->lstBattleMapData[1]->name, "B_7");
    // Fights in at most 12 spells and stops as soon as the main scene is back. A battle that does
    // not end therefore fails the check below and does not hang the test.
    for (int spell = 0; spell < 12 && driver.scene() != "MainScene"; ++spell) Bot(driver).Fight(10);
    EXPECT_EQ(driver.scene(), "MainScene");
    EXPECT_TRUE(BattleModel::inst()->isWin);
}

TEST_F(BattleMapEditorScreenTest, AMapIsLoadedOnlyWhenEachEnemyColourHasTheModelABattleMakes) {
    Type("txtSectionId", "1");
    Type("txtBattleMapGroup", "C");
    Type("txtBattleMapIndex", "1");
    BattleMapData drawn;
    drawn.mapSizeIndex = 2;
    drawn.lstMapGridCanThrough = List<List<bool>>(11, List<bool>(17, true));
    drawn.lstEnemyData = {{{.enemyId = 1001, .enemyColor = 0, .gridColumn = 5, .gridLine = 5}}};
    const std::filesystem::path file = desktop.path() / BattleMapEditor::FOLDER / "1_C_1.json";
    // The order of the cases matters. The first load succeeds and leaves a map with colour 0; the
    // second is refused, and the colour still being 0 shows that the earlier map was kept. The log
    // counts colours from 1, so colour 8 of enemy 1001 is reported as 1001_9.
    for (const auto& [color, log] :
         {std::pair{0, "地图已载入：1_C_1"}, {8, "怪物颜色没有模型：1001_9"}}) {
        drawn.lstEnemyData[0][0].enemyColor = color;
        Files::Write(file, JsonTool::ToJson(drawn));
        driver.Tap("btnLoadData");
        EXPECT_EQ(Log(), log);
        EXPECT_EQ(map().lstEnemyData[0][0].enemyColor, 0);
    }
}

TEST_F(BattleMapEditorScreenTest, ReplacingMovesASettingsObstaclesIntoTheSectionsOwn) {
    Type("txtSectionId", "2");
    Type("txtBattleMapGroup", "A");
    Type("txtBattleMapIndex", "9");
    driver.Tap("btnLoadData");
    int column = 0;
    for (const auto& [group, name] :
         {std::pair{"Wood", "A_Wall_1"}, {"Wood", "A_Lantern_1"}, {"Universal", "A_Cannon_1"}}) {
        screen->editor().ChooseObstacle(group, name);
        driver.Tap(Format("lstMapGrid.{0}", column++));
    }
    // Ends the last choice, which would otherwise stay with the pointer and be placed by the next
    // click on the grid.
    screen->editor().ClearSelectEnemyOrObstacle();
    driver.Tap("btnReplaceObstacles");
    EXPECT_EQ(Log(), "阻挡替换完毕");
    List<std::string> groups;
    // The order of the obstacles is kept, so the groups can be compared by position: the wall
    // moves from Wood to Desert, the lantern stays in Wood, and the cannon in the shared group is
    // left alone.
    for (const auto& obstacle : map().lstObstacleData) groups.Add(obstacle.group);
    EXPECT_EQ(groups, (List<std::string>{"Desert", "Wood", "Universal"}))
        << "the second section is the desert, which has walls but no lanterns";
    ASSERT_EQ(Markers<UIBattleMapObstacleHolder>().Count(), 3);
    // The replaced wall must also have a figure on the map, not just a new group in the data.
    EXPECT_TRUE(Markers<UIBattleMapObstacleHolder>()[0]->holder->object());
}

// A click without a choice turns the obstacle's angle; only a trap's figure turns with it, and
// only where it stands on the map do figures lose the marks that a battle shows over them.
TEST_F(BattleMapEditorScreenTest, AClickTurnsATrapsFigureAndTheOtherObstaclesAngleAlone) {
    Type("txtSectionId", "1");
    Type("txtBattleMapGroup", "A");
    Type("txtBattleMapIndex", "9");
    driver.Tap("btnLoadData");
    int column = 0;
    for (const auto& [group, name] : {std::pair{"Wood", "A_Wall_1"}, {"Universal", "A_Cannon_1"}}) {
        screen->editor().ChooseObstacle(group, name);
        driver.Tap(Format("lstMapGrid.{0}", column++));
    }
    screen->editor().ClearSelectEnemyOrObstacle();
    // The same markers are held through the clicks, so the comparisons below are about a marker
    // changed in place and not one drawn anew.
    const List<Ref<UIBattleMapObstacleHolder>> markers = Markers<UIBattleMapObstacleHolder>();
    ASSERT_EQ(markers.Count(), 2);
    const auto turn = [](const UIBattleMapObstacleHolder& marker) {
        return marker.holder->object()->localRotation();
    };
    const Quat wall = turn(*markers[0]);
    const Quat cannon = turn(*markers[1]);
    driver.Tap("lstMapGrid.0");
    driver.Tap("lstMapGrid.1");
    EXPECT_EQ(map().lstObstacleData.at(0).angelY, 270);
    EXPECT_EQ(map().lstObstacleData.at(1).angelY, 270);
    // Both markers must still be there before they are read again; a turn that rebuilt them could
    // leave these references empty.
    ASSERT_TRUE(markers[0] && markers[1]);
    EXPECT_EQ(turn(*markers[0]), wall) << "a wall keeps its figure";
    EXPECT_EQ(markers[0]->txtAngelY->text(), "270");
    EXPECT_NE(turn(*markers[1]), cannon) << "a trap's figure turns";
    EXPECT_EQ(markers[1]->txtAngelY->text(), "270");

    // Tells whether the bar over a figure's head is switched on. It is on in the palette, and off
    // both on the figure that follows the pointer and on the one placed.
    const auto headBar = [](const Graph& holder) {
        return holder.object()->FindDescendant("HeadBar")->activeSelf();
    };
    EXPECT_TRUE(headBar(*frame()
                             .lstEnemy->ItemAt<UIBattleMapEditorEnemyList>(0)
                             ->lstEnemy->ItemAt<UIBattleMapEditorEnemyItem>(0)
                             ->enemyHolder))
        << "in the palette";
    driver.Tap("lstEnemy.0.lstEnemy.0");
    EXPECT_FALSE(headBar(*frame().previewHolder)) << "chosen";
    driver.Tap("lstMapGrid.40");
    EXPECT_FALSE(headBar(*Markers<UIBattleMapEnemyHolder>().at(0)->holder)) << "on the map";
}

// A designer's checkout, as the working folder: its tables are read as written, a folder's files
// joined in order, without a build.
TEST(BattleMapEditorTables, InACheckoutTheTablesAreTheHandWrittenOnes) {
    TempFolder checkout;
    const std::filesystem::path tables = checkout.path() / "assets/tables";
    Files::Write(tables / "BattleMapSectionData.json",
                 R"({"77": {"battleMapSectionId": "77", "battleMapTextureId": "1"}})");
    Files::Write(tables / "EnemyData/1_first.json", R"([{"id": 9002, "resourceName": "Slime"}])");
    Files::Write(tables / "EnemyData/2_second.json", R"([{"id": 9001, "resourceName": "Slime"}])");
    Files::Write(tables / "ObstacleData.json", R"({"Universal": ["A_Rock_1"]})");
    // The working folder is shared by the whole process, so it is changed for the one call that
    // reads the tables and put back before anything is checked.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(checkout.path());
    const BattleMapEditorTables read = BattleMapEditorScreen::LoadTables();
    std::filesystem::current_path(before);
    EXPECT_EQ(read.sectionIds, List<std::string>{"77"});
    // 9002 comes before 9001 because the files are joined by their names, 1_first and then
    // 2_second, and the ids are not sorted afterwards.
    EXPECT_EQ(read.enemyIds, (List<int>{9002, 9001}));
    EXPECT_TRUE(read.hasModel(9001, 0)) << "the figures are those that the build packed";
    EXPECT_EQ(read.obstacles.At("Universal"), List<std::string>{"A_Rock_1"});
    // Read again from the original folder, where more enemies are found than the two written
    // above.
    EXPECT_GT(BattleMapEditorScreen::LoadTables().enemyIds.Count(), 2)
        << "elsewhere, the packed tables";
}

}  // namespace
}  // namespace tarnwick
