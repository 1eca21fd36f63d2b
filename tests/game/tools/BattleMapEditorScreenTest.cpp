#include <cstdlib>

#include "engine/data/Files.h"
#include "engine/data/TempFolder.h"
#include "engine/scene/SceneObject.h"
#include "game/data/JsonTool.h"
#include "game/tools/screens/BattleMapEditorScreen.h"
#include "support/game/HomeTest.h"

namespace tarnwick {
namespace {

// The editor's screen, driven by its controls as a designer would.
class BattleMapEditorScreenTest : public HomeTest {
protected:
    void SetUp() override {
        setenv("TARNWICK_DESKTOP", desktop.path().c_str(), 1);
        HomeTest::SetUp();
        screen = SceneObject::Create("Editor")->Add<BattleMapEditorScreen>();
        driver.RunFrames(2);
    }
    void TearDown() override {
        unsetenv("TARNWICK_DESKTOP");
        HomeTest::TearDown();
    }
    void Type(const std::string& field, const std::string& text) {
        driver.Tap(field + ".txtInput");
        dynamic_cast<TextInput&>(driver.Find(field + ".txtInput")).SetText("");
        driver.Type(text);
    }
    std::string Log() { return TextOf("txtLog"); }

    TempFolder desktop;
    Ref<BattleMapEditorScreen> screen;
};

TEST_F(BattleMapEditorScreenTest, ANewMapIsDrawnWavedAndSaved) {
    Type("txtSectionId", "1");
    Type("txtBattleMapGroup", "b");
    EXPECT_EQ(TextOf("txtBattleMapGroup.txtInput"), "B");
    Type("txtBattleMapIndex", "7");
    driver.Tap("btnMapSize2");
    Type("txtEnemyGroupCount", "2");
    driver.Tap("btnLoadData");
    EXPECT_EQ(Log(), "地图已载入：1_B_7");
    EXPECT_THAT(TextOf("lstEnemy.0.txtUseCount"), testing::StartsWith("1 | "))
        << "the first enemy is first used in the first section";
    ASSERT_EQ(screen->frame()->lstMapGrid->itemCount(), 11 * 17);

    driver.Tap("lstObstacle.0");
    driver.Tap("lstMapGrid.60");
    driver.Tap("btnCancelChoice");
    driver.Tap("lstMapGrid.60");
    EXPECT_EQ(screen->editor().map()->lstObstacleData.at(0).angelY, 270) << "a tap turns it";
    driver.Tap("lstEnemy.0");
    driver.Tap("lstMapGrid.170");
    Type("txtCurrEnemyGroup", "2");
    driver.Tap("btnChangeCurrEnemyGroup");
    EXPECT_EQ(Log(), "切换编辑怪物组：2");
    driver.Tap("lstMapGrid.171");
    driver.Tap("lstMapGrid.172");
    driver.Tap("btnDelete");
    driver.Tap("lstMapGrid.172");
    EXPECT_EQ(screen->editor().map()->lstEnemyData[1].Count(), 1);

    driver.Tap("btnSaveData");
    EXPECT_EQ(Log(), "数据保存成功:1_B_7");
    const auto saved = JsonTool::ToObject<BattleMapData>(
        *Files::Read(desktop.path() / BattleMapEditor::FOLDER / "1_B_7.json"));
    EXPECT_EQ(saved.lstObstacleData.Count(), 1);
    EXPECT_EQ(saved.lstEnemyData.Count(), 2);
}

}  // namespace
}  // namespace tarnwick
