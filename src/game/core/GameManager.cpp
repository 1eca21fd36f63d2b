/*
 * Loads the game's data, then creates and drives the long-lived managers. Init does this in a
 * routine across frames, while InitAtOnce does it in one call; both end in StartManagers, which
 * sets dataLoadedComplete. From then on each update looks for a new day, resets the daily and
 * weekly counters, and ticks the timed rewards.
 */
#include "game/core/GameManager.h"

#include <cstdlib>

#include "engine/scene/Engine.h"
#include "game/bar/BarModel.h"
#include "game/bar/TexasHoldemPokerModel.h"
#include "game/battle/enemies/AttackAlarmData.h"
#include "game/battle/enemies/AttackChargeData.h"
#include "game/battle/enemies/AttackShootData.h"
#include "game/battle/enemies/AttackSummonData.h"
#include "game/battle/enemies/BulletData.h"
#include "game/battle/enemies/EnemyAttackData.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hero/HeroBulletData.h"
#include "game/battle/hero/HeroShootData.h"
#include "game/battle/hero/SuperSkillData.h"
#include "game/battle/runtime/BattleLevelData.h"
#include "game/battle/runtime/BattleMapData.h"
#include "game/battle/runtime/BattleMapSectionData.h"
#include "game/battle/runtime/MapCorrectionFactor.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/runtime/SectionDynamicCorrectionFactorData.h"
#include "game/battle/runtime/SectionMapBriefData.h"
#include "game/core/CommonAssets.h"
#include "game/core/GameModel.h"
#include "game/core/PlayerLvData.h"
#include "game/heroes/HeroAssets.h"
#include "game/home/GuideManager.h"
#include "game/items/DropData.h"
#include "game/items/ItemManager.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/liveops/MatchTokenManager.h"
#include "game/liveops/QuestCommonds.h"
#include "game/liveops/QuestTool.h"
#include "game/liveops/TimeRewardManager.h"
#include "game/modes/ActivitySectionManager.h"
#include "game/modes/Expedition2Model.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreModel.h"

namespace tarnwick {

// The long-lived managers. Each starts its work when it is made, in this order.
struct GameManager::Managers {
    // Members are built from top to bottom and destroyed in reverse, so moving a line changes both
    // the start and the end order.
    ItemManager itemMgr;
    TimeRewardManager timeRewardMgr;
    StoreManager storeMgr;
    ActivitySectionManager activitySectionMgr;
    MatchTokenManager matchTokenMgr;
    GuideManager guideMgr;
};

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::OnWake() {
    if (ClaimInstance()) object().KeepAcrossScenes();
}

// Ends the managers together with the scene object, not later when the last reference to this
// goes.
void GameManager::OnDestroy() { _managers.reset(); }

void GameManager::Init() { StartRoutine(GameManagerInit()); }

Routine GameManager::GameManagerInit() {
    // Keeps OnUpdate idle during the load, also if Init is called again.
    dataLoadedComplete = false;
    try {
        co_await ReadData();
        ReadInfo();
        IAPCenter::inst()->InitOrvelPurchase();
        LoadAssets();
        StartManagers();
    } catch (...) {
        // Otherwise the loading bar would wait for ever.
        Engine::RequestQuit(EXIT_FAILURE);
        // Rethrown so that the fault is still reported after the quit has been requested.
        throw;
    }
}

// Leaves out the purchase set-up and the asset loads. A fault goes straight to the caller, without
// a request to quit.
void GameManager::InitAtOnce() {
    ReadDataAtOnce();
    ReadInfo();
    StartManagers();
}

void GameManager::LoadAssets() {
    CommonAssets::inst()->LoadAssets();
    HeroAssets::inst()->LoadHeroAssets("Perfabs/Player");
}

void GameManager::StartManagers() {
    // Noted before the managers are made, so that a midnight passing meanwhile is still seen by
    // the first update.
    _dayOfYear = Clock::Now().dayOfYear();
    _managers = std::make_unique<Managers>();
    QuestTool::Init();
    // Set last, because OnUpdate uses _managers without a check once this is true.
    dataLoadedComplete = true;
}

// Days that pass while the game is closed are caught by each model as it loads.
void GameManager::OnUpdate() {
    if (!dataLoadedComplete) return;
    // Tests for a difference, not for a larger number, so the step from day 365 to day 1 at New
    // Year counts too. Several days missed at once bring a single reset.
    if (const DateTime now = Clock::Now(); now.dayOfYear() != _dayOfYear) {
        _dayOfYear = now.dayOfYear();
        DayChangeHandle();
        // Sits inside the day change; outside it, the weekly reset would run on every frame of a
        // Monday.
        if (now.dayOfWeek() == DayOfWeek::MONDAY) WeekChangeHandle();
    }
    _managers->timeRewardMgr.Update();
}

void GameManager::DayChangeHandle() {
    DailyGiftModel::inst()->ResetDailyGift();
    StoreModel::inst()->ResetFreeCoinTimes();
    BarModel::inst()->SetBarEnterCountToday(0);
    GameModel::inst()->ResetSweepedCount();
    TexasHoldemPokerModel::inst()->SetPlayedTimesToday(0);
    ResetDailyQuestsCommond().Excute();
}

void GameManager::WeekChangeHandle() {
    DailyGiftModel::inst()->ResetWeeklyGift();
    Expedition2Model::inst()->ResetEnteredTimes();
}

}  // namespace tarnwick
