/*
 * Gives skills to a hero or pet, takes them away again and checks the fields that the effects
 * change. SetUp enters a section, which supplies the hero record. A test then defines skills in
 * the shared tables, picks them through BattleTool and reads the result from the hero. Order
 * matters, because the table entries have to exist before a pick, and because limits, stacks and
 * random cycles depend on the picks and calls before.
 */
#include "engine/data/Prefs.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/data/GameConfig.h"
#include "game/data/PrefsKey.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

using enum SkillEffectType;
using Upgrade = SkillStrengthenBulletType;

// Skills that change only the records, so that no scene is needed.
class BattleSkillsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        battle().EnterSection(1);
    }

    static BattleModel& battle() { return *BattleModel::inst(); }
    static BattleHeroInfo& hero() { return *battle().mainHeroInfo; }
    static SkillModel& skills() { return *SkillModel::inst(); }

    // A probability of 1 makes the effect certain. The first value is a template parameter so that
    // enum values can be passed, and the cast stores them as floats.
    static SkillEffectData Effect(SkillEffectType type, auto value1, float value2 = 0,
                                  float value3 = 0) {
        return {.triggerRandomType = SkillTriggerRandomType::RANDOM_PROBABILITY,
                .triggerRandomValue = 1,
                .skillEffectType = type,
                .skillEffectValue1 = static_cast<float>(value1),
                .skillEffectValue2 = value2,
                .skillEffectValue3 = value3,
                .skillRangeType = SkillTargetType::HERO};
    }
    // The effects get the skill's own id.
    static SkillData& Define(int skillId, List<SkillEffectData> effects = {}) {
        // Replaces an earlier definition of the same id. The returned reference points into the
        // table, so a test can still set members such as unlockSection on it.
        skills().dicSkillEffectData.Set(skillId, std::move(effects));
        return skills().dicSkillData.Set(skillId, {.skillId = skillId, .effectId = skillId});
    }
    static Shared<SelectSkillInfo> Pick(int skillId, bool bInit = false) {
        const auto pick = SelectSkillInfo::Create(skillId, SkillSource::BATTLE_ANGEL);
        // The pick is put on the hero's list before the skill is applied, so a refused one has to
        // be taken off again.
        hero().lstSelectedBattleSkill.Add(pick);
        BattleTool::GetSkill(battle().mainHeroInfo, pick, false, false, bInit);
        return pick;
    }
    static void Lose(const Shared<SelectSkillInfo>& pick) {
        BattleTool::RemoveSkill(battle().mainHeroInfo, pick);
    }
};

TEST_F(BattleSkillsTest, PoolsHoldWhatIsUnlockedAndNotRuledOut) {
    Define(1);
    Define(2).unlockSection = 2;
    Define(3);
    Define(4).filterSkillGroup = 50;
    // Each pair is a group and a skill. Skill 2 is locked until section 2, so group 1 offers 1 and
    // 3. Skill 4 then rules out group 50, which holds skill 3, and 1 remains.
    skills().dicSkillGroupData = {
        {1, {{1, 1}, {1, 2}, {1, 3}}}, {2, {{2, 3}}}, {10, {{10, 3}}}, {50, {{50, 3}}}};
    battle().InitSkillList(hero());
    EXPECT_EQ(hero().lstUpgradeSkill, (List<SkillGroupData>{{1, 1}, {1, 3}}));
    BattleTool::InitSkillsFilterRandomSkills(hero(), {SelectSkillInfo::Create(4, {})});
    EXPECT_EQ(hero().lstUpgradeSkill, (List<SkillGroupData>{{1, 1}}));
    EXPECT_TRUE(hero().lstAngelSkill.empty());

    const auto assistant = battle().CreateAssistantHeroInfo("1001");
    // The assistant draws from group 10 and not from the hero's group 1.
    EXPECT_EQ(assistant->lstUpgradeSkill, (List<SkillGroupData>{{10, 3}}));
    EXPECT_TRUE(assistant->lstAngelSkill.empty());
}

TEST_F(BattleSkillsTest, ARefusedPickGivesNothingAndTakesNothingBack) {
    Define(1, {Effect(STRENGTHEN_BULLET, Upgrade::SLANTING_BULLET)}).getCountMax = 1;
    const auto taken = Pick(1);
    // One is the most that may be held, so the second pick is refused. Losing it must not undo the
    // first: the count stays 1 and does not drop to 0.
    Lose(Pick(1));
    EXPECT_EQ(hero().slantingBulletCount, 1);
    EXPECT_EQ(hero().lstSelectedBattleSkill, List<Shared<SelectSkillInfo>>{taken});

    Pick(-5);
    ExpectErrors("GetSkill invalid skillId = -5");
}

TEST_F(BattleSkillsTest, OnlyTheNewestLevelOfAGrowingSkillActs) {
    // The level is put in the effect's first value as a mark that tells which effect is acting.
    const auto onKill = [](int level) {
        SkillEffectData effect = Effect(DAMAGE, level);
        effect.triggerType = SkillTriggerType::KILL_ENEMY;
        return effect;
    };
    Define(1, {onKill(1)}).stackType = SkillStackType::STACK_MAX_EFFECT;
    Define(2, {onKill(2)});
    // With two picks held, effect 2 replaces effect 1. There is no row for three, so a third pick
    // falls back to effect 1.
    skills().dicSkillStackData[1] = {{.skillId = 1, .stackCount = 2, .effectId = 2}};
    const auto acting = [] {
        List<float> levels;
        for (const auto& held : battle().GetSkillEffectInfos(hero(), SkillTriggerType::KILL_ENEMY))
            levels.Add(held->effectData->skillEffectValue1);
        return levels;
    };

    Pick(1);
    const auto second = Pick(1);
    EXPECT_EQ(acting(), List<float>{2});
    const auto third = Pick(1);
    EXPECT_EQ(acting(), List<float>{1});
    // The count starts at 0, so the third pick has 2. Losing the second one closes the gap: the
    // third moves down to 1, and effect 2 acts again.
    EXPECT_EQ(third->skillStackCount, 2);
    Lose(second);
    EXPECT_EQ(acting(), List<float>{2});
    EXPECT_EQ(third->skillStackCount, 1);
}

TEST_F(BattleSkillsTest, UpgradesAddUpAndAreTakenBack) {
    // The first pick of CATAPULT gives these 3, and each further one adds 1: 3 + 1 + 1 = 5.
    GameConfig::inst()->catapulzCountInit = 3;
    const float interval = hero().missileCreateInterval;
    Define(1,
           {Effect(STRENGTHEN_BULLET, Upgrade::PARALLEL_BULLET),
            Effect(STRENGTHEN_BULLET, Upgrade::CATAPULT), Effect(STRENGTHEN_BULLET, Upgrade::TRACE),
            Effect(STRENGTHEN_BULLET, Upgrade::ADD_SCALE, 900, 0.5f),
            Effect(STRENGTHEN_SHOOT, 800, 1, 2), Effect(STRENGTHEN_SHOOT, 800, 1001, 801),
            Effect(THROUGH_OBSTACLE, 2), Effect(ADD_MISSILE_ELEMENT, ElementType::ICE),
            Effect(REDUCE_MISSILE_CREATE_INTERVAL, 0.25f)});
    using ShootUpgrades = Map<SkillStrengthenShootType, float>;
    using enum SkillStrengthenShootType;

    const List<Shared<SelectSkillInfo>> picks{Pick(1), Pick(1), Pick(1)};
    // Three picks, but the hero's limit is 2.
    EXPECT_EQ(hero().parallelBulletCount, 2);
    EXPECT_EQ(hero().catapulzCountMax, 5);
    EXPECT_TRUE(hero().bulletCanTrace && hero().canThroughWater && !hero().canThroughWall);
    EXPECT_EQ(hero().dicStrengthenBulletInfo.At(900).At(Upgrade::ADD_SCALE), 1.5f);
    // The bullets add up to 3 x 2 = 6, while the replacement id 801 is set and not summed.
    EXPECT_EQ(hero().dicStrengthenShootInfo.At(800),
              (ShootUpgrades{{ADD_BULLET_COUNT, 6}, {REPLACE_NEXT_SHOOT_ID, 801}}));
    EXPECT_EQ(hero().dicMissileElement.Keys(), List<ElementType>{ElementType::ICE});
    // The reductions are added and not multiplied: 1 - 3 x 0.25 leaves a quarter.
    EXPECT_FLOAT_EQ(hero().missileCreateInterval, interval / 4);

    // Three losses against a count limited to 2 must end at 0 and not at -1. Sums stay in their
    // maps with the value 0, while the replacement id and the element are removed.
    for (const auto& pick : picks) Lose(pick);
    EXPECT_EQ(hero().parallelBulletCount, 0);
    EXPECT_EQ(hero().catapulzCountMax, 0);
    EXPECT_FALSE(hero().bulletCanTrace || hero().canThroughWater);
    EXPECT_EQ(hero().dicStrengthenBulletInfo.At(900).At(Upgrade::ADD_SCALE), 0);
    EXPECT_EQ(hero().dicStrengthenShootInfo.At(800), (ShootUpgrades{{ADD_BULLET_COUNT, 0}}));
    EXPECT_TRUE(hero().dicMissileElement.empty());
    EXPECT_FLOAT_EQ(hero().missileCreateInterval, interval);
}

TEST_F(BattleSkillsTest, APetsUpgradesHaveNoLimit) {
    const auto pet = MakeShared<BattlePetInfo>();
    for (int take = 0; take < 3; ++take) {
        for (const Upgrade kind : {Upgrade::PARALLEL_BULLET, Upgrade::TRACE, Upgrade::ADD_SCALE})
            BattleTool::HandleSkillEffectToPet(pet, Effect(STRENGTHEN_BULLET, kind, 0, 0.5f));
    }
    // Three takes give 3 parallel bullets, where the hero stops at 2. Tracing is on or off and
    // stays 1, and the scale adds up to 3 x 0.5.
    EXPECT_EQ(pet->dicStrengthenBulletInfo.Values(), (List<float>{3, 1, 1.5f}));
}

TEST_F(BattleSkillsTest, ALowHealthEffectFiresOnGainOnlyWhenHealthIsLow) {
    SkillEffectData effect = Effect(STRENGTHEN_BULLET, Upgrade::WALL_BOUNCE);
    effect.triggerType = SkillTriggerType::BELOW_HP_RATIO;
    effect.triggerValue = 0.5f;
    Define(1, {effect});
    Pick(1);
    EXPECT_EQ(hero().wallBounceCount, 0);
    // Health equal to the limit already counts as low. The final count of 1 also shows that the
    // first pick did not take effect late.
    hero().currHpRatio = 0.5f;
    Pick(1);
    EXPECT_EQ(hero().wallBounceCount, 1);
}

TEST_F(BattleSkillsTest, AnExtraReviveIsNotGivenAgainOnResumingOrOnTheSameExpeditionDay) {
    Define(1, {Effect(ADD_EXTRA_REVIVE_COUNT, 0)});
    // Clears the revives first, so the result is what this one pick gave.
    const auto gained = [](bool bInit) {
        battle().leftFreeReviveTimes = 0;
        Pick(1, bInit);
        return battle().leftFreeReviveTimes;
    };
    EXPECT_EQ(gained(true), 1);
    battle().enterNotCompleteBattle = true;
    // A resumed battle applies its saved skills again with bInit set, and its revives are already
    // in the record. A new pick in the same battle passes false and still brings one.
    EXPECT_EQ(gained(true), 0);
    EXPECT_EQ(gained(false), 1);

    battle().battleType = BattleType::EXPEDITION_BATTLE;
    EXPECT_EQ(gained(false), 1);
    EXPECT_EQ(gained(false), 0);
    // Thirteen hours carry the test clock into another expedition day, so the revive is given once
    // more.
    Clock::Advance(13 * 3600);
    EXPECT_EQ(gained(false), 1);
}

TEST_F(BattleSkillsTest, OnceInThreeFiresOnceInEveryCycleAcrossRestarts) {
    const SkillEffectData effect{.effectId = 7,
                                 .triggerRandomType = SkillTriggerRandomType::RANDOM_TIMES,
                                 .triggerRandomValue = 3};
    // Counts at which of the three calls in a cycle the effect fired. One pass over the array is
    // one cycle.
    int byPlace[3] = {};
    for (int cycle = 0; cycle < 30; ++cycle) {
        int fired = 0;
        for (int& atPlace : byPlace) {
            // Restarts before each of the three calls of the second cycle, so a half-used cycle
            // has to go on from Prefs, or it could fire twice or not at all.
            if (cycle == 1) Restart();
            if (!BattleTool::CanRandomTriggerSkillEffect(effect)) continue;
            ++fired;
            ++atPlace;
        }
        EXPECT_EQ(fired, 1);
    }
    // The place is drawn anew for each cycle, so over thirty cycles each of the three places
    // should come up.
    EXPECT_THAT(byPlace, testing::Each(testing::Gt(0)));
    // The finished cycle stays stored with its count of 3 under the effect's id.
    EXPECT_THAT(Prefs::GetString(PrefsKey::SKILL_EFFECT_RANDOM_TIMES_TRIGGER_INFO),
                testing::StartsWith(R"({"7":{"triggerTimes":3,"randomTriggerTime":)"));
    // Without a random type the effect does not fire, even with a value of 1.
    EXPECT_FALSE(BattleTool::CanRandomTriggerSkillEffect({.triggerRandomValue = 1}));
}

}  // namespace
}  // namespace tarnwick
