/*
 * Steers the hero through small courses of wall cells and checks where it ends up. Steer or a roll
 * message gives the order, the engine runs for some frames, and the body's position, heading or
 * buff counts tell the result. A cell is 0.9 wide, so its faces lie 0.45 from its centre, and most
 * limits below follow from that. The obstacle cases also cover sliding, going round ends, corners,
 * long frames and water.
 */
#include "HeroTest.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "game/core/Message.h"

namespace tarnwick {
namespace {

using HeroMovement = HeroTest;

TEST_F(HeroMovement, AnswersTheStickInTheNextFrameAndIsFasterAlongZ) {
    Steer({1, 0, 1});
    RunFrames();
    const Vec3 step = body().position();
    EXPECT_GT(step.x, 0);
    // Travel along z is 1.22 times as fast as along x, so the path runs about 39 degrees from z.
    // The body nevertheless faces the stick's own 45 degrees.
    EXPECT_NEAR(step.z / step.x, 1.22, 0.001);
    EXPECT_NEAR(body().eulerAngles().y, 45, 0.01);
    EXPECT_TRUE(hero().moveTag->activeSelf());

    Steer(Vec3(0));
    RunFrames();
    // Compares exactly: letting go stops the hero in the very next frame, with no glide.
    EXPECT_EQ(body().position(), step);
    EXPECT_FALSE(hero().moveTag->activeSelf());
}

TEST_F(HeroMovement, SlidesAlongAWallAndRoundItsEnd) {
    // The centres lie at z -0.9, 0, 0.9 and 1.8, so the wall ends at 2.25 and its near face is at
    // x 0.45.
    WallAlongZ(0.9f, -0.9f, 4);
    Steer({1, 0, 1});
    RunSeconds(0.4);
    EXPECT_LT(body().position().x, 0.2);
    EXPECT_GT(body().position().z, 1.6);
    RunSeconds(0.6);
    // 1.35 is the far face of the wall, 0.9 + 0.45. The hero can only be beyond it by having
    // turned the end.
    EXPECT_GT(body().position().x, 1.35);
}

TEST_F(HeroMovement, SteeredRoughlyAtADoorItSlidesOffThePostIntoTheDoorway) {
    // The rows run up to the limit of the help: from 2.3 straight ahead the hero still finds the
    // gap, but from 2.5, or when the stick leans away from the gap by 0.6, it stays outside.
    const struct {
        float startX;
        Vec3 stick;
        bool through;
    } cases[] = {
        {1.2f, Math::FORWARD, true}, {-1.2f, Math::FORWARD, true}, {1.2f, {-0.5f, 0, 1}, true},
        {1.2f, {0.5f, 0, 1}, true},  {1.5f, Math::FORWARD, true},  {-1.9f, Math::FORWARD, true},
        {1.9f, {0.4f, 0, 1}, true},  {2.3f, Math::FORWARD, true},  {-2.3f, {-0.3f, 0, 1}, true},
        {2.3f, {0.6f, 0, 1}, false}, {2.5f, Math::FORWARD, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Format("from {0} steering {1} {2}", row.startX, row.stick.x, row.stick.z));
        // A gap 1.9 wide in a hedge across the way.
        List<Ref<SceneObject>> hedge;
        for (int cell = 0; cell < 5; ++cell) {
            for (const float side : {-1.f, 1.f}) {
                // The innermost centres at 1.4 have faces at 0.95, which makes the gap of 1.9.
                // Five cells a side reach out to 5.45, too far to go round in the time given.
                hedge.Add(Wall({side * (1.4f + cell * 0.9f), 0, 2}));
            }
        }
        body().SetPosition({row.startX, 0, 1.2f});
        Steer(row.stick);
        RunSeconds(1.2);
        // The hedge ends at z 2.45, so anything past 2.5 has come through.
        EXPECT_EQ(body().position().z > 2.5f, row.through);
        for (const auto& wall : hedge) wall->Destroy();
        RunFrames();
    }
}

// Such as the thorns of the wood, three cells wide, or a pillar: met off its middle the hero goes
// round the nearer end, and met squarely the end that the stick leans to, or the right one.
TEST_F(HeroMovement, PushedAtABlockItGoesRoundItsNearerEndOrTheOneItLeansTo) {
    const struct {
        int cells;
        float startX;
        float lean;
        bool through;
    } cases[] = {
        {3, 0.2f, 0, true},   {3, -0.2f, 0, true},     {3, 0.8f, 0, true},  {3, 0, 0.05f, true},
        {3, 0, -0.05f, true}, {3, 0, 0, true},         {1, 0, 0.05f, true}, {1, 0, -0.05f, true},
        {1, 0, 0, true},      {5, 0.2f, 0.05f, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Format("{0} cells from {1} leaning {2}", row.cells, row.startX, row.lean));
        List<Ref<SceneObject>> block;
        for (int cell = 0; cell < row.cells; ++cell) {
            // Centres the block on x 0: three cells stand at -0.9, 0 and 0.9, and a single one at
            // 0. The row of five reaches 2.25 to each side and is the one that must stop the hero.
            block.Add(Wall({(cell - (row.cells - 1) / 2.f) * 0.9f, 0, 2}, ObstacleType::GROUND));
        }
        body().SetPosition({row.startX, 0, 1.2f});
        Steer({row.lean, 0, 1});
        RunSeconds(1.2);
        EXPECT_EQ(body().position().z > 2.5f, row.through);
        // The same hero and arena serve all rows, so the block goes, and a frame passes, before
        // the next one is built.
        for (const auto& cell : block) cell->Destroy();
        RunFrames();
    }
}

TEST_F(HeroMovement, NeverGetsOutOfAPenHoweverLongTheFrames) {
    // A diamond of cells that touch only at their corners.
    for (int x = -3; x <= 3; ++x) {
        // Cells where |x| + |z| is 3, for instance x 1 with z 2 and -2. At x 3 and -3 both sides
        // fall on the same spot.
        for (const int side : {-1, 1}) Wall(Vec3(x, 0, side * (3 - std::abs(x))) * 0.9f);
    }
    for (int turn = 0; turn < 300; ++turn) {
        // Even turns use multiples of 45 degrees, which include the diagonals that point straight
        // at the touching corners; odd turns take any angle.
        Steer(
            Math::YawDirection(turn % 2 ? Random::Range(0.f, 360.f) : 45.f * Random::Range(0, 8)));
        if (turn % 3 == 0) Message::Send(MsgType::HERO_ROLL_START);
        // Frames from 5 to 150 milliseconds, as one long step could carry the hero across a thin
        // spot that short steps would notice.
        for (int frame = 0; frame < 6; ++frame) Engine::Step(Random::Range(0.005f, 0.15f));
        // Rounds the position to the nearest cell. Inside the pen the two distances add up to at
        // most 2; a sum of 3 is the fence itself.
        const Vec2i cell = glm::round(Vec2(body().position().x, body().position().z) / 0.9f);
        ASSERT_LT(std::abs(cell.x) + std::abs(cell.y), 3) << "turn " << turn;
    }
}

TEST_F(HeroMovement, ASkillLetsItCrossWater) {
    // Too wide a pond to go round.
    for (int cell = -3; cell <= 3; ++cell) Wall({cell * 0.9f, 0, 1.8f}, ObstacleType::WATER);
    Steer(Math::FORWARD);
    RunSeconds(0.6);
    // 1.35 is the near edge of the water, 1.8 - 0.45. The flag is set while the hero is pressed
    // against it and must work without a new battle.
    EXPECT_LT(body().position().z, 1.35);
    heroInfo().canThroughWater = true;
    RunSeconds(0.4);
    EXPECT_GT(body().position().z, 2.7);
}

TEST_F(HeroMovement, ARollGoesOnAfterTheSwipeAndCannotBeRestarted) {
    Hold(SkillTriggerType::ROLL_START, 9001);
    Hold(SkillTriggerType::ROLL_END, 9002);
    // Sets the direction without marking the player as moving, so the distance covered comes from
    // the roll and not from walking.
    battle().playerMoveDirection = Math::FORWARD;
    Message::Send(MsgType::HERO_ROLL_START);
    RunSeconds(0.3);
    // Comes in the middle of the roll. Had it been accepted, there would be a second start and a
    // longer way than about 4.7.
    Message::Send(MsgType::HERO_ROLL_START);
    EXPECT_EQ(Held(9002), 0);
    RunSeconds(1);
    EXPECT_NEAR(body().position().z, 4.7, 0.4);
    EXPECT_EQ(Held(9001), 1);
    EXPECT_EQ(Held(9002), 1);
}

TEST_F(HeroMovement, StandsStillForABossAndWhenDead) {
    Steer(Math::FORWARD);
    battle().bossShowStage = 2;
    RunFrames(3);
    // The boss scene is over before the fatal hit, so from here on it is death alone that must
    // hold the hero, against both the stick and a roll.
    battle().bossShowStage = 0;
    Hurt(hero().GetHpMax());
    Message::Send(MsgType::HERO_ROLL_START);
    RunFrames(3);
    EXPECT_EQ(body().position(), Vec3(0));
}

}  // namespace
}  // namespace tarnwick
