#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/runtime/BattlePetInfo.h"
#include "game/pets/PetModel.h"
#include "support/game/BattleTest.h"
#include "support/game/Drops.h"

namespace tarnwick {
namespace {

using enum SkillStrengthenBulletType;

class PetCombatTest : public BattleTest {
protected:
    static constexpr int FOX = 2001;

    // The pet fights alone, with no skill but those that the test gives it.
    static PetBehaviour& StartWith(int petId) {
        PetData& row = PetModel::inst()->dicPetData.At(petId);
        row.passiveSkill1 = row.passiveSkill2 = 0;
        Give(Format("{0}x1", 10000 + petId));
        PetModel::inst()->SetPetGoToBattle(petId, 0);
        StartArena();
        hero().SetEnabled(false);
        return *manager().lstPet[0]->Get<PetBehaviour>();
    }

    static bool IsHurt(const Ref<SceneObject>& enemy) {
        return enemy->Get<EnemyBehaviour>()->GetHpRatio() < 1;
    }
};

class EveryPet : public PetCombatTest, public testing::WithParamInterface<int> {};

TEST_P(EveryPet, HurtsAnEnemyInRangeAndComesBackToTheHero) {
    PetBehaviour& pet = StartWith(GetParam());
    const auto enemy = Spawn(DUMMY, {0, 0, 5});
    RunUntil([&] { return IsHurt(enemy); });
    pet.object().SetPosition({4, 0, -7});
    RunUntil([&] { return Math::Length(pet.object().position()) <= 5.4f; });
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryPet, testing::Range(2001, 2007));

TEST_F(PetCombatTest, UpgradesReachWhatAPlainShotDoesNot) {
    PetModel::inst()->dicPetData.At(FOX).patrolInterval = 1000;
    PetBehaviour& pet = StartWith(FOX);
    RunUntil([&] { return pet.leftPatrolCd > 100; });
    pet.object().SetPosition({0, 0, 1});
    Spawn(DUMMY, {0, 0, 4});
    const std::pair<SkillStrengthenBulletType, Vec3> cases[] = {
        {THROUGH, {0, 0, 6}}, {CATAPULT, {1.5f, 0, 4.5f}}, {TWO_SIDE_BULLET, {-4, 0, 1}}, {BACKWARD_BULLET, {0, 0, -4}}};
    for (const auto& [upgrade, place] : cases) {
        pet.battlePetInfo->dicStrengthenBulletInfo.clear();
        RunSeconds(2);
        const auto other = Spawn(DUMMY, place);
        RunSeconds(4);
        EXPECT_FALSE(IsHurt(other)) << static_cast<int>(upgrade);
        pet.battlePetInfo->dicStrengthenBulletInfo.Set(upgrade, 1);
        RunSeconds(4);
        EXPECT_TRUE(IsHurt(other)) << static_cast<int>(upgrade);
    }
}

}  // namespace
}  // namespace tarnwick
