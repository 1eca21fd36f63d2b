/*
 * Runs the poker player's dialog, where a stake is picked and a game begins. The code needs
 * InitModel, InitView and InitControl to run in that order: the first sets the model pointer and
 * the second fills the list of start frames that the third binds to. The Refresh methods paint
 * separate parts, and the model and store events call them again for the parts that a change
 * affects. The model's wager count scales the stakes both when they are shown and when they are
 * charged. A start pays if it must, gives the model the stake index, opens the table and closes
 * this window.
 */
#include "game/bar/screens/BarDialogPokerWindow.h"

#include "engine/data/Prefs.h"
#include "engine/scene/Scenes.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/bar/BarModel.h"
#include "game/bar/BarTool.h"
#include "game/bar/TexasHoldemPokerDefine.h"
#include "game/bar/TexasHoldemPokerModel.h"
#include "game/bar/poker/TexasHoldemPokerWindow.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/store/StoreDefine.h"
#include "game/store/StoreModel.h"
#include "game/store/screens/MainShopWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace TexasHoldemPokerDefine;

constexpr float MUSIC_VOLUME = 0.4f;

// A player with no saved value reads as 1 and so counts as new. This window reads the flag but
// does not clear it.
bool IsFirstTime() { return Prefs::GetInt(PrefsKey::TEXAS_HOLDEM_POKER_FIRST_TIME, 1) == 1; }

}  // namespace

// The count is set before the window opens, so the first drawing of the stakes already uses 1.
void BarDialogPokerWindow::OpenFresh() {
    TexasHoldemPokerModel::inst()->SetWagerCount(1);
    WindowManager::Open<BarDialogPokerWindow>(BarNpcType::POKER_PLAYER1, false, false);
}

void BarDialogPokerWindow::InitModel() {
    _modelTexasHoldemPoker = TexasHoldemPokerModel::inst();
    // Every way in sets the stake's multiple; one that does not still plays for a real stake.
    if (_modelTexasHoldemPoker->wagerCount() < 1) _modelTexasHoldemPoker->SetWagerCount(1);
    // After a finished game no opening line is fetched. The pointer stays null, and RefreshDialog
    // chooses the win or lose line instead.
    if (!_isRestart) _barNpcDialogData = BarModel::inst()->GetFirstDialogData(_barNpcType);
}

void BarDialogPokerWindow::InitView() {
    // A frame's position here is its stake index, matched to LST_ONE_WAGER_DIAMOND_COUNT. The list
    // must be filled before RefreshStakes and InitControl loop over it.
    _lstStartFrame = {skin()->frmStart1, skin()->frmStart2};
    RefreshDialog();
    skin()->frmDialogBox->RefreshGender(_barNpcType);
    RefreshStakes();
    RefreshFirstTime();
    RefreshPlayedTimes();
    RefreshChipShop();
}

void BarDialogPokerWindow::InitControl() {
    for (int i = 0; i < _lstStartFrame.Count(); ++i) {
        // The index is captured by value, so each button keeps its own stake after the loop has
        // moved on.
        _lstStartFrame[i]->btnStart->onClick.Add(this, [this, i] { OnStart(i); });
    }
    skin()->btnTip->onClick.Add(this, [] { WindowManager::Open<TexasHoldemPokerRulesWindow>(); });
    skin()->btnClose->onClick.Add(this, &BarDialogPokerWindow::OnCloseBtnClick);
    skin()->btnChipShop->onClick.Add(
        this, [] { WindowManager::Open<MainShopWindow>(MainShopPage::CHIP); });
    _modelTexasHoldemPoker->AddListener(TexasHoldemPokerEvent::WAGER_COUNT_CHANGE, this,
                                        [this] { RefreshStakes(); });
    // The dialog is redrawn too, because using up the day's games replaces the spoken line.
    _modelTexasHoldemPoker->AddListener(TexasHoldemPokerEvent::PLAYED_TIMES_TODAY_UPDATE, this,
                                        [this] {
                                            RefreshDialog();
                                            RefreshPlayedTimes();
                                        });
    StoreModel& store = *StoreModel::inst();
    store.AddListener(StoreEvent::REFRESH_SHOP_INFO, this, [this] { RefreshChipShop(); });
    store.AddListener(StoreEvent::SHOP_GOODS_BOUGHT_TIMES_UPDATE, this,
                      [this] { RefreshChipShop(); });
    // A restart leaves the music as it is, so the tune does not begin again between games.
    if (!_isRestart) {
        EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, false);
        SoundTool::inst()->PlayBGM(BGM_PATH, MUSIC_VOLUME, true);
    }
    AnalysticsUtil::CollectOpenTexasHoldemPokerEvent();
}

// The order of the cases matters: a spent daily limit outranks the result of the last game, and
// that outranks the opening line. With no line at all the text is cleared.
void BarDialogPokerWindow::RefreshDialog() {
    std::string line;
    if (_modelTexasHoldemPoker->playedTimesToday() >= DAILY_PLAY_TIMES) {
        line = GameText::BAR_DIALOG_POKER_NO_PLAY_TIMES();
    } else if (_isRestart) {
        line =
            _isWinLastTime ? GameText::BAR_DIALOG_POKER_WIN() : GameText::BAR_DIALOG_POKER_LOSE();
    } else if (_barNpcDialogData) {
        line = _barNpcDialogData->dialogContent_t();
    }
    skin()->frmDialogBox->txtDialog->SetText(line);
}

void BarDialogPokerWindow::RefreshStakes() {
    for (int i = 0; i < _lstStartFrame.Count(); ++i) {
        UIPokerStartFrame& frame = *_lstStartFrame[i];
        frame.SetVisible(i < LST_ONE_WAGER_DIAMOND_COUNT.Count());
        if (!frame.visible()) continue;
        // With a listed stake of 10 and a wager count of 3, the button shows 30 diamonds and the
        // chip text 30 times CHIP_COUNT_ONE_DIAMOND. OnStart repeats this product for the charge,
        // so the two must change together.
        const int diamonds = LST_ONE_WAGER_DIAMOND_COUNT[i] * _modelTexasHoldemPoker->wagerCount();
        frame.txtChip->SetVar("Count", std::to_string(CHIP_COUNT_ONE_DIAMOND * diamonds));
        frame.btnStart->txtDiamond->SetText(GameTool::CountText(diamonds));
    }
}

// A new player can start only at the first stake, the one that OnStart lets through without a
// charge.
void BarDialogPokerWindow::RefreshFirstTime() {
    const bool first = IsFirstTime();
    skin()->frmStart1->ctrlFree->SetSelectedIndex(first ? 1 : 0);
    skin()->frmStart1->btnStart->SetEnabled(true);
    skin()->frmStart2->btnStart->SetEnabled(!first);
}

void BarDialogPokerWindow::RefreshPlayedTimes() {
    const int played = _modelTexasHoldemPoker->playedTimesToday();
    skin()->txtPlayedTimes->SetVar("LeftTimes", std::to_string(DAILY_PLAY_TIMES - played));
    skin()->txtPlayedTimes->SetVar("TotalTimes", std::to_string(DAILY_PLAY_TIMES));
    skin()->ctrlCanPlay->SetSelectedIndex(played < DAILY_PLAY_TIMES ? 1 : 0);
}

void BarDialogPokerWindow::RefreshChipShop() {
    const ShopInfo* shop = StoreModel::inst()->dicShopInfo.Find(StoreDefine::CHIP_SHOP_ID);
    // A shop that is not in the dictionary counts as having no red dot.
    skin()->btnChipShop->imgRedDot->SetVisible(shop && shop->hasRedDot());
}

void BarDialogPokerWindow::OnStart(int stakeIndex) {
    if (stakeIndex >= LST_ONE_WAGER_DIAMOND_COUNT.Count()) return;
    // The charge is skipped only for index 0 on a first game. Index 1 is charged even then, and
    // index 0 is charged once the flag has changed.
    if (stakeIndex != 0 || !IsFirstTime()) {
        const int cost =
            LST_ONE_WAGER_DIAMOND_COUNT[stakeIndex] * _modelTexasHoldemPoker->wagerCount();
        GameManager& game = *GameManager::inst();
        // Too few diamonds ends the start before anything is charged or set, and this window stays
        // open behind the store popup.
        if (game.GetDiamond() < cost) return GameTool::DiamondNotEnoughPopupStoreWindow(0);
        game.ChangeDiamond(-cost);
        AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, cost,
                                            USE_GOLD_USAGE::USE_GOLD_USAGE_BAR_POKER);
    }
    // The table window is opened without arguments, so the model must hold the chosen stake first.
    _modelTexasHoldemPoker->Init(stakeIndex);
    WindowManager::Open<TexasHoldemPokerWindow>();
    SoundTool::inst()->PlaySoundEffect(START_PLAY_SOUND_PATH);
    // Close is called directly, since OnCloseBtnClick would also stop the music as the game
    // begins.
    Close();
    Message::Send(MsgType::START_TEXAS_HOLDEM_POKER);
}

void BarDialogPokerWindow::OnCloseBtnClick() {
    SoundTool::inst()->StopBGM();
    // Inside the bar its own tune comes back. Elsewhere the broadcast repeats the one from
    // InitControl with its last argument turned to true.
    if (Scenes::ActiveName() == "BarScene") {
        BarTool::PlayBarBGM();
    } else {
        EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, true);
    }
    Close();
}

}  // namespace tarnwick
