#include "engine/core/Log.h"
#include "game/ads/AdLabor.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/bar/BarModel.h"
#include "game/bar/RouletteModel.h"
#include "game/bar/TexasHoldemPokerModel.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/data/DataVersionUpdateTool.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/home/GuideModel.h"
#include "game/home/screens/MainInit.h"
#include "game/items/ItemModel.h"
#include "game/items/PlayerInfoTool.h"
#include "game/items/TalentModel.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/liveops/DiamondMemberModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/SignInModel.h"
#include "game/liveops/TimeRewardManager.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowModel.h"

namespace tarnwick {
namespace {

constexpr int STARTING_COINS = 1500;
constexpr int STARTING_DIAMONDS = 100;
constexpr int STARTING_POWER = 20;

// Every model with saved state. The order matters: a model may read those before it.
// clang-format off
void LoadModels() {
    GameModel::inst()->LoadGameInfo();
    HeroModel::inst()->LoadHeroInfo();
    EquipModel::inst()->LoadEquipInfo();
    ItemModel::inst()->LoadItemInfo();
    TalentModel::inst()->LoadTalentInfo();
    TimeRewardModel::inst()->LoadTimeRewardInfo();
    StoreModel::inst()->LoadStoreInfo();
    AchievementRewardModel::inst()->LoadAchievementRewardInfo();
    GuideModel::inst()->LoadGuideInfo();
    BattleModel::inst()->LoadBattleInfo();
    MatchTokenModel::inst()->LoadMatchTokenInfo();
    DailyGiftModel::inst()->LoadDailyGiftInfo();
    PurchaseWindowModel::inst()->LoadPurchaseWindowInfo();
    RouletteModel::inst()->LoadRouletteInfo();
    ActivitySectionModel::inst()->LoadActivitySectionInfo();
    SignInModel::inst()->LoadSignInInfo();
    DiamondMemberModel::inst()->LoadDiamondMemberInfo();
    IAPCenter::inst()->LoadSubscriptions();
    BarModel::inst()->LoadBarInfo();
    TexasHoldemPokerModel::inst()->LoadTexasHoldemPokerInfo();
    ExpeditionModel::inst()->LoadExpeditionInfo();
    PetModel::inst()->LoadPetInfo();
    QuestModel::inst()->LoadQuestInfo();
    Expedition2Model::inst()->LoadExpedition2Info();
    SkillModel::inst()->ForgetShowedSkills();
}
// clang-format on

// A restored save brings along the id by which the advertising service knows its player.
void AdoptAdUserId() { AdLabor::AdoptRestoredUserId(); }

}  // namespace

void GameManager::ReadInfo() {
    if (!Prefs::HasKey(PrefsKey::IS_FIRST_ENTER_PLAYER)) WriteStartingValues();
    DataVersionUpdateTool::inst()->DoDataUpdate();
    LoadSectionPassInfo();
    if (const auto saved = LoadSavedDate(PrefsKey::FIRST_ENTER_TIME)) {
        _firstEnterTime = *saved;
    } else {
        SetFirstEnterTime(Clock::Now());
    }
    LoadModels();
    // It may grant anything, so it waits until every model is loaded.
    MatchTokenModel::inst()->CheckStartNextMatch();
    TimeRewardManager::FillFastReward();
    RecordLogTime();
    DailyGiftModel::inst()->OnDataLoadFinish();
}

void GameManager::WriteStartingValues() {
    DataVersionUpdateTool::inst()->OnFirstLogin();
    SetNewPlayers(0);
    SetCoin(STARTING_COINS);
    SetDiamant(STARTING_DIAMONDS);
    SetPower(STARTING_POWER);
    SetAdBuyPowerTimes(DAILY_AD_BUY_POWER_TIMES);
    Prefs::SetInt(PrefsKey::POWER_COUNT_DOWN, 0);
    SetPlayerLv(1);
    SetExperience(0);
    if (GetPlayerName().empty()) SetPlayerName(PlayerInfoTool::DEFAULT_OFFLINE_PLAYER_NAME);
    SetSoundOff(false);
    SetMusicOff(false);
}

// The first refill comes a whole day after the first start. From then on a bare date is saved,
// which stands for midnight, so that the first start of each day refills.
void GameManager::RecordLogTime() {
    const DateTime now = Clock::Now();
    const auto last = LoadSavedDate(PrefsKey::GAME_LOG_TIME);
    if (!last) {
        SaveDate(PrefsKey::GAME_LOG_TIME, now);
    } else if ((now - *last).Abs().days() >= 1) {
        SetAdBuyPowerTimes(DAILY_AD_BUY_POWER_TIMES);
        Prefs::SetString(PrefsKey::GAME_LOG_TIME, now.ToText("yyyy-MM-dd"));
    }
}

bool GameManager::OnRemoteDataSyncOK() {
    try {
        {
            const Prefs::StrictReading strict;
            ReadInfo();
        }
        AdoptRestoredAccount();
        MainInit::RebuildForRestoredSave();
        return true;
    } catch (const std::exception& fault) {
        Log::Info("OnRemoteDataSyncOK error: {0}, stack: {1}", fault.what(), "");
        return false;
    }
}

void GameManager::AdoptRestoredAccount() {
    if (const std::string name = GetPlayerName();
        name.empty() || name == PlayerInfoTool::DEFAULT_OFFLINE_PLAYER_NAME) {
        SetPlayerName(PlayerInfoTool::GetInitNameByFirebaseUid());
    }
    AdoptAdUserId();
}

}  // namespace tarnwick
