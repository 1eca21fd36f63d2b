// The life of a battle: its start, entering a map, game time, and its end.
#include "game/battle/runtime/BattleManager.h"

#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/ads/SDKMgr.h"
#include "game/battle/hero/FlyTriggerSkillManager.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleCameraBehaviour.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/DamageTextManager.h"
#include "game/battle/runtime/DropItemManager.h"
#include "game/battle/runtime/FogBehaviour.h"
#include "game/battle/screens/BattlePauseWindow.h"
#include "game/battle/screens/ResultWindowManager.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/battle/screens/UIBattleGuideFrame.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/data/GameConfig.h"
#include "game/data/PrefsKey.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/ui/UITool.h"
#include "game/ui/WindowManager.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

constexpr const char* CAMERA_PATH = "Perfabs/BattleCamera";
constexpr float MUSIC_DELAY = 3;
// In a battle the audio control picks the track itself.
constexpr int ANY_BATTLE_TRACK = 99;
// A track that has ended starts again on entering a map at every so many waves.
constexpr int WAVES_PER_MUSIC_RESTART = 10;
// Only so many entries of a section are reported in detail.
constexpr int LAST_DETAILED_ENTRY = 10;
constexpr int TUTORIAL_FIGHT_MAP = 1;

BattleModel& battle() { return *BattleModel::inst(); }

bool IsLessonWaiting() {
    using enum BattleGuideStep;
    const BattleGuideStep step = battle().battleGuideStep();
    // ATTACK is not among these, because the player has to fight while that lesson waits.
    const bool stopsTime =
        step == BEFORE_MOVE || step == ROLL || step == SUPER_SKILL || step == SUPER_SKILL2;
    // Any state short of COMPLETE holds time, not only the WAIT_COMPLETE that the floor text asks
    // for.
    return stopsTime && battle().battleGuideState() != BattleGuideState::COMPLETE;
}

bool IsTimeHeld() { return Stage::inst()->root()->hasModalWindow() || IsLessonWaiting(); }

void BeginRecords() {
    // A resumed battle keeps the duration it had gathered before.
    if (!battle().enterNotCompleteBattle) battle().gamePreBattleDuration = 0;
    SDKMgr::Instance()->BeginBattle();
    battle().gameStartRealTime = Time::RealNow();
    battle().gameBackstageTime = 0;
}

void ReportStart() {
    const bool resumed = battle().enterNotCompleteBattle;
    if (battle().IsSectionBattle()) {
        AnalysticsUtil::CollectGameStartEvent(resumed);
        // The tenth entry still gets the detailed event, the eleventh does not.
        if (battle().GetSectionEnterCount(GameManager::inst()->Section) <= LAST_DETAILED_ENTRY) {
            AnalysticsUtil::CollectBattleStartEvent(resumed);
        }
    } else if (battle().battleType == BattleType::EXPEDITION2_BATTLE && !resumed) {
        const Expedition2Model& mode = *Expedition2Model::inst();
        AnalysticsUtil::CollectExpedition2GameStart(mode.battleProgressInfo->floorIndex,
                                                    mode.enteredTimesThisWeek());
    }
}

void RestartFinishedMusic() {
    // Index 0 passes as well as 10 and 20. On other waves the flag below stays set, so a track
    // that ends at wave 13 waits for a map entered at a multiple of 10.
    if (battle().totalEnemyWaveIndex % WAVES_PER_MUSIC_RESTART != 0) return;
    // Reads and clears the flag in one go, so that one finished track causes one broadcast.
    if (std::exchange(GameManager::inst()->isBackMusicComplete, false)) {
        EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, false);
    }
}

void RunExpeditionClock() {
    if (battle().battleType != BattleType::EXPEDITION_BATTLE) return;
    // Neither the chest room nor the time after a map is passed counts against the expedition.
    if (battle().sectionMode == SectionMode::SURPRISE_CHEST || battle().currMapPassed) return;
    if (battle().currMapBrief().enemyWave > 0) battle().usedExpeditionBattleTime += Time::Delta();
}

Ref<SceneObject> TakeFog(bool isForwardFog) {
    const auto fog = BattleAssets::inst()->GetGameObjectFromPool(BattleDefine::BATTLE_MAP_FOG_PATH);
    // A pooled object may already have the component, so it is looked up before one is added.
    // Without a pool the result is empty, which CreateFog allows for.
    if (fog) fog->FindOrAdd<FogBehaviour>()->isForwardFog = isForwardFog;
    return fog;
}

}  // namespace

void BattleManager::BuildScene() {
    // The camera is made first because the manager's constructor takes it.
    const Ref<SceneObject> camera = Must(Template::Load(CAMERA_PATH)).Instantiate();
    SceneObject::Create("DropItems")->Add<DropItemManager>();
    SceneObject::Create("BattleManager")->Add<BattleManager>(camera);
}

void BattleManager::OnWake() {
    BecomeInstance();
    // These have to exist before OnStart, which fills them with maps, obstacles and units.
    maps = SceneObject::Create("Maps");
    obstacles = SceneObject::Create("Obstacles");
    enemys = SceneObject::Create("Enemys");
    bullets = SceneObject::Create("Bullets");
}

void BattleManager::OnStart() {
    const bool onlyChestRoom = battle().sectionMode == SectionMode::SURPRISE_CHEST;
    UpdateEnemyDamage();
    BeginRecords();
    // The first map does not go through OnEnterMap, which is only subscribed further down, so its
    // clocks and analytics are started here.
    StartMapClocks();
    if (battle().IsSectionBattle()) EnterMapInitParams();

    CreateScreens();
    if (!onlyChestRoom) {
        CreateMapsAroundCurrent();
        CreateFog();
    }
    CreateHero();
    CreateAssistantHeros();
    CreatePets();

    const auto snapshot = ExpeditionModel::inst()->expeditionBattleProgress();
    // Without a snapshot an expedition starts like other battles. The chest room takes neither
    // branch, since it has no strip to start.
    if (battle().battleType == BattleType::EXPEDITION_BATTLE && snapshot && !onlyChestRoom) {
        RestoreExpeditionBattle(*snapshot);
    } else if (!onlyChestRoom) {
        StartFirstMap();
    }

    StartRoutine(StartBattleMusic());
    ResultWindowManager::inst()->OnBattleStart();
    Subscribe();
    ReportStart();

    if (onlyChestRoom) {
        // Set before the room is entered, so that OnEnterMap and the strip's arrows already take
        // the hero to be off the strip.
        battle().currMapSurpriseType = SurprisePlayType::SURPRISE_CHEST;
        EnterSurprisePlay(SurprisePlayType::SURPRISE_CHEST, false);
    }
}

void BattleManager::CreateScreens() {
    const Ref<UiRoot> root = Stage::inst()->root();
    const auto cover = [&](const Ref<Widget>& screen, int index) {
        screen->SetSize(root->size());
        // The relation keeps the screen covering the root when the root changes size later.
        screen->AddRelation(root, Relation::SIZE);
        root->AddChildAt(screen, index);
    };
    _frmBattle = UIBattleFrame::CreateInstance();
    // Index 0 puts the battle frame beneath everything else on the root; the guide frame below
    // goes on top instead.
    cover(_frmBattle, 0);

    // Outside the tutorial the overlay is still made until the stored count reaches
    // superSkillGuideTriggerTimes.
    const bool hasLessons =
        battle().IsTutorial() || Prefs::GetInt(PrefsKey::SUPER_SKILL_GUIDE_TIMES) <
                                     GameConfig::inst()->superSkillGuideTriggerTimes;
    if (!battle().IsSectionBattle() || !hasLessons) return;
    _frmBattleGuide = UIBattleGuideFrame::CreateInstance();
    cover(_frmBattleGuide, root->childCount());
}

// Fog only ever moves on, so a new strip needs new fog.
void BattleManager::CreateFog() {
    for (const auto& fog : {_forwardFog, _backFog}) {
        // On the first call both are still empty.
        if (fog) fog->Destroy();
    }
    _forwardFog = TakeFog(true);
    _backFog = TakeFog(false);
}

void BattleManager::StartFirstMap() {
    const bool resumed = battle().enterNotCompleteBattle;
    const int mapIndex = battle().currMapIndex;
    const NpcType npc = battle().currMapInfo().npcType;
    // A resumed battle takes the current map as already passed, even if enemies are planned for
    // it, and so skips the waves.
    if (!resumed && !battle().lstBattleMapData[mapIndex]->lstEnemyData.empty()) {
        battle().currMapPassed = false;
        battle().currMapNpcDialogComplete = npc == NpcType::NONE;
        StartMapWaves();
        return;
    }
    battle().currMapPassed = true;
    Message::Send(MsgType::PASS_MAP);
    // A resumed section battle does not report this pass.
    if (battle().IsSectionBattle() && !resumed) SendMapPassEvent();
    // On resuming, the character's dialog counts as done, so it cannot keep the door shut.
    battle().currMapNpcDialogComplete = resumed || !HasNpc(mapIndex);
}

void BattleManager::RestoreExpeditionBattle(const ExpeditionBattleProgress& progress) {
    const bool survival = battle().IsSurvival();
    // With a limit of 60 seconds and 45 already fought, 15 are left.
    const float timeLeft = BattleTool::GetCurrMapLimitTime() - progress.currMapBattleTime;
    // A map without waves is passed at once. A survival map is decided by the clock alone, even
    // with enemies left in the snapshot; other maps are passed when the snapshot holds no enemies.
    battle().currMapPassed = battle().currMapBrief().enemyWave == 0 ||
                             (survival ? timeLeft <= 0 : progress.lstBattleEnemyInfo.empty());
    if (battle().currMapPassed) Message::Send(MsgType::PASS_MAP);
    battle().currMapNpcDialogComplete = battle().currMapInfo().npcType == NpcType::NONE;

    hero->SetPosition({progress.heroPosX, 0, progress.heroPosZ});
    RestoreEnemies(progress);
    // Backdates the start: at time 100 with 45 seconds fought it becomes 55, so the elapsed time
    // reads 45 straight away. This replaces the value that StartMapClocks set earlier in OnStart.
    battle().currMapStartTime = Time::Now() - progress.currMapBattleTime;
    if (survival && !battle().currMapPassed) {
        // The countdown goes on with the remainder, not with the full limit.
        StartRoutine(WaitPassTimeLimitSurviveEnemyMap(timeLeft));
    }
}

void BattleManager::Subscribe() {
    // Time is held according to open windows and the lesson, so each event that can change either
    // one leads to a fresh check.
    WindowManager::windowOpenCallback().Add(this, &BattleManager::CheckTimeScale);
    WindowManager::windowCloseCallback().Add(this, &BattleManager::CheckTimeScale);
    for (const BattleEvent event :
         {BattleEvent::BATTLE_GUIDE_STEP_CHANGE, BattleEvent::BATTLE_GUIDE_STATE_CHANGE}) {
        battle().AddListener(event, this, &BattleManager::CheckTimeScale);
    }
    EventCenter::AddListener(SelfEventType::RESULT, this, &BattleManager::ShowResultUI);
    Message::AddListener(MsgType::MULTIPLE_HERO_SELECT_HERO_COMPLETE, this,
                         &BattleManager::CreateAssistantHeros);
    Message::AddListener(MsgType::ENEMY_REMOVE, this, &BattleManager::OnEnemyRemove);
    Message::AddListener(MsgType::ENTER_MAP, this, &BattleManager::OnEnterMap);
    // Rooms entered from the strip show the transfer effect; the chest room opened by OnStart does
    // not.
    Message::AddListener(MsgType::ENTER_SURPRISE_PLAY, this,
                         [this](SurprisePlayType type) { EnterSurprisePlay(type, true); });
    Message::AddListener(MsgType::LEAVE_SURPRISE_PLAY, this, &BattleManager::OnLeaveSurprisePlay);
    Message::AddListener(MsgType::USE_SUPER_SKILL, this, [this](Shared<BattleHeroInfo> user) {
        StartRoutine(StartUseSuperSkill(user));
    });
}

Routine BattleManager::StartBattleMusic() {
    co_await Seconds(MUSIC_DELAY);
    // Holds for the tutorial, 0, and for battles of no section, -1, so neither gets a track from
    // here.
    if (GameManager::inst()->Section <= BattleDefine::TUTORIAL_SECTION) co_return;
    EventCenter::Broadcast(SelfEventType::MUSICINDEX, ANY_BATTLE_TRACK, true);
}

void BattleManager::OnEnterMap() {
    // Entering a surprise room must not reset the strip's map or send its waves.
    if (battle().currMapSurpriseType != SurprisePlayType::NONE) return;
    battle().currMapPassed = false;
    battle().currMapNpcDialogComplete = battle().currMapInfo().npcType == NpcType::NONE;

    // With five maps in the scene there are two to each side, so entering map 4 builds map 6;
    // those in between were built by earlier steps.
    CreateMapAndObstacles(battle().currMapIndex + MAPS_TO_EACH_SIDE);
    HideAssistantHeros();
    SetAssistantHerosToCurrMap();
    SetPetsToCurrMap();

    if (battle().currMapBrief().enemyWave != 0) {
        StartMapWaves();
    } else {
        // A map without waves has nothing to clear, so progress is saved on entry and the pass
        // follows from a routine.
        battle().SaveBattleProgressInfo(BattleSaveProgressType::ALL);
        StartRoutine(WaitSendPassEvent());
    }
    if (battle().IsTutorial() && battle().currMapIndex == TUTORIAL_FIGHT_MAP) {
        // This step makes the floor text of map 1 appear.
        battle().SetBattleGuideStep(BattleGuideStep::ATTACK);
    }
    RestartFinishedMusic();
    StartMapClocks();
    if (battle().IsSectionBattle()) {
        EnterMapInitParams();
        AnalysticsUtil::CollectGameStageEnterEvent();
    }
}

void BattleManager::StartMapClocks() {
    // Game time and real time are kept apart, because game time stands still under windows and
    // lessons. Time in the background is gathered separately, so that it can be told from real
    // time played.
    battle().currMapStartTime = Time::Now();
    battle().currMapStartRealTime = Time::RealNow();
    battle().currMapBackstageTime = 0;
}

void BattleManager::EnterMapInitParams() {
    const int mapIndex = battle().currMapIndex;
    // currMapIndex must be a valid position in lstBattleMapData.
    SDKMgr::Instance()->BeginMap(mapIndex, battle().lstBattleMapData[mapIndex]->name);
}

Ref<BattleCameraBehaviour> BattleManager::battleCamera() const {
    return _mainCamera->Get<BattleCameraBehaviour>();
}

void BattleManager::OnUpdate() {
    StartTimedWave();
    RunExpeditionClock();
}

// Passing 1 restores normal speed, or 0 while time is held, and so also cancels an earlier
// SlowTime.
void BattleManager::CheckTimeScale() { SlowTime(1); }

void BattleManager::SlowTime(float scale) {
    // The cheat factor multiplies the request: a slow motion of 0.2 with a factor of 3 runs at
    // 0.6.
    if (GameManager::inst()->cheat && battle().gmTimeScaleOpen) scale *= battle().gmTimeScale;
    // The hold wins over any requested scale.
    Time::SetScale(IsTimeHeld() ? 0 : scale);
}

void BattleManager::OnPause(bool paused) {
    if (!paused) {
        const float away = Time::RealNow() - _gameStartPauseTime;
        // Both totals grow, but StartMapClocks clears only the map's, so the battle's keeps the
        // absences of earlier maps.
        battle().currMapBackstageTime += away;
        battle().gameBackstageTime += away;
        return;
    }
    // Noted before the early return below, since coming back needs it whether or not a window was
    // open.
    _gameStartPauseTime = Time::RealNow();
    // An open modal window already stops time, so no pause window is stacked on top of it.
    if (Stage::inst()->root()->hasModalWindow()) return;
    WindowManager::Open<BattlePauseWindow>();
}

// If the battle has already ended, this call changes nothing, because only the first finish
// counts.
void BattleManager::OnQuit() { OnGameFinish(BattleFinishType::PLAYER_QUIT_APP_CLOSE, false); }

void BattleManager::OnDestroy() {
    if (_frmBattle) _frmBattle->Dispose();
    // Empty in battles without lessons.
    if (_frmBattleGuide) _frmBattleGuide->Dispose();
    DamageTextManager::inst()->Dispose();
    FlyTriggerSkillManager::inst()->Dispose();
    // The packages go after the frames above have been disposed of, so that no live screen loses
    // its resources.
    for (const char* package : {"Battle", "HeroSuperSkillTachie", "HandDirectionSelect"}) {
        UITool::RemovePackage(package);
    }
    BattleAssets::inst()->ClearAllAssets();

    // The turn goes round: past the largest int it starts again.
    const int turn = Prefs::GetInt(PrefsKey::BACK_MUSIC_INDEX);
    Prefs::SetInt(PrefsKey::BACK_MUSIC_INDEX, turn == INT32_MAX ? 0 : turn + 1);
    // BeginRecords leaves this value alone for a resumed battle, so the total of this one must not
    // stay in it.
    battle().gamePreBattleDuration = 0;
    // The loading window that ends a battle is modal, and nobody would hear it close.
    Time::SetScale(1);
}

}  // namespace tarnwick
