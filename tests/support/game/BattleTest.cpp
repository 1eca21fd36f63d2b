/*
 * Puts a test into a running battle and moves it along. SetUp registers the scenes and windows and
 * adds the DUMMY row, so it comes before any start. StartArena and StartSection then fill the
 * battle model, and both end in StartBattle, which loads the scene and lets the entrance pass.
 * Spawn and FightThroughNextMap act on that battle through the shared model and manager, and wait
 * for the outcome in RunUntil.
 */
#include "support/game/BattleTest.h"

#include "app/Scenes.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/FlyTriggerSkillManager.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/DamageTextManager.h"
#include "game/data/GameConfig.h"
#include "game/heroes/HeroAssets.h"
#include "game/heroes/HeroModel.h"
#include "game/ui/WinTool.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr int SLIME = 1001;
constexpr double ENTRANCE_SECONDS = 0.8;

}  // namespace

void BattleTest::SetUp() {
    ModelTest::SetUp();
    RegisterScenes();
    WinTool::RegisteWindows();
    const EnemyData* slime = game().dicEnemyData.Find(SLIME);
    // The right side of an assignment is evaluated first, so the slime's row is copied before the
    // new key goes into the table, and `slime` need not outlive that insertion. Without a slime
    // the row starts from defaults.
    EnemyData& dummy = game().dicEnemyData[DUMMY] = slime ? *slime : EnemyData();
    dummy.id = DUMMY;
    dummy.enemyType = EnemyType::NORMAL;
    dummy.resourceName = "Slime";
    dummy.hp = 1'000'000;
    dummy.moveSpeed = 0;
    dummy.knockbackResistance = 1;
    dummy.canHeadShot = false;
    dummy.attackCdInit = dummy.attackCd = 1'000'000;
    dummy.dieEffectType = EnemyDieEffectType::NONE;
}

BattleMapData BattleTest::Arena() {
    BattleMapData arena{.name = "Arena", .mapSizeIndex = 2, .lstEnemyData = {{}}};
    // Indexed by column, then by line, with every cell open to walk through.
    arena.lstMapGridCanThrough.assign(arena.size().columns, List<bool>(arena.size().lines, true));
    return arena;
}

void BattleTest::StartArena(const BattleMapData& arena) {
    // The model insists on one wave, and on a way in; the arena has neither.
    game().Section = BattleDefine::NO_SECTION;
    BattleModel& model = battle();
    model.EnterTest("1", arena);
    // The first entry leaves all three lists together, so that one index still means the same map
    // in each. The two Init calls come after this, so that they work from the shortened lists.
    model.lstMapBriefData.RemoveAt(0);
    model.lstBattleMapData.RemoveAt(0);
    model.lstBattleMapInfo.RemoveAt(0);
    model.InitMapPosZList();
    model.InitBattleMapFindPathNodeList();
    model.waitSelectSkillTimes = 0;
    GameConfig::inst()->battleExperiencePerMap = 0;
    StartBattle();
}

void BattleTest::StartSection(int section) {
    battle().EnterSection(section);
    battle().waitSelectSkillTimes = 0;
    StartBattle();
}

void BattleTest::StartBattle() {
    LoadBattle();
    RunSeconds(ENTRANCE_SECONDS);
}

// Loading only what a test asks for is much quicker than the loading window.
void BattleTest::LoadBattle() {
    // A test may start a second battle: the one that is running is left first. Hero assets stay
    // loaded from one battle to the next.
    if (BattleManager::inst()) LeaveBattle();
    if (HeroAssets::inst()->dicHeroModel.empty())
        HeroAssets::inst()->LoadHeroAssets("Perfabs/Player");
    BattleAssets::inst()->loadsOnDemand = true;
    DamageTextManager::inst()->Init();
    FlyTriggerSkillManager::inst()->Init();
    Scenes::Load("BattleScene");
    RunFrames();
}

void BattleTest::LeaveBattle() {
    Scenes::Load("BattleTransitionScene");
    RunFrames();
}

EnemyData& BattleTest::AddEnemy(int id, int like) {
    EnemyData& row = game().dicEnemyData.Set(id, game().dicEnemyData.At(like));
    // The copied row still carries the id of `like`. The caller gets the row in the table itself,
    // so changes to it count for later spawns.
    row.id = id;
    return row;
}

Ref<SceneObject> BattleTest::Spawn(EnemySpawn spawn) {
    // The callback holds its own share of this slot, so it may be called in a later frame, even
    // after this function has ended. It replaces any `onCreateEnemy` that the caller has set.
    const auto enemy = MakeShared<Ref<SceneObject>>();
    spawn.onCreateEnemy = {manager(), [enemy](Ref<SceneObject> made) { *enemy = made; }};
    battle().currMapPassed = false;
    manager().CreateEnemy(spawn);
    RunUntil([&] { return static_cast<bool>(*enemy); });
    return *enemy;
}

Ref<SceneObject> BattleTest::Spawn(int enemyId, Vec3 position) {
    return Spawn({.enemyId = enemyId, .createPos = position});
}

void BattleTest::GiveSkill(int skillId) {
    BattleTool::GetSkill(battle().mainHeroInfo,
                         SelectSkillInfo::Create(skillId, SkillSource::BATTLE_UPGRADE_SELECT_SKILL),
                         false, false, false);
}

void BattleTest::FightThroughNextMap(double seconds) {
    const int next = battle().currMapIndex + 1;
    battle().playerMoveDirection = Math::FORWARD;
    battle().isPlayerMoving = true;
    RunUntil(
        [next] {
            if (battle().currMapIndex >= next) battle().isPlayerMoving = false;
            // Characters and level-ups offer their choices; all are turned down.
            if (WindowManager::HasWindowInStage()) WindowManager::CloseAllWindow();
            // This runs at every check, so enemies met on the way to the next map fall too. The
            // blow is one more than the health left: an enemy with 500 takes 501.
            for (const auto& enemy : manager().enemys->Children()) {
                auto& behaviour = *enemy->Get<EnemyBehaviour>();
                if (behaviour.isDead || !enemy->activeSelf()) continue;
                behaviour.ReduceBlood(battle().mainHeroInfo, DamageSource::SKILL,
                                      behaviour.GetCurrHp() + 1, KnockBackParam::NONE, 0, false);
            }
            return battle().currMapIndex >= next && battle().currMapPassed;
        },
        seconds);
}

void BattleTest::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is checked before the first frame and before the limit, so one that already
    // holds costs no frame, and one that comes true in the last frame still counts. Time is
    // counted in frames of TEST_FRAME, not by the clock.
    for (double waited = 0; !done(); waited += TEST_FRAME) {
        if (waited > seconds) Fail("it has not happened within {0} seconds", seconds);
        RunFrames();
    }
}

}  // namespace tarnwick
