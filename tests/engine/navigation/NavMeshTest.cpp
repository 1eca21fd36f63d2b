#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// A floor 20 wide and deep, and a wall across its middle with a way round at its left end.
const Bounds FLOOR{{-10, 0, -10}, {10, 0, 10}};
const Bounds WALL{{-6, 0, -0.5f}, {10, 2, 0.5f}};

class NavMeshTest : public testing::Test {
protected:
    void SetUp() override { NavMesh::inst()->Bake(FLOOR, {WALL}); }

    Ref<NavMeshAgent> Walker(Vec3 at) {
        Ref<NavMeshAgent> agent = SceneObject::Create("Walker")->Add<NavMeshAgent>();
        agent->object().SetPosition(at);
        agent->speed = 4;
        return agent;
    }
};

TEST_F(NavMeshTest, AnAgentWalksAroundAnObstacleToItsDestination) {
    const Ref<NavMeshAgent> agent = Walker({4, 0, -5});
    agent->SetDestination({4, 0, 5});
    EXPECT_FALSE(agent->arrived());

    float leftmost = 4;
    bool crossedTheWall = false;
    for (int frame = 0; frame < 45 * 10 && !agent->arrived(); ++frame) {
        const Vec3 before = agent->object().position();
        RunFrames();
        const Vec3 after = agent->object().position();
        leftmost = std::min(leftmost, after.x);
        if (before.z < 0 && after.z >= 0) crossedTheWall = after.x < WALL.min.x;
    }
    EXPECT_TRUE(agent->arrived());
    EXPECT_LT(Math::GroundDistance(agent->object().position(), {4, 0, 5}), 0.05f);
    EXPECT_LT(leftmost, WALL.min.x) << "it went round the wall's open end";
    EXPECT_TRUE(crossedTheWall) << "it never passed through the wall";
}

TEST_F(NavMeshTest, PathsKeepClearOfWallsAndEndAtTheNearestReachablePoint) {
    const List<Vec3> way = NavMesh::inst()->FindPath({4, 0, -5}, {4, 0, 5});
    ASSERT_GE(way.Count(), 3);
    for (const Vec3& corner : way) EXPECT_FALSE(corner.x > WALL.min.x && std::abs(corner.z) < 0.5f);

    // Inside the wall is no ground: the way ends beside it.
    const List<Vec3> blocked = NavMesh::inst()->FindPath({4, 0, -5}, {4, 0, 0});
    ASSERT_FALSE(blocked.empty());
    EXPECT_GT(std::abs(blocked.back().z), 0.5f);
}

TEST_F(NavMeshTest, AnAgentStopsAtItsStoppingDistanceAndWhenDisabled) {
    const Ref<NavMeshAgent> agent = Walker({-8, 0, -8});
    agent->stoppingDistance = 2;
    agent->SetDestination({-8, 0, -3});
    RunSeconds(3);
    EXPECT_TRUE(agent->arrived());
    EXPECT_NEAR(agent->object().position().z, -5, 0.1f);

    agent->SetDestination({0, 0, -8});
    agent->SetEnabled(false);
    const Vec3 standing = agent->object().position();
    RunSeconds(1);
    EXPECT_EQ(agent->object().position(), standing);
    EXPECT_FALSE(agent->arrived());
}

TEST(NavMesh, WithoutGroundThereIsNoWay) {
    EXPECT_TRUE(NavMesh::inst()->FindPath({0, 0, 0}, {1, 0, 1}).empty());
    EXPECT_THROW(NavMesh::inst()->Bake(FLOOR, {{{-11, 0, -11}, {11, 3, 11}}}), std::exception);
    EXPECT_FALSE(NavMesh::inst()->IsBaked());
}

}  // namespace
}  // namespace tarnwick
