/*
 * Keeps the store's equipment chest cards up to date and turns taps on them into opens, a purchase
 * or a preview window. Construction finds the golden chest's goods first, since the price and
 * visibility refreshes depend on them, then paints every card, and only then subscribes to
 * changes. After that a timer, store events, diamond changes and subscription messages each rerun
 * one small refresh, which reads the models afresh. The blue and purple cards share one
 * calculation of keys and free opens, while the two golden cards have neither.
 */
#include "game/store/screens/UIStoreEquipChestFrame.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/draw/Template.h"
#include "game/core/EventCenter.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/store/StoreModel.h"
#include "game/store/StoreVideo.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/screens/ChestCards.h"
#include "game/store/screens/StoreCards.h"
#include "game/store/screens/StoreEquipChestShowWindow.h"
#include "game/ui/UIStoreItemGrid.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace StoreDefine;

constexpr float CHEST_EFFECT_DEPTH = 1000;

// K keys, and whether a free open is due.
struct ChestState {
    int keys;
    bool free;
    // Counts down to the next free open. It is zero or negative once `free` is true, so the cards
    // show it only while no free open is due.
    double secondsLeft;
    // A free open counts on top of the keys: 2 keys with a free open due make 3, and no keys with
    // none due make 0, which puts a card on its countdown page.
    int opens() const { return free ? keys + 1 : keys; }
};

// The interval is in seconds and the free open is due the moment it has fully passed. With an
// interval of 100, 40 seconds elapsed gives not free and 60 left, and 100 elapsed gives free and 0
// left.
ChestState StateOf(int keys, DateTime lastFreeOpenTime, int interval) {
    const double elapsed = (Clock::Now() - lastFreeOpenTime).totalSeconds();
    return {keys, elapsed >= interval, interval - elapsed};
}

void PlaceEffect(const Ref<Graph>& holder, const char* path, float scale) {
    ShowInHolder(holder, Template::Load(path), scale, CHEST_EFFECT_DEPTH);
}

}  // namespace

void UIStoreEquipChest::PlayLooping(bool shake) {
    const Ref<Transition>& wanted = shake ? tShake : tNormal;
    const Ref<Transition>& other = shake ? tNormal : tShake;
    // RefreshFreeState calls this on each run, so a loop already playing must be left alone, or it
    // would jump back to its start every time. Stopping the other one first keeps the two from
    // moving the same chest together.
    if (wanted->playing()) return;
    other->Stop();
    wanted->Loop();
}

// The price is kept because later diamond changes recolour it without passing it in again. It has
// to be stored before RefreshShortage, which draws from the stored value.
void UIStoreOpenChestBtn::SetOpens(int openTimes, int price) {
    _price = price;
    txtOpenTimes->SetVar("OpenTimes", std::to_string(openTimes));
    RefreshShortage();
}

void UIStoreOpenChestBtn::RefreshShortage() { ShowDiamondPrice(*txtPrice, _price); }

// This stops only the start of the touch. The click is a separate event, so each tip button's
// click handler must also call StopPropagation itself, as the ones here and on the pet eggs do.
void StopAtTipButton(Widget& tip) {
    tip.onTouchBegin.Add(&tip, [](UiEvent& event) { event.StopPropagation(); });
}

void UIStoreEquipChestFrame::OnConstructed() {
    const GoodsList& golden =
        StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::EQUIP_CHEST_GOLEND);
    // Only the first goods of the group is sold here. If the group is empty the pointer stays
    // null, and then the golden card is hidden, its prices are skipped and its click does nothing.
    if (!golden.empty()) equipChestGoldenGoodsData = &*golden.front();
    InitView();
    InitControl();
}

void UIStoreEquipChestFrame::InitView() {
    RefreshChestPurpleGuaranteedLeftOpenTimes();
    RefreshFreeState();
    RefreshCost();
    ShowChestEffect();
    // These two chests have no free open or key to wait for, so they get the calm loop once and
    // nothing changes it later. RefreshFreeState picks the loop for the blue and purple ones.
    btnChestPurpleGolden->frmChest->PlayLooping(false);
    btnChestGolden->frmChest->PlayLooping(false);
    RefreshChestGoldenVisible();
}

void UIStoreEquipChestFrame::InitControl() {
    // A free open falls due simply because time passes, with no event to announce it, so the
    // countdowns and pages have to be polled.
    TimeManager::Add(1, {this, &UIStoreEquipChestFrame::RefreshFreeState}, true);
    btnChestBlue->onClick.Add(this, &UIStoreEquipChestFrame::OnChestBlueBtnClick);
    btnChestPurple->onClick.Add(this, &UIStoreEquipChestFrame::OnChestPurpleBtnClick);
    btnChestPurpleGolden->onClick.Add(this, &UIStoreEquipChestFrame::OnChestPurpleGoldenBtnClick);
    btnChestGolden->onClick.Add(this, &UIStoreEquipChestFrame::OnChestGoldenBtnClick);
    btnChestBlue->btnTip->onClick.Add(this, &UIStoreEquipChestFrame::OnChestBlueTipBtnClick);
    btnChestPurple->btnTip->onClick.Add(this, &UIStoreEquipChestFrame::OnChestPurpleTipBtnClick);
    btnChestPurpleGolden->btnTip->onClick.Add(
        this, &UIStoreEquipChestFrame::OnChestPurpleGoldenTipBtnClick);
    btnChestGolden->btnTip->onClick.Add(this, &UIStoreEquipChestFrame::OnChestGoldenTipBtnClick);
    // The tip buttons sit inside cards that are buttons too, so without this a touch on a tip
    // would also be a touch on its card.
    for (Widget* tip : {&*btnChestBlue->btnTip, &*btnChestPurple->btnTip,
                        &*btnChestPurpleGolden->btnTip, &*btnChestGolden->btnTip}) {
        StopAtTipButton(*tip);
    }

    StoreModel& store = *StoreModel::inst();
    store.AddListener(StoreEvent::CHEST_PURPLE_GUARANTEED_LEFT_OPEN_TIMES_UPDATE, this,
                      &UIStoreEquipChestFrame::RefreshChestPurpleGuaranteedLeftOpenTimes);
    store.AddListener(StoreEvent::CHEST_GOLDEN_UNLOCK_STATE_CHANGE, this,
                      &UIStoreEquipChestFrame::RefreshChestGoldenVisible);
    // A new diamond balance changes only how the costs are coloured, so the fixed prices are not
    // written again. Neither argument of the event is needed.
    EventCenter::AddListener(SelfEventType::UPDATE_DIAMOND, this,
                             [this](int, bool) { RefreshShortage(); });
    Message::AddListener(MsgType::DIAMOND_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &UIStoreEquipChestFrame::RefreshFreeState);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &UIStoreEquipChestFrame::RefreshFreeState);
}

// Keys come from the achievement rewards and free open times from the store. The two cards number
// their `ctrlFree` pages differently, so an index from one must not be reused for the other: the
// countdown is page 3 on blue and page 2 on purple.
void UIStoreEquipChestFrame::RefreshFreeState() {
    const StoreModel& store = *StoreModel::inst();
    const AchievementRewardModel& keys = *AchievementRewardModel::inst();

    const ChestState blue =
        StateOf(keys.blueKeyCount(), store.chestBlueLastFreeOpenTime(), CHEST_BLUE_FREE_INTERVAL);
    UIStoreEquipChestBlue& blueCard = *btnChestBlue;
    if (blue.opens() < 1) {
        blueCard.ctrlFree->SetSelectedIndex(3);
        blueCard.txtCountDown->SetVar("CountDown", ChestCountDown(blue.secondsLeft));
    } else {
        // On blue a key takes precedence over the free open. Without keys, reaching this branch
        // means the free open is due, and the page depends on whether its video is skipped. With 2
        // keys and a free open due, the card shows page 2, "2/1" and a total of 3.
        if (blue.keys < 1) {
            blueCard.ctrlFree->SetSelectedIndex(StoreVideo(CHEST_BLUE_AD_SCENE).IsSkipped() ? 1
                                                                                            : 0);
        } else {
            blueCard.ctrlFree->SetSelectedIndex(2);
            blueCard.txtKeyCount->SetText(Format("{0}/1", blue.keys));
        }
        blueCard.txtCanOpenTimes->SetText(std::to_string(blue.opens()));
    }
    blueCard.frmChest->PlayLooping(blue.opens() >= 1);

    const ChestState purple = StateOf(keys.purpleKeyCount(), store.chestPurpleLastFreeOpenTime(),
                                      CHEST_PURPLE_FREE_INTERVAL);
    UIStoreEquipChestPurple& purpleCard = *btnChestPurple;
    if (purple.opens() < 1) {
        purpleCard.ctrlFree->SetSelectedIndex(2);
        purpleCard.txtCountDown->SetVar("CountDown", ChestCountDown(purple.secondsLeft));
    } else {
        // On purple the free open takes precedence over keys, the reverse of blue. With 2 keys it
        // shows page 0 and a total of 3 when the free open is due. Otherwise it shows page 1,
        // "2/1", a total of 2 and the time left until the free open.
        if (purple.free) {
            purpleCard.ctrlFree->SetSelectedIndex(0);
        } else {
            purpleCard.ctrlFree->SetSelectedIndex(1);
            purpleCard.txtKeyCount->SetText(Format("{0}/1", purple.keys));
            purpleCard.txtCountDown->SetVar("CountDown", ChestCountDown(purple.secondsLeft));
        }
        purpleCard.txtCanOpenTimes->SetText(std::to_string(purple.opens()));
    }
    purpleCard.frmChest->PlayLooping(purple.opens() >= 1);
}

// The golden chest is left out because its price comes from its goods and not from a diamond cost.
void UIStoreEquipChestFrame::RefreshShortage() {
    ShowDiamondPrice(*btnChestBlue->txtCost, CHEST_BLUE_COST);
    ShowDiamondPrice(*btnChestPurple->txtCost, CHEST_PURPLE_COST);
    ShowDiamondPrice(*btnChestPurpleGolden->txtCost, CHEST_PURPLE_GOLDEN_COST);
}

void UIStoreEquipChestFrame::RefreshCost() {
    RefreshShortage();
    btnChestPurpleGolden->txtCostInvalid->SetText(
        GameTool::CountText(CHEST_PURPLE_GOLDEN_COST_INVALID));
    // Everything below reads the golden goods, so the diamond prices must be set above this line
    // to appear even when there are none.
    if (!equipChestGoldenGoodsData) return;
    const GoodsData& golden = *equipChestGoldenGoodsData;
    btnChestGolden->txtPrice->SetText(StoreCards::IapPrice(golden));
    btnChestGolden->txtPriceInvalid->SetText(StoreCards::IapInvalidPrice(golden));
    btnChestGolden->frmDiscount->txtDiscount->SetText(DiscountPercent(golden.discount));
}

void UIStoreEquipChestFrame::RefreshChestPurpleGuaranteedLeftOpenTimes() {
    btnChestPurple->txtGuaranteedLeftOpenTimes->SetVar(
        "count", StoreModel::inst()->chestPurpleGuaranteedLeftOpenTimes());
}

// Being unlocked is not enough: without goods the card would have no price and nothing to buy, so
// it stays hidden.
void UIStoreEquipChestFrame::RefreshChestGoldenVisible() {
    btnChestGolden->SetVisible(StoreModel::inst()->chestGoldenUnlock() &&
                               equipChestGoldenGoodsData);
}

// The purple golden chest reuses the purple chest's effect, and both golden cards use the same
// button effect.
void UIStoreEquipChestFrame::ShowChestEffect() {
    constexpr float SMALL = 100;
    constexpr float LARGE = 120;
    PlaceEffect(btnChestBlue->frmChest->chestEffectHolder, CHEST_BLUE_EFFECT, SMALL);
    PlaceEffect(btnChestPurple->frmChest->chestEffectHolder, CHEST_PURPLE_EFFECT, LARGE);
    PlaceEffect(btnChestPurpleGolden->frmChest->chestEffectHolder, CHEST_PURPLE_EFFECT, LARGE);
    PlaceEffect(btnChestGolden->frmChest->chestEffectHolder, CHEST_GOLDEN_EFFECT, LARGE);
    PlaceEffect(btnChestPurpleGolden->buttonEffectHolder, CHEST_PURPLE_GOLDEN_BTN_EFFECT, SMALL);
    PlaceEffect(btnChestGolden->buttonEffectHolder, CHEST_PURPLE_GOLDEN_BTN_EFFECT, SMALL);
}

void UIStoreEquipChestFrame::OnChestBlueBtnClick() {
    StoreTool::TryOpenEquipChestBlue(false, true);
    // The step is over even when the open was refused.
    GuideTool::CompleteIfCurrent(GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE);
}

void UIStoreEquipChestFrame::OnChestPurpleBtnClick() {
    StoreTool::TryOpenEquipChestPurple(false, true);
    GuideTool::CompleteIfCurrent(GuideKey::OPEN_EQUIP_CHEST_PURPLE);
}

void UIStoreEquipChestFrame::OnChestPurpleGoldenBtnClick() {
    StoreTool::TryOpenEquipChestPurpleGolden(true);
}

void UIStoreEquipChestFrame::OnChestGoldenBtnClick() {
    // The card is already hidden in this case, but the handler dereferences the pointer and so
    // checks it for itself.
    if (!equipChestGoldenGoodsData) return;
    StoreCards::BuyGoods(*equipChestGoldenGoodsData);
}

// Without the stop, the click would go on to the card and try to open the chest as well as the
// preview. The same holds for the other tip handlers. The last argument is the guaranteed-open
// counter, which only the purple chest has, so the others pass 0.
void UIStoreEquipChestFrame::OnChestBlueTipBtnClick(UiEvent& event) {
    event.StopPropagation();
    WindowManager::Open<StoreEquipChestShowWindow>(
        StoreChestType::BLUE, StoreTool::GetChestBlueCurrDropId(true), std::string(), 0);
}

void UIStoreEquipChestFrame::OnChestPurpleTipBtnClick(UiEvent& event) {
    event.StopPropagation();
    WindowManager::Open<StoreEquipChestShowWindow>(
        StoreChestType::PURPLE, StoreTool::GetChestPurpleCurrDrop(false, true), std::string(),
        StoreModel::inst()->chestPurpleGuaranteedLeftOpenTimes());
}

void UIStoreEquipChestFrame::OnChestPurpleGoldenTipBtnClick(UiEvent& event) {
    event.StopPropagation();
    WindowManager::Open<StoreEquipChestShowWindow>(
        StoreChestType::PURPLE_GOLDEN, StoreTool::GetChestPurpleGoldenCurrDropId(false, true),
        std::string(), 0);
}

void UIStoreEquipChestFrame::OnChestGoldenTipBtnClick(UiEvent& event) {
    event.StopPropagation();
    WindowManager::Open<StoreEquipChestShowWindow>(StoreChestType::GOLDEN, CHEST_GOLDEN_DROP_ID,
                                                   std::string(), 0);
}

}  // namespace tarnwick
