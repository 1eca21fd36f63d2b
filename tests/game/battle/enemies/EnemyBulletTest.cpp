/*
 * Checks enemy bullets from the pattern that places them to what they leave behind: slots,
 * directions and targets, flight, hits on the hero, volleys, and effects at the end. Tests rewrite
 * rows in the shared bullet table, fire through the helper, run simulated time and then look at
 * the bullet, the hero or the container of bullets. A row has to be changed before the bullet that
 * uses it is fired. Bullets are pooled, so what one flight sets must not reach the next, and some
 * tests fire twice to show it.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/battle/enemies/AttackShootData.h"
#include "game/battle/enemies/BulletEffectHandler.h"
#include "game/battle/enemies/BulletVolley.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/enemies/EnemyBulletCreater.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/core/Message.h"
#include "support/game/BattleTest.h"

namespace tarnwick {
namespace {

using enum BulletCreateRangeType;

// Measures the straight distance between the points, not the difference per axis, and prints the
// actual point when the match fails.
MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << Format("({0}, {1}, {2})", arg.x, arg.y, arg.z);
    return Math::Distance(arg, point) <= tolerance;
}

class EnemyBulletTest : public BattleTest {
protected:
    static constexpr int SHOT = 9001;
    static constexpr int FRAGMENT = 9002;
    static constexpr int PATTERN = 9001;

    void SetUp() override {
        BattleTest::SetUp();
        StartArena();
        // Past the protection that a hero arrives with.
        RunSeconds(4);
        for (const int id : {SHOT, FRAGMENT}) Reset(id);
    }

    // Replaces the whole row, so fields not named here fall back to their defaults and a change
    // from an earlier case is gone. The returned reference is the row in the table, so callers can
    // go on to edit it in place.
    static BulletData& Reset(int id = SHOT) {
        return game().dicBulletData[id] = {.bulletId = id,
                                           .moveType = BulletMoveType::NORMAL,
                                           .forwardVelocity1 = 5,
                                           .scaleX1 = 1,
                                           .scaleY1 = 1,
                                           .scaleZ1 = 1,
                                           .damageInterval = 1,
                                           .colliderActiveTimeMax = 9,
                                           .activeTimeMax = 9,
                                           .moveDistanceMax = 99,
                                           .resourceName = "Orb"};
    }

    // Places and aims the bullet before Init starts its flight. A yaw of 0 flies towards +z, 90
    // towards +x, 180 towards -z and 270 towards -x. The bullet has a target position even if the
    // caller names none: then it is the origin, where the hero stands.
    static Ref<EnemyBulletBehaviour> Fire(Vec3 from, float yaw, Vec3 target = {}) {
        const auto bullet = EnemyBulletCreater::CreateBullet(SHOT);
        bullet->object().SetPosition(from);
        bullet->object().SetEulerAngles({0, yaw, 0});
        bullet->hasTargetPos = true;
        bullet->targetPos = target;
        bullet->Init(SHOT, 0, EnemyType::NORMAL);
        return bullet;
    }

    // Runs until the bullet has stopped and reads where it was left; the object keeps its last
    // position after the flight.
    static Vec3 EndOf(const Ref<EnemyBulletBehaviour>& bullet) {
        RunUntil([&] { return !bullet->IsRunning(); });
        return bullet->object().position();
    }

    // Bullets that wait for their turn are children of the same container but inactive, so they
    // must not be counted.
    static int InFlight() {
        return manager()
            .bullets->Children()
            .Where([](const auto& each) { return each->activeSelf(); })
            .Count();
    }
};

TEST_F(EnemyBulletTest, PatternsPlaceTheirSlots) {
    const auto creater = SceneObject::Create("creater");
    creater->SetPosition({1, 0, 4});
    // Creater and hero are turned differently, by 90 and 180 degrees, so that lines along their
    // own directions cannot be mistaken for lines along the map. SELF_FORWARD_BACK_LINE goes 2
    // along the creater's forward, +x, and 90 along its right, -z: x = 1 + 2 = 3 and z = 4 - 90 =
    // -86.
    creater->SetEulerAngles({0, 90, 0});
    hero().object().SetEulerAngles({0, 180, 0});
    const auto bullet = SceneObject::Create("bullet");
    // Slot 3 of 8, at the distance 2 and the pattern value 90.
    const std::pair<BulletCreateRangeType, Vec3> cases[] = {
        {FIRE_POS, {1, 0, 4}},
        {FIRE_POS_2, {1, 0, 4}},
        {SELF_SQUARE, {3, 1, 4}},
        {TARGET_SQUARE, {2, 1, 0}},
        {SELF_CIRCLE, {3, 1, 4}},
        {TARGET_CIRCLE, {2, 1, 0}},
        {MAP_FORWATD_OR_BACK_LINE, {90, 1, 5.4f}},
        {SELF_FORWARD_BACK_LINE, {3, 1, -86}},
        {SELF_LEFT_RIGHT_LINE, {91, 1, 2}},
        {TARGET_FORWARD_BACK_LINE, {-90, 1, -2}},
        {TARGET_LEFT_RIGHT_LINE, {-2, 1, -90}},
        {MAP_FORWARD_BACK_LINE, {90, 1, 2}},
        {MAP_LEFT_RIGHT_LINE, {2, 1, 90}},
        {SELF_CENTER_MAP_FORWARD_BACK_LINE, {91, 1, 6}},
        {SELF_CENTER_MAP_LEFT_RIGHT_LINE, {3, 1, 94}},
        {TARGET_CENTER_MAP_FORWARD_BACK_LINE, {90, 1, 2}},
        {TARGET_CENTER_MAP_LEFT_RIGHT_LINE, {2, 1, 90}}};
    for (const auto& [rule, expected] : cases) {
        // Slot 3 with a step of 30 gives 3 * 30 = 90, which lines take as units and circles as
        // degrees. SELF_CIRCLE therefore lands at x = 1 + 2 * sin 90 = 3 and z = 4 + 2 * cos 90 =
        // 4, whichever way the creater is turned. Both FIRE_POS rules ignore the height of 1 and
        // keep that of the creater.
        const AttackShootData pattern{.bulletCreateRangeType = rule,
                                      .bulletCreateRange1 = 2,
                                      .bulletCreateRange2 = 2,
                                      .bulletCreateCount = 8,
                                      .bulletCreateIntervalParam1 = 30,
                                      .bulletCreateYPos = 1};
        EnemyBulletCreater::UpateBulletCreatePosAndDir(*bullet, pattern, *creater, *creater,
                                                       hero().object(), 3);
        EXPECT_THAT(bullet->position(), IsNear(expected, 0.01)) << static_cast<int>(rule);
    }
}

TEST_F(EnemyBulletTest, AFullScreenPatternPlacesAnywhereTheHeroCouldWalk) {
    const AttackShootData pattern{.bulletCreateRangeType = FULL_SCREEN, .bulletCreateYPos = 1};
    const auto bullet = SceneObject::Create("bullet");
    // Repeats the placement, since a single one could fall within the bounds by luck.
    for (int index = 0; index < 20; ++index) {
        EnemyBulletCreater::UpateBulletCreatePosAndDir(*bullet, pattern, hero().object(),
                                                       hero().object(), hero().object(), index);
        const Vec3 at = bullet->position();
        EXPECT_EQ(at.y, 1);
        EXPECT_LE(std::abs(at.x), 4.5f);
        EXPECT_LE(std::abs(at.z), 7.2f);
    }
}

TEST_F(EnemyBulletTest, ABulletTurnsAndAimsAsItsRowSays) {
    using Turn = BulletDirectionType;
    using Aim = BulletTargetType;
    const auto creater = SceneObject::Create("creater");
    creater->SetPosition({2, 0, 4});
    creater->SetEulerAngles({0, 90, 0});
    const Vec3 from{0, 0.5f, 2};
    // Seen from the bullet, the creater lies 2 along x and 2 along z, so each part of the unit
    // direction is the root of 0.5, about 0.71. The difference in height is left out: y stays 0.
    const float diagonal = std::sqrt(0.5f);
    const std::pair<Turn, Vec3> turns[] = {{Turn::NONE, {-1, 0, 0}},
                                           {Turn::THE_SAME_AS_CREATER, {1, 0, 0}},
                                           {Turn::FACE_CREATER, {diagonal, 0, diagonal}},
                                           {Turn::FACE_ATTACK_TARGET, {0, 0, -1}},
                                           {Turn::BACK_CREATER, {-diagonal, 0, -diagonal}},
                                           {Turn::BACK_ATTACK_TARGET, {0, 0, 1}},
                                           {Turn::FACE_WORLD_FORWARD, {0, 0, 1}},
                                           {Turn::FACE_GROUND, {0, -1, 0}}};
    for (const auto& [rule, forward] : turns) {
        Reset().directionType = rule;
        // The yaw of 270 points to -x, which no other rule in the table expects, so NONE passes
        // only if the bullet is left unturned.
        const auto bullet = Fire(from, 270);
        EnemyBulletCreater::UpdateBulletDirection(*bullet, game().dicBulletData[SHOT], *creater,
                                                  hero().object());
        EXPECT_THAT(bullet->object().forward(), IsNear(forward, 0.001)) << static_cast<int>(rule);
        bullet->RemoveSelf(false);
    }

    // The distance to the hero, height included: the root of 0.5 * 0.5 + 2 * 2, about 2.06. The
    // rule that keeps the direction puts the target that far along the bullet's own forward, not
    // on the hero.
    const float reach = Math::Distance(from, Vec3(0));
    const std::pair<Aim, std::optional<Vec3>> aims[] = {
        {Aim::NONE, std::nullopt},
        {Aim::CREATER, Vec3(2, 0, 4)},
        {Aim::ATTACK_TARGET, Vec3(0)},
        {Aim::ATTACK_TARGET_NO_CHANGE_DIRECTION, from + Vec3(-reach, 0, 0)},
        {Aim::SELF_FORWARD, from + Vec3(-3, 0, 0)}};
    for (const auto& [rule, target] : aims) {
        Reset().targetType = rule;
        game().dicBulletData[SHOT].targetParam = 3;
        // Fire has already given the bullet a target, so Aim::NONE must take it away again and not
        // just leave it alone.
        const auto bullet = Fire(from, 270);
        EnemyBulletCreater::UpdateBulletTargetPos(*bullet, game().dicBulletData[SHOT], *creater,
                                                  hero().object());
        EXPECT_EQ(bullet->hasTargetPos, target.has_value()) << static_cast<int>(rule);
        if (target)
            EXPECT_THAT(bullet->targetPos, IsNear(*target, 0.001)) << static_cast<int>(rule);
        bullet->RemoveSelf(false);
    }
}

TEST_F(EnemyBulletTest, ItsSizeChangesOnceOrBackAndForth) {
    // The width grows from 1 to 3 within a second: 2 at half time and 3 at the end. Half a second
    // later ONCE still holds 3, while LOOP_VALUE is on its way back and at 2 again.
    const struct {
        ValueChangeLoopType loop;
        float atHalf, atOne, atOneAndHalf;
    } cases[] = {{ValueChangeLoopType::ONCE, 2, 3, 3}, {ValueChangeLoopType::LOOP_VALUE, 2, 3, 2}};
    for (const auto& [loop, atHalf, atOne, atOneAndHalf] : cases) {
        BulletData& data = Reset();
        // Without movement the bullet stays at its place away from the hero and the walls, so
        // nothing ends it before the last reading.
        data.moveType = BulletMoveType::NONE;
        data.scaleX2 = 3;
        data.scaleXChangeInterval = 1;
        data.scaleXChangeLoopType = loop;
        const auto bullet = Fire({3, 0.5f, 3}, 0);
        for (const float expected : {atHalf, atOne, atOneAndHalf}) {
            RunSeconds(0.5);
            EXPECT_NEAR(bullet->object().localScale().x, expected, 0.15) << static_cast<int>(loop);
        }
        bullet->RemoveSelf(false);
    }
}

TEST_F(EnemyBulletTest, MoversEndWhereTheyShould) {
    const Vec3 start{3, 0.5f, 3};
    EXPECT_THAT(EndOf(Fire(start, 90)), IsNear(Vec3(4.8f, 0.5f, 3), 0.2)) << "at the wall";

    // One bounce sends the bullet back across the arena, and the wall on the other side then ends
    // it. The Reset before each case also drops what the previous case had set.
    Reset().wallBounceCount = 1;
    EXPECT_THAT(EndOf(Fire(start, 90)), IsNear(Vec3(-4.8f, 0.5f, 3), 0.2)) << "at the other wall";

    Reset().moveType = BulletMoveType::PARABOLIC;
    EXPECT_THAT(EndOf(Fire(start, 0, {-3, 0, 3})), IsNear(Vec3(-3, 0.2f, 3), 0.3))
        << "on its target";

    Reset().moveType = BulletMoveType::LIFT;
    // The sign of the velocity picks up or down: -5 brings the bullet from a height of 4 to the
    // ground.
    game().dicBulletData[SHOT].forwardVelocity1 = -5;
    EXPECT_THAT(EndOf(Fire({3, 4, 3}, 0)), IsNear(Vec3(3, 0.2f, 3), 0.15)) << "on the ground";

    Reset().moveType = BulletMoveType::CIRCLE;
    game().dicBulletData[SHOT].sideVelocity1 = 1;
    // The target is the centre of the circle here, one unit from the start, and the bullet closes
    // in on it until it ends there.
    EXPECT_THAT(EndOf(Fire(start, 0, {2, 0.5f, 3})), IsNear(Vec3(2, 0.5f, 3), 0.05))
        << "at its centre";

    Reset().canBack = true;
    // Fire names no creater, so a bullet that should turn back has nobody to fly to and must still
    // end, at the wall.
    EXPECT_THAT(EndOf(Fire(start, 90)), IsNear(Vec3(4.8f, 0.5f, 3), 0.2))
        << "with nobody to return to";

    Reset().traceRotateSpeed2 = 240;
    // The bullet starts 45 degrees off the line to the hero, so only steering can bring it there.
    EXPECT_THAT(EndOf(Fire(start, 270)), IsNear(Vec3(0, 0.5f, 0), 0.6)) << "on the hero";
}

// Up to the fastest move that the physics still sweeps: 4 units a step.
TEST_F(EnemyBulletTest, AFastOneHitsTheHeroItFliesThrough) {
    for (const float speed : {195.f, 60.f, 5.f}) {
        SCOPED_TRACE(speed);
        Reset().forwardVelocity1 = speed;
        const float before = hero().GetCurrHp();
        const auto bullet = Fire({0, 0.5f, 4.5f}, 180);
        RunUntil([&] { return !bullet->IsRunning(); });
        EXPECT_LT(hero().GetCurrHp(), before);
        // The hero stands at z 0 and the bullet comes from +z. It may be past the centre by less
        // than one step when it is stopped; further would mean that the hit did not end it.
        EXPECT_GT(bullet->object().position().z, -speed * Time::FIXED_STEP) << "it flew on";
        // Lets the protection that follows a hit run out, or the next speed could not hurt the
        // hero.
        RunSeconds(2);
    }
}

TEST_F(EnemyBulletTest, ABeamHurtsTheHeroRoundAWall) {
    Reset().resourceName = "Laser";
    BulletData& laser = game().dicBulletData[SHOT];
    laser.moveType = BulletMoveType::NONE;
    laser.throughWall = laser.throughPlayer = true;
    laser.activeTimeMax = 0.3f;
    // The case that must miss comes first, so no protection from a hit can hide the damage of the
    // second.
    for (const int bounces : {0, 1}) {
        laser.wallBounceCount = bounces;
        const float before = hero().GetCurrHp();
        // From x 0 and z 4 the beam reaches x 4.95 at z 4 - 2 = 2. Mirrored there, it drops
        // another 2 on its way back and meets x 0 at z 0, on the hero. Without the bounce it
        // passes the hero by.
        EndOf(Fire({0, 0.5f, 4}, Math::YawOf({4.95f, 0, -2})));
        EXPECT_EQ(hero().GetCurrHp() < before, bounces == 1);
    }
}

// One that stops at the hero hurts it once; one that passes through hurts it again and again for as
// long as it stays inside, each time its interval has passed.
TEST_F(EnemyBulletTest, ABulletInsideTheHeroHurtsItAsOftenAsItsIntervalAllows) {
    for (const bool through : {false, true}) {
        SCOPED_TRACE(through);
        BulletData& shot = Reset();
        shot.moveType = BulletMoveType::NONE;
        shot.throughPlayer = through;
        shot.activeTimeMax = 2.5f;
        int hits = 0;
        int hp = hero().GetCurrHp();
        const auto bullet = Fire({0, 0.5f, 0}, 0);
        RunUntil([&] {
            // Compares the hit points with those of the previous look and stores the new ones in
            // the same step, so one drop counts once.
            hits += hero().GetCurrHp() < std::exchange(hp, hero().GetCurrHp());
            return !bullet->IsRunning();
        });
        // Over 2.5 seconds with an interval of 1, hits land at about 0, 1 and 2 seconds, which
        // makes three. The bullet that stops at the hero is gone after the first.
        EXPECT_EQ(hits, through ? 3 : 1);
        // Past the short protection that a hit gives.
        RunSeconds(1);
    }
}

TEST_F(EnemyBulletTest, FollowersBelongToOneFlightOnly) {
    game().dicAttackShootData[PATTERN] = {.bulletId = FRAGMENT,
                                          .bulletCreateRangeType = FIRE_POS_2,
                                          .bulletCreateCount = 2,
                                          .bulletCreateInterval = 0.5f};
    game().dicBulletData[FRAGMENT].moveType = BulletMoveType::NONE;
    game().dicBulletData[FRAGMENT].followCreater = true;
    BulletData& carrier = game().dicBulletData[SHOT];
    carrier.forwardVelocity1 = 1;
    carrier.bulletEffectType = BulletEffectType::SHOOT;
    carrier.bulletEffectValue = PATTERN;
    carrier.bulletEffectTriggerTimesMax = 1;

    const auto first = Fire({3, 0.5f, 0}, 0);
    // At 0.3 seconds the first fragment is out and the second, due at 0.5, still waits. The
    // carrier is child 0 of the container, so the two fragments are children 1 and 2.
    RunSeconds(0.3);
    const auto early = manager().bullets->ChildAt(1), late = manager().bullets->ChildAt(2);
    EXPECT_THAT(early->position(), IsNear(first->object().position(), 0.1));
    first->RemoveSelf(false);
    const Vec3 earlyAt = early->position(), lateAt = late->position();
    // Without this the second flight would launch fragments of its own.
    carrier.bulletEffectType = BulletEffectType::NONE;
    // The checks need the very same object to fly again, because a follower that still held on to
    // it would now be dragged along to the other side.
    ASSERT_EQ(Fire({-3, 0.5f, 0}, 0), first);
    RunSeconds(1);
    // The waiting fragment still gets its launch after its carrier is gone, but stays where it was
    // when the carrier ended.
    EXPECT_TRUE(late->activeSelf());
    EXPECT_EQ(early->position(), earlyAt);
    EXPECT_EQ(late->position(), lateAt);
}

// Launched together, a pattern sounds once, for its first slot; a slot left empty is silent.
TEST_F(EnemyBulletTest, AVolleyAtOnceSoundsOnlyIfItsFirstSlotHoldsABullet) {
    const AttackShootData pattern{
        .bulletId = FRAGMENT, .bulletCreateCount = 2, .shootAudioName = "Spit"};
    const auto heard = [] {
        return std::ranges::count(Audio::RecentlyPlayed(), "Sound/Battle/EnemyAttack/Spit");
    };
    List<bool> seen;
    // Tries seeds until both cases have turned up, the first slot empty and the first slot filled.
    // The check after the loop fails if one of them never did.
    for (uint64_t seed = 1; seen.Count() < 2 && seed < 20; ++seed) {
        Random::Seed(seed);
        // Draws in advance which of the two slots the volley will leave empty. Seeding again with
        // the same number below makes the volley draw the same slot.
        const bool firstIsEmpty = Random::Range(0, 2) == 0;
        if (seen.Contains(firstIsEmpty)) continue;
        seen.Add(firstIsEmpty);
        Random::Seed(seed);
        BulletVolley volley(pattern, 1);
        volley.Start();
        // Sounds of earlier rounds may still be in the list, so only the difference counts.
        const auto before = heard();
        volley.LaunchDue(0, EnemyType::NORMAL, {&volley, [](EnemyBulletBehaviour&) {}});
        EXPECT_TRUE(volley.IsSpent());
        EXPECT_EQ(heard() - before, firstIsEmpty ? 0 : 1) << seed;
    }
    EXPECT_EQ(seen.Count(), 2);
}

// A waiting bullet that goes back to its pool gives up its turn: the next one leaves in its place.
TEST_F(EnemyBulletTest, AWaitingBulletTakenBackGivesItsTurnToTheNext) {
    const AttackShootData pattern{
        .bulletId = FRAGMENT, .bulletCreateCount = 3, .bulletCreateInterval = 1};
    BulletVolley volley(pattern, 0);
    // The volley creates its bullets up front and keeps them inactive, so they can be found here
    // before Start.
    const auto waiting =
        manager().bullets->Children().Where([](const auto& each) { return !each->activeSelf(); });
    ASSERT_EQ(waiting.Count(), 3);
    waiting[0]->Find<EnemyBulletBehaviour>()->RemoveSelf(false);

    List<Ref<SceneObject>> launched;
    const Callback<EnemyBulletBehaviour&> onLaunch{
        &volley, [&](EnemyBulletBehaviour& bullet) { launched.Add(bullet.object()); }};
    volley.Start();
    volley.LaunchDue(0, EnemyType::NORMAL, onLaunch);
    ASSERT_EQ(launched.Count(), 1);
    // The second bullet leaves at the time meant for the first, so the turn is neither lost nor
    // delayed.
    EXPECT_EQ(launched[0], waiting[1]);
    // With an interval of 1 the turns fall at 0, 1 and 2 seconds, so after 2.5 all of them are
    // due. Just two bullets were left to launch, and then the volley is spent.
    RunSeconds(2.5);
    volley.LaunchDue(0, EnemyType::NORMAL, onLaunch);
    EXPECT_EQ(launched.Count(), 2);
    EXPECT_TRUE(volley.IsSpent());
}

// An enemy call's point stays where the bullet died for two seconds after calling, and then goes.
TEST_F(EnemyBulletTest, APointThatCallsAnEnemyGoesTwoSecondsLater) {
    game().dicBulletData[SHOT].destroyEffectType = BulletEffectType::CREATE_ENEMY;
    game().dicBulletData[SHOT].destroyEffectValue = DUMMY;
    const int enemies = manager().liveEnemyCount;
    Fire({3, 0.5f, 2}, 0)->RemoveSelf(true);
    // The reference turns false once the object is destroyed, so the same variable shows that the
    // point is still there at 1.9 seconds and gone at 2.1.
    const Ref<SceneObject> point = World::inst()->FindByName("BulletEffectHandler");
    ASSERT_TRUE(point);
    EXPECT_EQ(Math::OnGround(point->position()), Vec3(3, 0, 2));
    RunSeconds(1.9);
    EXPECT_TRUE(point) << "gone before its two seconds";
    EXPECT_EQ(manager().liveEnemyCount, enemies + 1);
    RunSeconds(0.2);
    EXPECT_FALSE(point);
}

TEST_F(EnemyBulletTest, TheLastBossTakesAllBulletsAlongAndTheyBurst) {
    game().dicAttackShootData[PATTERN] = {
        .bulletId = FRAGMENT, .bulletCreateRangeType = FIRE_POS_2, .bulletCreateCount = 3};
    game().dicBulletData[SHOT].destroyEffectType = BulletEffectType::SHOOT;
    game().dicBulletData[SHOT].destroyEffectValue = PATTERN;
    Fire({3, 0.5f, 0}, 0);
    // Ends the flying bullet at once, which leaves none in flight. The three fragments of its
    // burst start within the next frames, so the same message does not sweep them away.
    Message::Send(MsgType::KILL_ALL_BOSS);
    EXPECT_EQ(InFlight(), 0);
    RunFrames(2);
    EXPECT_EQ(InFlight(), 3);
}

}  // namespace
}  // namespace tarnwick
