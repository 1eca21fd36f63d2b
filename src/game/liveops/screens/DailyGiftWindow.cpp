/*
 * Shows the free daily gift, the daily and weekly packs on sale and the gift for a first purchase,
 * and handles claiming and buying them. InitModel prepares goods and countdowns, InitView builds a
 * cell for each pack, and InitControl, which needs those cells, connects taps, a one-second timer
 * and the model's events. Claims go through GrantGift and purchases through IAPCenter; their
 * handlers do not redraw anything, as listeners repaint the state that changed. Each list of cells
 * runs parallel to the model's list of goods, so one index names the same pack in both.
 */
#include "game/liveops/screens/DailyGiftWindow.h"

#include "game/ads/AdLabor.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreVideo.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr const char* VIDEO_SCENE = "scn_video_daily";
// Prices and discounts are floating-point numbers, so they are compared within this margin and not
// for equality.
constexpr float NO_DIFFERENCE = 0.00001f;

// Grants a gift's contents and marks it taken before showing what it gave.
void GrantGift(const std::string& giftItemId, GAIN_MONEY_USAGE money, GAIN_MATERIAL_TYPE material,
               void (DailyGiftModel::*take)()) {
    // The item data is dereferenced unchecked, so callers must first make sure that the gift
    // exists. Its itemParam names the drop to roll.
    const DropList drops =
        DropTool::RollDropInfos(ItemModel::inst()->GetItemData(giftItemId)->itemParam, 1, true);
    const GiveItemResult granted =
        ItemTool::GetAllDropItems(drops, money, material, false, 0, true);
    (DailyGiftModel::inst()->*take)();
    WindowManager::Open<GetItemWindow>(granted);
}

}  // namespace

void UIDailyGiftItemList::SetGiftItem(const std::string& giftItemId) {
    const ItemData* gift = ItemModel::inst()->GetItemData(giftItemId);
    if (!gift) return;
    // A quality of -1 means none: the controller keeps its page and no star effect is added.
    if (static_cast<int>(gift->itemQuality) != -1) {
        ctrlGiftQuality->SetSelectedIndex(gift->itemQuality);
        if (gift->itemQuality == ItemQuality::PURPLE)
            StoreTool::ShowBtnStarsEffect(*btnEffectHolder);
    }
    txtGiftName->SetText(gift->itemName_t());
    // This roll is only for display; GrantGift makes its own when the gift is claimed.
    const DropList preview = DropTool::RollDropInfos(gift->itemParam);
    // With nothing to preview, the name and quality set above stay, while the slots and the count
    // are left as they were.
    if (preview.Count() == 0) return;
    // The controller's page is the number of filled slots, capped at SHOWN_ITEMS: two drops select
    // page 2 and six select page 4.
    ctrlItemCount->SetSelectedIndex(std::min(preview.Count(), SHOWN_ITEMS));
    for (int i = 0; i < std::min(preview.Count(), SHOWN_ITEMS); ++i) {
        const std::string itemId = preview[i]->dropItemId;
        const int count = preview[i]->dropItemCount;
        frmItems[i]->SetItem(itemId, count, -1);
        // The id and count are copied into the handler, because the preview list ends with this
        // call.
        frmItems[i]->onClick.Set(
            this, [itemId, count] { WindowManager::Open<ItemInfoWindow>(itemId, count); });
    }
}

void UIDailyGiftGoodsGift::SetGoods(const GoodsData& goods) {
    frmItemList->SetGiftItem(goods.itemId);
    const IAPCenter& store = *IAPCenter::inst();
    btnBuy->txtPrice->SetText(store.GetIapPrice(goods.goodsId));
    // The old price is shown only when it differs from the current one: 4.99 against 9.99 is
    // crossed out, 4.99 against 4.99 is not.
    const bool crossedOut = std::abs(goods.price - goods.priceInvalid) >= NO_DIFFERENCE;
    btnBuy->ctrlShowInvalidPrice->SetSelectedIndex(crossedOut ? 1 : 0);
    if (crossedOut) btnBuy->txtInvalidPrice->SetText(store.GetIapInvalidPrice(goods.goodsId));
    // A discount of zero hides the badge, and its text is then left unset.
    const bool discounted = std::abs(goods.discount) >= NO_DIFFERENCE;
    ctrlShowDiscount->SetSelectedIndex(discounted ? 1 : 0);
    if (discounted) txtDiscount->SetText(StoreTool::ValueBadge(goods.discount));
}

// The cast drops the fraction of a second, so the result runs from a full day at midnight down to
// 1 in the last second, never 0.
uint32_t DailyGiftWindow::SecondsToDailyReset() {
    return TimeTool::DAY_SECOND - static_cast<uint32_t>(Clock::Now().timeOfDay().totalSeconds());
}

// Adds the whole days left after today to what remains of today. Sunday is handled apart because
// it numbers as 0 but ends the week here. On a Wednesday, day 3, at 18:00 that is 21600 seconds
// plus 4 days of 86400, or 367200.
uint32_t DailyGiftWindow::SecondsToWeeklyReset() {
    const int day = static_cast<int>(Clock::Now().dayOfWeek());
    const int daysAfterToday = day == static_cast<int>(DayOfWeek::SUNDAY) ? 0 : 7 - day;
    return SecondsToDailyReset() + static_cast<uint32_t>(daysAfterToday) * TimeTool::DAY_SECOND;
}

// The controller's selected page is the only record of the current tab, so its pages must stay in
// the order of the enum.
DailyGiftWindow::DailyGiftGroup DailyGiftWindow::group() const {
    return static_cast<DailyGiftGroup>(skin()->ctrlDailyGiftGroup->selectedIndex());
}

void DailyGiftWindow::InitModel() {
    // Comes before InitView, which walks the model's daily and weekly lists to build the cells.
    DailyGiftModel::inst()->DelayInitGoodsData();
    InitLeftSecond();
}

void DailyGiftWindow::InitView() {
    UIDailyGiftFrame& frame = *skin();
    const DailyGiftModel& model = *DailyGiftModel::inst();
    _frmDailyFreeGift = UIDailyGiftFreeGift::CreateInstance();
    _frmDailyFreeGift->frmitemList->SetGiftItem(DailyGiftDefine::DAILY_FREE_GIFT_ID);
    // The free gift goes in first, so pack 0 is the list's second child. The packs are therefore
    // also kept in _lstDailyGoodsGift, where indexes match the model's list.
    frame.lstDailyGift->AddChild(_frmDailyFreeGift);
    RefreshDailyFreeGiftGetState();
    RefreshRemoveAd();
    for (const GoodsData* goods : model.lstDailyGoodsData) {
        const Ref<UIDailyGiftGoodsGift> cell = UIDailyGiftGoodsGift::CreateInstance();
        cell->SetGoods(*goods);
        frame.lstDailyGift->AddChild(cell);
        _lstDailyGoodsGift.Add(cell);
    }
    RefreshDailyGoodsBoughtState();
    for (const GoodsData* goods : model.lstWeeklyGoodsData) {
        const Ref<UIDailyGiftGoodsGift> cell = UIDailyGiftGoodsGift::CreateInstance();
        cell->SetGoods(*goods);
        frame.lstWeeklyGift->AddChild(cell);
        _lstWeeklyGoodsGift.Add(cell);
    }
    RefreshWeeklyGoodsBoughtState();
    // The weekly tab never shows a dot; nothing else in this class changes it.
    frame.btnWeeklyGift->imgRedDot->SetVisible(false);
    frame.frmFirstPayGift->frmItemList->SetGiftItem(DailyGiftDefine::FIRST_PAY_GIFT_ID);
    RefreshFirstPayGiftState();
    RefreshCountDown();
    // Runs before InitControl attaches OnGroupChange, so choosing the first tab does not count as
    // a switch by the player.
    InitShowGroup();
}

void DailyGiftWindow::InitControl() {
    UIDailyGiftFrame& frame = *skin();
    frame.btnClose->onClick.Add(this, &DailyGiftWindow::OnCloseBtnClick);
    frame.ctrlDailyGiftGroup->onChanged.Add(this, &DailyGiftWindow::OnGroupChange);
    _frmDailyFreeGift->btnWatchAd->onClick.Add(this, &DailyGiftWindow::OnDailyFreeGiftClick);
    const DailyGiftModel& goods = *DailyGiftModel::inst();
    for (const Ref<UIDailyGiftGoodsGift>& cell : _lstDailyGoodsGift) {
        // The handler carries the button rather than an index and looks up its cell when tapped.
        // The goods list is captured by reference and is read at that moment.
        cell->btnBuy->onClick.Add(this, [this, &goods, button = Ref<Widget>(cell->btnBuy)] {
            OnBuyBtnClick(_lstDailyGoodsGift, goods.lstDailyGoodsData, button);
        });
    }
    for (const Ref<UIDailyGiftGoodsGift>& cell : _lstWeeklyGoodsGift) {
        cell->btnBuy->onClick.Add(this, [this, &goods, button = Ref<Widget>(cell->btnBuy)] {
            OnBuyBtnClick(_lstWeeklyGoodsGift, goods.lstWeeklyGoodsData, button);
        });
    }
    frame.frmFirstPayGift->btnGet->onClick.Add(this, &DailyGiftWindow::OnFirstPayGiftBtnClick);
    // The final true makes the timer repeat, which gives OnSecondUpdate its one call per second.
    TimeManager::Add(1.f, {this, &DailyGiftWindow::OnSecondUpdate}, true);

    DailyGiftModel& model = *DailyGiftModel::inst();
    // InitLeftSecond sets the weekly countdown as well as the daily one, so the weekly reset below
    // only has to repaint its cells.
    model.AddListener(DailyGiftEvent::RESET_DAILY_GIFT, this, [this] {
        InitLeftSecond();
        RefreshDailyFreeGiftGetState();
        RefreshDailyGoodsBoughtState();
    });
    model.AddListener(DailyGiftEvent::GET_DAILY_FREE_GIFT, this,
                      &DailyGiftWindow::RefreshDailyFreeGiftGetState);
    model.AddListener(DailyGiftEvent::BUY_DAILY_GIFT_GOODS, this,
                      &DailyGiftWindow::RefreshDailyGoodsBoughtState);
    model.AddListener(DailyGiftEvent::RESET_WEEKLY_GIFT, this,
                      &DailyGiftWindow::RefreshWeeklyGoodsBoughtState);
    model.AddListener(DailyGiftEvent::BUY_WEEKLY_GIFT_GOODS, this,
                      &DailyGiftWindow::RefreshWeeklyGoodsBoughtState);
    model.AddListener(DailyGiftEvent::GET_FIRST_PAY_GIFT, this,
                      &DailyGiftWindow::OnFirstPayGiftTaken);
    // Any processed purchase can make the first-purchase gift claimable, so its state is read
    // again here.
    Message::AddListener(MsgType::PROCESS_PURCHASE, this,
                         &DailyGiftWindow::RefreshFirstPayGiftState);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &DailyGiftWindow::RefreshRemoveAd);
    // Reports the tab the window opened on; later switches are reported by OnGroupChange.
    AnalysticsUtil::CollectOpenDailyGiftEvent(static_cast<int>(group()));
}

void DailyGiftWindow::InitLeftSecond() {
    _dailyGiftResetCountDown = SecondsToDailyReset();
    _weeklyGiftResetCountDown = SecondsToWeeklyReset();
}

// Both stop at naught: the reset that follows sets them again.
void DailyGiftWindow::OnSecondUpdate() {
    // The counters are unsigned, so going below zero would wrap round to a huge number of seconds.
    if (_dailyGiftResetCountDown > 0) --_dailyGiftResetCountDown;
    if (_weeklyGiftResetCountDown > 0) --_weeklyGiftResetCountDown;
    RefreshCountDown();
}

void DailyGiftWindow::RefreshCountDown() {
    uint32_t left = 0;
    switch (group()) {
        case DailyGiftGroup::DAILY_GIFT: left = _dailyGiftResetCountDown; break;
        case DailyGiftGroup::WEEKLY_GIFT: left = _weeklyGiftResetCountDown; break;
        // This tab has no deadline, so the text is left untouched.
        case DailyGiftGroup::FIRST_PAY_GIFT: return;
    }
    skin()->txtCountDown->SetVar("LeftTime",
                                 TimeTool::FormatSecondToBestFit(left, GameText::DAY_HOUR()));
}

// Opens on the weekly tab when the daily one has nothing left and a weekly pack is still unbought;
// otherwise the selected tab stays. If there are no daily packs, Any is false and taking the free
// gift alone makes the day done.
void DailyGiftWindow::InitShowGroup() {
    const DailyGiftModel& model = *DailyGiftModel::inst();
    const bool dailyDone =
        model.getedDaityFreeGift() && !model.lstDailyGoodsData.Any([&](const GoodsData* goods) {
            return !model.IsDailyGiftGoodsBought(goods->goodsId);
        });
    const bool weeklyLeft = model.lstWeeklyGoodsData.Any(
        [&](const GoodsData* goods) { return !model.IsWeeklyGiftGoodsBought(goods->goodsId); });
    if (dailyDone && weeklyLeft) {
        skin()->ctrlDailyGiftGroup->SetSelectedIndex(DailyGiftGroup::WEEKLY_GIFT);
    }
}

void DailyGiftWindow::RefreshRemoveAd() {
    _frmDailyFreeGift->btnWatchAd->ctrlRemoveAd->SetSelectedIndex(
        AdLabor::CanRemoveAd(VIDEO_SCENE) ? 1 : 0);
}

void DailyGiftWindow::RefreshDailyFreeGiftGetState() {
    const bool taken = DailyGiftModel::inst()->getedDaityFreeGift();
    _frmDailyFreeGift->ctrlGeted->SetSelectedIndex(taken ? 1 : 0);
    // The dot on the daily tab stands for the free gift alone; unbought packs do not light it.
    skin()->btnDailyGift->imgRedDot->SetVisible(!taken);
}

void DailyGiftWindow::RefreshDailyGoodsBoughtState() {
    const DailyGiftModel& model = *DailyGiftModel::inst();
    for (int i = 0; i < _lstDailyGoodsGift.Count(); ++i) {
        // Relies on the cells having been added in the order of the model's list, one for each
        // pack.
        const bool bought = model.IsDailyGiftGoodsBought(model.lstDailyGoodsData[i]->goodsId);
        _lstDailyGoodsGift[i]->ctrlBought->SetSelectedIndex(bought ? 1 : 0);
    }
}

void DailyGiftWindow::RefreshWeeklyGoodsBoughtState() {
    const DailyGiftModel& model = *DailyGiftModel::inst();
    for (int i = 0; i < _lstWeeklyGoodsGift.Count(); ++i) {
        const bool bought = model.IsWeeklyGiftGoodsBought(model.lstWeeklyGoodsData[i]->goodsId);
        _lstWeeklyGoodsGift[i]->ctrlBought->SetSelectedIndex(bought ? 1 : 0);
    }
}

// Three cases: once taken, the tab's button disappears; before any purchase it shows without a
// dot; after one it shows a dot and the gift can be claimed.
void DailyGiftWindow::RefreshFirstPayGiftState() {
    UIDailyGiftFrame& frame = *skin();
    if (DailyGiftModel::inst()->getedFirstPayGift())
        return frame.btnFirstPayGift->SetVisible(false);
    frame.btnFirstPayGift->SetVisible(true);
    const bool paid = IAPCenter::inst()->hasIAP();
    frame.frmFirstPayGift->ctrlCanGetReward->SetSelectedIndex(paid ? 1 : 0);
    frame.btnFirstPayGift->imgRedDot->SetVisible(paid);
}

void DailyGiftWindow::OnGroupChange() {
    // The countdown depends on the tab, so it is redrawn now and does not wait for the next tick.
    RefreshCountDown();
    skin()->lstDailyGift->ScrollToItem(0);
    skin()->lstWeeklyGift->ScrollToItem(0);
    AnalysticsUtil::CollectOpenDailyGiftEvent(static_cast<int>(group()));
}

// Only the untaken page shows the button that leads here.
void DailyGiftWindow::OnDailyFreeGiftClick() {
    const StoreVideo video(VIDEO_SCENE);
    // A skipped video counts as watched: it is tallied and the reward path runs at once with true.
    if (video.IsSkipped()) {
        video.CountSkipped();
        return OnDailyFreeGiftVideoClose(true);
    }
    if (!video.CheckAvailableOnTap(_adClick)) return;
    // The gift is granted only in the callback, once the ad reports whether it earned the reward.
    AdLabor::ShowVideoAd(VIDEO_SCENE, {this, &DailyGiftWindow::OnDailyFreeGiftVideoClose});
}

void DailyGiftWindow::OnDailyFreeGiftVideoClose(bool rewarded) {
    // An ad that was not rewarded gives nothing. The gift's data is checked here because GrantGift
    // dereferences it; if it is missing, the gift stays untaken.
    if (!rewarded || !ItemModel::inst()->GetItemData(DailyGiftDefine::DAILY_FREE_GIFT_ID)) return;
    GrantGift(
        DailyGiftDefine::DAILY_FREE_GIFT_ID, GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_DAILY_FREE_REWARD,
        GAIN_MATERIAL_TYPE::MATERIAL_GAIN_DAILY_FREE_REWARD, &DailyGiftModel::GetDailyFreeGift);
}

void DailyGiftWindow::OnBuyBtnClick(const List<Ref<UIDailyGiftGoodsGift>>& cells,
                                    const List<const GoodsData*>& goods,
                                    const Ref<Widget>& button) {
    // Turns the tapped button into a position in the cells, which is also the pack's position in
    // goods. The bounds check covers a button that is not found and a goods list shorter than the
    // cells.
    const int index = cells.FindIndex(
        [&](const Ref<UIDailyGiftGoodsGift>& cell) { return Ref<Widget>(cell->btnBuy) == button; });
    if (index < 0 || index >= goods.Count()) return;
    IAPCenter::inst()->BuyGoods(*goods[index]);
}

void DailyGiftWindow::OnFirstPayGiftBtnClick() {
    // Without a purchase the button leads to the store and closes this window; nothing is granted.
    if (!IAPCenter::inst()->hasIAP()) {
        GameTool::GoToStore();
        return Close();
    }
    if (!ItemModel::inst()->GetItemData(DailyGiftDefine::FIRST_PAY_GIFT_ID)) return;
    GrantGift(DailyGiftDefine::FIRST_PAY_GIFT_ID, GAIN_MONEY_USAGE::FIRST_CHARGE_GIFT,
              GAIN_MATERIAL_TYPE::MATERIAL_GAIN_FIRST_CHARGE_GIFT,
              &DailyGiftModel::GetFirstPayGift);
}

// The tab whose button has just been hidden would otherwise stay open, so the window returns to
// the daily one.
void DailyGiftWindow::OnFirstPayGiftTaken() {
    skin()->btnFirstPayGift->SetVisible(false);
    skin()->ctrlDailyGiftGroup->SetSelectedIndex(DailyGiftGroup::DAILY_GIFT);
}

}  // namespace tarnwick
