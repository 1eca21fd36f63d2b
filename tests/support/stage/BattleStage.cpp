/*
 * Sets up and drives a real battle through the game's own singletons. Prepare registers scenes and
 * windows, so it comes before any start; StartArena and StartSection then fill the model and hand
 * over to StartBattle, which loads the scene and runs the entrance. The other methods act on the
 * running battle, and time passes only in frames. The class holds no state itself: tables, config
 * and model keep what a test writes to them.
 */
#include "support/stage/BattleStage.h"

#include "app/Scenes.h"
#include "engine/core/Fault.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/enemies/ObstacleBehaviour.h"
#include "game/battle/hero/FlyTriggerSkillManager.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/DamageTextManager.h"
#include "game/core/GameManager.h"
#include "game/data/GameConfig.h"
#include "game/heroes/HeroAssets.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"
#include "support/Frames.h"

namespace tarnwick {
namespace {

constexpr int SLIME = 1001;
constexpr double ENTRANCE_SECONDS = 0.8;

GameManager& game() { return *GameManager::inst(); }

}  // namespace

void BattleStage::Prepare() {
    RegisterScenes();
    WinTool::RegisteWindows();
    const EnemyData* slime = game().dicEnemyData.Find(SLIME);
    // The right side is evaluated first and yields a copy, so the pointer is done with before
    // operator[] may add a row. Without a slime row the dummy starts from default values.
    EnemyData& dummy = game().dicEnemyData[DUMMY] = slime ? *slime : EnemyData();
    dummy.id = DUMMY;
    dummy.enemyType = EnemyType::NORMAL;
    dummy.resourceName = "Slime";
    dummy.hp = 1'000'000;
    dummy.moveSpeed = 0;
    dummy.knockbackResistance = 1;
    dummy.canHeadShot = false;
    // Both cooldowns get the long value; setting one alone would leave the slime's own in the
    // other.
    dummy.attackCdInit = dummy.attackCd = 1'000'000;
    dummy.dieEffectType = EnemyDieEffectType::NONE;
}

BattleMapData BattleStage::Arena() {
    BattleMapData arena{.name = "Arena", .mapSizeIndex = 2, .lstEnemyData = {{}}};
    // Indexed by column first, then by line.
    arena.lstMapGridCanThrough.assign(arena.size().columns, List<bool>(arena.size().lines, true));
    return arena;
}

void BattleStage::StartArena(const BattleMapData& arena) {
    // The model insists on one wave, and on a way in; the arena has neither.
    game().Section = BattleDefine::NO_SECTION;
    BattleModel& model = battle();
    model.EnterTest("1", arena);
    // The same entry leaves all three lists, so that one index still means one map in each. The
    // position and path lists are set up only after that.
    model.lstMapBriefData.RemoveAt(0);
    model.lstBattleMapData.RemoveAt(0);
    model.lstBattleMapInfo.RemoveAt(0);
    model.InitMapPosZList();
    model.InitBattleMapFindPathNodeList();
    model.waitSelectSkillTimes = 0;
    // This goes to the shared config, not to the model, so it holds beyond this battle until
    // something sets it again.
    GameConfig::inst()->battleExperiencePerMap = 0;
    StartBattle();
}

void BattleStage::StartSection(int section) {
    battle().EnterSection(section);
    // Cleared after EnterSection, so that a pick owed by that call is dropped before the scene
    // loads.
    battle().waitSelectSkillTimes = 0;
    StartBattle();
}

void BattleStage::StartBattle() {
    LoadBattle();
    RunSeconds(ENTRANCE_SECONDS);
}

// Loading only what is asked for is much quicker than the loading window.
void BattleStage::LoadBattle() {
    // A manager that still exists means a battle is still up, so a second start in one test leaves
    // the first battle before loading.
    if (BattleManager::inst()) LeaveBattle();
    if (HeroAssets::inst()->dicHeroModel.empty())
        HeroAssets::inst()->LoadHeroAssets("Perfabs/Player");
    BattleAssets::inst()->loadsOnDemand = true;
    DamageTextManager::inst()->Init();
    FlyTriggerSkillManager::inst()->Init();
    Scenes::Load("BattleScene");
    RunFrames();
}

void BattleStage::LeaveBattle() {
    Scenes::Load("BattleTransitionScene");
    RunFrames();
}

EnemyData& BattleStage::AddEnemy(int id, int like) {
    EnemyData& row = game().dicEnemyData.Set(id, game().dicEnemyData.At(like));
    // The copied row still carries the id of `like`: AddEnemy(9001) copies row 9000, and this line
    // makes its id 9001.
    row.id = id;
    return row;
}

List<Ref<SceneObject>> BattleStage::Spawn(const List<EnemySpawn>& spawns) {
    // Shared with the callbacks, which hold it by value: if the wait below throws, an enemy made
    // later still writes into a living list. The index keeps the order of `spawns`, whatever order
    // the enemies arrive in.
    const auto enemies = MakeShared<List<Ref<SceneObject>>>(spawns.Count());
    battle().currMapPassed = false;
    for (int index = 0; index < spawns.Count(); ++index) {
        EnemySpawn spawn = spawns[index];
        // Replaces any callback that the caller had put into the spawn.
        spawn.onCreateEnemy = {
            manager(), [enemies, index](Ref<SceneObject> made) { (*enemies)[index] = made; }};
        manager().CreateEnemy(spawn);
    }
    RunUntil([&] { return !enemies->Any([](const Ref<SceneObject>& enemy) { return !enemy; }); });
    return *enemies;
}

Ref<SceneObject> BattleStage::Spawn(EnemySpawn spawn) {
    return Spawn(List<EnemySpawn>{std::move(spawn)})[0];
}

Ref<SceneObject> BattleStage::RoundWall(Vec3 position) {
    constexpr float RADIUS = 0.45f;
    const Ref<SceneObject> pillar = SceneObject::Create("Pillar");
    pillar->tag = "Obstacle";
    // Raised by its own radius, the sphere touches the ground at y = 0.
    pillar->SetPosition(Math::WithY(position, RADIUS));
    pillar->Add<RigidBody>();
    pillar->Add<SphereCollider>(RADIUS);
    pillar->Add<ObstacleBehaviour>()->obstacleType = ObstacleType::WALL;
    return pillar;
}

Ref<SceneObject> BattleStage::Spawn(int enemyId, Vec3 position) {
    return Spawn({.enemyId = enemyId, .createPos = position});
}

void BattleStage::GiveSkill(int skillId) {
    BattleTool::GetSkill(battle().mainHeroInfo,
                         SelectSkillInfo::Create(skillId, SkillSource::BATTLE_UPGRADE_SELECT_SKILL),
                         false, false, false);
}

void BattleStage::FightThroughNextMap(double seconds) {
    const int next = battle().currMapIndex + 1;
    battle().playerMoveDirection = Math::FORWARD;
    battle().isPlayerMoving = true;
    // The condition also does the work: it runs before the first frame and again after each step
    // of frames, so enemies that appear later are killed too.
    RunUntil(
        [next] {
            if (battle().currMapIndex >= next) battle().isPlayerMoving = false;
            // Characters and level-ups offer their choices; all are turned down.
            if (WindowManager::HasWindowInStage()) WindowManager::CloseAllWindow();
            for (const auto& enemy : manager().enemys->Children()) {
                auto& behaviour = *enemy->Get<EnemyBehaviour>();
                if (behaviour.isDead || !enemy->activeSelf()) continue;
                // One point more than the enemy has left.
                behaviour.ReduceBlood(battle().mainHeroInfo, DamageSource::SKILL,
                                      behaviour.GetCurrHp() + 1, KnockBackParam::NONE, 0, false);
            }
            // The passed flag may still be set from the map being left, so the index has to have
            // moved on as well.
            return battle().currMapIndex >= next && battle().currMapPassed;
        },
        seconds);
}

void BattleStage::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before any frame runs, so one that already holds costs no time. The
    // limit counts game time in steps of TEST_FRAME, not real time.
    for (double waited = 0; !done(); waited += TEST_FRAME) {
        if (waited > seconds) Fail("it has not happened within {0} seconds", seconds);
        RunFrames();
    }
}

}  // namespace tarnwick
