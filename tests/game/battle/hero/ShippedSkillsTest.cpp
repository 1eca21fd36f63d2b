/*
 * Plays scripted bouts on a test arena and compares what came of them, so that a skill without
 * effect is caught. Begin resets the hero, the dummies and the random seed, Watch steps frames and
 * notes buffs and bodies, and End adds up the damage and hands back the Outcome. Bout strings
 * these into one fixed script, while the super skill tests call the steps they need. The
 * comparison rests on bouts being repeatable, which the first test asserts before it goes on.
 */
#include <set>

#include "HeroTest.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/BuffDefine.h"
#include "game/battle/hero/HeroSkillShootController.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/core/Message.h"
#include "game/pets/PetModel.h"
#include "support/game/Drops.h"

namespace tarnwick {
namespace {

constexpr int WEAKLING = 9001;
constexpr int FIRST_SUPER_UPGRADE = 1401;
constexpr int FIRST_PET_SKILL = 2201;
constexpr int FOX = 2001;

// What a player would notice of a bout.
struct Outcome {
    bool operator==(const Outcome&) const = default;

    int damage = 0;
    int heroHp = 0;
    std::set<int> buffs;
    // By name, for how many frames each kind of body was about.
    std::map<std::string, int> bodies;
    // What changes no bout on open ground.
    std::tuple<int, int, bool, bool> traits;
};

// Each skill plays the same bout as a hero without it, and must change how that goes.
class ShippedSkillsTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // Luck plays no part.
        for (auto& [id, effects] : SkillModel::inst()->dicSkillEffectData) {
            for (SkillEffectData& effect : effects) effect.triggerRandomValue = 1;
        }
    }

    // Must come before a skill or buff is given, since it clears both. Reseeding lets two bouts
    // draw the same random numbers.
    void Begin() {
        Random::Seed(7);
        AddEnemy(WEAKLING).hp = 1;
        StartArena();
        hero().buffContainer.RemoveAllBuff();
        heroInfo().ClearSkills();
        heroInfo().dicBaseAttribute[AttributeType::CRIT] = 0;
        _outcome = {};
        _enemies.clear();
        for (const Vec3& place : {Vec3(0, 0, 2.5f), Vec3(0, 0, 4.5f), Vec3(3, 0, 1)}) {
            _enemies.Add(Spawn(DUMMY, place));
        }
    }

    void Watch(double seconds) {
        const auto note = [this](const BuffList& buffs) {
            for (const auto& buff : buffs) _outcome.buffs.insert(buff->buffId);
        };
        // Notes are taken after each frame, so a buff that comes and goes between two calls of
        // Watch still counts. Two running bodies of one name add 6 over three frames.
        for (double time = 0; time < seconds; time += TEST_FRAME) {
            RunFrames();
            note(hero().GetAllBuffs());
            for (const auto& enemy : _enemies)
                note(enemy->Get<EnemyBehaviour>()->buffs().GetAllBuffs());
            for (const auto& body : World::inst()->FindAll<RigidBody>()) {
                if (body->IsRunning()) ++_outcome.bodies[body->object().name];
            }
        }
    }

    Outcome End() {
        // Adds to the damage, so it may run once per Begin. The weakling that Bout spawns is not
        // in the list and its health is not counted.
        for (const auto& enemy : _enemies) _outcome.damage += HpLost(enemy);
        _outcome.traits = {battle().leftReviveTimes, heroInfo().wallBounceCount,
                           heroInfo().canThroughWall, heroInfo().canThroughWater};
        return _outcome;
    }

    // Everything that a skill may wait for happens in it. `give` comes when the hero is wounded.
    Outcome Bout(const std::function<void()>& give) {
        Begin();
        // Wounded first, so that healing has room to show in the final health.
        Hurt(hero().GetHpMax() / 2);
        give();
        Watch(1);
        // Takes nine tenths of the health in the dummy's row, for skills that look at a nearly
        // dead enemy. Multiplying comes first, as 9 / 10 in integers would be 0.
        Strike(_enemies[0], game().dicEnemyData.At(DUMMY).hp * 9 / 10);
        Watch(4.5);
        Hurt(hero().GetCurrHp() / 2);
        Hurt(1, EnemyDamageType::BULLET);
        Hurt(0, EnemyDamageType::BULLET, true);
        // The weakling's row has 1 health, so this blow kills it and sets off what waits for a
        // kill.
        Strike(Spawn(WEAKLING, {-1, 0, 4}), 1);
        UseSuperSkill(1.5);
        Steer({-1, 0, 0});
        Message::Send(MsgType::HERO_ROLL_START);
        Watch(0.7);
        Steer(Vec3(0));
        Watch(0.5);
        // Read before the deadly blow that follows. A skill that answers death can still show in
        // the last frames watched, or in the revive count that End reads.
        _outcome.heroHp = hero().GetCurrHp();
        Hurt(hero().GetCurrHp());
        Watch(0.05);
        return End();
    }

    static void Strike(const Ref<SceneObject>& enemy, int damage) {
        enemy->Get<EnemyBehaviour>()->ReduceBlood(battle().mainHeroInfo, DamageSource::SKILL,
                                                  damage, KnockBackParam::NONE, 0, false);
    }

    void UseSuperSkill(double seconds) {
        hero().object().Get<HeroSkillShootController>()->SuperSkillShoot({});
        Watch(seconds);
    }

private:
    Outcome _outcome;
    List<Ref<SceneObject>> _enemies;
};

TEST_F(ShippedSkillsTest, EverySkillOfAHeroChangesABout) {
    const SkillModel& skills = *SkillModel::inst();
    // By the skill that is needed first, if any.
    std::map<int, Outcome> without{{0, Bout([] {})}};
    // If two bare bouts differed, a difference found below would prove nothing about a skill.
    ASSERT_TRUE(Bout([] {}) == without[0]) << "bouts differ by themselves";

    for (const auto& [id, skill] : skills.dicSkillData) {
        // Integer division drops 1400 to 1499, and ids from 2201 on are left to the pet test.
        if (id / 100 == FIRST_SUPER_UPGRADE / 100 || id >= FIRST_PET_SKILL) continue;
        // A card of a map event, which the event itself applies, such as the angel's time.
        if (skill.effectId == 0) continue;
        // A skill that builds on another is measured against a bout with that other one alone, not
        // against the bare hero. The first of its group is enough, and its bout is played once and
        // kept for later skills.
        const auto& needs = skills.GetSkillGroupDataList(skill.preSkillGroup);
        const int needed = needs.empty() ? 0 : needs.front().skillId;
        if (!without.contains(needed)) without[needed] = Bout([&] { GiveSkill(needed); });
        const Outcome with = Bout([&] {
            if (needed != 0) GiveSkill(needed);
            GiveSkill(id);
        });
        EXPECT_FALSE(with == without[needed]) << skill._skillName;
    }
}

TEST_F(ShippedSkillsTest, EverySuperSkillHitsHardEndsAndGainsFromItsUpgrade) {
    for (int index = 0; index < game().lstSuperSkillData.Count(); ++index) {
        SCOPED_TRACE(game().lstSuperSkillData[index].resourceName);
        const auto fire = [&](bool upgraded) {
            // Begin goes first because it would wipe the buff and the upgrade given below. With
            // fire held, the damage is that of the super skill.
            Begin();
            HoldFire();
            // The dummies cannot be flung off again once they have been drawn in.
            hero().CreateBuff(battle().mainHeroInfo, BuffDefine::SUPER_SKILL_INVINCIBLE_BUFF_ID);
            heroInfo().superSkillId = index;
            if (upgraded) GiveSkill(FIRST_SUPER_UPGRADE + index);
            // Long enough for the skill to be over, so no bullet may be left and the hero must be
            // back at its own size and place.
            UseSuperSkill(6);
            EXPECT_TRUE(hero().lstCreatedBullet.empty());
            EXPECT_EQ(body().localScale(), Vec3(1));
            EXPECT_EQ(body().position(), Vec3(0));
            return End();
        };
        const Outcome plain = fire(false);
        // Read before the upgraded run can change it. With a power of 50, the plain damage would
        // have to lie between 400 and 1500.
        const float power = BattleTool::GetHeroFinalSuperSkill(heroInfo());
        EXPECT_THAT(plain.damage / power, testing::AllOf(testing::Gt(8), testing::Lt(30)));
        EXPECT_FALSE(fire(true) == plain);
    }
}

TEST_F(ShippedSkillsTest, ASuperSkillOutlivesItsTargetsAndNeedsNone) {
    AddEnemy(WEAKLING).hp = 1;
    HoldFire();
    for (int index = 0; index < game().lstSuperSkillData.Count(); ++index) {
        heroInfo().superSkillId = index;
        // First with nobody to aim at, then with three weaklings at x = -1, 0 and 1 that die at a
        // touch while the skill is still going on.
        for (const int count : {0, 3}) {
            for (int made = 0; made < count; ++made) Spawn(WEAKLING, {made - 1.f, 0, 2.5f});
            UseSuperSkill(4);
            EXPECT_EQ(manager().enemys->childCount(), 0) << index;
        }
    }
}

TEST_F(ShippedSkillsTest, EverySkillOfAPetChangesABout) {
    // A reference into the pet table, so the skill set in the loop is there when the next bout
    // starts. Both slots are emptied first to give a fox without passives as the baseline.
    PetData& fox = PetModel::inst()->dicPetData.At(FOX);
    fox.passiveSkill1 = fox.passiveSkill2 = 0;
    Give(Format("{0}x1", 10000 + FOX));
    PetModel::inst()->SetPetGoToBattle(FOX, 0);
    const Outcome without = Bout([] {});
    for (const auto& [id, skill] : SkillModel::inst()->dicSkillData) {
        if (id < FIRST_PET_SKILL) continue;
        fox.passiveSkill1 = id;
        // Checks both ways: a skill with an effect must change the bout, and one without must
        // leave it as it was.
        EXPECT_EQ(Bout([] {}) == without, skill.effectId == 0) << skill._skillName;
    }
}

}  // namespace
}  // namespace tarnwick
