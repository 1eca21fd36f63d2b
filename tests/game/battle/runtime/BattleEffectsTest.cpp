/*
 * Runs skill effects, buffs, heals and enemy searches against a hero standing on a field. The
 * tests write buff definitions, attributes and talent levels straight into the models, pass an
 * effect through BattleTool and read the result back from the hero. A buff's definition must be in
 * BuffModel before the effect that names its id is applied.
 */
#include "game/battle/hero/BuffModel.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/SkillData.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/items/TalentDefine.h"
#include "game/items/TalentModel.h"
#include "support/game/BattleTest.h"

namespace tarnwick {
namespace {

using enum AttributeType;
using Enemies = BattleTool::Enemies;

// The rules that need bodies on a field.
class BattleEffectsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartArena();
    }

    static void Apply(const SkillEffectData& effect) {
        BattleTool::HandleSkillEffectToHero(battle().mainHeroInfo, effect);
    }
    // The effect that gives a stacking buff of that attribute.
    static SkillEffectData AttributeBuff(BuffType type, AttributeType attribute, float amount,
                                         float amountAtNoHp = 0) {
        // The id comes from the attribute, so a second buff for the same attribute would overwrite
        // the first one's definition.
        const int buffId = 9000 + static_cast<int>(attribute);
        BuffModel::inst()->dicBuffData[buffId] = {
            buffId,      BuffStackType::StackCount, 0, type, static_cast<float>(attribute), amount,
            amountAtNoHp};
        return {.skillEffectType = SkillEffectType::BUFF,
                .skillEffectValue1 = static_cast<float>(buffId)};
    }
    static float Attribute(AttributeType type) {
        return BattleTool::GetBattleAttribute(heroInfo(), type);
    }
};

TEST_F(BattleEffectsTest, BuffsCountByTheirStacksAndTheHerosHealth) {
    const SkillEffectData dodge = AttributeBuff(BuffType::ADD_FIXED_ATTRIBUTE, DODGE, 0.1f);
    const SkillEffectData fury =
        AttributeBuff(BuffType::ADD_FOLLOW_HP_ATTRIBUTE, ATK_RATIO, 0.1f, 0.5f);
    for (const SkillEffectData& effect : {dodge, dodge, fury, fury}) Apply(effect);
    // Dodge stacks combine as chances: 1 - 0.9 * 0.9 = 0.19, not 0.2.
    EXPECT_NEAR(Attribute(DODGE), 0.19f, 1e-6);
    // These stacks add up, and the amount slides from 0.1 at full health to 0.5 at none: 1 + 2 *
    // 0.1 = 1.2, then 1 + 2 * 0.3 = 1.6 at half health.
    EXPECT_FLOAT_EQ(Attribute(ATK_RATIO), 1.2f);
    heroInfo().currHpRatio = 0.5f;
    EXPECT_FLOAT_EQ(Attribute(ATK_RATIO), 1.6f);

    BattleTool::RemoveSkillEffectOnHero(battle().mainHeroInfo, dodge);
    EXPECT_EQ(Attribute(DODGE), 0);
}

TEST_F(BattleEffectsTest, HealsBySkillAndByLevelUp) {
    // Starting at 1 of 1000 health leaves room for the whole heal, so the maximum can't cut it
    // short.
    const auto healedBy = [](auto cause) {
        heroInfo().currHp = 1;
        cause();
        return hero().GetCurrHp() - 1;
    };
    heroInfo().hpMax = 1000;
    heroInfo().dicBaseAttribute[HP_RESTORE_ADD_FIXED_VALUE] = 20;
    heroInfo().dicBaseAttribute[HP_RESTORE_RATIO] = 1.5f;
    heroInfo().dicBaseAttribute[BATTLE_LEVEL_UP_RESTORE_HP] = 200.9f;
    SkillEffectData tenth{.skillEffectType = SkillEffectType::RESTORE_HP,
                          .skillEffectValue1 = 1,
                          .skillEffectValue2 = 0.1f};
    // The fixed bonus is added before the ratio: (1000 * 0.1 + 20) * 1.5 = 180. A heal on a kill
    // leaves that bonus out: 100 * 1.5 = 150.
    EXPECT_EQ(healedBy([&] { Apply(tenth); }), 180);
    tenth.triggerType = SkillTriggerType::KILL_ENEMY;
    EXPECT_EQ(healedBy([&] { Apply(tenth); }), 150);

    // It takes both a battle level above 1 and the talent. The fraction of 200.9 is dropped, and
    // the restore ratio does not apply.
    const int cases[][3] = {{2, 0, 0}, {1, 1, 0}, {2, 1, 200}};
    for (const auto& [battleLevel, talentLevel, heal] : cases) {
        battle().currBattleLv = battleLevel;
        TalentModel::inst()->lstTalentInfo[TalentDefine::BATTLE_LEVEL_UP_RESTORE_HP_TALENT] = {
            talentLevel};
        EXPECT_EQ(healedBy(BattleTool::OnPlayerBattleLevelUpgrade), heal);
    }
}

TEST_F(BattleEffectsTest, TheHeroNeverShrinksToNothing) {
    // A step takes 0.4 of the original size, not of the current one. The third would reach -0.2
    // and stops at 0.1.
    for (const float expected : {0.6f, 0.2f, 0.1f}) {
        Apply({.skillEffectType = SkillEffectType::REDUCE_BODY_SIZE, .skillEffectValue1 = 40});
        EXPECT_NEAR(hero().object().localScale().x, expected, 1e-6);
    }
}

TEST_F(BattleEffectsTest, FindsEnemiesByTheirDistanceOnTheGround) {
    EXPECT_FALSE(BattleTool::GetNearestEnemy(Vec3(0)));
    Enemies all;
    // On the ground these are 5, 3, 3 and 4 away: the height of 9 is ignored, and a range of 4
    // includes its edge.
    for (const Vec3& position : {Vec3(0, 0, 5), Vec3(3, 9, 0), Vec3(0, 0, -3), Vec3(4, 0, 0)}) {
        all.emplace_back(SceneObject::Create("Enemy", manager().enemys))->SetPosition(position);
    }
    const Enemies inRange{all[1], all[2], all[3]};
    EXPECT_EQ(BattleTool::GetEnemyInRange(Vec3(0), 4, BattleTool::ALL_ENEMIES), inRange);
    EXPECT_THAT(BattleTool::GetEnemyInRange(Vec3(0), 4, 10),
                testing::UnorderedElementsAreArray(inRange));
    EXPECT_THAT(BattleTool::GetFullScreenEnemys(2),
                testing::AllOf(testing::SizeIs(2), testing::IsSubsetOf(all)));
    EXPECT_EQ(BattleTool::GetAllEnemysNearToFar(*manager().enemys),
              (Enemies{all[1], all[2], all[3], all[0]}));

    // The first two in range tie at 3 on the ground, and all[2] is expected. Passing both ids as
    // already hit leaves all[3].
    EXPECT_EQ(BattleTool::GetNearestEnemy(Vec3(0)), all[2]);
    const List<int> hit{all[1]->id(), all[2]->id()};
    EXPECT_EQ(BattleTool::GetNearestEnemy(Vec3(0), &hit), all[3]);
    EXPECT_EQ(BattleTool::GetEnemyById(all[1]->id()), all[1]);
    EXPECT_FALSE(BattleTool::GetEnemyById(0));
    for (const auto& enemy : all) enemy->Destroy();
}

}  // namespace
}  // namespace tarnwick
