#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/battle/enemies/MapCharacters.h"
#include "game/battle/runtime/DoorBehaviour.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/battle/screens/BattleAngelWindow.h"
#include "game/battle/screens/BattlePauseWindow.h"
#include "game/core/GameManager.h"
#include "game/ui/WindowManager.h"
#include "support/game/BattleScreenTest.h"

namespace tarnwick {
namespace {

// The second chapter as a new player meets it: its angel stands on the fourth map of the strip,
// and the fight after it comes from all sides.
class FightFromTheMiddleTest : public BattleScreenTest {
protected:
    static constexpr int ANGEL_MAP = 3;
    static constexpr int FIGHT_MAP = 4;

    void SetUp() override {
        BattleScreenTest::SetUp();
        ReachSection(2);
        battle().EnterSection(2);
        battle().waitSelectSkillTimes = 0;
        ASSERT_EQ(battle().sectionMode, SectionMode::CHALLENGE);
        ASSERT_EQ(battle().lstBattleMapInfo[ANGEL_MAP].npcType, NpcType::ANGEL);
        ASSERT_GT(battle().lstMapBriefData[FIGHT_MAP].enemyWave, 1);
        // The wood's zigzag: a block in front of the door, and then a row of stones across the
        // map just past its middle, with a gap in the row's middle.
        const std::string mapSet = game().GetSectionData(2)->lstBattleMapDataSectionId[0];
        battle().lstBattleMapData[FIGHT_MAP] = game().GetBattleMapData(mapSet, "B", 2);
        battle().lstMapBriefData[FIGHT_MAP].battleMapGroup = "B";
        battle().InitMapPosZList();
        battle().InitBattleMapFindPathNodeList();
        battle().currMapIndex = ANGEL_MAP;
        StartBattle();
    }

    // Pushes the stick one way until the hero is there.
    static void WalkUntil(Vec3 way, const std::function<bool(Vec3)>& there) {
        battle().playerMoveDirection = glm::normalize(way);
        battle().isPlayerMoving = true;
        RunUntil([&] { return there(manager().hero->position()); });
        battle().isPlayerMoving = false;
        RunFrames(2);
    }
    static bool TopDoorOpen() {
        for (const auto& door : manager().obstacles->FindAllInChildren<DoorBehaviour>()) {
            if (door->mapIndex == FIGHT_MAP)
                return door->object().Get<Animator>()->GetBool("IsOpen");
        }
        throw std::runtime_error("no door on the map");
    }
};

// Neither the angel's window nor a pause right after it loses the start. The fight begins on the
// middle line, and a hero a step short of it waits there for ever, as the rule of fights from all
// sides has it; the stones across the map lie past that line, so that the hero who walks up to
// them, as if into the middle, has set the fight off.
TEST_F(FightFromTheMiddleTest, AfterTheAngelAndAPauseItStartsBeforeTheStonesAcrossTheMiddle) {
    RunSeconds(1);
    const auto angels = manager().obstacles->FindAllInChildren<AngelBehaviour>();
    ASSERT_EQ(angels.Count(), 1);
    manager().hero->SetPosition(angels[0]->object().position());
    RunUntil([] { return WindowManager::IsOpenedOrOpening<BattleAngelWindow>(); });
    RunSeconds(0.6);
    Tap(WindowManager::GetWindow<BattleAngelWindow>()->skin()->frmSkill2->frmSkillIcon);
    RunUntil([] { return !WindowManager::HasWindowInStage(); });
    Tap(screen().btnPause);
    RunSeconds(0.6);
    ASSERT_TRUE(WindowManager::IsOpenedOrOpening<BattlePauseWindow>());
    EXPECT_EQ(Time::Scale(), 0);
    Tap(WindowManager::GetWindow<BattlePauseWindow>()->skin()->btnContinue);
    RunUntil([] { return !WindowManager::HasWindowInStage(); });
    EXPECT_EQ(Time::Scale(), 1);

    // In through the door and up against the block in front of it, round it, and up under the
    // stones on the right, stopping a line before the middle one.
    const PlacedMap map = PlacedMap::OfStrip(FIGHT_MAP);
    const int middle = map.size().lines / 2;
    manager().hero->SetPosition({0, 0, manager().hero->position().z});
    WalkUntil(Math::FORWARD, [&](Vec3 at) { return at.z > map.CellCenter(5, 6).z; });
    WalkUntil({1, 0, 0}, [&](Vec3 at) { return at.x >= map.CellCenter(8, 0).x; });
    WalkUntil(Math::FORWARD, [&](Vec3 at) { return at.z >= map.CellCenter(8, middle - 1).z; });
    RunSeconds(80);
    EXPECT_EQ(battle().currMapIndex, ANGEL_MAP);
    EXPECT_EQ(manager().liveEnemyCount, 0);
    EXPECT_FALSE(TopDoorOpen());

    // On up: it starts before the hero is level with the stones.
    int stones = middle - 1;
    while (map.CanWalk(8, stones)) ++stones;
    WalkUntil(Math::FORWARD, [&](Vec3) { return battle().currMapIndex == FIGHT_MAP; });
    EXPECT_LT(manager().hero->position().z,
              map.CellCenter(8, stones).z - BattleDefine::MAP_GRID_SIZE / 2);
    RunSeconds(1);
    EXPECT_GT(manager().liveEnemyCount, 0);
    EXPECT_EQ(battle().currEnemyWaveIndex, 0);
}

}  // namespace
}  // namespace tarnwick
