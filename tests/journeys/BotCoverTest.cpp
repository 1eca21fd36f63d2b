#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "playtest/Bot.h"
#include "support/game/PlayTest.h"
#include "support/stage/BattleStage.h"

namespace tarnwick {
namespace {

constexpr int MIDDLE_COLUMN = 5;
constexpr int MIDDLE_LINE = 8;
constexpr float CELL = 0.9f;

// An enemy that stands right behind an obstacle draws the hero's shots into it, until the bot
// steps aside to where it has a clear line.
class BotCoverTest : public PlayTest, public BattleStage {
protected:
    void SetUp() override {
        driver.Start();
        Prepare();
    }
};

struct Cover {
    const char* name;
    // Cells of obstacles, across the way from the hero; the enemy stands behind the first.
    List<int> columns;
    // Lines from the hero to the obstacle, and from it to the enemy.
    int ahead;
    int behind;
};

class BotCoverCases : public BotCoverTest, public testing::WithParamInterface<Cover> {};

TEST_P(BotCoverCases, TheBotStepsOutFromBehindCoverAndHitsTheEnemy) {
    const Cover& cover = GetParam();
    BattleMapData arena = Arena();
    for (const int column : cover.columns) {
        arena.lstObstacleData.Add({"Desert", "A_Wall_1", column, MIDDLE_LINE + cover.ahead});
        arena.lstMapGridCanThrough[column][MIDDLE_LINE + cover.ahead] = false;
    }
    StartArena(arena);
    const float x = static_cast<float>(cover.columns[0] - MIDDLE_COLUMN) * CELL;
    const Ref<SceneObject> enemy =
        Spawn(DUMMY, {x, 0, static_cast<float>(cover.ahead + cover.behind) * CELL});

    Bot(driver).Fight(12);
    EXPECT_LT(enemy->Get<EnemyBehaviour>()->GetHpRatio(), 1);
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// A burn wears the enemy down while the hero's shots strike the wall before it, which is no reason
// to keep shooting into the wall.
TEST_F(BotCoverTest, TheBotStepsOutWhileABurnWearsTheEnemyDown) {
    constexpr int BURN = 9100;
    constexpr float WALL_END = 1.5f * CELL;
    BuffModel::inst()->dicBuffData.Set(BURN, {.buffId = BURN,
                                              .buffStackType = BuffStackType::Replace,
                                              .buffType = BuffType::DAMAGE_OVER_TIME,
                                              .buffValue1 = 0.5f,
                                              .buffValue2 = 0.12f,
                                              .buffValue3 = 0.2f,
                                              .buffRemoveType = BuffRemoveType::TIMEOUT,
                                              .buffRemoveValue = 60});
    AddEnemy(DUMMY + 1).hp = 20'000;
    BattleMapData arena = Arena();
    for (const int column : {4, 5, 6}) {
        arena.lstObstacleData.Add({"Desert", "A_Wall_1", column, MIDDLE_LINE + 1});
        arena.lstMapGridCanThrough[column][MIDDLE_LINE + 1] = false;
    }
    StartArena(arena);
    const Ref<SceneObject> enemy = Spawn(DUMMY + 1, {0, 0, 3 * CELL});
    enemy->Get<EnemyBehaviour>()->CreateBuff(battle().mainHeroInfo, BURN);

    Bot(driver).Fight(12);
    EXPECT_GT(std::abs(hero().object().position().x), WALL_END);
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Covers, BotCoverCases,
                         testing::Values(Cover{"PotJustAhead", {MIDDLE_COLUMN}, 1, 1},
                                         Cover{"PillarALittleOff", {MIDDLE_COLUMN + 1}, 2, 1},
                                         Cover{"WallOfThree", {4, 5, 6}, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwick
