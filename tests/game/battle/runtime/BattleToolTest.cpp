/*
 * Checks the arithmetic of a battle without a scene: attributes, damage dealt and taken, boss
 * energy, results, time limits, bounces, and how a section hardens by wave or eases after
 * failures. Each test starts in section 1, overwrites attributes, config values or data rows, and
 * compares what the battle's functions return. The models are singletons shared by the steps of a
 * test, so later expectations build on values set earlier in it.
 */
#include "game/battle/runtime/BattleTool.h"

#include "engine/physics/Collider.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hero/BulletBrief.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/MapCorrectionFactor.h"
#include "game/battle/runtime/SectionDynamicCorrectionFactorData.h"
#include "game/core/Message.h"
#include "game/data/GameConfig.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"
#include "support/game/Drops.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using enum AttributeType;

// A battle in section 1 that is prepared, but has no scene.
class BattleToolTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        battle().EnterSection(1);
    }

    static BattleModel& battle() { return *BattleModel::inst(); }
    static BattleHeroInfo& hero() { return *battle().mainHeroInfo; }
    static GameConfig& config() { return *GameConfig::inst(); }
    // Overwrites base values rather than adding to them. The default unit is evaluated at each
    // call, so it is the battle's current main hero.
    static void Set(const Map<AttributeType, float>& values, BattleObjectInfoBase& unit = hero()) {
        for (const auto& [type, value] : values) unit.dicBaseAttribute.At(type) = value;
    }
};

TEST_F(BattleToolTest, AnEmptyWeaponSlotStillShoots) {
    // SetUp has already entered the section, so the slot is emptied first and the section entered
    // again. The interval is then 1 / (1 + 0.25) = 0.8.
    EquipModel::inst()->lstEquippedEquipInfo[0] = nullptr;
    battle().EnterSection(1);
    Set({{ATTACK_RATE_RATIO, 0.25f}});
    EXPECT_FLOAT_EQ(BattleTool::GetHeroAtkInterval(hero()), 0.8f);
    EXPECT_EQ(battle().bulletSpeed, 45);
}

TEST_F(BattleToolTest, BondsNeedTheWholeTeamAndStopAtTheCap) {
    HeroModel& heroes = *HeroModel::inst();
    heroes.lstHeroFetterData = {{1, {"1003"}, HP_RATIO, 0.5f},
                                {2, {"1003", "1001"}, DODGE, 0.2f},
                                {3, {"1003", "1002"}, DODGE, 0.2f}};
    for (const auto& bond : heroes.lstHeroFetterData)
        heroes.dicHeroFetterData[bond.fetterId] = bond;
    // Without an assistant no bond is active, not even bond 1, which names a single hero.
    BattleTool::InitActiveHeroFetters();
    EXPECT_TRUE(hero().lstActiveHeroFetterId.empty());

    battle().lstAssistantHeroInfo.Add(battle().CreateAssistantHeroInfo("1001"));
    BattleTool::InitActiveHeroFetters();
    // Bond 3 stays out because 1002 is not in the team.
    EXPECT_EQ(battle().lstAssistantHeroInfo[0]->lstActiveHeroFetterId, (List<int>{1, 2}));
    Set({{DODGE, 0.1f}, {HP_FIXED_VALUE, 1000}});
    hero().lstReduceHpRatio = {0.2f, 0.5f};
    // Bond 1 raises 1000 to 1500, then the two reductions multiply: 1500 * 0.8 * 0.5 = 600.
    EXPECT_FLOAT_EQ(BattleTool::GetHeroFinalHp(hero()), 600);
    // Dodge sources combine through the chance of being hit: 1 - 0.9 * 0.8 = 0.28. With 0.45
    // below, the same sum gives 0.56, which the cap cuts to 0.5.
    EXPECT_NEAR(BattleTool::GetBattleAttribute(hero(), DODGE), 0.28f, 1e-6);
    Set({{DODGE, 0.45f}});
    EXPECT_EQ(BattleTool::GetBattleAttribute(hero(), DODGE), 0.5f);
}

TEST_F(BattleToolTest, ReckonsABulletsDamage) {
    // These factors are losses: a bullet keeps 1 minus the factor, once for each pass or bounce.
    config().bulletBackCorrectionFactor = config().wallBounceCorrectionFactor = 0.5f;
    config().bulletThroughCorrectionFactor = 0.25f;
    config().catapulzCorrectionFactor = config().traceBulletSideCorrectionFactor = 0.75f;
    config().lstParallelBulletCorrectionFactor = {0.125f, 0.375f};
    config().lstDartleCorrectionFactor = {0.5f};
    Set({{ATK_FIXED_VALUE, 800},
         {CRIT_DAMAGE_RATIO, 1.5f},
         {BULLET_BACK_DAMAGE_ADD_RATIO, 0.5f},
         {DAMAGE_ADD_FOR_MONSTER_IN_AIR, 10},
         {DAMAGE_ADD_FOR_MONSTER_IN_AIR_RATIO, 2},
         {DAMAGE_ADD_FOR_LONG_RANGE_MONSTER, 30}});
    battle().weaponCorrectionFactor = 2;
    hero().parallelBulletCount = 2;
    hero().bulletCanTrace = true;

    // The base is 800 * 2 = 1600. A back bullet keeps half and gains half of that again, 1200; a
    // second parallel bullet loses 0.375, 1000; two passes leave 0.75 * 0.75, 900; one catapult
    // and two bounces leave 0.25 * 0.25, 100.
    const std::pair<BulletBrief, int> cases[] = {
        {{}, 1600},
        {{.isBack = true}, 1200},
        {{.isParallelBullet = true}, 1000},
        {{.throughCount = 2}, 900},
        {{.catapulzCount = 1, .wallBounceCount = 2}, 100},
        {{.ballisticCurve = HeroBulletBallisticCurve::SIDE}, 400},
    };
    for (const auto& [bullet, expected] : cases) {
        EXPECT_EQ(BattleTool::GetHeroBulletDamage(hero(), EnemyAtkRange::SHORT_RANGE,
                                                  BattleObjectMoveWay::ON_GROUND, bullet, false, 0),
                  expected);
    }
    // The bonuses come after the upgrades' losses, and before the weapon and the critical hit.
    hero().dartleCount = 2;
    // The dartle loss halves 800 to 400, the single entry serving a count of 2. The bonuses add 10
    // * 2 + 30, giving 450; the weapon doubles it to 900, and 1.5 * 1.25 makes 1687.5, cut to
    // 1687.
    EXPECT_EQ(BattleTool::GetHeroBulletDamage(hero(), EnemyAtkRange::LONG_RANGE,
                                              BattleObjectMoveWay::FLY, {}, true, 0.25f),
              1687);

    auto& [petId, row] = *PetModel::inst()->dicPetData.begin();
    row.battleUpgradeAttackRatio = 0.25f;
    row.attackCorrectionFactor = 0.5f;
    BattlePetInfo pet;
    pet.petId = petId;
    battle().InitPetAttribute(pet);
    Set({{ATK_FIXED_VALUE, 400}}, pet);
    pet.dicStrengthenBulletInfo = {{SkillStrengthenBulletType::DARTLE, 1}};
    battle().currBattleLv = 3;
    // Level 3 means two upgrades: 400 * (1 + 2 * 0.25) = 600, halved by the dartle loss and again
    // by the pet's own factor. The hero's weapon factor and bonuses play no part.
    EXPECT_EQ(BattleTool::GetPetBulletDamage(pet, EnemyAtkRange::LONG_RANGE,
                                             BattleObjectMoveWay::FLY, {}, false, 0),
              150);
}

TEST_F(BattleToolTest, ReckonsAHitOnTheHero) {
    using enum EnemyDamageType;
    Set({{DEF_FIXED_VALUE, 100},
         {DAMAGE_REDUCTION_RATIO, 0.5f},
         {BULLET_DAMAGE_REDUCTION_RATIO, 0.5f},
         {TRAP_DAMAGE_REDUCTION_RATIO, 0.25f}});
    bool dodged = true;
    const auto hit = [&](float damage, EnemyDamageType kinds) {
        return BattleTool::GetMonsterDamage(hero(), damage, kinds, dodged);
    };
    // Defence is subtracted first, then each matching reduction multiplies: 900 * 0.5 * 0.5 * 0.75
    // = 168.75, cut to 168. The first two rows would fall below 50, the least a hit takes.
    const std::tuple<float, EnemyDamageType, int> cases[] = {{20, COLLIDE, 50},
                                                             {190, BULLET, 50},
                                                             {1000, COLLIDE, 450},
                                                             {1000, BULLET, 225},
                                                             {1000, BULLET | TRAP, 168}};
    for (const auto& [damage, kinds, expected] : cases) EXPECT_EQ(hit(damage, kinds), expected);
    EXPECT_FALSE(dodged);

    config().enemyFrenziedDamageAddRatio = 0.5f;
    battle().usedExpeditionBattleTime = ExpeditionModel::inst()->hasExpeditionBattleTime;
    EXPECT_EQ(hit(1000, COLLIDE), 450);
    battle().battleType = BattleType::EXPEDITION_BATTLE;
    // The frenzy applies before defence, and only in an expedition: (1000 * 1.5 - 100) * 0.5 =
    // 700.
    EXPECT_EQ(hit(1000, COLLIDE), 700);

    Set({{DODGE, 0.25f}});
    int dodges = 0;
    // The left side of && runs first, so dodged already holds this hit's answer. The wide margin
    // allows for chance.
    for (int tries = 0; tries < 1000; ++tries) dodges += hit(1000, COLLIDE) == 0 && dodged;
    EXPECT_NEAR(dodges, 250, 50);
}

TEST_F(BattleToolTest, BossesYieldEnergyForWholePercentsOfTheirBar) {
    Owner listener;
    List<float> sent;
    Message::AddListener(MsgType::ADD_ENERGY, &listener, [&](float energy) { sent.Add(energy); });
    Set({{ENERGY_ADD_RATIO, 2}});
    BattleTool::ReduceBossHp(100);  // no bar yet

    battle().bossHpMax = 1024;
    battle().bossHp = 768;
    // The first hit takes the bar from 75% to just above 50%. The next crosses no whole percent
    // and sends nothing, the third empties the bar, and the last finds nothing left to take.
    for (const float damage : {254.f, 1.f, 5000.f, 10.f}) BattleTool::ReduceBossHp(damage);
    EXPECT_EQ(sent, (List<float>{65, 90}));
}

TEST_F(BattleToolTest, OrdersTheResults) {
    game().dicSectionData.At(1).dropExperience = 7;
    battle().lstDropedInfo = Drops("9902x1 102x1 9901x1 1001x1 101x3 202x1");
    battle().getedCoin = 2.5f;
    battle().getedDiamond = 1;
    // Experience, diamonds and coins lead, with 2.5 coins cut to 2. The drops follow in an order
    // that is neither that of dropping nor that of their ids.
    EXPECT_EQ(TextOf(BattleTool::GetResultDropInfo()),
              "210x7 201x1 200x2 202x1 1001x1 101x3 102x1 9901x1 9902x1");

    battle().lstDropedInfo.clear();
    battle().getedDiamond = 0;
    battle().battleType = BattleType::EXPEDITION_BATTLE;
    // An expedition gives no section experience, and a count of zero leaves no entry.
    EXPECT_EQ(TextOf(BattleTool::GetResultDropInfo()), "200x2");
}

TEST_F(BattleToolTest, LaterWavesCarryMoreAndLastLonger) {
    EXPECT_EQ(BattleTool::GetEnemyOutputCoefficient(1, 1), 1);
    // Waves weigh 100, 102 and 104, so the third carries 104 of 306.
    EXPECT_FLOAT_EQ(BattleTool::GetEnemyOutputCoefficient(3, 3), 104.f / 306);

    config().lstTimeLimitSurviveLimitTime = {10, 20, 30};
    EXPECT_EQ(BattleTool::GetCurrMapLimitTime(), 0);
    battle().sectionMode = SectionMode::TIME_LIMIT_SURVIVE;
    // The wave index counts from 0, and waves past the end of the list use its last entry.
    for (const auto& [wave, seconds] : {std::pair(1, 20), std::pair(4, 30)}) {
        battle().totalEnemyWaveIndex = wave;
        EXPECT_EQ(BattleTool::GetCurrMapLimitTime(), seconds);
    }
}

TEST_F(BattleToolTest, ABulletBouncesOffTheFaceThatItHit) {
    const auto wall = SceneObject::Create("Wall");
    // Scaled, the wall reaches 2 to either side along x and 0.5 along z. The axis of the face that
    // was hit flips, and height is dropped.
    const auto box = wall->Add<BoxCollider>(Vec3(2, 1, 1));
    wall->SetLocalScale({2, 1, 1});
    wall->SetPosition({10, 0, 10});
    const auto bounce = [&](float x, float z) {
        return BattleTool::GetWallBounceDirection({1, 1, 1}, {10 + x, 0, 10 + z}, *box);
    };
    EXPECT_EQ(bounce(-1.5f, -0.5f), Vec3(1, 0, -1));
    EXPECT_EQ(bounce(-2, -0.25f), Vec3(-1, 0, 1));
    // On the exact corner the long face wins.
    EXPECT_EQ(bounce(-2, -0.5f), Vec3(1, 0, -1));
    // Turned a quarter either way, the long side runs along z, so x flips instead.
    for (const float yaw : {90.f, 270.f}) {
        wall->SetLocalEulerAngles({0, yaw, 0});
        EXPECT_EQ(bounce(-0.5f, -1.5f), Vec3(-1, 0, 1));
    }
}

TEST_F(BattleToolTest, EnemiesGrowStrongerWaveByWave) {
    const int strip = game().GetSectionMapBriefId(1);
    SectionData& section = game().dicSectionData.At(1);
    // The strip chosen at entry holds while later entries move the section on to another.
    battle().mapBriefId = strip;
    section.lstMapBriefDataId = {strip, strip + 1000};
    battle().AddEnterCount(1);
    battle().AddEnterCount(1);
    section.hpRatio = 3;
    section.bossDamage = 99;
    battle().monsterDamageDynamicCorrectionFactor = 0.9f;
    game().dicMapHpCorrectionFactor[strip] = {{strip, 5, 2}, {strip, 10, 4}};
    game().dicMapAttackCorrectionFactor[strip] = {{strip, 5, 1.5f}};
    const int cases[][3] = {{4, 3, 89}, {5, 6, 133}, {9, 6, 133}, {10, 12, 133}};
    // A row holds from its wave until a later one takes over. Boss damage is 99 * 0.9 = 89.1
    // before wave 5 and 133.65 from then on, both cut to whole numbers.
    for (const auto& [wave, hpFactor, damage] : cases) {
        battle().totalEnemyWaveIndex = wave - 1;
        EXPECT_EQ(game().GetBloodMultiply(), hpFactor);
        EXPECT_EQ(game().GetMonsterDamage(EnemyType::BOSS), damage);
    }

    game().dicMapHpCorrectionFactor.Remove(strip);
    EXPECT_EQ(game().GetBloodMultiply(), 3);
    ExpectErrors("章节血量修正系数表id");

    battle().battleType = BattleType::TEST_BATTLE;
    EXPECT_EQ(game().GetMonsterDamage(EnemyType::BOSS), 150);

    battle().battleType = BattleType::EXPEDITION_BATTLE;
    ExpeditionModel& run = *ExpeditionModel::inst();
    run.lstSelectGridIndex = {0};
    run.nextGridColumnIndex = 0;
    run.lstExpeditionData[0][1][0].hpRatio = 77;
    EXPECT_EQ(game().GetBloodMultiply(), 77);
}

TEST_F(BattleToolTest, FailuresEaseASection) {
    using enum SectionDynamicCorrectionFactorType;
    game().dicSectionDynamicCorrectionFactorData = {
        {BOSS_HP,
         {{-1, {{BOSS_HP, -1, 3, 0.75f}, {BOSS_HP, -1, 5, 0.5f}}}, {2, {{BOSS_HP, 2, 9, 0.25f}}}}},
        {DROP_HEARD_TIMES, {{-1, {{DROP_HEARD_TIMES, -1, 0, 2.9f}}}}}};
    EXPECT_EQ(game().GetSectionDynamicCorrectionFactor(BOSS_HP, 1, 0), 1);
    // Section 2 has rows of its own, so the general ones under -1 are not consulted, though one
    // would match 5 failures.
    EXPECT_EQ(game().GetSectionDynamicCorrectionFactor(BOSS_HP, 2, 5), 1);

    // The count is set before entering, since the entry fixes the factors. Four failures reach the
    // row for 3 but not the one for 5.
    battle().SetConsecutiveFailCount(1, 4);
    battle().EnterSection(1);
    EXPECT_EQ(battle().bossHpDynamicCorrectionFactor, 0.75f);
    EXPECT_EQ(battle().monsterDamageDynamicCorrectionFactor, 1);
    EXPECT_EQ(battle().leftDropHeartCount, 2);
}

}  // namespace
}  // namespace tarnwick
