/*
 * Runs a countdown in which the fallen hero can be revived, and ends the battle as lost if the
 * offer is not taken. The ad button and the diamond button each settle their price and then meet
 * in RelivePlayer, which spends one of the battle's revives, stores that and closes. The close
 * button and the end of the countdown meet in OnReliveFail instead. Watching a video holds the
 * countdown, and OnVideoClose either revives the hero or lets it go on from the number it had
 * reached.
 */
#include "game/battle/screens/BattleReliveWindow.h"

#include "engine/data/Prefs.h"
#include "game/ads/AdLabor.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/items/ItemDefine.h"

namespace tarnwick {
namespace {

constexpr float COUNT_DOWN_DELAY = 0.3f;

BattleModel& battle() { return *BattleModel::inst(); }
GameManager& game() { return *GameManager::inst(); }

}  // namespace

void BattleReliveWindow::InitModel() {
    // The mark is set as the window opens, so the free first revive is gone afterwards even if the
    // player lets it pass.
    _openFirstTime = Prefs::GetInt(PrefsKey::OPENED_RELIVE_WINDOW) == 0;
    if (_openFirstTime) Prefs::SetInt(PrefsKey::OPENED_RELIVE_WINDOW, 1);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &BattleReliveWindow::RefreshFreeState);
}

void BattleReliveWindow::InitView() {
    skin()->btnDiamond->txtDiamond->SetText(GameTool::CountText(DIAMOND_RELIVE_COST));
    skin()->txtReliveCount->SetText(
        Format(GameText::BATTLE_RELIVE_COUNT(), battle().leftReviveTimes));
    skin()->btnAd->txtFreeCount->SetText(
        Format(GameText::BATTLE_FREE_RELIVE_COUNT(), game().GetFreeReviveCount()));
    RefreshFreeState();
    TimeManager::Add(COUNT_DOWN_DELAY, {this, &BattleReliveWindow::StartCountDown}, 1);
    AnalysticsUtil::CollectUIShowReviveEvent(_video.IsReady());
}

void BattleReliveWindow::InitControl() {
    skin()->btnAd->onClick.Add(this, &BattleReliveWindow::OnAdBtnClick);
    skin()->btnDiamond->onClick.Add(this, &BattleReliveWindow::OnDiamondBtnClick);
    skin()->btnClose->onClick.Add(this, &BattleReliveWindow::OnReliveFail);
}

void BattleReliveWindow::RefreshFreeState() {
    // Membership goes before the first time, and a free coin before a video, which is also the
    // order in which OnAdBtnClick tries them.
    if (_video.IsSkipped()) {
        skin()->ctrlFree->SetSelectedPage("member");
        skin()->btnAd->ctrlFree->SetSelectedPage("free");
    } else if (_openFirstTime) {
        skin()->ctrlFree->SetSelectedPage("first");
    } else {
        skin()->ctrlFree->SetSelectedPage("paid");
        skin()->btnAd->ctrlFree->SetSelectedPage(game().GetFreeReviveCount() > 0 ? "coin"
                                                                                 : "video");
    }
}

void BattleReliveWindow::StartCountDown() {
    ShowCountDown();
    TimeManager::Add(1, {this, &BattleReliveWindow::OnSecondPassed}, true);
}

void BattleReliveWindow::StopCountDown() { TimeManager::Remove(this); }

void BattleReliveWindow::ShowCountDown() {
    skin()->txtCountDown->SetText(std::to_string(_curCountDown));
    skin()->tlCountDown->Play();
}

void BattleReliveWindow::OnSecondPassed() {
    // Starting from 5, the calls show 4, 3, 2, 1 and 0, and the sixth goes to -1 and loses the
    // battle, so 0 stays up for a full turn as well.
    if (--_curCountDown < 0) return OnReliveFail();
    ShowCountDown();
}

void BattleReliveWindow::OnAdBtnClick() {
    if (_video.IsSkipped()) {
        _video.CountIfSkipped();
        OnVideoClose(true);
    } else if (game().GetFreeReviveCount() > 0) {
        game().ChangeFreeReviveCount(-1);
        RelivePlayer();
        AnalysticsUtil::CollectUseMaterialEvent(USE_MATERIAL_TYPE::MATERIAL_USE_BATTLE_REVIVE,
                                                ItemDefine::REVIVE_COIN_ID, 1);
    } else if (_video.CheckOnTap()) {
        // Without this the countdown could lose the battle while the video plays. `_curCountDown`
        // keeps its number, so a video closed early at 3 shows 3 again.
        StopCountDown();
        AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_RELIVE,
                             {this, &BattleReliveWindow::OnVideoClose});
    }
}

void BattleReliveWindow::OnVideoClose(bool rewarded) {
    if (!rewarded) return StartCountDown();
    RelivePlayer();
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_AD, 0,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_AD_REVIEW);
}

void BattleReliveWindow::OnDiamondBtnClick() {
    if (_openFirstTime) return RelivePlayer();
    // Exactly 30 diamonds are enough; with 29 the tip shows and the countdown keeps running.
    if (game().GetDiamond() < DIAMOND_RELIVE_COST) {
        return GameTool::ShowGameTip(GameText::DIAMOND_NOT_ENOUGH());
    }
    game().ChangeDiamond(-DIAMOND_RELIVE_COST);
    RelivePlayer();
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, DIAMOND_RELIVE_COST,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_REVIEW);
}

void BattleReliveWindow::OnReliveFail() {
    EventCenter::Broadcast(SelfEventType::RESULT, false);
    Close();
}

void BattleReliveWindow::RelivePlayer() {
    --battle().leftReviveTimes;
    // Saved after the count drops, so that the stored battle already has this revive spent.
    battle().SaveBattleProgressInfo(BattleSaveProgressType::REVIVE_INFO);
    BattleManager::inst()->mainHero()->Revive();
    Close();
}

}  // namespace tarnwick
