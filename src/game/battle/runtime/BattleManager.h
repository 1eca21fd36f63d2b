#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Map.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleEnemyInfo.h"

namespace tarnwick {

class BattleCameraBehaviour;
class HeroBehaviour;
class PetBehaviour;
class SurprisePlayManagerBase;
class SurroundObjectControl;
class UIBattleFrame;
class Widget;
struct BattleHeroInfo;
struct BattleObjectInfoBase;
struct ExpeditionBattleProgress;

// One enemy to bring into the battle.
struct EnemySpawn {
    int enemyId = 0;
    // Counted from 0.
    int enemyColorIndex = 0;
    float enemyHpRatio = 1;
    Vec3 createPos{0};
    float dropCoin = 0;
    float dropEnergy = 0;
    DropList lstDropItems;
    bool isSummonEnemy = false;
    // Seconds before its birth effect begins.
    float createDelay = 0;
    Callback<Ref<SceneObject>> onCreateEnemy;
};

// Runs one battle from what BattleModel has prepared: builds the strip of maps and the player's
// side, sends the waves, and lets the hero on from map to map. `inst()` is empty outside a battle.
class BattleManager : public Behaviour, public SceneSingleton<BattleManager> {
public:
    // The layer of the scenery while a hero's portrait sweeps across it. The camera draws it, so
    // the battle stays in sight behind the portrait's dimmed backdrop.
    static constexpr int SUPER_SKILL_LAYER = 9;

    // Makes the objects of "BattleScene".
    static void BuildScene();
    // The object with the BattleCameraBehaviour.
    explicit BattleManager(Ref<SceneObject> mainCamera) : _mainCamera(std::move(mainCamera)) {}

    // --- Lifecycle (BattleManager.cpp) ---

    // Stops game time under a modal window or a waiting lesson, and else lets it run.
    void CheckTimeScale();
    // For a dramatic moment, which CheckTimeScale ends. Time that is stopped stays so.
    void SlowTime(float scale);
    // Resets what analytics counts for each map.
    void EnterMapInitParams();
    Ref<BattleCameraBehaviour> battleCamera() const;
    const Ref<UIBattleFrame>& frmBattle() const { return _frmBattle; }

    // --- The walk grid (BattleManagerWalking.cpp) ---

    // The centre of a walkable cell of the current map, or of the map if it has none.
    Vec3 RandomCanThroughPosition() const;
    // None repeats before all were used. With no walkable cell in range each is `startPos`.
    List<Vec3> RandomCanThroughPositionList(Vec3 startPos, float range, int randomCount) const;
    // The centres of the cells to walk through, then `endPos` itself. Empty if there is no way.
    List<Vec3> FindPath(Vec3 startPos, Vec3 endPos) const;

    // --- Heroes and pets (BattleManagerUnits.cpp). A look-up is empty for a stranger's record ---

    Ref<HeroBehaviour> mainHero() const;
    Ref<SceneObject> GetHero(const BattleObjectInfoBase& info) const;
    Ref<SceneObject> GetPet(const BattleObjectInfoBase& info) const;
    Ref<SceneObject> GetBattleObject(const BattleObjectInfoBase& info) const;
    Ref<HeroBehaviour> GetHeroBehaviour(const BattleObjectInfoBase& info) const;
    Ref<PetBehaviour> GetPetBehaviour(const BattleObjectInfoBase& info) const;
    // Made on first demand.
    Ref<SurroundObjectControl> GetSurroundObjectControl(const BattleHeroInfo& info);
    // The main hero's.
    void DestorySurroundObjectControl();
    // Gives a body to each assistant that has none yet.
    void CreateAssistantHeros();
    // The hero vanishes, and appears there in a beam of light.
    Routine TransferHero(Vec3 transferPos);
    // Puts another hero in the place of the fallen one.
    void ChangeHero(const std::string& newHeroId);

    // --- The strip (BattleManagerMaps.cpp) ---

    // Also removes what has fallen behind. An index off the strip gets a bare floor.
    void CreateMapAndObstacles(int mapIndex);
    void RemoveAllMApsAndObstacles();
    // Whether that map of the strip has a character standing on it.
    static bool HasNpc(int mapIndex);
    void CreateNpc(int mapIndex, NpcType npcType);
    // These take an object from its pool into its container and set it up; empty without a pool.
    Ref<SceneObject> PlaceFloor(const std::string& path, Vec3 center, int mapIndex);
    Ref<SceneObject> PlaceObstacle(const std::string& path, Vec3 position, float yaw, int mapIndex,
                                   bool isSurpriseMap = false);

    // --- Waves (BattleManagerWaves.cpp) ---

    // True when the wave holds a boss.
    bool CreateEnemys(int mapIndex, int enemyWaveIndex);
    // Enemies outside the wave plan, `createInterval` seconds apart.
    void CreateEnemy(const EnemySpawn& spawn, int createCount = 1, float createInterval = 0);
    // The birth of one enemy, to be started on the manager.
    Routine StartCreateEnemy(EnemySpawn spawn, float enemyHp, bool showDropCoinEffect);
    static int GetEvolveEnemyCount(const std::string& battleMapGroup);
    Routine WaitPassTimeLimitSurviveEnemyMap(float limitTime);
    // Ends every enemy on the field, with its coins, and every bullet of theirs.
    void KillAllEnemies();
    // The enemies that are scheduled and not yet there, each with the delay that it has left.
    List<BattleEnemyInfo> GetWaitingEnemies() const;

    // --- Passing a map, and the surprise rooms (BattleManagerPass.cpp) ---

    void PassEnemyMapHandle();
    void AddBattleExperienceHandle();
    void SendMapPassEvent();
    // Sends OPEN_MAP_DOOR unless a skill pick or the map's character is still waiting.
    static void TryOpenMapDoor();
    void EnterSurprisePlay(SurprisePlayType type, bool showTransferEffect);

    // --- The end of the battle (BattleManagerResults.cpp) ---

    void ShowResultUI(bool success);
    // Only the first call of a battle counts.
    void OnGameFinish(BattleFinishType finishType, bool bNewRecord);

    // --- The end of an expedition's battle (BattleManagerExpeditions.cpp) ---
    // Hands the hero's state back to the run; with `pass` the team also steps onto the grid.
    static void SaveExpeditionInfo(bool pass);
    // Stores the snapshot from which the next battle on this grid goes on.
    void SaveExpeditionBattleProgress() const;

    // The containers. All under `maps` has a BattleMapBehaviour, all under `obstacles` an
    // ObstacleBehaviourBase, and all under `enemys` an EnemyBehaviour.
    Ref<SceneObject> maps;
    Ref<SceneObject> obstacles;
    Ref<SceneObject> enemys;
    Ref<SceneObject> bullets;

    // In step with the model's records.
    Ref<SceneObject> hero;
    List<Ref<SceneObject>> lstAssistantHero;
    List<Ref<SceneObject>> lstPet;

    // An enemy counts from the moment it is scheduled, and takes itself off when it goes.
    int liveEnemyCount = 0;
    int liveBossCount = 0;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    static constexpr int MAPS_TO_EACH_SIDE = BattleDefine::SCENE_MAP_COUNT / 2;

    struct WaitingEnemy {
        BattleEnemyInfo info;
        float scheduledAt = 0;
    };

    void OnUpdate() override;

    static Wait WindowClosed(std::string windowType);
    static Ref<SceneObject> TakeFromPool(const std::string& path, Ref<SceneObject> container,
                                         Vec3 position, float yaw);

    void CreateScreens();
    void CreateFog();
    void StartFirstMap();
    void RestoreExpeditionBattle(const ExpeditionBattleProgress& progress);
    void Subscribe();
    void OnEnterMap();
    void StartMapClocks();
    Routine StartBattleMusic();

    void CreateHero();
    void CreatePets();
    void SetAssistantHerosToCurrMap();
    void HideAssistantHeros();
    void SetPetsToCurrMap();
    void SetPetsBesideHero();
    Routine ShowHero();
    Routine StartChangeHero(std::string newHeroId);

    void CreateMapsAroundCurrent();

    static void UpdateEnemyDamage();
    // The first wave of the current map, with the countdown of a survival map.
    void StartMapWaves();
    void StartNextWave();
    void AnnounceWaveToUnits();
    void StartTimedWave();
    void OnEnemyRemove();
    void RestoreEnemies(const ExpeditionBattleProgress& progress);

    Routine WaitSendPassEvent();
    void MarkMapPassed();
    void CloseSurpriseRoom();
    void OnLeaveSurprisePlay();

    void ShowSectionBattleResutl(bool success);
    void ShowExpeditionBattleResult(bool success);
    void ShowExpedition2BattleResult(bool success);
    Routine GoToNextFloor();
    void StartFloorStrip();

    // BattleManagerSuperSkill.cpp
    void FlashBackground();
    Routine StartUseSuperSkill(Shared<BattleHeroInfo> user);
    void UseSuperSkillCompleteHandle(Shared<BattleHeroInfo> user);
    Routine WaitShowSkillKilledCount(Shared<BattleHeroInfo> user);

    Ref<SceneObject> _mainCamera;
    Ref<SceneObject> _forwardFog;
    Ref<SceneObject> _backFog;
    Ref<SceneObject> _surroundObjCtrl;
    List<Ref<SceneObject>> _lstAssistantHeroSurroundObjCtrl;
    Ref<UIBattleFrame> _frmBattle;
    // The tutorial's overlay, in the battles that have one.
    Ref<Widget> _frmBattleGuide;
    Ref<SurprisePlayManagerBase> _surprisePlayManager;
    List<Shared<WaitingEnemy>> _lstWaitCreateEnemyInfo;
    // By map index, where its assistants stand.
    Map<int, List<Vec3>> _dicAssistantHeroPos;
    Tween _flash;
    // The real time at which the game last went to the background.
    float _gameStartPauseTime = 0;
};

}  // namespace tarnwick
