/*
 * Fires skill bullets straight from their pool and checks how they move, strike and end. The tests
 * edit one shared bullet row, then Fire or FireSuper takes a body, places it, sets its target and
 * calls Init, after which frames are run and the enemies' lost health is turned into a number of
 * hits. The row has to be filled in before the shot. SuperBulletTest uses the same row and pool
 * but puts the super skill behaviour on the body.
 */
#include "HeroTest.h"
#include "engine/draw/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/HeroPassiveSkillBulletBehaviour.h"
#include "game/battle/hero/HeroShootControllerBase.h"
#include "game/battle/hero/HeroShootData.h"
#include "game/battle/hero/HeroSuperSkillBulletBehaviour.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/data/GameConfig.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using Move = PassiveBulletMoveType;
using Passive = HeroPassiveSkillBulletBehaviour;
using Upgrade = SkillStrengthenBulletType;

class SkillBulletTest : public HeroTest {
protected:
    static constexpr int BULLET = 9500;
    static constexpr const char* MISSILE = "Skill/MissileFire";

    void SetUp() override {
        HeroTest::SetUp();
        HoldFire();
        // Assigning a whole row also clears what was set before. A scale of -1 leaves the body at
        // its own size.
        row() = {.id = BULLET, .bulletScale = -1, .damageRatio = 1, .resourceName = MISSILE};
    }

    static HeroBulletData& row() { return game().dicHeroBulletData[BULLET]; }
    static Ref<SceneObject> Take(Vec3 position, float yaw) {
        const auto object = BattleAssets::inst()->GetGameObjectFromPool(HeroBulletPath(BULLET));
        object->SetPosition(position);
        object->SetEulerAngles({0, yaw, 0});
        return object;
    }
    // The target has to be set before Init, with 0 for none. Init gets the same path that Take
    // drew from, so that the bullet goes back to that pool.
    static void Start(HeroBulletBehaviourBase& bullet, const Ref<SceneObject>& target) {
        bullet.targetId = target ? target->id() : 0;
        bullet.Init(BULLET, battle().mainHeroInfo, HeroBulletPath(BULLET));
    }
    static Ref<Passive> Fire(Vec3 position, float yaw = 0, Ref<SceneObject> target = nullptr) {
        const auto bullet = Take(position, yaw)->Get<Passive>();
        if (target) bullet->targetPos = target->position();
        Start(*bullet, target);
        return bullet;
    }
    // Divides all the health lost so far by the damage of one hit at ratio 1, so the count runs on
    // when a test fires twice at the same enemy. It holds for rows whose damageRatio is 1.
    static int Hits(const Ref<SceneObject>& enemy) {
        return HpLost(enemy) / BattleTool::GetSkillDamage(heroInfo(), 1);
    }
    static List<Ref<Passive>> Flying() {
        return World::inst()->FindAll<Passive>().Where([](auto each) { return each->IsRunning(); });
    }
};

TEST_F(SkillBulletTest, StrikesWhoeverStaysInsideAsItsRowSays) {
    // The bullet lives 1.3 seconds. Without an interval it strikes once, at the start; with 0.5 it
    // strikes at 0, 0.5 and 1.0, of which the window from 0.4 to 0.7 lets just one through. In the
    // last case the single strike falls before the window opens, so there is none.
    const struct {
        float interval, from, to;
        int hits;
    } cases[] = {{0, 0, 0, 1}, {0.5f, 0, 0, 3}, {0.5f, 0.4f, 0.7f, 1}, {0, 0.4f, 0.7f, 0}};
    AddBuff(9001);
    row().hitBuffIds = {9001};
    row().activeTimeMax = 1.3f;
    for (const auto& each : cases) {
        const auto enemy = Spawn(DUMMY);
        row().damageInterval = each.interval;
        row().damageAffectStartTime = each.from;
        row().damageAffectEndTime = each.to;
        Fire({0, 0.5f, 4});
        RunSeconds(1.5);
        EXPECT_EQ(Hits(enemy), each.hits) << each.interval << " " << each.from;
        // Holds in the last case too, where nothing was hit: the buff does not wait for the damage
        // window.
        EXPECT_FALSE(enemy->Get<EnemyBehaviour>()->buffs().GetBuffsById(9001).empty());
        EXPECT_TRUE(Flying().empty());
    }
}

TEST_F(SkillBulletTest, AFastOnePassesAllButItsTargetAndOnlyAWallStopsIt) {
    const auto between = Spawn(DUMMY, {0, 0, 3});
    const auto target = Spawn(DUMMY, {0, 0, 6});
    // At this speed the six units to the target take 0.03 seconds, so a check of where the bullet
    // stands after each frame could miss what lies on its way.
    row().moveSpeed = 200;
    row().lockTarget = row().damageRemove = 1;
    Wall({0, 0, 1.5f});
    // The wall stands at 1.5, in front of both dummies. Stopped there the bullet hits nobody; let
    // through, it passes the dummy at 3 and is used up on its target at 6.
    for (const bool throughWall : {false, true}) {
        row().throughWall = throughWall;
        Fire({0, 0.5f, 0}, 0, target);
        RunSeconds(0.2);
        EXPECT_EQ(Hits(target), throughWall ? 1 : 0);
        EXPECT_TRUE(Flying().empty());
    }
    EXPECT_EQ(Hits(between), 0);
}

TEST_F(SkillBulletTest, MovesAsItsRowSays) {
    const auto enemy = Spawn(DUMMY, {0, 0, 6});
    // All start at z = 1 and run for one second. A speed of 3 ends at 4. A speed of 10 with a
    // change interval of 0.5 goes about 2.4 units, close to the 10 * 0.5 / 2 of an even slowdown
    // to rest. The third halts just short of the enemy at 6 instead of flying on. Around its
    // creater the speed is in degrees, so 90 turns (0, 0, 1) into (1, 0, 0).
    const struct {
        HeroBulletData row;
        Vec3 end;
    } cases[] = {
        {{.moveSpeed = 3}, {0, 0, 4}},
        {{.moveSpeed = 10, .moveSpeedChangeInterval = 0.5f}, {0, 0, 3.4f}},
        {{.moveSpeed = 10, .moveType = Move::MOVE_TOWARDS_TARGET_POSITION}, {0, 0, 5.6f}},
        {{.moveSpeed = 90, .moveType = Move::AROUND_CREATER}, {1, 0, 0}},
    };
    for (const auto& each : cases) {
        row() = each.row;
        // The assignment above replaced the whole row, the resource name included.
        row().resourceName = MISSILE;
        const auto bullet = Fire(Math::FORWARD, 0, enemy);
        RunSeconds(1);
        EXPECT_LT(Math::Distance(bullet->object().position(), each.end), 0.1) << each.end.z;
        bullet->RemoveSelf();
    }
}

TEST_F(SkillBulletTest, FindsAnotherTargetOnlyIfItMay) {
    const auto enemy = Spawn(DUMMY, {3, 0, 3});
    row().moveSpeed = 6;
    row().traceRotateSpeedMax = 360;
    row().damageRemove = 1;
    // The enemy stands 45 degrees off the line of flight, so a bullet that cannot look for a
    // target goes by. That case comes first because Hits counts over both shots.
    for (const bool finds : {false, true}) {
        row().autoFindTraceTarget = finds;
        const auto bullet = Fire({0, 0.5f, 0});
        RunSeconds(1);
        EXPECT_EQ(Hits(enemy), finds ? 1 : 0);
        bullet->RemoveSelf();
    }
}

TEST_F(SkillBulletTest, AChainGoesBackAndForthAndTheNextStartsAfresh) {
    const auto first = Spawn(DUMMY, {0, 0, 3});
    const auto second = Spawn(DUMMY, {2.5f, 0, 3});
    row().moveSpeed = 20;
    row().lockTarget = row().damageRemove = 1;
    // Three leaps after the first hit make four hits, in turn on first, second, first and second.
    row().catapult = 3;
    Fire({0, 0.5f, 0}, 0, first);
    RunSeconds(1);
    EXPECT_THAT((List<int>{Hits(first), Hits(second)}), ElementsAre(2, 2));

    const auto far = Spawn(DUMMY, {-4, 0, 7});
    row().catapult = 1;
    Fire({0, 0.5f, 0}, 0, first);
    RunSeconds(1);
    // With one leap the new chain again goes from first to second, 2.5 units away, though the old
    // chain had struck both. The far dummy is about 5.7 units off and stays unhurt.
    EXPECT_THAT((List<int>{Hits(first), Hits(second), Hits(far)}), ElementsAre(3, 3, 0));
}

TEST_F(SkillBulletTest, EndsOnceWithItsLastShotAndKeepsNothingInItsPool) {
    // Copied before the row gets its last shot, so the bullet of that shot does not fire another
    // when it ends.
    game().dicHeroBulletData.Set(9501, row()).id = 9501;
    game().dicHeroShootData[9001] = {.shootId = 9001,
                                     .bulletId = 9501,
                                     .bulletCreateRangeType = HeroBulletCreateRangeType::SELF_POS,
                                     .bulletCount = 3,
                                     .bulletCreateInterval = 0.1f};
    row().bulletScale = 3;
    row().removeSelfShootId = 9001;
    row().explosionName = "Burst/Fire";
    const auto bullet = Fire({2, 0, 5});
    int told = 0;
    bullet->removeCallback.Add(hero(), [&] { ++told; });
    bullet->RemoveSelf();
    // A second call must neither tell the callback nor shoot again.
    bullet->RemoveSelf();
    RunSeconds(0.5);
    // Three bullets 0.1 seconds apart are asked for, yet one is expected, at the place where the
    // first bullet ended.
    ASSERT_EQ(hero().lstCreatedBullet.Count(), 1);
    EXPECT_EQ(hero().lstCreatedBullet[0]->object().position(), Vec3(2, 0, 5));

    row().bulletScale = -1;
    // The pool hands back the same bullet, so a scale of 3 or a callback left over from its first
    // use would show here.
    ASSERT_EQ(Fire(Vec3(0)), bullet);
    EXPECT_EQ(bullet->object().localScale(), Vec3(1));
    // Now another hero owns the bullet, so its end must add nothing to this hero's list.
    bullet->createrHeroBattleInfo = MakeShared<BattleHeroInfo>();
    bullet->RemoveSelf();
    EXPECT_EQ(hero().lstCreatedBullet.Count(), 1) << "the shot is not the first shooter's";
    EXPECT_EQ(told, 1);
}

TEST_F(SkillBulletTest, ABeamDrawsInTowardsItsTarget) {
    const auto between = Spawn(DUMMY, {0, 0, 2});
    const auto target = Spawn(DUMMY, {0, 0, 5});
    row().resourceName = "Skill/Beam";
    row().activeTimeMax = 0.5f;
    const SceneObject& beam = Fire({0, 0.5f, -5}, 0, target)->object();
    // Ten units to the target give a scale of 0.4, which makes a scale of 1 stand for 25 units.
    EXPECT_NEAR(beam.localScale().z, 0.4, 0.01);
    RunSeconds(0.45);
    EXPECT_LT(beam.localScale().z, 0.02);
    EXPECT_LT(Math::Distance(beam.position(), {0, 0.5f, 5}), 0.3);
    // The beam passes through the nearer dummy and strikes it too, unlike a bullet locked to its
    // target.
    EXPECT_THAT((List<int>{Hits(between), Hits(target)}), ElementsAre(1, 1));
}

TEST_F(SkillBulletTest, ABoltGrowsToItsTargetBeforeItStrikes) {
    const auto target = Spawn(DUMMY, {0, 0, 5});
    row().resourceName = "Skill/ChainBolt";
    row().activeTimeMax = 1;
    const auto bolt = Fire({0, 0.5f, 0}, 0, target);
    // By now the line reaches from the target back to where it was fired, but the strike comes
    // only between 0.38 and 0.53 seconds.
    RunSeconds(0.38);
    const List<Vec3>& line = bolt->object().Get<LineRenderer>()->positions;
    EXPECT_EQ(line.front(), Vec3(0, 0.5f, 5));
    EXPECT_EQ(line.back(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(Hits(target), 0);
    RunSeconds(0.15);
    EXPECT_EQ(Hits(target), 1);

    // The leap of one that ends early must not move the next.
    bolt->RemoveSelf();
    Fire({0, 0.5f, 0}, 0, target)->RemoveSelf();
    // If the leap of the removed bolt ran on, it would be 0.6 seconds old at the end and have
    // struck. The last bolt is only 0.3 seconds old, so the count must stay at 1.
    RunSeconds(0.3);
    Fire({0, 0.5f, 0}, 0, target);
    RunSeconds(0.3);
    EXPECT_EQ(Hits(target), 1);
}

TEST_F(SkillBulletTest, AFireballRisesOverTheHeroBeforeItFlies) {
    row().resourceName = "Skill/GodFireBall";
    row().moveSpeed = 4;
    const SceneObject& ball = Fire({0, 0.5f, 0})->object();
    // Moved after the shot, to show that the rising ball keeps to the hero and not to the place it
    // was fired from.
    body().SetPosition({1, 0, 0});
    RunSeconds(0.6);
    EXPECT_EQ(ball.position(), Vec3(1, 3, 0));
    EXPECT_FLOAT_EQ(ball.localScale().x, 1.4f);
    RunSeconds(0.65);
    // Of these 0.65 seconds about 0.6 are flight, as 2.4 units at a speed of 4 show.
    EXPECT_LT(Math::Distance(ball.position(), {1, 1.5f, 2.4f}), 0.2);
    EXPECT_FLOAT_EQ(ball.localScale().x, 1);
}

class SuperBulletTest : public SkillBulletTest {
protected:
    void SetUp() override {
        SkillBulletTest::SetUp();
        row().bulletType = HeroBulletType::SUPER_SKILL_BULLET;
        row().activeTimeMax = 1;
        heroInfo().dicBaseAttribute[AttributeType::SUPER_SKILL] = 100;
    }

    // A missile's body with the other kind of behaviour.
    static Ref<SceneObject> FireSuper(Vec3 position, float yaw = 0,
                                      Ref<SceneObject> target = nullptr, float radius = 0.3f) {
        const Ref<SceneObject> object = Take(position, yaw);
        // A pooled body may come fresh with its passive behaviour or already changed by an earlier
        // shot, so both this and the adding below have to cope with either. The radius is set on
        // every shot for the same reason.
        if (const auto passive = object->Find<Passive>()) passive->DestroyComponent();
        object->Get<SphereCollider>()->SetRadius(radius);
        Start(*object->FindOrAdd<HeroSuperSkillBulletBehaviour>(), target);
        return object;
    }
    static auto& upgrades() { return heroInfo().dicStrengthenBulletInfo[BULLET]; }
    static int SuperHits(const Ref<SceneObject>& enemy) {
        return HpLost(enemy) / BattleTool::GetSuperSkillDamage(heroInfo(), 1, 0, 0);
    }
};

TEST_F(SuperBulletTest, StrikesWithinItsWindowWhichAnUpgradeLengthens) {
    // The life is 1 second plus what is added. An interval of 0.45 strikes at 0, 0.45 and 0.9, and
    // a second more brings 1.35 and 1.8. The added second also moves the end of a window from 0.2
    // to 1.2, which gives three hits. Unlike a passive bullet, one without an interval waits for
    // its window to open. A window that ends before it starts lets nothing through.
    const struct {
        float interval, from, to, added;
        int hits;
    } cases[] = {{0, 0, 0, 0, 1},     {0, 0.5f, 0.6f, 0, 1},  {0.45f, 0, 0, 0, 3},
                 {0.45f, 0, 0, 1, 5}, {0.45f, 0, 0.2f, 1, 3}, {0, 0.5f, 0, 0, 0}};
    for (const auto& each : cases) {
        const auto enemy = Spawn(DUMMY);
        row().damageInterval = each.interval;
        row().damageAffectStartTime = each.from;
        row().damageAffectEndTime = each.to;
        upgrades()[Upgrade::ADD_ACTIVE_TIME] = each.added;
        const auto bullet = FireSuper({0, 0.5f, 4});
        RunUntil([&] { return !bullet->activeSelf(); });
        EXPECT_EQ(SuperHits(enemy), each.hits) << "case " << &each - cases;
    }
}

TEST_F(SuperBulletTest, AnArcLandsOnItsTargetAndSurvivesHavingNoWayToGo) {
    const auto target = Spawn(DUMMY, {0, 0, 6});
    row().moveType = Move::PARABOLIC;
    row().moveSpeed = 6;
    row().activeTimeMax = 5;
    // The second shot starts right above its target, so there is no distance to shape the arc by.
    // It must still come down, further ahead.
    for (const float z : {0.f, 6.f}) {
        const auto bullet = FireSuper({0, 2, z}, 0, target);
        Vec3 last;
        // Notes the place while the bullet is active and leaves it alone afterwards, so `last` is
        // where it was just before it ended.
        RunUntil([&] { return !bullet->activeSelf() || (last = bullet->position(), false); }, 1.2);
        EXPECT_NEAR(last.y, 0, 0.3);
        EXPECT_NEAR(last.z, z == 0 ? 6 : 9.7, 0.4);
    }
    const auto aimless = FireSuper({0, 2, 0});
    ExpectErrors("抛物线移动需要目标怪物");
    RunSeconds(0.1);
    EXPECT_NEAR(aimless->position().y, 1.94, 0.05);
}

TEST_F(SuperBulletTest, BouncesAsOftenAsItsUpgradeSaysAndThenPasses) {
    WallAlongZ(2, -6, 16);
    WallAlongZ(-2, -6, 16);
    row().moveType = Move::NORMAL;
    row().moveSpeed = 15;
    row().activeTimeMax = 2;
    for (const float yaw : {60.f, 75.f, 90.f}) {
        for (const int bounces : {0, 1, 2}) {
            upgrades()[Upgrade::WALL_BOUNCE] = static_cast<float>(bounces);
            const auto bullet = FireSuper({0, 0.5f, -5}, yaw, nullptr, 0.8f);
            RunSeconds(0.9);
            // One bounce off a wall along z mirrors the yaw, and a second one mirrors it back.
            const float expected = bounces == 1 ? -yaw : yaw;
            EXPECT_NEAR(Math::DeltaAngle(bullet->eulerAngles().y, expected), 0, 1) << yaw;
            // Beyond the walls at 2 and -2, so the bullet went through once its bounces were used
            // up.
            EXPECT_GT(std::abs(bullet->position().x), 2.5) << yaw << " " << bounces;
            // Its 2 seconds are not over yet, and it would still be flying in the next case.
            bullet->Get<SkillBullet>()->RemoveSelf();
        }
    }
}

TEST_F(SuperBulletTest, PassesARoundWallThatItCannotBounceOff) {
    RoundWall({0, 0, 2});
    row().moveType = Move::NORMAL;
    row().moveSpeed = 10;
    upgrades()[Upgrade::WALL_BOUNCE] = 1;
    const auto bullet = FireSuper({0, 0.5f, 0});
    RunSeconds(0.5);
    EXPECT_GT(bullet->position().z, 3);
}

TEST_F(SuperBulletTest, FollowsTheHeroOrItsTargetAndPullsEnemiesAlongTheGround) {
    const auto enemy = Spawn(DUMMY, {0, 0, 5});
    row().adsorbSpeed = 2;
    // Pulls for its life of 1 second at a speed of 2, which brings the enemy from 5 to 3. The
    // bullet hangs at 1.5, but the enemy must not be lifted towards it.
    FireSuper({0, 1.5f, 2}, 0, nullptr, 3);
    RunSeconds(1.1);
    EXPECT_NEAR(enemy->position().z, 3, 0.1);
    EXPECT_EQ(enemy->position().y, 0);

    row().moveType = Move::FOLLOW_CREATER;
    upgrades()[Upgrade::ADD_SCALE] = 0.5f;
    const auto cloak = FireSuper({3, 0, 3});
    RunSeconds(0.1);
    EXPECT_EQ(cloak->position(), body().position());
    EXPECT_EQ(cloak->localScale(), Vec3(1.5f));

    row().moveType = Move::FOLLOW_TARGET;
    const auto leech = FireSuper({3, 0, 3}, 0, enemy);
    RunSeconds(0.1);
    EXPECT_EQ(leech->position(), enemy->position());
}

TEST_F(SuperBulletTest, HealsUpToTheCapOfOneSuperSkill) {
    Spawn(DUMMY);
    // Leaves 1 health. Striking every 0.1 seconds for a second would heal far more often than the
    // cap of 0.3 allows, and the margin of 4 takes in that 1 and the rounding.
    Hurt(hero().GetHpMax() - 1);
    GameConfig::inst()->restoreHpRatioMaxOnceSuperSkill = 0.3f;
    row().damageInterval = 0.1f;
    row().hitEnemyRestoreHpRatio = 0.1f;
    FireSuper({0, 0.5f, 4});
    RunSeconds(1);
    EXPECT_NEAR(hero().GetCurrHp(), 0.3 * hero().GetHpMax(), 4);
}

}  // namespace
}  // namespace tarnwick
