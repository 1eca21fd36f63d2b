/*
 * Checks what a shot row turns into when the hero's shoot controller runs it: where bullets
 * appear, whom they aim at, how many there are, and how chains, super skills and missiles go on
 * over time. Each case writes rows into the game's data tables, starts the shot, and then inspects
 * the hero's list of created bullets or the running missiles in the world. The rows share one
 * bullet that has no speed of its own and goes through walls, so bullets stay where they were put
 * and can be counted. The hero's normal fire is held back, which keeps its shots out of these
 * counts.
 */
#include "HeroTest.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/HeroPassiveSkillBulletBehaviour.h"
#include "game/battle/hero/HeroShootData.h"
#include "game/battle/hero/HeroSkillShootController.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleDefine.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using enum HeroBulletCreateRangeType;

class HeroShoot : public HeroTest {
protected:
    static constexpr int BULLET = 9500;

    void SetUp() override {
        HeroTest::SetUp();
        HoldFire();
        // A missile's body that hangs harmlessly where it is put.
        HeroBulletData& row = game().dicHeroBulletData[BULLET];
        row.id = BULLET;
        row.resourceName = "Skill/MissileFire";
        row.bulletScale = 1;
        row.throughWall = true;
    }

    // The reference leads into the table, so a case alters the row after adding it and before
    // StartShoot reads it. Without changes it is one bullet at the hero's own position.
    static HeroShootData& AddShot(int id) {
        return game().dicHeroShootData.Set(id, {.shootId = id,
                                                .bulletId = BULLET,
                                                .bulletCreateRangeType = SELF_POS,
                                                .bulletCount = 1});
    }
    static HeroSkillShootController& shooter() { return *body().Get<HeroSkillShootController>(); }
    // Takes the front bullet again and again, because RemoveSelf also takes the bullet out of this
    // list and would upset a loop that walks along it.
    static void ClearBullets() {
        while (!hero().lstCreatedBullet.empty()) hero().lstCreatedBullet.front()->RemoveSelf();
    }
    // Of the bullets alive, which it then removes.
    static List<int> TakeTargets() {
        // The ids come in the order of creation, and 0 stands for a bullet without a target. They
        // are gathered before the bullets are removed.
        List<int> ids;
        for (const auto& bullet : hero().lstCreatedBullet) ids.Add(bullet->targetId);
        ClearBullets();
        return ids;
    }
};

TEST_F(HeroShoot, PlacesBulletsAsItsRowSays) {
    const auto enemy = Spawn(DUMMY, {1, 0, 6});
    // Holds the x and z of the second bullet, since that is the one the step moves or turns. The
    // hero stands at (1, 2) facing along x and the enemy at (1, 6). On the circle, for example, 90
    // degrees at radius 2 gives (3, 2), and the extension lies 2 beyond the enemy, at (1, 8).
    const struct {
        HeroBulletCreateRangeType type;
        float step;
        Vec2 second;
        float yaw;
    } cases[] = {
        {FIRE_POS, 30, {1.6f, 2}, 120},
        {SELF_POS, 30, {1, 2}, 120},
        {TARGET_POS, 30, {1, 6}, 0},
        {SELF_FORWARD_BACK_LINE, 1, {3, 1}, 90},
        {MAP_FORWARD_BACK_LINE, -1, {-1, 2}, 0},
        {SELF_CIRCLE, 90, {3, 2}, 0},
        {SELF_TO_TARGET_EXTENSION, 0, {1, 8}, 0},
        {SELF_POS_Z_MAP_CENTER_X, 0, {0, 2}, 0},
    };
    body().SetPosition({1, 0, 2});
    // Turned away from the enemy, so that places taken from the hero's facing, from the map and
    // from the target all differ.
    body().SetEulerAngles({0, 90, 0});
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        HeroShootData& row = AddShot(9001);
        row.findTargetType = HeroFindTargetType::SPECIFIED;
        row.bulletCreateRangeType = each.type;
        row.bulletCount = 2;
        row.bulletCreateRange = 2;
        // Both parameters get the same step, so a row of the table needs just one number whichever
        // of them its type reads.
        row.bulletCreateIntervalParam = row.bulletCreateIntervalParam2 = each.step;
        row.bulletPosY = 0.7f;
        shooter().StartShoot(9001, {enemy, body().Child(HeroSkillShootController::FIRE_POS_PATH)});
        const SceneObject& second = hero().lstCreatedBullet[1]->object();
        EXPECT_LT(Math::Distance(second.position(), {each.second.x, 0.7f, each.second.y}), 0.01);
        EXPECT_NEAR(Math::DeltaAngle(second.eulerAngles().y, each.yaw), 0, 0.1);
        ClearBullets();
    }

    AddShot(9001).bulletCreateRangeType = TARGET_POS;
    // Neither the row nor the call names a target this time, and a shot placed at its target then
    // reports an error and creates nothing.
    shooter().StartShoot(9001);
    ExpectErrors("数据错误");
    EXPECT_TRUE(hero().lstCreatedBullet.empty());
}

TEST_F(HeroShoot, SharesItsSlotsAmongTheEnemiesFromNearToFar) {
    HeroShootData& row = AddShot(9001);
    row.findTargetType = HeroFindTargetType::NEAR_TO_FAR;
    row.findTargetCount = 3;
    shooter().StartShoot(9001);
    // Without an enemy the three slots stay empty, as long as the row does not force the count.
    EXPECT_THAT(TakeTargets(), ElementsAre());

    row.forceFindTargetToCount = true;
    row.findTargetInterval = 0.3f;
    shooter().StartShoot(9001);
    RunSeconds(0.4);
    // The slots fall due at 0, 0.3 and 0.6 seconds. After 0.4 seconds two have fired, both without
    // a target, and the third follows in the next second.
    EXPECT_THAT(TakeTargets(), ElementsAre(0, 0));
    RunSeconds(1);
    EXPECT_THAT(TakeTargets(), ElementsAre(0));

    const int far = Spawn(DUMMY, {0, 0, 6})->id();
    const int near = Spawn(DUMMY, {0, 0, -4})->id();
    row.findTargetInterval = 0;
    shooter().StartShoot(9001);
    // Distance decides, not facing: the enemy behind at 4 comes before the one ahead at 6. The
    // third slot starts again from the nearest.
    EXPECT_THAT(TakeTargets(), ElementsAre(near, far, near));
    // With -1 there is one slot for each enemy, even though the row still forces its count.
    row.findTargetCount = -1;
    shooter().StartShoot(9001);
    EXPECT_THAT(TakeTargets(), ElementsAre(near, far));
}

TEST_F(HeroShoot, SkillsChangeAChainAndALimitHoldsItBack) {
    AddShot(9001).nextShootId = 9002;
    AddShot(9002).bulletCount = 10;
    AddShot(9003).bulletCount = 2;
    // Both changes are keyed to 9001 and leave the rows they lead to alone. The first shot has 1 +
    // 3 bullets and goes on to 9003 with 2, six in all; the original chain to 9002 would have
    // given 14.
    heroInfo().dicStrengthenShootInfo[9001] = {
        {SkillStrengthenShootType::REPLACE_NEXT_SHOOT_ID, 9003},
        {SkillStrengthenShootType::ADD_BULLET_COUNT, 3}};
    shooter().StartShoot(9001);
    EXPECT_EQ(TakeTargets().Count(), 6);
    // The limit covers the chain as a whole: the four bullets of the first shot fill it, and the
    // two of 9003 find no room.
    game().dicHeroBulletData.At(BULLET).countMax = 4;
    shooter().StartShoot(9001);
    EXPECT_EQ(TakeTargets().Count(), 4);
}

TEST_F(HeroShoot, BulletsThatFollowTheHeroAreCarriedAlong) {
    // The bullet has no speed, so any way it covers must come from being carried by the hero.
    game().dicHeroBulletData.At(BULLET).followCreater = 1;
    AddShot(9001);
    shooter().StartShoot(9001);
    Steer({1, 0, 1});
    RunSeconds(0.3);
    EXPECT_LT(Math::Distance(hero().lstCreatedBullet[0]->object().position(), body().position()),
              0.01);
}

TEST_F(HeroShoot, ASuperSkillHidesTheHeroLeapsAndComesBack) {
    Spawn(DUMMY, {0, 0, 5});
    HeroShootData& row = AddShot(9001);
    row.findTargetType = HeroFindTargetType::NEAR_TO_FAR;
    row.findTargetCount = 1;
    row.bulletCreateRangeType = TARGET_POS;
    row.moveToBulletPos = 1;
    row.shootCompleteWaitTime = 0.3f;
    game().lstSuperSkillData[heroInfo().superSkillId] = {
        .shootId = 9001, .hideSelf = 1, .hasSkillOverAnimation = 1};
    Hold(SkillTriggerType::USE_SUPER_SKILL, 9001);
    int completions = 0;
    // The flag is set before the collider state is worked out anew, and the collider is then
    // expected to be off while the skill runs.
    heroInfo().usingSuperSkill = true;
    hero().UpdateColliderEnableState();
    shooter().SuperSkillShoot({GameLifetime(), [&] { ++completions; }});
    // The stick is pushed aside for the whole skill. The exact positions below show that it moves
    // the hero neither at the target nor after the return.
    Steer(Math::RIGHT);
    RunSeconds(0.2);
    EXPECT_EQ(Held(9001), 1);
    EXPECT_EQ(body().position(), Vec3(0, 0, 5));
    EXPECT_LT(body().localScale().x, 0.1);
    EXPECT_FALSE(body().Get<Collider>()->enabled());

    // 0.6 seconds in, the wait of 0.3 is over, and the hero is back in place at full size. The
    // completion is still due, as the row has a closing animation, and arrives within the next 0.4
    // seconds.
    RunSeconds(0.4);
    EXPECT_EQ(body().position(), Vec3(0));
    EXPECT_EQ(body().localScale().x, 1);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.4);
    EXPECT_EQ(completions, 1);
}

TEST_F(HeroShoot, MissilesTakeTurnsByElement) {
    // Counts missiles by the id of their bullet row and leaves out those that are not running.
    const auto missiles = [](ElementType element) {
        const int id = BattleDefine::DIC_MISSILE_BULLET_ID.At(element);
        return World::inst()
            ->FindAll<HeroPassiveSkillBulletBehaviour>()
            .Where(
                [&](const auto& each) { return each->IsRunning() && each->bulletData->id == id; })
            .Count();
    };
    // Gives each element's missile the harmless row under its own id. The missiles then hang in
    // the air long enough to be counted and can still be told apart.
    for (const auto& [element, id] : BattleDefine::DIC_MISSILE_BULLET_ID) {
        game().dicHeroBulletData.Set(id, game().dicHeroBulletData.At(BULLET)).id = id;
    }
    heroInfo().dicMissileElement = {{ElementType::ICE, true}, {ElementType::FIRE, true}};
    heroInfo().missileCreateInterval = 4;
    heroInfo().missileCreateCount = 2;
    RunSeconds(3);
    Spawn(DUMMY);
    // The enemy has been there for just 1.5 seconds when the first pair is out, so the interval of
    // 4 is not counted from its arrival. Fire goes first, although ice is entered first.
    RunSeconds(1.5);
    EXPECT_THAT((List<int>{missiles(ElementType::FIRE), missiles(ElementType::ICE)}),
                ElementsAre(2, 0));
    // The ice pair follows within a second, well before another full interval has passed, and the
    // fire pair is still there.
    RunSeconds(1);
    EXPECT_THAT((List<int>{missiles(ElementType::FIRE), missiles(ElementType::ICE)}),
                ElementsAre(2, 2));
}

}  // namespace
}  // namespace tarnwick
