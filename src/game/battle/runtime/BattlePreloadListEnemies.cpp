// The part of the preload lists that follows from the enemies of a battle.
#include "engine/core/Log.h"
#include "engine/trees/TreeAsset.h"
#include "game/battle/enemies/AttackChargeData.h"
#include "game/battle/enemies/AttackShootData.h"
#include "game/battle/enemies/AttackSummonData.h"
#include "game/battle/enemies/BulletData.h"
#include "game/battle/enemies/Enemy20001CreateTransfer.h"
#include "game/battle/enemies/EnemyActionAttack.h"
#include "game/battle/enemies/EnemyConditionalEnterAttack.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/enemies/TurretTraps.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePreloadList.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

using namespace BattleDefine;

// Starting pool size for each prefab path, not for each enemy in a wave. Where several enemies or
// bullets share a path, it stays 20, since the larger count holds and counts aren't summed.
constexpr int ENEMY_POOL = 20;
constexpr int ALARM_KINDS = 9;
constexpr int ALARM_POOL = 5;

GameManager& game() { return *GameManager::inst(); }

// False if it was there.
template <class T>
bool AddOnce(List<T>& list, const T& item) {
    if (list.Contains(item)) return false;
    list.Add(item);
    return true;
}

// Gathers the attacks that the enemy's behaviour tree can start. An attack task with
// `useSelectAttackId` set adds nothing of its own; the conditional tasks supply their candidates
// instead. Ids of 0 or less are dropped because Register looks up each one that is left.
// Duplicates may remain.
List<int> AttackIdsOf(const EnemyData& enemy) {
    List<int> ids;
    const TreeAsset& tree = Must(game().dicEnemyExternalBehavior.At(enemy.behaviorTreeName));
    for (const auto& choice : tree.FindTasks<EnemyConditionalEnterAttack>()) {
        ids.AddRange(choice->AttackIds(enemy));
    }
    for (const auto& attack : tree.FindTasks<EnemyActionAttack>()) {
        if (!attack->useSelectAttackId) ids.Add(attack->attackId);
    }
    return ids.Where([](int id) { return id > 0; });
}

// The enemies of a battle's waves, and all that they fire, call or split into in turn.
class EnemyCensus {
public:
    // All the lists, `_shots` included, are initialised before this body runs, although they are
    // declared below it.
    EnemyCensus() {
        Register(Enemy20001CreateTransfer::CREATE_ENEMY_ID,
                 Enemy20001CreateTransfer::CREATE_ENEMY_COLOR_INDEX);
        const BattleModel& battle = *BattleModel::inst();
        for (int index = 0; index < battle.lstBattleMapInfo.Count(); ++index) {
            // Map info and map data are read at the same index. If the info at 2 lists groups 0
            // and 3, waves 0 and 3 of the data at 2 are registered.
            for (const int wave : battle.lstBattleMapInfo[index].lstEnemyGroupIndex) {
                RegisterWave(battle.lstBattleMapData[index]->lstEnemyData[wave]);
            }
        }
        // Trap bullets are added whatever the waves hold, and their effects are not followed.
        AddOnce(bullets, Trap1Behaviour::BULLET_ID);
        AddOnce(bullets, Trap3Behaviour::BULLET_ID);
        for (const int id : Trap2Behaviour::ARR_BULLET_ID) AddOnce(bullets, id);
    }

    // By enemy id, counted from 0.
    Map<int, List<int>> colors;
    List<int> bullets;
    List<std::string> sounds;

private:
    // An enemy that may evolve brings its evolved form along: the wave creates that form from its
    // pool, and without one the evolved enemy would be missing from its wave, which then could
    // never be cleared and would keep the map's door shut.
    void RegisterWave(const List<BattleMapEnemyData>& wave) {
        for (const BattleMapEnemyData& entry : wave) {
            Register(entry.enemyId, entry.enemyColor);
            const EnemyData* enemy = game().dicEnemyData.Find(entry.enemyId);
            if (!enemy || !BattleModel::inst()->enemyCanEvolve) continue;
            // Tested here so that an enemy with no evolved form doesn't set off Register's
            // warning. One step of evolution is followed.
            if (game().dicEnemyData.Contains(enemy->evolveEnemyId))
                Register(enemy->evolveEnemyId, entry.enemyColor);
        }
    }

    void Register(int enemyId, int color) {
        if (!game().dicEnemyData.Contains(enemyId))
            return Log::Warning("There is no enemy {0} to preload", enemyId);
        // Must be read before `colors[enemyId]`, which creates the entry. Because the entry exists
        // before the attacks are followed, two enemies that summon each other end the recursion:
        // the second visit adds at most a colour.
        const bool known = colors.Contains(enemyId);
        AddOnce(colors[enemyId], color);
        if (known) return;
        const EnemyData& enemy = game().dicEnemyData.At(enemyId);
        for (const int id : AttackIdsOf(enemy)) FollowAttack(game().dicEnemyAttackData.At(id));
        if (enemy.dieEffectType == EnemyDieEffectType::CREATE_ENEMY) {
            // The data counts colours from 1 and `colors` from 0: a value of 3 is stored as 2, and
            // becomes 3 again in the prefab path.
            Register(enemy.dieEffectValue1, enemy.dieEffectValue2 - 1);
        }
    }

    // The attack type decides which table `linkId` points into. Other types contribute just their
    // ready sound.
    void FollowAttack(const EnemyAttackData& attack) {
        AddOnce(sounds, attack.attackReadyAudioName);
        if (attack.attackType == EnemyAttackType::CHARGE) {
            AddOnce(sounds, game().dicAttackChargeData.At(attack.linkId).chargeAudioName);
        } else if (attack.attackType == EnemyAttackType::SHOOT) {
            FollowShot(attack.linkId);
        } else if (attack.attackType == EnemyAttackType::SUMMON_ENEMY) {
            const AttackSummonData& summon = game().dicAttackSummonData.At(attack.linkId);
            Register(summon.summonEnemyId, summon.summonEnemyColor - 1);
            if (summon.summonPositionBulletId > 0) AddOnce(bullets, summon.summonPositionBulletId);
        }
    }

    void FollowShot(int shootId) {
        // Stops endless recursion when shots lead back to each other, such as shot 5's bullet
        // firing shot 6, whose bullet fires shot 5.
        if (!AddOnce(_shots, shootId)) return;
        const AttackShootData& shot = game().dicAttackShootData.At(shootId);
        AddOnce(bullets, shot.bulletId);
        AddOnce(sounds, shot.shootAudioName);
        const BulletData& bullet = game().dicBulletData.At(shot.bulletId);
        FollowEffect(bullet.destroyEffectType, bullet.destroyEffectValue);
        FollowEffect(bullet.bulletEffectType, bullet.bulletEffectValue);
    }

    // The value is a shot id or an enemy id, depending on the type; other types are ignored. An
    // enemy made this way takes colour 0, the first.
    void FollowEffect(BulletEffectType type, int value) {
        if (type == BulletEffectType::SHOOT) FollowShot(value);
        if (type == BulletEffectType::CREATE_ENEMY) Register(value, 0);
    }

    List<int> _shots;
};

}  // namespace

// Takes the finished census and turns its ids into paths, then adds the effects and sounds that
// don't depend on which enemies appear.
void BattlePreloadList::AddPreloadEnemysPath() {
    const EnemyCensus census;
    for (const auto& [id, colors] : census.colors) {
        const EnemyData& enemy = game().dicEnemyData.At(id);
        for (const int color : colors) {
            AddPreloadGameObjectPath(
                Format(ENEMY_PREFAB_PATH, enemy.resourceName, enemy.resourceName, color + 1),
                ENEMY_POOL);
        }
        // Once per enemy, since neither name depends on colour.
        AddNamed(ENEMY_HIT_EFFECT_PATH, enemy.hitEffect, ENEMY_POOL);
        AddNamedAudio(ENEMY_HIT_AUDIO_PATH, enemy.hitAudioName);
    }
    for (int kind = 1; kind <= ALARM_KINDS; ++kind) {
        AddNamed(ATTACK_ALARM_PREFABS_PATH, Format("AttackAlarm{0}", kind), ALARM_POOL);
    }
    for (const int id : census.bullets) {
        const BulletData& bullet = game().dicBulletData.At(id);
        // A bullet may leave any of these names empty; AddNamed skips those.
        for (const auto& name :
             {bullet.resourceName, bullet.fireEffectName, bullet.explosionEffectName}) {
            AddNamed(ENEMY_BULLETS_PREFAB_PATH, name, ENEMY_POOL);
        }
    }
    for (const std::string& name : census.sounds) AddNamedAudio(ENEMY_ATTACK_AUDIO_PATH, name);

    // Here the constant path is the name and the literal is the pattern, so the results are that
    // path with `_1` and `_2` appended.
    AddNamed("{0}_1", CREATE_ENEMY_EFFECT_PATH, ENEMY_POOL);
    AddNamed("{0}_2", CREATE_ENEMY_EFFECT_PATH, ENEMY_POOL);
    AddObjects({ENEMY_EVOLOVE_EFFECT_PATH, NORMAL_ENEMY_DIE_EFFECT1_PATH,
                NORMAL_ENEMY_DIE_EFFECT2_PATH, ENEMY_DIE_EFFECT2_PATH},
               ENEMY_POOL);
    // These pools begin with one object, not ENEMY_POOL.
    AddObjects({BOSS_DIE_EFFECT1_PATH, BOSS_DIE_EFFECT2_PATH}, 1);
    AddSounds({ENEMY_SHOW_ALARM_AUDIO_PATH, BOSS_SHOW_ALARM_AUDIO_PATH, BOSS_DIE_EFFECT1_AUDIO_PATH,
               BOSS_DIE_EFFECT2_AUDIO_PATH, NORMAL_ENEMY_DIE_EFFECT1_AUDIO_PATH});
}

}  // namespace tarnwick
