/*
 * Lets a pet fight in an arena where the hero is switched off, so that damage to an enemy can be
 * put down to the pet. StartWith prepares the pet's data, sends it into battle and returns its
 * behaviour; the cases then change the pet's battle info, place enemies and watch their health.
 * Where a single bullet or beam is under study, the pet itself is made inactive too and the shot
 * is created by hand from its info. The rest covers volleys, critical triggers and the icons that
 * pop up over the pet.
 */
#include "engine/core/Time.h"
#include "engine/draw/LineRenderer.h"
#include "engine/scene/World.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/EGA_Laser_Player.h"
#include "game/battle/hero/FlyTriggerSkillManager.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/hero/PetBulletBehaviour.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattlePetInfo.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/pets/PetModel.h"
#include "support/game/BattleTest.h"
#include "support/game/Drops.h"
#include "widgets/Container.h"

namespace tarnwick {
namespace {

using enum SkillStrengthenBulletType;

class PetCombatTest : public BattleTest {
protected:
    static constexpr int FOX = 2001;

    // The pet fights alone, with no skill but those that the test gives it.
    static PetBehaviour& StartWith(int petId, int skillId = 0) {
        // The table row is changed before the pet is given and sent out, so that the battle starts
        // with these skills and no others.
        PetData& row = PetModel::inst()->dicPetData.At(petId);
        row.passiveSkill1 = skillId;
        row.passiveSkill2 = 0;
        // The item for a pet has the id 10000 + petId, so the fox 2001 is given as "12001x1".
        Give(Format("{0}x1", 10000 + petId));
        PetModel::inst()->SetPetGoToBattle(petId, 0);
        StartArena();
        hero().SetEnabled(false);
        return *manager().lstPet[0]->Get<PetBehaviour>();
    }

    static bool IsHurt(const Ref<SceneObject>& enemy) {
        return enemy->Get<EnemyBehaviour>()->GetHpRatio() < 1;
    }

    // Lumen's beam, from the middle of the arena facing forward; its first stretch.
    static Ref<LineRenderer> FireBeam(const Shared<BattlePetInfo>& pet,
                                      const Ref<SceneObject>& target) {
        const std::string path = Format(BattleDefine::PET_BULLET_PREFAB_PATH, "Moonbeam");
        // The holder is turned and placed before Init, because Init already lays the beam: callers
        // read its line without running a frame.
        const Ref<SceneObject> holder = BattleAssets::inst()->GetGameObjectFromPool(path);
        holder->SetRotation(Math::LookRotation(Math::FORWARD));
        holder->SetPosition({0, 0.8f, 0});
        const auto bullet = holder->FindInChildren<PetBulletBehaviour>();
        bullet->Init(path, pet, HeroBulletBallisticCurve::MAIN, false,
                     target ? target->Get<EnemyBehaviour>() : nullptr, 0);
        return holder->FindInChildren<PetBulletLaser>()->lstLine[0];
    }
    static Shared<BattlePetInfo> StartLumenStill() {
        // The info is shared and stays usable after the pet is made inactive. Beams can then still
        // be fired in its name while it adds no shots of its own.
        const Shared<BattlePetInfo> pet = StartWith(LUMEN).battlePetInfo;
        manager().lstPet[0]->SetActive(false);
        return pet;
    }
    static constexpr int LUMEN = 2005;
};

class EveryPet : public PetCombatTest, public testing::WithParamInterface<int> {};

TEST_P(EveryPet, HurtsAnEnemyInRangeAndComesBackToTheHero) {
    PetBehaviour& pet = StartWith(GetParam());
    const auto enemy = Spawn(DUMMY, {0, 0, 5});
    RunUntil([&] { return IsHurt(enemy); });
    // About 8 away from the hero at the middle, so the pet has to walk back to come within 5.4.
    pet.object().SetPosition({4, 0, -7});
    RunUntil([&] { return Math::Length(pet.object().position()) <= 5.4f; });
}

// The upper end is left out, so the pets are 2001 to 2006.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryPet, testing::Range(2001, 2007));

TEST_F(PetCombatTest, UpgradesReachWhatAPlainShotDoesNot) {
    // With 1000 seconds between patrols, the pet stays where the case puts it.
    PetModel::inst()->dicPetData.At(FOX).patrolInterval = 1000;
    PetBehaviour& pet = StartWith(FOX);
    // Waits until the long countdown has been loaded, since a patrol still due from the start
    // would carry the pet away from the spot set next.
    RunUntil([&] { return pet.leftPatrolCd > 100; });
    pet.object().SetPosition({0, 0, 1});
    Spawn(DUMMY, {0, 0, 4});
    // Each place is one that a plain shot at the first enemy misses: behind that enemy, beside it,
    // level with the pet to its left, and behind the pet.
    const std::pair<SkillStrengthenBulletType, Vec3> cases[] = {{THROUGH, {0, 0, 6}},
                                                                {CATAPULT, {1.5f, 0, 4.5f}},
                                                                {TWO_SIDE_BULLET, {-4, 0, 1}},
                                                                {BACKWARD_BULLET, {0, 0, -4}}};
    for (const auto& [upgrade, place] : cases) {
        pet.battlePetInfo->dicStrengthenBulletInfo.clear();
        // Gives bullets of the previous upgrade time to go before the next enemy appears, as one
        // of them could hurt it and spoil the check without the upgrade.
        RunSeconds(2);
        const auto other = Spawn(DUMMY, place);
        RunSeconds(4);
        EXPECT_FALSE(IsHurt(other)) << static_cast<int>(upgrade);
        // The same enemy stands through four seconds without the upgrade and four with it, so the
        // upgrade is the one thing that differs.
        pet.battlePetInfo->dicStrengthenBulletInfo.Set(upgrade, 1);
        RunSeconds(4);
        EXPECT_TRUE(IsHurt(other)) << static_cast<int>(upgrade);
    }
}

// Beyond the counts that the front and the back have places for, they fire nothing.
TEST_F(PetCombatTest, TheFrontAndBackOfAVolleyFireOnlyTheCountsThatHavePlaces) {
    PetBehaviour& pet = StartWith(FOX);
    Spawn(DUMMY, {0, 0, 5});
    const auto flying = [] { return World::inst()->FindAll<PetBulletBehaviour>().Count(); };
    // The front fires one bullet more than the parallel count and the back as many as the backward
    // count, each up to a count of 2. At 3 that side has no place and fires nothing, while the
    // other goes on as before.
    const struct {
        int parallel, backward, front, back;
    } cases[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 0, 0},
                 {0, 1, 1, 1}, {0, 2, 1, 2}, {0, 3, 1, 0}};
    for (const auto& each : cases) {
        auto& upgrades = pet.battlePetInfo->dicStrengthenBulletInfo;
        upgrades.clear();
        // The two side bullets fly in each volley. Without them the row with parallel 3 would fire
        // nothing at all, and the wait for a bullet would have nothing to end it.
        upgrades.Set(TWO_SIDE_BULLET, 1);
        if (each.parallel > 0) upgrades.Set(PARALLEL_BULLET, static_cast<float>(each.parallel));
        if (each.backward > 0) upgrades.Set(BACKWARD_BULLET, static_cast<float>(each.backward));
        // First the air must be empty, then the first bullets of a new volley appear, so the count
        // is of one volley. Parallel 1, for example, gives 2 in front and 2 at the sides, 4 in
        // all.
        RunUntil([&] { return flying() == 0; });
        RunUntil([&] { return flying() > 0; });
        EXPECT_EQ(flying(), each.front + 2 + each.back)
            << "parallel " << each.parallel << ", backward " << each.backward;
    }
}

TEST_F(PetCombatTest, ItsBeamTurnsRoundOnAnEnemyJustBehindTheMuzzle) {
    const Shared<BattlePetInfo> pet = StartLumenStill();
    const auto open = FireBeam(pet, nullptr);
    // The line's points are in its own space, so the z of the second one is the length of the
    // beam, whichever way it is turned.
    EXPECT_GT(open->positions[1].z, 10) << "on to the arena's wall";
    EXPECT_NEAR(open->object().forward().z, 1, 1e-4);
    RunSeconds(4);

    // Nearer than a beam facing forward could ever strike, as it stands behind the muzzle. The
    // length comes out as 1.2 and not -1.2, because the whole line turns round.
    const auto behind = Spawn(DUMMY, {0, 0, -1.2f});
    const auto line = FireBeam(pet, behind);
    EXPECT_NEAR(line->positions[1].z, 1.2f, 0.05f);
    EXPECT_NEAR(line->object().forward().z, -1, 1e-4);
    RunSeconds(0.3);
    EXPECT_TRUE(IsHurt(behind));
}

// A beam that also holds the arc is thrown at its target like any arcing shot: it is laid from
// the muzzle turned to the target, not along the way the pet faced.
TEST_F(PetCombatTest, AnArcingBeamIsLaidTowardItsTarget) {
    const Shared<BattlePetInfo> pet = StartLumenStill();
    // Set before the beam is fired, since its direction is settled in Init.
    pet->dicStrengthenBulletInfo.Set(PARABOLIC, 1);
    // At a right angle to the way FireBeam faces, so a beam that kept to that way would show 0 and
    // not 1 along x.
    const auto aside = Spawn(DUMMY, {4, 0, 0});
    const auto line = FireBeam(pet, aside);
    EXPECT_NEAR(line->object().forward().x, 1, 1e-4);
    EXPECT_NEAR(line->positions[1].z, 4, 0.05f);
    RunSeconds(0.3);
    EXPECT_TRUE(IsHurt(aside));
}

TEST_F(PetCombatTest, OnlyACriticalHitSetsOffWhatACriticalHitHolds) {
    constexpr int SKILL = 9601;
    SkillModel& skills = *SkillModel::inst();
    // Skill and effect share one number, under which the count of firings is also looked up below.
    // The chance of 1 leaves the critical hit as the sole condition.
    skills.dicSkillData[SKILL] = {.skillId = SKILL, .effectId = SKILL};
    skills.dicSkillEffectData[SKILL] = {
        {.effectId = SKILL,
         .triggerRandomType = SkillTriggerRandomType::RANDOM_PROBABILITY,
         .triggerRandomValue = 1,
         .triggerType = SkillTriggerType::CRIT_DAMAGE_TO_ENEMY,
         .skillEffectType = SkillEffectType::DAMAGE,
         .skillEffectValue1 = 1,
         .skillRangeType = SkillTargetType::TARGET_ENEMY}};
    const Shared<BattlePetInfo> pet = StartWith(FOX, SKILL).battlePetInfo;
    Spawn(DUMMY, {0, 0, 4});
    for (const float crit : {0.f, 1.f}) {
        pet->dicBaseAttribute[AttributeType::CRIT] = crit;
        // The count starts afresh, so firings in one round cannot pass for firings in the next.
        battle().dicSkillEffectTriggeredTimes.Remove(SKILL);
        RunSeconds(4);
        EXPECT_EQ(battle().dicSkillEffectTriggeredTimes.Get(SKILL) > 0, crit == 1) << crit;
    }
}

TEST_F(PetCombatTest, ItsSkillBulletStrikesWithItsOwnPowerAndJumpsOn) {
    const Shared<BattlePetInfo> pet = StartWith(FOX).battlePetInfo;
    // With the pet inactive, its own shots cannot add to the damage, which is compared to the
    // exact point.
    manager().lstPet[0]->SetActive(false);
    const List<Ref<SceneObject>> enemies{Spawn(DUMMY, {0, 0, 5}), Spawn(DUMMY, {3, 0, 5})};
    // One catapult jump, enough to go from the first enemy to the second, 3 to its side. The ratio
    // of 2 is the one handed to GetPetSkillDamage below.
    game().dicHeroBulletData[9500] = {.id = 9500,
                                      .moveSpeed = 20,
                                      .bulletScale = 1,
                                      .damageRatio = 2,
                                      .lockTarget = 1,
                                      .damageRemove = 1,
                                      .catapult = 1,
                                      .resourceName = "Comet"};
    BattleTool::HandleCreateBulletPetSkillToEnemy(
        pet, {.skillEffectValue1 = 9500, .skillEffectValue3 = 1}, enemies[0]);
    RunSeconds(1);
    for (const auto& enemy : enemies) {
        const EnemyBehaviour& struck = *enemy->Get<EnemyBehaviour>();
        // Both enemies must have lost the same amount, so the jump neither weakens the bullet nor
        // strikes twice.
        EXPECT_EQ(struck.GetHpMax() - struck.GetCurrHp(), BattleTool::GetPetSkillDamage(*pet, 2));
    }
}

TEST_F(PetCombatTest, ItsSkillPopUpsFollowItThroughAPauseAndAreReused) {
    PetBehaviour& pet = StartWith(FOX);
    FlyTriggerSkillManager& popUps = *FlyTriggerSkillManager::inst();
    SkillModel::inst()->dicSkillData[9001].skillIconPath = "devil_heart";
    // One more than the pool starts with, so the pool has to grow, and the extra pop-up must come
    // back to it like the others.
    const int count = FlyTriggerSkillManager::FLY_SKILL_POOL_INIT_COUNT + 1;
    for (int i = 0; i < count; ++i) popUps.ShowFlyTriggerSkill(pet.battlePetInfo, 9001);
    const Vec2 before = popUps.layer().GetChildAt(0)->position();

    // While game time stands still, the pop-ups must not run out, yet they must keep up with the
    // pet when it is moved to the right.
    Time::SetScale(0);
    pet.object().Translate(Math::RIGHT);
    RunSeconds(2);
    ASSERT_EQ(popUps.idleCount(), 0);
    EXPECT_GT(popUps.layer().GetChildAt(0)->position().x, before.x + 50);
    Time::SetScale(1);
    RunSeconds(1.2);
    // Back in the pool and ready for use again, the additional one included.
    EXPECT_EQ(popUps.idleCount(), count);
    // Leaving the battle empties the pool as well, so no pop-up is carried over into the next one.
    LeaveBattle();
    EXPECT_EQ(popUps.idleCount(), 0);
}

}  // namespace
}  // namespace tarnwick
