// The end of a battle in either expedition, and the second one's way from floor to floor.

#include "engine/core/Time.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/runtime/BattleCameraBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/EnemyDropBehaviour.h"
#include "game/battle/runtime/PlacedMap.h"
#include "game/battle/screens/ResultTool.h"
#include "game/battle/screens/ResultWinEffectWindow.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/items/ItemTool.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionRankTool.h"
#include "game/modes/screens/EnterExpedition2NextFloorLoadWindow.h"
#include "game/modes/screens/Expedition2ResultWindow.h"
#include "game/modes/screens/ExpeditionTimeWindows.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

// Ends a battle in both expeditions: what was gathered is paid, the run is saved or cleared, and
// the closing windows follow one another until the main screen returns. The shared battle model is
// the source; its values are copied into the run before that battle is left behind. In the first
// expedition a battle pays at once, won or lost. In the second, a win with floors left pays
// nothing: the takings are stored with the run, a routine builds the next floor, and payment waits
// for the end of the run.
constexpr float TAKINGS_SHOW_TIME = 2;

// Each opens one window.
using WindowChain = List<WindowManager::Factory>;

BattleModel& battle() { return *BattleModel::inst(); }
ExpeditionModel& expedition() { return *ExpeditionModel::inst(); }

// Closing one opens the next, and closing the last returns to the main screen.
void OpenInTurn(BattleManager& owner, WindowChain chain) {
    // Goes round again only when a factory gives no window. With three factories of which the
    // second gives null, closing the first window opens the third.
    while (!chain.empty()) {
        const Ref<WindowExtend> window = chain.front()();
        // Removed before the chain is captured below, so the callback holds only what is still to
        // come; otherwise closing a window would open it again.
        chain.RemoveAt(0);
        if (!window) continue;
        window->onClosed.Add(&owner, [&owner, chain] { OpenInTurn(owner, chain); });
        return;
    }
    // An empty chain gets here at once, without any window.
    ResultTool::ReturnToMain();
}

Ref<WindowExtend> OpenVictory() { return WindowManager::Open<ResultWinEffectWindow>(); }

template <class Window>
Ref<WindowExtend> Open() {
    return WindowManager::Open<Window>();
}

// Its list is the one to show: the currencies as well as the items.
GiveItemResult PayTakings() {
    constexpr auto USAGE = GAIN_MONEY_USAGE::EXPEDITION_REWARD;
    // The test is on the unrounded sum: 0.6 pays nothing although it would round to 1, while 2.6
    // pays 3.
    if (battle().getedCoin >= 1) {
        const int coins = Math::RoundToInt(battle().getedCoin);
        GameManager::inst()->ChangeCoin(coins);
        AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_GOLD, coins, USAGE);
    }
    if (const int diamonds = battle().getedDiamond; diamonds > 0) {
        GameManager::inst()->ChangeDiamond(diamonds);
        AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_DIAMOND, diamonds, USAGE);
    }
    GiveItemResult takings =
        ItemTool::GetAllDropItems(battle().lstDropedInfo, GAIN_MONEY_USAGE::NONE,
                                  GAIN_MATERIAL_TYPE::MATERIAL_GAIN_EXPEDITION_REWARD);
    // Replaced after the items are given, so the list for display has no effect on what was paid.
    takings.lstDropInfo = BattleTool::GetResultDropInfo();
    return takings;
}

// Of the grid that the team stands on.
int PassRewardTime() {
    // Needs a current grid, since the pointer is read straight after the call. Both callers ask
    // after GoToNextGrid, so the time added and the window that announces it go by the same grid.
    const ExpeditionMapData* grid = nullptr;
    expedition().GetCurGridExpeditionData(grid);
    return grid->passRewardTime;
}

bool IsFloorPassed() {
    const ExpeditionModel& run = expedition();
    // On a floor of 5 entries, 4 selected grids answer false and 5 answer true. The callers ask
    // only after GoToNextGrid.
    return run.lstSelectGridIndex.Count() >= run.lstExpeditionData[run.currFloorIndex].Count();
}

// Short of the floor's end this only retries an upload. Floor indexes start at 0 and records count
// floors, so index 2 is recorded as 3. The upload drops the fraction of the time, 83.7 going up as
// 83, while the record gets it whole.
void RecordPassedGrid() {
    ExpeditionModel& run = expedition();
    if (!IsFloorPassed()) return ExpeditionRankTool::TryReUploadExpeditionPassData();
    run.UpdateExpeditionRecord(run.currFloorIndex + 1, run.usedExpeditionBattleTime,
                               run.lastPassedFinalBossFloorUsedBattleTime);
    ExpeditionRankTool::UploadExpeditionPassData(run.currFloorIndex + 1,
                                                 static_cast<int>(run.usedExpeditionBattleTime));
}

// What the hero of either expedition takes into its next battle.
template <class Run>
void CarryOver(Run& run) {
    // Health is left to the callers, as the two runs keep it differently: one per hero, the other
    // in a single currHpRatio.
    const BattleHeroInfo& hero = *battle().mainHeroInfo;
    run.lstReduceHpRatio = hero.lstReduceHpRatio;
    run.lstSelectedSkill = hero.lstSelectedBattleSkill;
    run.currEnergyRatio = hero.currEnergyRatio;
    run.currLv = battle().currBattleLv;
    run.currExperience = battle().currBattleExperience;
    run.leftReviveTimes = battle().leftReviveTimes;
    run.leftFreeReviveTimes = battle().leftFreeReviveTimes;
}

// For an enemy already on the field, which must have both behaviours. No createDelay is set; that
// matters only for those still waiting.
BattleEnemyInfo RecordOf(const Ref<SceneObject>& enemy) {
    const auto body = enemy->Get<EnemyBehaviour>();
    const auto loot = enemy->Get<EnemyDropBehaviour>();
    return {.enemyId = body->GetEnemyData().id,
            .enemyColorIndex = body->colorIndex,
            .enemyPosX = enemy->position().x,
            .enemyPosZ = enemy->position().z,
            .enemyHpRatio = body->GetHpRatio(),
            .lstDropItems = loot->lstDropItems,
            .dropCoin = loot->dropCoin,
            .dropEnergy = loot->dropEnergy};
}

void SaveRunAtNextFloor() {
    Expedition2Model& mode = *Expedition2Model::inst();
    Expedition2BattleProgressInfo& run = *mode.battleProgressInfo;
    // The saved run already names the floor to come. At the largest int the index stays put
    // instead of wrapping round.
    run.floorIndex = Math::SaturatingAdd(run.floorIndex, 1);
    CarryOver(run);
    run.currHpRatio = battle().mainHeroInfo->currHpRatio;
    run.getedCoin = battle().getedCoin;
    run.getedDiamond = battle().getedDiamond;
    run.lstDropedInfo = battle().lstDropedInfo;
    mode.SaveBattleProgressInfo();
    mode.ResetCurrFloorMapInfo();
}

// The result window shows what was paid, and whether the season has a new record.
struct SettledRun {
    bool newRecord = false;
    DropList lstResultDropInfo;
};

// The caller must work out passFloorCount first, because the progress it comes from is cleared
// here. The drop list is also taken before that. Only a higher count is a record: with a best of
// 7, another 7 changes nothing and 8 is saved.
SettledRun SettleRun(int passFloorCount) {
    Expedition2Model& mode = *Expedition2Model::inst();
    SettledRun settled{.lstResultDropInfo = BattleTool::GetResultDropInfo()};
    ItemTool::GetAllDropItems(settled.lstResultDropInfo, GAIN_MONEY_USAGE::EXPEDITION2_REWARD,
                              GAIN_MATERIAL_TYPE::MATERIAL_GAIN_EXPEDITION2_REWARD);
    if (passFloorCount > mode.seasonInfo.bestFloor) {
        settled.newRecord = true;
        mode.seasonInfo.bestFloor = passFloorCount;
        mode.SaveSeasonInfo();
    }
    mode.ClearBattleProgressInfo();
    return settled;
}

}  // namespace

void BattleManager::ShowExpeditionBattleResult(bool success) {
    OnGameFinish(success ? BattleFinishType::SUCCESS : BattleFinishType::FAILED, false);
    const GiveItemResult takings = PayTakings();
    // Captures by value, because the window may open long after this method has returned.
    const auto showTakings = [takings]() -> Ref<WindowExtend> {
        return WindowManager::Open<GetItemWindow>(takings, TAKINGS_SHOW_TIME);
    };

    WindowChain chain;
    if (!success) {
        SaveExpeditionInfo(false);
        // A lost battle leaves a snapshot of the field in the run; a won one sets it to null
        // below.
        SaveExpeditionBattleProgress();
        chain.Add(Open<ExpeditionBattleFailWindow>);
        if (!takings.lstDropInfo.empty()) chain.Add(showTakings);
    } else if (battle().sectionMode == SectionMode::SURPRISE_CHEST) {
        // The chain stays empty here, so OpenInTurn goes straight to the main screen.
        expedition().GoToNextGrid();
    } else {
        SaveExpeditionInfo(true);
        expedition().SetExpeditionBattleProgress(nullptr);
        // Has to follow SaveExpeditionInfo(true), which moves the team on.
        if (IsFloorPassed()) {
            AnalysticsUtil::CollectExpeditionFloorPassEvent(expedition().currFloorIndex);
        }
        chain.Add(OpenVictory);
        if (PassRewardTime() > 0) chain.Add(Open<ExpeditionRewardTimeWindow>);
        chain.Add(showTakings);
    }
    OpenInTurn(*this, std::move(chain));
    // Runs as soon as the first window is open, without waiting for the player to close the chain.
    if (success) RecordPassedGrid();
}

void BattleManager::SaveExpeditionInfo(bool pass) {
    ExpeditionModel& run = expedition();
    CarryOver(run);
    // Assigns only the SkillPools base of the run and leaves its other fields alone.
    static_cast<SkillPools&>(run) = battle().mainHeroInfo->skillPools();
    run.usedExpeditionBattleTime = battle().usedExpeditionBattleTime;
    // The first in the order is the hero whose health is stored; with an empty order none is.
    if (!run.lstHeroOrder.empty()) {
        run.dicHeroInfo.At(run.lstHeroOrder.front())->hpRatio = battle().mainHeroInfo->currHpRatio;
    }
    if (pass) {
        run.passedBattleGrid = true;
        run.GoToNextGrid();
        run.hasExpeditionBattleTime += static_cast<float>(PassRewardTime());
    }
    run.SaveExpeditionInfo();
}

void BattleManager::SaveExpeditionBattleProgress() const {
    // Clock readings are stored as time elapsed: a map begun at 100 and saved at 130 stores 30.
    // Hero and enemies must still be in the scene, as their positions are read here.
    ExpeditionBattleProgress snapshot{
        .currMapIndex = battle().currMapIndex,
        .currMapBattleTime = Time::Now() - battle().currMapStartTime,
        .dicSkillEffectTriggeredTimes = battle().dicSkillEffectTriggeredTimes,
        .heroPosX = hero->position().x,
        .heroPosZ = hero->position().z,
        .currEnemyWaveIndex = battle().currEnemyWaveIndex,
        .currEnemyWaveTime = Time::Now() - battle().lastCreateEnemysTime,
        .lstEnemyOutputCoefficient = battle().lstEnemyOutputCoefficient,
        .canDropCoin = battle().canDropCoin,
        .lstWaveDropInfo = battle().lstWaveDropInfo};
    for (const auto& enemy : enemys->Children()) snapshot.lstBattleEnemyInfo.Add(RecordOf(enemy));
    // An enemy with 1.5 left to wait, 4 into the wave, is stored with 5.5.
    for (BattleEnemyInfo& waiting : GetWaitingEnemies()) {
        // A stored delay counts from the start of the wave.
        waiting.createDelay += snapshot.currEnemyWaveTime;
        snapshot.lstBattleEnemyInfo.Add(std::move(waiting));
    }
    expedition().SetExpeditionBattleProgress(
        MakeShared<ExpeditionBattleProgress>(std::move(snapshot)));
}

void BattleManager::ShowExpedition2BattleResult(bool success) {
    const Expedition2Model& mode = *Expedition2Model::inst();
    // With 10 floors, a win at index 8 gives 9 and the run goes on to index 9; a win there gives
    // 10 and ends it. A loss counts only the floors before.
    const int passFloorCount = mode.battleProgressInfo->floorIndex + (success ? 1 : 0);
    if (success && passFloorCount < mode.lstMapData.Count()) {
        StartRoutine(GoToNextFloor());
        return;
    }

    OnGameFinish(success ? BattleFinishType::SUCCESS : BattleFinishType::FAILED, false);
    const SettledRun settled = SettleRun(passFloorCount);
    WindowChain chain;
    if (success) chain.Add(OpenVictory);
    chain.Add([passFloorCount, success, settled]() -> Ref<WindowExtend> {
        return WindowManager::Open<Expedition2ResultWindow>(
            passFloorCount, success, settled.newRecord, settled.lstResultDropInfo);
    });
    OpenInTurn(*this, std::move(chain));
}

// Saving comes first, while the battle model still holds the finished floor. The old windows and
// maps go before the load window opens, since closing all windows later would take that one too.
// The new floor is built only once the load window has closed.
Routine BattleManager::GoToNextFloor() {
    SaveRunAtNextFloor();
    EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, false);
    WindowManager::CloseAllWindow();
    CloseSurpriseRoom();
    battle().currMapSurpriseType = SurprisePlayType::NONE;
    RemoveAllMApsAndObstacles();
    battle().EnterExpedition2NextFloor();
    WindowManager::Open<EnterExpedition2NextFloorLoadWindow>();
    co_await WindowClosed("EnterExpedition2NextFloorLoadWindow");

    // Tells of the new floor, as EnterExpedition2NextFloor has run by now. The surprise type was
    // reset above, so an ordinary floor keeps NONE.
    if (battle().sectionMode == SectionMode::SURPRISE_CHEST) {
        battle().currMapSurpriseType = SurprisePlayType::SURPRISE_CHEST;
        EnterSurprisePlay(SurprisePlayType::SURPRISE_CHEST, true);
    } else {
        StartFloorStrip();
    }
    StartMapClocks();
}

void BattleManager::StartFloorStrip() {
    battleCamera()->posX = 0;
    CreateFog();
    CreateMapsAroundCurrent();

    const PlacedMap entry = PlacedMap::Current();
    // A map without enemies counts as passed from the start, so PASS_MAP is sent at once and no
    // waves begin.
    battle().currMapPassed = entry.data->lstEnemyData.empty();
    if (battle().currMapPassed) {
        Message::Send(MsgType::PASS_MAP);
        AnnounceWaveToUnits();
    } else {
        StartMapWaves();
    }
    // Without an NPC there is no dialog to wait for, so it counts as complete.
    battle().currMapNpcDialogComplete = battle().currMapInfo().npcType == NpcType::NONE;
    StartRoutine(TransferHero({0, 0, entry.farEdge() + BattleDefine::START_INSET}));
}

}  // namespace tarnwick
