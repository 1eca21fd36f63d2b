/*
 * Plays out the hero's attack in a small battle: choosing a target, shooting, and what bullets and
 * beams do on meeting enemies and walls. The first tests go through the hero, whose upgrades,
 * buffs and weapon shape each volley; the HeroBullet tests mostly take a bullet from the pool and
 * start it directly, so its path can be worked out from the hero's position. Upgrades are set on
 * the shared hero info before a shot, and effects are counted through buffs given by Hold and read
 * by Held. Bullets return to the pool when they end, so several tests fire twice to see that
 * nothing is carried over.
 */
#include "HeroTest.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/Template.h"
#include "engine/physics/Collider.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/EGA_Laser_Player.h"
#include "game/battle/hero/HeroWeaponHolder.h"
#include "game/battle/hero/ShieldRotate.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/core/EventCenter.h"
#include "game/equipment/EquipModel.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::UnorderedElementsAre;

using HeroAttack = HeroTest;

TEST_F(HeroAttack, AimsAtTheNearestInViewAndMarksIt) {
    const auto first = Spawn(DUMMY, {-3, 0, 0});
    const auto later = Spawn(DUMMY, {3, 0, 0});
    const auto farthest = Spawn(DUMMY, {0, 0, 6});
    const auto marked = [](const Ref<SceneObject>& enemy) {
        return enemy->Get<EnemyBehaviour>()->selectTag->activeSelf();
    };
    RunFrames();
    // Both stand 3 away, and of equals the one that came later is chosen.
    EXPECT_TRUE(marked(later) && !marked(first));

    // The wall hides the later enemy, but water does not block the view, so the first becomes the
    // target.
    Wall({1.8f, 0, 0});
    Wall({-1.8f, 0, 0}, ObstacleType::WATER);
    RunFrames();
    EXPECT_TRUE(marked(first) && !marked(later));

    // The farthest is never tested, so the nearest it is.
    Wall({-0.9f, 0, 0});
    // With both near enemies hidden, the search falls back on a hidden one rather than on none.
    EXPECT_EQ(hero().FindTargetEnemy(), later);
}

TEST_F(HeroAttack, EveryWeaponShootsAtItsPaceButNotOnTheRun) {
    for (const auto& [weapon, shotsInAnInterval] :
         {std::pair{"1001", 1}, {STINGERS, 2}, {"1021", 1}, {STAFF, 1}}) {
        SCOPED_TRACE(weapon);
        Wield(weapon);
        const auto enemy = Spawn(DUMMY);
        // Each shot adds one buff of id 9001 and each hit one of id 9002, so the numbers held
        // serve as counters.
        Hold(SkillTriggerType::SHOOT_START, 9001);
        Hold(SkillTriggerType::BULLET_HIT_ENEMY, 9002);
        RunSeconds(battle().weaponAtkInterval * 5);
        const int shots = Held(9001);
        EXPECT_EQ(shots, 5 * shotsInAnInterval);

        Steer(-Math::FORWARD);
        RunSeconds(1);
        // Running away stops the shooting, but a shot already under way may still come out. The
        // second that has passed also lets the last bullets land, so hits and shots agree.
        EXPECT_LE(Held(9001), shots + 1);
        EXPECT_EQ(Held(9002), Held(9001));
        EXPECT_GT(HpLost(enemy), 0);
    }
}

TEST_F(HeroAttack, UpgradesMakeAFanAndMoreVolleys) {
    HoldFire();
    Spawn(DUMMY, {0, 0, 7});
    heroInfo().upgrades() = {.parallelBulletCount = 2,
                             .slantingBulletCount = 2,
                             .backwardBulletCount = 2,
                             .twoSideBullet = true,
                             .dartleCount = 2};
    // Slow enough that no bullet reaches the enemy 7 away, or leaves the count, before the later
    // volleys are out.
    battle().bulletSpeed = 1;
    const auto fan = Shoot();
    const auto main = fan.FindOrEmpty([](const auto& bullet) {
        return bullet->bulletBrief.ballisticCurve == HeroBulletBallisticCurve::MAIN;
    });
    List<int> yaws;
    for (const auto& bullet : fan) {
        const float turn = bullet->object().eulerAngles().y - main->object().eulerAngles().y;
        // Turns to the left come out negative; adding 360 first brings -15 to 345.
        yaws.Add((Math::RoundToInt(turn) + 360) % 360);
    }
    // The three zeros are the main bullet and two parallel ones. Two slanting bullets mean two on
    // each side, at 15 and 30 degrees, then come one to each side and two backward: 11 in all.
    EXPECT_THAT(yaws, UnorderedElementsAre(0, 0, 0, 15, 345, 30, 330, 90, 270, 180, 180));
    RunSeconds(0.5);
    // Two dartles repeat the whole fan twice more, so 3 * 11 = 33 bullets.
    EXPECT_EQ(Bullets().Count(), 3 * fan.Count());
}

TEST_F(HeroAttack, ABuffStrengthensSoManyShots) {
    HoldFire();
    const auto enemy = Spawn(DUMMY);
    AddBuff(9001) = {.buffId = 9001,
                     .buffStackType = BuffStackType::Replace,
                     .buffType = BuffType::ADD_NORMAL_ATTACK_DAMAGE,
                     .buffValue1 = 1,
                     .buffValue2 = 1,
                     .buffValue3 = 1,
                     .buffRemoveType = BuffRemoveType::REACH_TRIGGER_TIMES,
                     .buffRemoveValue = 1};
    hero().CreateBuff(battle().mainHeroInfo, 9001);
    EXPECT_EQ(Shoot()[0]->prefabPath, "Perfabs/PlayerButtle/BoltStrong");
    // The buff is used up by the shot itself, before the bullet has hit anything.
    EXPECT_EQ(Held(9001), 0);
    RunSeconds(0.3);
    const int strong = HpLost(enemy);
    EXPECT_EQ(Shoot()[0]->prefabPath, "Perfabs/PlayerButtle/Bolt");
    RunSeconds(0.3);
    // The strong shot does double damage: if a plain one takes 10, the first takes 20 and both
    // together 30, which is 20 * 1.5.
    EXPECT_NEAR(HpLost(enemy), strong * 1.5, 1);
}

TEST_F(HeroAttack, TheNthHitOfAWaveSetsOffItsEffectOnThatEnemy) {
    HoldFire();
    const auto near = Spawn(DUMMY, {0, 0, 3});
    const auto far = Spawn(DUMMY, {0, 0, -6});
    SkillEffectData& effect = Hold(SkillTriggerType::PER_WAVE_SPECIFY_HIT, 9001, 2);
    effect.skillRangeType = SkillTargetType::TARGET_ENEMY;
    effect.skillEffectType = SkillEffectType::DAMAGE;
    effect.skillEffectValue1 = 1;
    // This hit belongs to the wave before. If the count were not reset, the first hit of the new
    // wave would be the second and harm the near enemy.
    hero().OnHitEnemy(near);
    hero().OnNextWaveStart();
    // The second hit of this wave falls on the far enemy, so it alone is harmed. OnHitEnemy does
    // no damage of its own, and the third hit sets nothing off.
    for (const auto& struck : {near, far, near}) hero().OnHitEnemy(struck);
    EXPECT_EQ(HpLost(near), 0);
    EXPECT_GT(HpLost(far), 0);

    // The effect is a reference to the stored one, so only its target changes. For an enemy's
    // bullet the id names the source, and the near enemy is spared; for a trap the near one is
    // struck although the id is that of the far one.
    effect.skillRangeType = SkillTargetType::DAMAGE_SOURCE_ENEMY;
    hero().HandleSkillEffect(effect, "EnemyBullet", far->id());
    EXPECT_EQ(HpLost(near), 0);
    hero().HandleSkillEffect(effect, "Trap", far->id());
    EXPECT_GT(HpLost(near), 0);
}

TEST_F(HeroAttack, TheHandsFollowTheWeaponWorn) {
    Wield(STINGERS);
    const auto holder = body().Get<HeroWeaponHolder>();
    // A Ref turns false once its object is destroyed, which tells below whether the model was kept
    // or built again.
    const Ref<SceneObject> second = holder->bulletFireTransform2;
    ASSERT_TRUE(second);
    const auto wear = [](const char* id) {
        const auto piece = EquipModel::inst()->GetNewEquip(id, id);
        EquipModel::inst()->EquipPutOn(piece, 0);
    };
    wear("1012");
    EXPECT_TRUE(second) << "the same model was built anew";
    wear("1001");
    // The crossbow has one muzzle, so the old second one must be destroyed and the holder must not
    // keep pointing to it.
    EXPECT_FALSE(second || holder->bulletFireTransform2);
    EXPECT_EQ(holder->bulletFireTransform1->name, "crossbow_fire");
}

TEST_F(HeroAttack, TheShieldShowsFollowsAndGoesOnItsEvents) {
    const auto shield = Template::Load(ShieldRotate::PREFAB_PATH)->Instantiate();
    EXPECT_FALSE(shield->ChildAt(0)->activeSelf());
    // Sent after the shield exists, since it is the shield that has to hear it.
    EventCenter::Broadcast(SelfEventType::ROTATETHESHIELD);
    body().SetPosition({2, 0, 3});
    RunSeconds(0.4);
    EXPECT_TRUE(shield->ChildAt(0)->activeSelf() && shield->ChildAt(1)->activeSelf());
    // The shield may hover, so only its place on the ground is compared with the hero's.
    EXPECT_EQ(Math::OnGround(shield->position()), body().position());
    // At 200 degrees a second, 0.4 seconds make 80.
    EXPECT_NEAR(shield->eulerAngles().y, 80, 5);
    EventCenter::Broadcast(SelfEventType::REMOVE_THE_SHIELD);
    EXPECT_FALSE(shield);
}

class HeroBullet : public HeroTest {
protected:
    void SetUp() override {
        // The battle is set up first, as HoldFire acts on its hero. From then on only the bullets
        // that a test starts are in flight.
        HeroTest::SetUp();
        HoldFire();
    }

    // Half a unit from the hero, towards that yaw.
    static Ref<HeroBulletBehaviour> Fire(float yaw, const char* name = "Bolt",
                                         Ref<SceneObject> target = nullptr) {
        const std::string path = Format("Perfabs/PlayerButtle/{0}", name);
        const Ref<SceneObject> holder = BattleAssets::inst()->GetGameObjectFromPool(path);
        holder->SetEulerAngles({0, yaw, 0});
        // Placed and turned before Init, because a beam measures its stretches there and they are
        // read as soon as Fire returns.
        holder->SetPosition(body().position() + Math::YawDirection(yaw) / 2.f + Math::UP * 0.8f);
        const auto bullet = holder->FindInChildren<HeroBulletBehaviour>();
        bullet->Init(path, battle().mainHeroInfo, HeroBulletBallisticCurve::MAIN, false,
                     target ? target->Get<EnemyBehaviour>() : nullptr, 0);
        return bullet;
    }
    static void Land(const Ref<HeroBulletBehaviour>& bullet) {
        RunUntil([&] { return !bullet->IsRunning(); });
    }
    static List<float> Stretches(const Ref<HeroBulletBehaviour>& beam) {
        List<float> lengths;
        for (const auto& line : beam->object().Get<EGA_Laser_Player>()->lstLine) {
            // A beam keeps its lines for reuse, and those switched off are not part of the current
            // path. The z of the second point is the length of the stretch.
            if (line->object().activeSelf()) lengths.Add(line->positions[1].z);
        }
        return lengths;
    }
    static auto About(float length) { return FloatNear(length, 0.05f); }
};

TEST_F(HeroBullet, StopsAtTheFirstEnemyOrPiercesUpToAWallAtAnySpeed) {
    const List<Ref<SceneObject>> row{Spawn(DUMMY, {0, 0, 2}), Spawn(DUMMY, {0, 0, 3.2f}),
                                     Spawn(DUMMY, {0, 0, 6})};
    Wall({0, 0, 4.6f});
    // At 60 frames a second this is 2.5 units a frame, more than the gap between the first two
    // enemies, so the bullet has to test the whole way and not just where it arrives.
    battle().bulletSpeed = 150;
    Land(Fire(0));
    EXPECT_TRUE(HpLost(row[0]) > 0 && HpLost(row[1]) == 0);
    heroInfo().bulletThroughTarget = true;
    // Damage adds up over both shots, so the second enemy, untouched until now, shows the
    // piercing, and the third, behind the wall, must stay unhurt.
    Land(Fire(0));
    EXPECT_TRUE(HpLost(row[1]) > 0 && HpLost(row[2]) == 0);
}

TEST_F(HeroBullet, BouncesCleanlyOffAWallOfCellsAtEveryAngle) {
    // The centres lie half a cell beyond the faces at x = 0.9 and x = -0.9. The cells adjoin, so a
    // bullet may strike a seam between two and must still turn as off one flat wall.
    WallAlongZ(0.9f + 0.45f, -7.2f, 17);
    WallAlongZ(-0.9f - 0.45f, -7.2f, 17);
    heroInfo().wallBounceCount = 1;
    for (float yaw = 23; yaw < 157; yaw += 3.7f) {
        const auto bullet = Fire(yaw);
        Land(bullet);
        // Over to the other side, three half widths of the corridor in all.
        const Vec3 end = bullet->object().position();
        // The bullet's centre stops 0.15 short of a face, at 0.75. It goes 0.75 out and 1.5 back
        // across, 2.25 in x; at a yaw of 45 degrees z is then 2.25 too.
        EXPECT_NEAR(end.x, -0.75, 0.05) << yaw;
        EXPECT_NEAR(end.z, 2.25 / std::tan(yaw * Math::DEG_TO_RAD), 0.15) << yaw;
    }
}

TEST_F(HeroBullet, ComesBackFromAWallThroughTheEnemyAgain) {
    Spawn(DUMMY, {0, 0, 3});
    Wall({0, 0, 6});
    Hold(SkillTriggerType::BULLET_HIT_ENEMY, 9001);
    heroInfo().bulletCanBackToPlayer = true;
    const auto bullet = Fire(0);
    Land(bullet);
    // One hit on the way out and one on the way back, so returning alone carries it through the
    // enemy, without the piercing upgrade.
    EXPECT_EQ(Held(9001), 2);
    EXPECT_LT(bullet->object().position().z, 1);

    const auto reused = Fire(0);
    // The pool must hand out the same bullet, or the next check would prove nothing about
    // resetting.
    ASSERT_EQ(reused, bullet);
    EXPECT_FALSE(reused->bulletBrief.isBack || reused->bulletBrief.throughCount > 0);
}

TEST_F(HeroBullet, JumpsOnToEnemiesInReachAndHomes) {
    const auto first = Spawn(DUMMY, {0, 0, 3});
    const auto second = Spawn(DUMMY, {3, 0, 3});
    Hold(SkillTriggerType::BULLET_HIT_ENEMY, 9001);
    Hold(SkillTriggerType::BULLET_LAST_HIT_ENEMY, 9002);
    heroInfo().catapulzCountMax = 2;
    Land(Fire(0));
    // Two jumps after the first hit: first, second, first again. The effect for the last hit comes
    // once, not at each enemy.
    EXPECT_EQ(Held(9001), 3);
    EXPECT_EQ(Held(9002), 1);
    EXPECT_GT(HpLost(second), 0);

    second->SetPosition({0, 0, -6});
    const int before = HpLost(second);
    Land(Fire(0));
    // The second enemy is now 9 away from the first, out of reach, so the bullet hits once and
    // ends despite the jumps it has left.
    EXPECT_EQ(Held(9001), 4);

    heroInfo().bulletCanTrace = true;
    battle().bulletSpeed = 10;
    // The target lies at yaw 180, so the shot starts 60 degrees off and hits only by turning; the
    // lower speed gives it room to do so.
    Land(Fire(120, "Bolt", second));
    EXPECT_GT(HpLost(second), before);
}

TEST_F(HeroBullet, IsLostOnlyToAWallBetweenItAndItsOwnShooter) {
    Spawn(DUMMY, {3, 0, 6});
    battle().lstAssistantHeroInfo.Add(battle().CreateAssistantHeroInfo(heroInfo().heroId));
    // Keeps the assistant from firing by itself, so the bullet counted below is the one shot by
    // hand.
    battle().lstAssistantHeroInfo[0]->dicBaseAttribute[AttributeType::ATTACK_RATE_RATIO] = 0;
    manager().CreateAssistantHeros();
    const Ref<SceneObject> assistant = manager().lstAssistantHero[0];
    assistant->SetPosition({3, 0, 0});
    // The wall stands between the main hero and the assistant, but not between the assistant and
    // its bullet. The bullet would be lost if the main hero were taken as the shooter.
    WallAlongZ(1.5f, -0.9f, 4);
    RunSeconds(0.1);
    assistant->Get<HeroBehaviour>()->OnShoot(0);
    EXPECT_EQ(Bullets().Count(), 1);
    EXPECT_FALSE(assistant->Get<Collider>()->enabled());

    // Thin enough to fit between the hero and the bullet, which starts 0.5 behind him.
    Wall({0, 0, -0.3f})->SetLocalScale({1, 1, 0.1f});
    EXPECT_FALSE(Fire(180)->IsRunning());
}

TEST_F(HeroBullet, ABeamEndsAtAnEnemyOrPiercesAndBounces) {
    const auto enemy = Spawn(DUMMY, {0, 0, 3});
    Wall({0, 0, 6});
    Wall({0, 0, -2});
    auto beam = Fire(0, "Prism");
    // The beam starts at 0.5 and ends at the enemy's centre at 3.
    EXPECT_THAT(Stretches(beam), ElementsAre(About(2.5f)));
    RunSeconds(0.3);
    EXPECT_FALSE(beam->IsRunning());
    EXPECT_GT(HpLost(enemy), 0);

    heroInfo().bulletThroughTarget = true;
    heroInfo().wallBounceCount = 1;
    beam = Fire(0, "Prism");
    // Through the enemy to the wall's face at 5.55 is 5.05; back from there to the face at -1.55
    // is 7.1.
    EXPECT_THAT(Stretches(beam), ElementsAre(About(5.05f), About(7.1f)));
    Land(beam);
    heroInfo().wallBounceCount = 0;
    EXPECT_THAT(Stretches(Fire(0, "Prism")), ElementsAre(About(5.05f)));
}

// A round wall ends a beam, and a bullet flies on from it as it came.
TEST_F(HeroBullet, OnlyABoxBouncesABulletOrABeam) {
    heroInfo().wallBounceCount = 1;
    const Ref<SceneObject> pillar = SceneObject::Create("Pillar");
    pillar->tag = "Obstacle";
    pillar->SetPosition({0, 0.45f, 3});
    pillar->Add<RigidBody>();
    pillar->Add<SphereCollider>(0.45f);
    // Still a WALL like the others, so it differs only in the shape of its collider.
    pillar->Add<ObstacleBehaviour>()->obstacleType = ObstacleType::WALL;
    // The near side of the pillar is at 3 - 0.45, and the beam starts at 0.5. A bounce is
    // available, yet no second stretch appears.
    EXPECT_THAT(Stretches(Fire(0, "Prism")), ElementsAre(About(2.05f)));

    battle().bulletSpeed = 10;
    const auto bullet = Fire(0);
    RunSeconds(0.5);
    // In half a second the bullet gets to about 0.5 + 5 = 5.5, well past the pillar.
    EXPECT_GT(bullet->object().position().z, 4);
    EXPECT_NEAR(bullet->object().forward().z, 1, 1e-4);
}

TEST_F(HeroBullet, AReusedBeamJumpsAsItDidTheFirstTime) {
    Spawn(DUMMY, {0, 0, 3});
    Spawn(DUMMY, {4, 0, 3});
    heroInfo().catapulzCountMax = 1;
    for (int use = 0; use < 2; ++use) {
        const auto beam = Fire(0, "Prism");
        // To the first enemy, then the 4 units across to the second. Jumps or struck enemies left
        // over from the first use would cost the second round its second stretch.
        EXPECT_THAT(Stretches(beam), ElementsAre(About(2.5f), About(4)));
        Land(beam);
    }
}

}  // namespace
}  // namespace tarnwick
