/*
 * Sells energy for diamonds or for a watched video, and keeps the two buttons in step with the
 * player's balance and remaining videos. The diamond route charges and grants at once, while the
 * video route grants from a callback that may run after the window has closed. Both end by sending
 * BUY_POWER_SUCCESS, and neither closes the window.
 */
#include "game/store/screens/BuyPowerWindow.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/store/StoreVideo.h"

namespace tarnwick {

void BuyPowerWindow::InitView() {
    skin()->txtDiamondAddPower->SetText(GameTool::CountText(DIAMOND_GET_POWER));
    skin()->txtAdAddPower->SetText(GameTool::CountText(AD_GET_POWER));
    skin()->btnDiamond->txtDiamond->SetText(GameTool::CountText(BUY_POWER_COST_DIAMOND));
    RefreshAdTimes();
    RefreshRemoveAd();
    RefreshShort();
}

void BuyPowerWindow::InitControl() {
    skin()->baseFrame->btnClose->onClick.Add(this, &BuyPowerWindow::OnCloseBtnClick);
    skin()->btnDiamond->onClick.Add(this, &BuyPowerWindow::OnDiamondBtnClick);
    skin()->btnAd->onClick.Add(this, &BuyPowerWindow::OnAdBtnClick);
    // Membership and diamonds can change while the window is open, so both have a listener that
    // redraws the button concerned.
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &BuyPowerWindow::RefreshRemoveAd);
    EventCenter::AddListener(SelfEventType::UPDATE_DIAMOND, this,
                             [this](int, bool) { RefreshShort(); });
}

void BuyPowerWindow::RefreshShort() {
    // Exactly 100 diamonds are enough; 99 turn the short look on.
    const bool isShort = GameManager::inst()->GetDiamond() < BUY_POWER_COST_DIAMOND;
    skin()->btnDiamond->ctrlShort->SetSelectedIndex(isShort ? 1 : 0);
}

void BuyPowerWindow::RefreshAdTimes() {
    const int left = GameManager::inst()->GetAdBuyPowerTimes();
    skin()->txtTodayLeftCount->SetText(GameText::GET_POWER_AD_FREE_COUNT(left));
    // The last video of the day leaves 0 here, and the button goes dead.
    skin()->btnAd->SetEnabled(left > 0);
}

void BuyPowerWindow::RefreshRemoveAd() {
    skin()->btnAd->ctrlRemoveAd->SetSelectedIndex(StoreVideo(AD_SCENE).IsSkipped() ? 1 : 0);
}

void BuyPowerWindow::OnDiamondBtnClick() {
    GameManager& game = *GameManager::inst();
    // The button stays tappable when diamonds are short, so that the tap can lead to the store
    // instead.
    if (game.GetDiamond() < BUY_POWER_COST_DIAMOND) {
        GameTool::DiamondNotEnoughPopupStoreWindow(0);
        return;
    }
    game.ChangeDiamond(-BUY_POWER_COST_DIAMOND);
    game.ChangePower(DIAMOND_GET_POWER, true);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, BUY_POWER_COST_DIAMOND,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_BUY_POWER,
                                        DIAMOND_GET_POWER);
    Message::Send(MsgType::BUY_POWER_SUCCESS);
}

void BuyPowerWindow::OnAdBtnClick() {
    if (GameManager::inst()->GetAdBuyPowerTimes() <= 0) return;
    const StoreVideo video(AD_SCENE);
    // The callback holds this reference rather than a bare pointer, so the reward can test whether
    // there is still a window to refresh.
    const Ref<BuyPowerWindow> window(this);
    // A skipped video is counted and pays out at once, using up one of the day's times just as a
    // watched one does.
    if (video.IsSkipped()) {
        video.CountSkipped();
        GiveAdPower(window);
        return;
    }
    if (!video.CheckAvailableOnTap(_adClick)) return;
    video.Show([window] { GiveAdPower(window); });
}

// Static, because the player has earned the energy whether or not the window is still there.
void BuyPowerWindow::GiveAdPower(const Ref<BuyPowerWindow>& window) {
    GameManager& game = *GameManager::inst();
    game.ChangePower(AD_GET_POWER, true);
    // The count goes down before the refresh reads it: with 3 left, the label then shows 2.
    game.SetAdBuyPowerTimes(game.GetAdBuyPowerTimes() - 1);
    if (window) window->RefreshAdTimes();
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_AD, 0,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_AD_BUY_POWER, AD_GET_POWER);
    Message::Send(MsgType::BUY_POWER_SUCCESS);
}

}  // namespace tarnwick
