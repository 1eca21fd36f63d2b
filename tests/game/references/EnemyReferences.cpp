/*
 * Follows the links that start at enemy rows and fails where one leads nowhere. The tests go from
 * behavior trees to attacks, from attacks to charge, shoot and summon rows, and from those to
 * bullets, markers, sounds and further enemies. Each test walks whole tables, so rows that no
 * enemy uses are checked too. The prefab of an enemy is named by its resource name and a color,
 * and color 1 is required of every enemy.
 */
#include "References.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/data/Resources.h"
#include "engine/draw/Template.h"
#include "engine/trees/TreeAsset.h"
#include "game/battle/enemies/AttackAlarmData.h"
#include "game/battle/enemies/AttackChargeData.h"
#include "game/battle/enemies/AttackShootData.h"
#include "game/battle/enemies/AttackSummonData.h"
#include "game/battle/enemies/BulletData.h"
#include "game/battle/enemies/EnemyActionAttack.h"
#include "game/battle/enemies/EnemyConditionalEnterAttack.h"
#include "game/battle/runtime/BattleDefine.h"

namespace tarnwick {
namespace {

using namespace BattleDefine;

// The folder is a format pattern that takes the name. An empty name is valid and means that the
// row has no sound.
void ExpectSoundOrNone(const char* folder, const std::string& name) {
    if (!name.empty()) EXPECT_TRUE(AudioClip::Load(Format(folder, name))) << name;
}

TEST_F(References, EveryEnemyTreeIsMadeOfTasksThatExist) {
    const auto files = Resources::List("BehaviorTrees/Enemy");
    // With no files listed the loop would check nothing and the test would pass, so an empty
    // listing is itself a failure.
    EXPECT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const TreeAsset& tree =
            Must(TreeAsset::Load(file.substr(0, file.rfind(TreeAsset::EXTENSION))));
        for (const auto& action : tree.FindTasks<EnemyActionAttack>()) {
            // An action's own attackId has to resolve only when the action does not take a
            // selected one.
            EXPECT_TRUE(action->useSelectAttackId ||
                        EnemyActionAttack::FindAttack(action->attackId));
        }
    }
}

TEST_F(References, EnemiesHaveTheirBodiesTreesAndAttacks) {
    const auto expectBody = [](const EnemyData& enemy, int color) {
        ExpectTemplate(Format(ENEMY_PREFAB_PATH, enemy.resourceName, enemy.resourceName, color));
    };
    for (const auto& [id, enemy] : game().dicEnemyData) {
        SCOPED_TRACE(id);
        expectBody(enemy, 1);
        EXPECT_GT(enemy.enemyScale, 0);
        if (!enemy.hitEffect.empty())
            ExpectTemplate(Format(ENEMY_HIT_EFFECT_PATH, enemy.hitEffect));
        ExpectSoundOrNone(ENEMY_HIT_AUDIO_PATH, enemy.hitAudioName);
        if (enemy.evolveEnemyId != 0)
            EXPECT_TRUE(game().dicEnemyData.Contains(enemy.evolveEnemyId));
        if (enemy.dieEffectType == EnemyDieEffectType::CREATE_ENEMY) {
            // For this death effect the first value is the id of the enemy that appears and the
            // second its color, so a body in a color other than 1 is checked here.
            expectBody(game().dicEnemyData.At(enemy.dieEffectValue1), enemy.dieEffectValue2);
        }

        const TreeAsset& tree = Must(game().dicEnemyExternalBehavior.At(enemy.behaviorTreeName));
        for (const auto& choice : tree.FindTasks<EnemyConditionalEnterAttack>()) {
            for (const int attackId : choice->AttackIds(enemy)) {
                // An enemy with an attack range of 0 is excused from having rows for its attack
                // choices.
                EXPECT_TRUE(enemy.atkRange == 0 || EnemyActionAttack::FindAttack(attackId));
            }
        }
    }
}

// An attack whose state the figure lacks shows no wind-up, and a shot or a summon waits for that
// state to play through, which would hold the enemy in the attack for good.
TEST_F(References, EnemyAttacksPlayStatesThatTheirFiguresHave) {
    for (const auto& [id, enemy] : game().dicEnemyData) {
        SCOPED_TRACE(id);
        const Template* figure =
            Template::Load(Format(ENEMY_PREFAB_PATH, enemy.resourceName, enemy.resourceName, 1));
        // A missing figure already fails the body check in the test before, so it is passed over
        // here rather than reported twice.
        if (!figure) continue;
        const auto copy = figure->Instantiate();
        const auto animator = copy->FindInChildren<Animator>();
        ASSERT_TRUE(animator);
        animator->SetTrigger("Idle");  // which loads its states

        const TreeAsset& tree = Must(game().dicEnemyExternalBehavior.At(enemy.behaviorTreeName));
        List<int> attackIds;
        for (const auto& choice : tree.FindTasks<EnemyConditionalEnterAttack>())
            attackIds.AddRange(choice->AttackIds(enemy));
        for (const auto& action : tree.FindTasks<EnemyActionAttack>())
            attackIds.Add(action->attackId);
        for (const int attackId : attackIds) {
            const EnemyAttackData* attack = EnemyActionAttack::FindAttack(attackId);
            // Ids without a row are skipped because the tests above judge them. A negative index
            // means that the attack names no animator state; index 2 requires a state "Attack2"
            // with a length above 0.
            if (!attack || attack->attackAniamtorIndex < 0) continue;
            EXPECT_GT(animator->ClipLength(Format("Attack{0}", attack->attackAniamtorIndex)), 0)
                << "attack " << attackId;
        }
    }
}

TEST_F(References, EnemyAttacksHaveTheirRowsMarkersAndSounds) {
    for (const auto& [id, attack] : game().dicEnemyAttackData) {
        SCOPED_TRACE(id);
        using enum EnemyAttackType;
        const EnemyAttackType type = attack.attackType;
        // The attack type decides which table linkId points into. SUICIDE needs no linked row, and
        // a type outside these four fails.
        EXPECT_TRUE(type == SUICIDE ||
                    (type == CHARGE && game().dicAttackChargeData.Contains(attack.linkId)) ||
                    (type == SHOOT && game().dicAttackShootData.Contains(attack.linkId)) ||
                    (type == SUMMON_ENEMY && game().dicAttackSummonData.Contains(attack.linkId)));
        EXPECT_GT(attack.attackAnimatorSpeed, 0);
        ExpectSoundOrNone(ENEMY_ATTACK_AUDIO_PATH, attack.attackReadyAudioName);
    }
    for (const auto& [id, charge] : game().dicAttackChargeData) {
        // An alarm id of 0 or less stands for no marker, here and for shots.
        EXPECT_TRUE(charge.attackAlarmId <= 0 ||
                    game().dicAttackAlarmData.Contains(charge.attackAlarmId))
            << id;
        ExpectSoundOrNone(ENEMY_ATTACK_AUDIO_PATH, charge.chargeAudioName);
    }
    for (const auto& [id, alarm] : game().dicAttackAlarmData) {
        ExpectTemplate(Format(ATTACK_ALARM_PREFABS_PATH, alarm.attackAlarmName));
    }
}

TEST_F(References, EnemyShotsAndSummonsHaveTheirBulletsAndEnemies) {
    for (const auto& [id, shot] : game().dicAttackShootData) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(game().dicBulletData.Contains(shot.bulletId));
        EXPECT_FALSE(shot.lstFirePosIndex.empty());
        EXPECT_TRUE(shot.attackAlarmId <= 0 ||
                    game().dicAttackAlarmData.Contains(shot.attackAlarmId));
        ExpectSoundOrNone(ENEMY_ATTACK_AUDIO_PATH, shot.shootAudioName);
    }
    for (const auto& [id, bullet] : game().dicBulletData) {
        SCOPED_TRACE(id);
        for (const auto& name :
             {bullet.resourceName, bullet.fireEffectName, bullet.explosionEffectName}) {
            if (!name.empty()) ExpectTemplate(Format(ENEMY_BULLETS_PREFAB_PATH, name));
        }
        // A bullet's periodic effect and its destroy effect share one set of types, so both pairs
        // go through the same checks. The value is a shoot id for SHOOT and an enemy id for
        // CREATE_ENEMY; with other types it is not looked up.
        for (const auto& [type, value] :
             {std::pair(bullet.bulletEffectType, bullet.bulletEffectValue),
              std::pair(bullet.destroyEffectType, bullet.destroyEffectValue)}) {
            EXPECT_TRUE(type != BulletEffectType::SHOOT ||
                        game().dicAttackShootData.Contains(value));
            EXPECT_TRUE(type != BulletEffectType::CREATE_ENEMY ||
                        game().dicEnemyData.Contains(value));
        }
    }
    for (const auto& [id, summon] : game().dicAttackSummonData) {
        SCOPED_TRACE(id);
        const std::string& name = game().dicEnemyData.At(summon.summonEnemyId).resourceName;
        // The summon row picks its own color, which the color 1 check on the enemy table would not
        // cover.
        ExpectTemplate(Format(ENEMY_PREFAB_PATH, name, name, summon.summonEnemyColor));
    }
}

}  // namespace
}  // namespace tarnwick
