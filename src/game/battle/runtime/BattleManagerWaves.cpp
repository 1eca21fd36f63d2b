// Sending the waves of a map, and bringing each enemy into the world.
#include "engine/core/Time.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/PetBehaviour.h"
#include "game/battle/runtime/AutoPushEffectToPool.h"
#include "game/battle/runtime/BattleCameraBehaviour.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/BirthEffect.h"
#include "game/battle/runtime/EnemyDropBehaviour.h"
#include "game/battle/runtime/WavePlan.h"
#include "game/battle/screens/TimeLimitSurvivePassMapEffectWindow.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/core/GameManager.h"
#include "game/modes/ExpeditionRun.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float QUICK_BIRTH_TIME = 0.3f;
// For each of its two parts.
constexpr float SLOW_BIRTH_TIME = 0.5f;

BattleModel& battle() { return *BattleModel::inst(); }
const EnemyData& RowOf(int enemyId) { return GameManager::inst()->dicEnemyData.At(enemyId); }

bool HasTimedWaves() {
    return battle().sectionMode == SectionMode::CHALLENGE && battle().currMapBrief().enemyWave > 1;
}

// The index counts from 0: with 3 waves, indexes 0 and 1 have a successor and 2 has none.
bool HasWavesLeft() { return battle().currEnemyWaveIndex < battle().currMapBrief().enemyWave - 1; }

// Timed waves break into a fight, so they give longer warning.
Routine PlayBirth(Vec3 position) {
    // Slow births show the warning alone for 0.5 s and then the veil for 0.5 s; quick ones start
    // both together and take 0.3 s in all.
    const bool slow = HasTimedWaves();
    const float speed = slow ? 1 : BirthEffect::QUICK_SPEED;
    BirthEffect::PlayWarning(position, speed);
    if (slow) co_await Seconds(SLOW_BIRTH_TIME);
    BirthEffect::PlayVeil(position, speed);
    co_await Seconds(slow ? SLOW_BIRTH_TIME : QUICK_BIRTH_TIME);
}

// Keeps what RestoreEnemies needs to spawn the enemy again. The height, isSummonEnemy and
// onCreateEnemy are not recorded.
BattleEnemyInfo RecordOf(const EnemySpawn& spawn) {
    return {.enemyId = spawn.enemyId,
            .enemyColorIndex = spawn.enemyColorIndex,
            .enemyPosX = spawn.createPos.x,
            .enemyPosZ = spawn.createPos.z,
            .enemyHpRatio = spawn.enemyHpRatio,
            .lstDropItems = spawn.lstDropItems,
            .dropCoin = spawn.dropCoin,
            .dropEnergy = spawn.dropEnergy,
            .createDelay = spawn.createDelay};
}

}  // namespace

void BattleManager::UpdateEnemyDamage() {
    for (auto& [type, damage] : battle().dicEnemyDamage) {
        damage = static_cast<float>(GameManager::inst()->GetMonsterDamage(type));
    }
}

int BattleManager::GetEvolveEnemyCount(const std::string& battleMapGroup) {
    if (battleMapGroup == "B" || battleMapGroup == "C") return 2;
    return battleMapGroup == "A" || battleMapGroup == "E" || battleMapGroup == "G" ? 1 : 0;
}

void BattleManager::StartMapWaves() {
    // StartNextWave raises the index before using it, so -1 makes the first wave number 0.
    battle().currEnemyWaveIndex = -1;
    StartNextWave();
    if (!battle().IsSurvival()) return;
    // A survival map ends by this timer, since OnEnemyRemove never passes it.
    StartRoutine(WaitPassTimeLimitSurviveEnemyMap(BattleTool::GetCurrMapLimitTime()));
}

void BattleManager::StartNextWave() {
    ++battle().totalEnemyWaveIndex;
    CreateEnemys(battle().currMapIndex, ++battle().currEnemyWaveIndex);
    AnnounceWaveToUnits();
}

void BattleManager::AnnounceWaveToUnits() {
    mainHero()->OnNextWaveStart();
    for (const auto& pet : lstPet) pet->Get<PetBehaviour>()->hitEnemyCurWave = 0;
}

// Sends the next wave even while enemies of the last one live. Each CreateEnemys restarts the
// interval: if it is 10 s and a cleared map brought a wave early at 26 s, the next is due at 36 s.
void BattleManager::StartTimedWave() {
    if (!HasTimedWaves() || !HasWavesLeft()) return;
    const float waited = Time::Now() - battle().lastCreateEnemysTime;
    if (waited >= battle().currMapBrief().enemyWaveInterval) StartNextWave();
}

// liveEnemyCount includes enemies still waiting for their delay or birth effect, so 0 means that
// the whole wave is gone, not merely those on the field.
void BattleManager::OnEnemyRemove() {
    if (battle().currMapSurpriseType != SurprisePlayType::NONE) return;
    if (battle().IsSurvival() || liveEnemyCount != 0) return;
    if (HasWavesLeft()) {
        StartNextWave();
    } else {
        PassEnemyMapHandle();
    }
}

bool BattleManager::CreateEnemys(int mapIndex, int enemyWaveIndex) {
    const WavePlan plan = WavePlan::Draw(mapIndex, enemyWaveIndex);
    battle().bossHp = plan.bossHp;
    for (const auto& [spawn, hp] : plan.members) {
        StartRoutine(StartCreateEnemy(spawn, hp, !battle().IsSurvival()));
    }
    UpdateEnemyDamage();
    battle().lastCreateEnemysTime = Time::Now();

    // Captures the two numbers by value, so that ShowBoss can run it after this method has
    // returned.
    const Action soundAlarm{
        this, [=, this] { _frmBattle->ShowEnemyShowAlarm(mapIndex, enemyWaveIndex); }};
    if (!plan.hasBoss) {
        soundAlarm();
        return false;
    }
    battleCamera()->ShowBoss(soundAlarm);
    battle().bossHpMax = plan.bossHp;
    _frmBattle->InitBossHpFrame();
    return true;
}

// The boss totals are summed over the saved bosses: two with 1000 full health at ratios 0.5 and 1
// add 2000 to bossHpMax and 1500 to bossHp. Both fields must start at 0, because nothing here
// resets them.
void BattleManager::RestoreEnemies(const ExpeditionBattleProgress& progress) {
    for (const BattleEnemyInfo& saved : progress.lstBattleEnemyInfo) {
        if (const EnemyData& row = RowOf(saved.enemyId); row.enemyType == EnemyType::BOSS) {
            battle().bossHpMax += WavePlan::FullHp(row);
            battle().bossHp += WavePlan::FullHp(row) * saved.enemyHpRatio;
        }
        CreateEnemy({.enemyId = saved.enemyId,
                     .enemyColorIndex = saved.enemyColorIndex,
                     .enemyHpRatio = saved.enemyHpRatio,
                     .createPos = {saved.enemyPosX, 0, saved.enemyPosZ},
                     .dropCoin = saved.dropCoin,
                     .dropEnergy = saved.dropEnergy,
                     .lstDropItems = saved.lstDropItems,
                     .createDelay = saved.createDelay - progress.currEnemyWaveTime});
    }
    if (battle().bossHp > 0) _frmBattle->InitBossHpFrame();
}

// Takes full health from the enemy's row, not from a drawn wave. A delay of 1 s, a count of 3 and
// an interval of 0.5 s give births after 1, 1.5 and 2 s.
void BattleManager::CreateEnemy(const EnemySpawn& spawn, int createCount, float createInterval) {
    const float hp = WavePlan::FullHp(RowOf(spawn.enemyId));
    for (int turn = 0; turn < createCount; ++turn) {
        EnemySpawn each = spawn;
        each.createDelay += static_cast<float>(turn) * createInterval;
        StartRoutine(StartCreateEnemy(std::move(each), hp, !battle().IsSurvival()));
    }
}

// Takes the spawn by value because the routine outlives its caller's plan or loop variable.
Routine BattleManager::StartCreateEnemy(EnemySpawn spawn, float enemyHp, bool showDropCoinEffect) {
    const EnemyData& row = RowOf(spawn.enemyId);
    // Counted before the first wait; otherwise killing an early enemy while others are still
    // delayed could bring the count to 0 and start the next wave.
    ++liveEnemyCount;
    if (row.enemyType == EnemyType::BOSS) ++liveBossCount;

    // Listed until it stands in the world, through its birth effect too, so that an expedition
    // snapshot taken meanwhile brings it back and the map is not passed on return.
    const auto waiting = MakeShared<WaitingEnemy>(WaitingEnemy{RecordOf(spawn), Time::Now()});
    _lstWaitCreateEnemyInfo.Add(waiting);
    if (spawn.createDelay > 0) co_await Seconds(spawn.createDelay);
    co_await PlayBirth(spawn.createPos);
    _lstWaitCreateEnemyInfo.Remove(waiting);

    if (row.enemyType == EnemyType::ELITE) {
        AutoPushEffectToPool::Play(BattleDefine::ENEMY_EVOLOVE_EFFECT_PATH, spawn.createPos);
    }
    // Colours count from 0 in the data and from 1 in the prefab names, so index 0 loads variant 1.
    const std::string path = Format(BattleDefine::ENEMY_PREFAB_PATH, row.resourceName,
                                    row.resourceName, spawn.enemyColorIndex + 1);
    const Ref<SceneObject> enemy =
        TakeFromPool(path, enemys, spawn.createPos, BattleDefine::FACING_HERO);
    enemy->Get<EnemyBehaviour>()->Init(row.id, spawn.enemyColorIndex, enemyHp, spawn.enemyHpRatio,
                                       path, spawn.isSummonEnemy);
    // A pooled enemy may already carry this component, so its loot is written again;
    // KillAllEnemies, for one, leaves showDropCoinEffect set to true.
    const auto loot = enemy->FindOrAdd<EnemyDropBehaviour>();
    loot->dropCoin = spawn.dropCoin;
    loot->showDropCoinEffect = showDropCoinEffect;
    loot->dropEnergy = spawn.dropEnergy;
    loot->lstDropItems = spawn.lstDropItems;
    // Called last, so that the callback gets an enemy with its health and loot in place.
    spawn.onCreateEnemy(enemy);
}

List<BattleEnemyInfo> BattleManager::GetWaitingEnemies() const {
    List<BattleEnemyInfo> records;
    for (const auto& waiting : _lstWaitCreateEnemyInfo) {
        // Refers to the copied record, so the waiting entry keeps its full delay for the next
        // snapshot. A 5 s delay scheduled 2 s ago is reported as 3 s, and as 0 during the birth
        // effect.
        float& delay = records.emplace_back(waiting->info).createDelay;
        delay = std::max(0.f, delay - (Time::Now() - waiting->scheduledAt));
    }
    return records;
}

// A limit of 0 or less opens the window at once. The routine must watch the count itself, because
// OnEnemyRemove returns early on survival maps.
Routine BattleManager::WaitPassTimeLimitSurviveEnemyMap(float limitTime) {
    if (limitTime > 0) co_await Seconds(limitTime);
    WindowManager::Open<TimeLimitSurvivePassMapEffectWindow>();
    co_await WindowClosed("TimeLimitSurvivePassMapEffectWindow");
    KillAllEnemies();
    co_await Until([this] { return liveEnemyCount == 0; });
    PassEnemyMapHandle();
}

void BattleManager::KillAllEnemies() {
    // A held list keeps the loop steady if dying enemies leave their parent, and lets the last one
    // be told apart.
    const List<Ref<SceneObject>> victims = enemys->Children();
    for (const auto& enemy : victims) {
        enemy->Get<EnemyDropBehaviour>()->showDropCoinEffect = true;
        enemy->Get<EnemyBehaviour>()->SetSelfeDie(false, enemy == victims.back());
    }
    for (const auto& bullet : bullets->Children()) {
        if (bullet->tag != "EnemyBullet") continue;
        bullet->Get<EnemyBulletBehaviour>()->RemoveSelf(false);
    }
}

}  // namespace tarnwick
