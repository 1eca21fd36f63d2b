/*
 * Turns a lack of diamonds or coins into a tip and a way to the store. The popup route shows the
 * tip, opens the store window and then sends the scroll and guide messages on timers, while the
 * scroll route sends them at once. The remaining methods just send messages or open a window.
 */
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/store/screens/BuyDiamondWindow.h"
#include "game/store/screens/BuyPowerWindow.h"
#include "game/ui/WindowManager.h"

// The ways from a shortage to the store.
namespace tarnwick {
namespace {

// The store's window needs a moment before it can scroll, and another before it can point.
constexpr float SCROLL_DELAY = 0.1f;
constexpr float GUIDE_DELAY = 0.2f;
constexpr bool ANIMATED = true;

template <class T>
void SendAfter(float seconds, MsgType type, T argument) {
    // The lambda copies the type and the argument, since it runs after this call has returned.
    TimeManager::Add(seconds, {GameLifetime(), [=] { Message::Send(type, argument); }}, false);
}

void PopupStoreWindow(const std::string& tip, MsgType scrollTo) {
    GameTool::ShowGameTip(tip);
    WindowManager::Open<BuyDiamondWindow>();
    SendAfter(SCROLL_DELAY, scrollTo, ANIMATED);
}

}  // namespace

void GameTool::DiamondNotEnoughPopupStoreWindow(int lackDiamond) {
    PopupStoreWindow(GameText::DIAMOND_NOT_ENOUGH(), MsgType::GO_TO_BUY_DIAMOND);
    // Both delays count from this call, so the guide comes about 0.1 s after the scroll. With a
    // lack of 0 or less only the scroll is sent.
    if (lackDiamond > 0) SendAfter(GUIDE_DELAY, MsgType::SHOW_STORE_DIAMOND_GUIDE, lackDiamond);
}

void GameTool::DiamondNotEnoughScrollToItem(int lackDiamond) {
    ShowGameTip(GameText::DIAMOND_NOT_ENOUGH());
    Message::Send(MsgType::GO_TO_BUY_DIAMOND, ANIMATED);
    if (lackDiamond > 0) Message::Send(MsgType::SHOW_STORE_DIAMOND_GUIDE, lackDiamond);
}

void GameTool::CoinNotEnoughPopupStoreWindow() {
    PopupStoreWindow(GameText::COIN_NOT_ENOUGH(), MsgType::GO_TO_BUY_COIN);
}

void GameTool::GoToStoreBuyDiamond() {
    GoToStore();
    Message::Send(MsgType::GO_TO_BUY_DIAMOND);
}

void GameTool::GoToStoreBuyCoin() {
    GoToStore();
    Message::Send(MsgType::GO_TO_BUY_COIN);
}

void GameTool::GoToStore() { Message::Send(MsgType::GO_TO_STORE); }

void GameTool::ShowBuyPowerWindow() { WindowManager::Open<BuyPowerWindow>(); }

}  // namespace tarnwick
