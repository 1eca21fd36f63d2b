/*
 * Decides which windows meet the player once the main screen is built. A return from an expedition
 * battle opens the expedition first; then a pending hero notice takes the place of the automatic
 * popups, or a short timer starts them. The first pass after a login offers to continue an
 * unfinished battle, and the other login windows follow only if the player stays home. Later
 * passes show just the home page's purchase offers.
 */
#include "engine/data/Prefs.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/screens/ContinueBattleWindow.h"
#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/HeroOnlineNotifyWindow.h"
#include "game/home/screens/MainInit.h"
#include "game/liveops/QuestTool.h"
#include "game/liveops/screens/MainQuestWindow.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/Expedition2Tool.h"
#include "game/modes/screens/ExpeditionWindow.h"
#include "game/store/IAPCenter.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float POPUP_DELAY = 0.1f;

// Coming home is reported while the player is new, and around the first try at one section.
constexpr int NEW_PLAYER_BATTLE_COUNT = 7;
// Compared with the best normal section, not with the one that is selected.
constexpr int WATCHED_SECTION = 3;

// A reward due waits behind the offers of the login, so that no two of them stand on each other.
void CloseEndedSeason() {
    Expedition2Model& model = *Expedition2Model::inst();
    if (!Expedition2Tool::SeasonIsOver()) return;
    // The next season starts here only when no reward window was shown; otherwise the ended season
    // stays in place for now.
    if (!PurchaseWindowTool::ShowExpedition2SeasonRewardAutoPopupWindow()) model.EnterNextSeason();
}

}  // namespace

void MainInit::ShowArrivalWindows() {
    // The battle that was left says nothing about the expedition of a restored save.
    const bool backFromBattle = _occasion == Occasion::ARRIVAL &&
                                MainModel::inst()->openMainSource == OpenMainSource::LEAVE_BATTLE;
    if (backFromBattle && BattleModel::inst()->battleType == BattleType::EXPEDITION_BATTLE) {
        WindowManager::Open<ExpeditionWindow>(BattleModel::inst()->isWin);
    }
    if (!ShowNewFunctionOnlineWindow()) ShowAutoPopupWindow();
    // Runs whichever branch was taken, and before the delayed popups, whose timer has only just
    // been set.
    IAPCenter::inst()->OnMainScreenUp();
}

bool MainInit::ShowNewFunctionOnlineWindow() {
    if (!Prefs::HasKey(PrefsKey::NOTIFY_HERO_FUNCTION_ONLINE)) return false;
    const std::string heroId = Prefs::GetString(PrefsKey::NOTIFY_HERO_FUNCTION_ONLINE);
    if (!HeroModel::inst()->GetHeroData(heroId)) {
        // Only the notice deletes the key, which would otherwise hold back every other window.
        Prefs::SetAsideUnreadable(PrefsKey::NOTIFY_HERO_FUNCTION_ONLINE, "it names no hero");
        return false;
    }
    WindowManager::Open<HeroOnlineNotifyWindow>(heroId);
    return true;
}

void MainInit::ShowAutoPopupWindow() {
    // Reads and clears the flag in one step, so coming home again takes the shorter path below.
    if (std::exchange(PurchaseWindowModel::inst()->isFirstLogin, false)) {
        PurchaseWindowTool::InitEquipGiftEquipItemIdList();
        TimeManager::Add(POPUP_DELAY, {this, &MainInit::ShowLoginAutoPopupWindow}, false);
        return;
    }
    const auto showOffers = [] { PurchaseWindowTool::ShowMainPagePurchaseAutoPopupWindow(false); };
    TimeManager::Add(POPUP_DELAY, {this, showOffers}, false);
}

void MainInit::ShowLoginAutoPopupWindow() {
    // Captures nothing, as both calls are static, so the copy kept by the close listener does not
    // depend on this function's locals.
    const auto stayHome = [] {
        SendBackHomeAnalysticMsg();
        ShowOtherAutoPopupWindow();
    };
    // When both kinds of progress exist, the expedition is the one offered.
    const bool inExpedition2 = static_cast<bool>(Expedition2Model::inst()->battleProgressInfo);
    if (!inExpedition2 && !Prefs::HasKey(PrefsKey::BATTLE_PROGRESS_INFO)) return stayHome();

    const auto offer = WindowManager::Open<ContinueBattleWindow>(
        inExpedition2 ? BattleType::EXPEDITION2_BATTLE : BattleType::SECTION_BATTLE);
    if (!offer) return;
    offer->onClosed.Add(this, [stayHome] {
        // Choosing to continue also closes the window; the flag tells that apart from a refusal,
        // so no popups open on the way into battle.
        if (!BattleModel::inst()->enterNotCompleteBattle) stayHome();
    });
}

// The season's end comes last because its reward window has to queue behind all of these.
void MainInit::ShowOtherAutoPopupWindow() {
    if (QuestTool::MainQuestUnlocked()) WindowManager::Open<MainQuestWindow>();
    PurchaseWindowTool::ShowPurchaseMatchTokenAutoPopupWindow();
    PurchaseWindowTool::ShowHeroGiftAutoPopupWindow();
    PurchaseWindowTool::ShowPetGiftAutoPopupWindow();
    PurchaseWindowTool::ShowMemberSubscriptionLoginAutoPopupWindow();
    PurchaseWindowTool::ShowEquipGiftAutoPopupWindow(true);
    PurchaseWindowTool::ShowTimeRewardAutoPopupWindow();
    CloseEndedSeason();
}

void MainInit::SendBackHomeAnalysticMsg() {
    BattleModel& battles = *BattleModel::inst();
    const SectionData& best = *GameManager::inst()->GetBestSectionData(SectionGroup::NORMAL_MODE);
    const SectionData& hero = *GameManager::inst()->GetBestSectionData(SectionGroup::HERO_MODE);
    const int tries = battles.GetSectionEnterCount(best.section);
    const bool triedFirstHeroSection =
        battles.GetSectionEnterCount(hero.section) > 0 && hero.logicSequenceNumber() < 2;
    // With section 3 as the best, no try yet counts as watched. After one try it still counts,
    // unless the first hero section has been tried; after two it no longer does.
    const bool watched =
        best.section == WATCHED_SECTION && (tries == 0 || (tries == 1 && !triedFirstHeroSection));
    // Six battles are reported whatever the section; from the seventh on, only the watched case
    // is.
    if (battles.enterBattleCount < NEW_PLAYER_BATTLE_COUNT || watched) {
        AnalysticsUtil::CollectShowHomeEvent();
    }
}

}  // namespace tarnwick
