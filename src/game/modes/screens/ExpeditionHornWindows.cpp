/*
 * Drives the popup that spends a horn to revive fallen heroes and the dialog that restarts the
 * expedition. The horn popup lists the fallen heroes once, at opening, and OnUse later revives
 * that same list. Horns come in from the daily claim, a diamond purchase or a paid purchase, and
 * each path refreshes the count shown. Both windows work out a wait in whole seconds at opening,
 * then lower it by one on a repeating one-second timer. The diamonds and reset buttons unlock when
 * their count reaches zero.
 */
#include "game/modes/screens/ExpeditionHornWindows.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/heroes/HeroModel.h"
#include "game/liveops/QuestModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionTool.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"

namespace tarnwick {
namespace {

constexpr float CLOSE_DELAY = 1;
constexpr const char* HORN_ITEM_ID = "209";

ExpeditionModel& expedition() { return *ExpeditionModel::inst(); }
int Horns() { return GameManager::inst()->GetExpeditionHornCount(); }

// Negative values are raised to 0 before the cast, because -1 as an unsigned 32-bit number would
// read as 4294967295 seconds.
std::string CountDownText(int seconds) {
    return TimeTool::FormatSecondToHMS(static_cast<uint32_t>(std::max(seconds, 0)));
}

}  // namespace

// Needs at least two packs in the horn group: the first is sold for diamonds, the second for
// money.
void ExpeditionUseHornWindow::InitModel() {
    const auto& packs = StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::HORN);
    _goodsData1 = packs[0];
    _goodsData2 = packs[1];
    const ExpeditionModel& model = expedition();
    // A hero with no entry in dicHeroInfo does not count as fallen.
    const auto isFallen = [&model](const std::string& heroId) {
        const auto hero = model.dicHeroInfo.Find(heroId);
        return hero && !(*hero)->isAlive;
    };
    // The last set team comes first, so its fallen heroes lead the list in their marching order.
    for (const std::string& heroId : model.lstLastSetHeroOrder) {
        if (isFallen(heroId) && !_lstDeadHero.Contains(heroId)) _lstDeadHero.Add(heroId);
    }
    // Then any other owned hero that has fallen. The Contains check matters beyond display: OnUse
    // adds each listed hero to the marching order, so a duplicate here would march twice.
    for (const auto& [heroId, data] : HeroModel::inst()->dicHeroData) {
        if (isFallen(heroId) && !_lstDeadHero.Contains(heroId)) _lstDeadHero.Add(heroId);
    }
    ComputeCountDown();
}

void ExpeditionUseHornWindow::InitView() {
    AnalysticsUtil::CollectUIShowEvent("EXPEDITION_USE_HORN");
    skin()->lstHero->SetItemRenderer<UIExpeditionHeroHeadHpGrid>(
        this, [this](int index, UIExpeditionHeroHeadHpGrid& grid) {
            grid.ShowHero(_lstDeadHero[index]);
        });
    skin()->lstHero->SetItemCount(_lstDeadHero.Count());
    skin()->txtNoHero->SetVisible(_lstDeadHero.empty());
    RefreshHornCount();
    RefreshReceiveBtn();
    UIExpeditionBuyHornBtn& diamonds = *skin()->btnBuyHorn1;
    diamonds.txtHornCount->SetText(GameTool::CountText(_goodsData1->itemCount));
    diamonds.txtPrice->SetText(GameTool::CountText(_goodsData1->cost()));
    UIExpeditionBuyHornBtn& money = *skin()->btnBuyHorn2;
    money.txtHornCount->SetText(GameTool::CountText(_goodsData2->itemCount));
    money.txtPrice->SetText(IAPCenter::inst()->GetIapPrice(_goodsData2->goodsId));
    // Both buy buttons are the same component, so the one that shows a store price hides its
    // diamond icon.
    money.imgDiamond->SetVisible(false);
    RefreshBuyState();
}

void ExpeditionUseHornWindow::InitControl() {
    skin()->btnUse->onClick.Add(this, &ExpeditionUseHornWindow::OnUse);
    skin()->btnReceiveHorn->onClick.Add(this, &ExpeditionUseHornWindow::OnReceive);
    skin()->btnBuyHorn1->onClick.Add(this, &ExpeditionUseHornWindow::OnBuyWithDiamonds);
    skin()->btnBuyHorn2->onClick.Add(this, [this] { IAPCenter::inst()->BuyGoods(*_goodsData2); });
    // The message carries the product bought, so purchases of anything else are passed over.
    Message::AddListener(MsgType::PROCESS_PURCHASE, this, [this](const std::string& productId) {
        if (productId == _goodsData2->currencyId()) OnPurchaseSucceeded();
    });
    TimeManager::Add(1, {this, &ExpeditionUseHornWindow::OnSecond}, true);
}

void ExpeditionUseHornWindow::RefreshHornCount() {
    skin()->txtHornCount->SetText(Format("{0}/1", Horns()));
}

// Three outcomes: already taken today, enough daily quest points, or too few. The button is
// enabled only in the second, and OnReceive relies on that, as it checks neither the day nor the
// points.
void ExpeditionUseHornWindow::RefreshReceiveBtn() {
    using State = UIExpeditionReceiveHornBtn::State;
    UIExpeditionReceiveHornBtn& button = *skin()->btnReceiveHorn;
    if (TimeTool::IsSameDay(expedition().lastReceiveHornTime(), Clock::Now())) {
        button.SetEnabled(false);
        return button.ctrlReceiveState->SetSelectedIndex(State::TAKEN);
    }
    constexpr int NEED = ExpeditionDefine::RECEIVE_HORN_NEED_DAILY_QUEST_POINT;
    const int points = QuestModel::inst()->dailyQuestPoint();
    // Points above the need are shown as the need, so the text never reads as more than full.
    button.txtDailyQuestPoint->SetVar("HasPoint", std::min(points, NEED)).SetVar("NeedPoint", NEED);
    button.SetEnabled(points >= NEED);
    button.ctrlReceiveState->SetSelectedIndex(points >= NEED ? State::READY : State::SHORT);
}

// With a horn in hand the window shows page 1 and the purchase wait is left untouched. Otherwise
// the diamonds button is locked, with its countdown visible, until the wait is 0.
void ExpeditionUseHornWindow::RefreshBuyState() {
    if (Horns() >= 1) return skin()->ctrlHasHorn->SetSelectedIndex(1);
    skin()->ctrlHasHorn->SetSelectedIndex(0);
    UIExpeditionBuyHornBtn& diamonds = *skin()->btnBuyHorn1;
    diamonds.SetEnabled(_canBuyCountDown == 0);
    diamonds.txtBuyCountDown->SetVisible(_canBuyCountDown > 0);
    if (_canBuyCountDown > 0) {
        diamonds.txtBuyCountDown->SetVar("CountDown", CountDownText(_canBuyCountDown));
    }
}

// Seconds left before diamonds can buy again. Ten seconds after a purchase this gives INTERVAL -
// 10; from INTERVAL seconds on it gives 0. A last purchase lying a second or more in the future
// also gives 0, so a clock set back does not lock the button.
void ExpeditionUseHornWindow::ComputeCountDown() {
    const double elapsed = (Clock::Now() - expedition().lastBoughtHornTime()).totalSeconds();
    const auto whole = static_cast<int64_t>(elapsed);
    constexpr int INTERVAL = ExpeditionDefine::EXPEDITION_BUY_HORN_INTERVAL;
    _canBuyCountDown = whole >= 0 && whole < INTERVAL ? INTERVAL - static_cast<int>(whole) : 0;
}

void ExpeditionUseHornWindow::OnReceive() {
    GameManager::inst()->ChangeExpeditionHornCount(1);
    // The time must be stored before RefreshReceiveBtn runs, since that is what turns the button
    // to its taken page.
    expedition().SetLastReceiveHornTime(Clock::Now());
    RefreshHornCount();
    skin()->ctrlHasHorn->SetSelectedIndex(1);
    RefreshReceiveBtn();
}

void ExpeditionUseHornWindow::OnBuyWithDiamonds() {
    const int price = _goodsData1->cost();
    // Too few diamonds leads to the store popup, with neither horns nor diamonds changed.
    if (GameManager::inst()->GetDiamant() < price) {
        return GameTool::DiamondNotEnoughPopupStoreWindow();
    }
    GameManager::inst()->ChangeExpeditionHornCount(_goodsData1->itemCount);
    GameManager::inst()->ChangeDiamond(-price);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, price,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_EXPEDITION_HORN_BUY);
    OnPurchaseSucceeded();
}

// Shared by both ways of buying. It adds no horns itself: the diamond path has added its own
// before calling. Either purchase restarts the wait on the diamonds button.
void ExpeditionUseHornWindow::OnPurchaseSucceeded() {
    RefreshHornCount();
    skin()->ctrlHasHorn->SetSelectedIndex(1);
    // Stored first, because ComputeCountDown reads it back.
    expedition().SetLastBoughtHornTime(Clock::Now());
    ComputeCountDown();
}

// Refuses with a tip when there is no horn or nobody to revive, so a horn is not spent for
// nothing. One horn revives the whole list.
void ExpeditionUseHornWindow::OnUse() {
    if (Horns() < 1) {
        return GameTool::ShowGameTip(GameText::EXPEDITION_USE_HORN_TIP1(), GameTipBgStyle::Light);
    }
    if (_lstDeadHero.empty()) {
        return GameTool::ShowGameTip(GameText::EXPEDITION_USE_HORN_TIP2(), GameTipBgStyle::Light);
    }
    ExpeditionModel& model = expedition();
    for (const std::string& heroId : _lstDeadHero) {
        // The entry exists, since only heroes found in dicHeroInfo were put on the list.
        ExpeditionHeroInfo& hero = *model.dicHeroInfo.At(heroId);
        hero.isAlive = true;
        hero.hpRatio = 1;
        // Revived heroes join the end of the current order, in list order, and listeners are told
        // after each one.
        model.lstHeroOrder.Add(heroId);
        model.SendEvent(ExpeditionEvent::HERO_ORDER_CHANGE);
    }
    model.SaveExpeditionInfo();
    GameManager::inst()->ChangeExpeditionHornCount(-1);
    AnalysticsUtil::CollectUseMaterialEvent(USE_MATERIAL_TYPE::MATERIAL_USE_EXPEDITION_REVIVE,
                                            HORN_ITEM_ID, 1);
    RefreshHornCount();
    // Drawn again so that ShowHero picks up the new state of each hero.
    skin()->lstHero->Refresh();
    GameTool::ShowGameTip(GameText::EXPEDITION_HERO_REVIVE_COMPLETE(), GameTipBgStyle::Light);
    SoundTool::inst()->PlaySoundEffect(ExpeditionDefine::USE_HORN_SOUND_PATH);
    // The window stays open for CLOSE_DELAY and _lstDeadHero is still filled, so a second tap with
    // another horn left would add the same heroes to the order again. Hiding the button prevents
    // it.
    skin()->btnUse->SetVisible(false);
    skin()->btnBuyHorn1->SetVisible(false);
    TimeManager::Add(CLOSE_DELAY,
                     {this,
                      [this] {
                          AnalysticsUtil::CollectExpeditionUseHornEvent();
                          Close();
                      }},
                     false);
}

void ExpeditionUseHornWindow::OnSecond() {
    // Stopping at 0 keeps the count from going negative; the tick that reaches 0 still refreshes
    // and so unlocks the button.
    if (_canBuyCountDown == 0) return;
    --_canBuyCountDown;
    RefreshBuyState();
}

void ExpeditionResetWindow::InitView() {
    const double seconds = (ExpeditionTool::GetCanResetTime() - Clock::Now()).totalSeconds();
    // The fraction is dropped, so less than a second left counts as ready.
    _countDown = seconds > 0 ? static_cast<int>(seconds) : 0;
    constexpr int FLOORS = ExpeditionDefine::EXPEDITION_STAGE_FLOOR_COUNT;
    // currFloorIndex counts from 0. With four floors to a stage, index 6 gives 6 / 4 + 1 = 2 and
    // the text "2-1", the first floor of the current stage.
    skin()->txtResetDesc->SetVar("ResetFloor",
                                 Format("{0}-{1}", expedition().currFloorIndex / FLOORS + 1, 1));
    RefreshButton();
}

void ExpeditionResetWindow::InitControl() {
    // Reached only through an enabled button, which RefreshButton allows once the countdown is 0.
    // The reset is counted before the expedition is reset.
    skin()->btnReset->onClick.Add(this, [this] {
        ExpeditionModel& model = expedition();
        model.SetResetTimes(model.resetTimes() + 1);
        model.ResetExpedition();
        Close();
    });
    TimeManager::Add(1,
                     {this,
                      [this] {
                          if (_countDown == 0) return;
                          --_countDown;
                          RefreshButton();
                      }},
                     true);
}

void ExpeditionResetWindow::RefreshButton() {
    UIExpeditionResetBtn& button = *skin()->btnReset;
    button.SetEnabled(_countDown == 0);
    button.txtResetCountDown->SetVisible(_countDown > 0);
    if (_countDown > 0) button.txtResetCountDown->SetVar("CountDown", CountDownText(_countDown));
}

}  // namespace tarnwick
