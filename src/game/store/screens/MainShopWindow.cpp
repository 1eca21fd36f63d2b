/*
 * Shows the rolled shops a page at a time and keeps prices, balances, limits and the countdown in
 * step with the player's state. The page index picks both the shop id and the currency in the
 * header; the shop supplies a sorted list of shared slots, which the cell renderer draws.
 * InitModel has to choose the page and its list before InitView draws them. From then on listeners
 * and a timer redraw the parts their event touches, and a tap on a price hands the slot to the
 * purchase command.
 */
#include "game/store/screens/MainShopWindow.h"

#include "engine/core/Log.h"
#include "engine/draw/Template.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/AssetManager.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemModel.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/liveops/QuestDefine.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/store/StoreDefine.h"
#include "game/store/StoreModel.h"
#include "game/store/StoreVideo.h"
#include "game/store/goods/BuyGoodsCommond.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr char ITEM_EFFECT[] = "Perfabs/Wyv_zbtb01";
constexpr char AD_ICON[] = "ui://Common/商店-广告图标";
constexpr float ITEM_EFFECT_SCALE = 100;
// The page tables, the buttons gathered in InitView and LST_MAIN_SHOP_ID all share one order, so a
// new page needs an entry in each.
constexpr int PAGE_COUNT = 4;

// Indices for the two-state controllers of a cell and its button.
enum Toggle { OFF = 0, ON = 1 };

// By MainShopPage.
constexpr const char* PAGE_CURRENCY_ITEMS[PAGE_COUNT] = {
    ItemDefine::DIAMOND_ITEM_ID, ItemDefine::SOUL_STONE_ID, ItemDefine::POKER_CHIP_ID,
    ItemDefine::EXPEDITION2_TOKEN_ITEM_ID};

// The item that a goods is paid with: a material, or the coins or diamonds of a currency.
std::string CurrencyItemOf(const GoodsData& goods) {
    // For an exchange the currency id is already an item id and passes straight through.
    if (goods.saleType == SaleType::MATERIAL_EXCHANGE) return goods.currencyId();
    // Other goods carry a CurrencyType number as text; whatever is not coins counts as diamonds.
    const bool inCoins = goods.currencyId() == std::to_string(static_cast<int>(CurrencyType::COIN));
    return inCoins ? ItemDefine::COIN_ITEM_ID : ItemDefine::DIAMOND_ITEM_ID;
}

// Coins and diamonds are read from GameManager; other items are counted by ItemModel.
int BalanceOf(const std::string& itemId) {
    if (itemId == ItemDefine::COIN_ITEM_ID) return GameManager::inst()->GetCoin();
    if (itemId == ItemDefine::DIAMOND_ITEM_ID) return GameManager::inst()->GetDiamond();
    return ItemModel::inst()->GetItemCount(itemId);
}

bool IsShopPage(int page) { return page >= 0 && page < PAGE_COUNT; }

// No shop has the id 0, so an unknown page finds none.
int ShopIdOfPage(int page) { return IsShopPage(page) ? StoreDefine::LST_MAIN_SHOP_ID[page] : 0; }

// Gives the current and the invalid price the same icon, and switches the icon back on in a reused
// cell where a free or sold-out goods had turned it off.
void ShowPriceIcon(UIMainShopBuyBtn& button, const std::string& itemId) {
    const std::string icon = ItemModel::inst()->GetItemIcon(itemId);
    for (UIMainShopPriceFrame* frame : {&*button.frmPrice, &*button.frmInvalidPrice}) {
        frame->ctrlHasIcon->SetSelectedIndex(ON);
        frame->imgCurrencyIcon->SetUrl(icon);
    }
}

}  // namespace

MainShopWindow::MainShopWindow(MainShopPage page)
    : WindowOf(FULL_SCREEN), _initMainShopPage(page) {}

int MainShopWindow::shopId() const { return ShopIdOfPage(_pageIndex); }

void MainShopWindow::InitModel() {
    // Sent whichever page the window opens on, not just for soul stones.
    AnalysticsUtil::CollectMainSoulStoneShopUIShowEvent();
    _pageIndex = static_cast<int>(_initMainShopPage);
    SetCurrPageGoodsInfoList();
}

void MainShopWindow::SetCurrPageGoodsInfoList() {
    const ShopInfo* shop = StoreModel::inst()->dicShopInfo.Find(shopId());
    // A shop that has not arrived yet gives an empty list, so the page draws no goods until
    // OnRefreshShopInfo fetches them.
    _lstGoodsInfo = shop ? shop->SortedGoods() : List<Shared<ShopGoodsInfo>>{};
}

void MainShopWindow::InitView() {
    UIMainShopFrame& frame = *skin();
    // The position in this list is the page number that RefreshPageBtnRedDot looks up.
    _lstPageBtn = {frame.btnPageDiamond, frame.btnPageSourlStone, frame.btnPageChip,
                   frame.btnExpedition2};
    if (IsShopPage(_pageIndex)) frame.ctrlPage->SetSelectedIndex(_pageIndex);
    frame.frmGoods->lstPartition->SetItemRenderer(this, &MainShopWindow::RenderPartitionListItem);
    frame.frmGoods->lstGoods->SetItemRenderer(this, &MainShopWindow::RenderGoodsListItem);
    // Loaded before RefreshGoodsList, since the cells read it as they are drawn.
    _itemEffect = AssetManager::Load<Template>(ITEM_EFFECT);
    RefreshCurrencyCount();
    RefreshCountDown();
    RefreshGoodsList();
    RefreshPageBtnRedDot();
}

void MainShopWindow::InitControl() {
    UIMainShopFrame& frame = *skin();
    TimeManager::Add(1.f, {this, &MainShopWindow::RefreshCountDown}, true);
    frame.btnClose->onClick.Add(this, &MainShopWindow::OnCloseBtnClick);
    frame.btnShopTip->onClick.Add(this,
                                  [this] { WindowManager::Open<MainShopTipWindow>(_pageIndex); });
    frame.ctrlPage->onChanged.Add(this, &MainShopWindow::OnPageChanged);
    StoreModel& store = *StoreModel::inst();
    store.AddListener(StoreEvent::REFRESH_SHOP_INFO, this, &MainShopWindow::OnRefreshShopInfo);
    // Redraws the slots already held without fetching them again, so the goods keep their places
    // until the page changes or the shop refreshes.
    store.AddListener(StoreEvent::SHOP_GOODS_BOUGHT_TIMES_UPDATE, this, [this] {
        RefreshGoodsList();
        RefreshPageBtnRedDot();
    });
    // A balance shows in two places: the header count, and the cells, whose buy buttons are
    // enabled by what the player can afford.
    const auto onBalance = [this] {
        RefreshGoodsList();
        RefreshCurrencyCount();
    };
    ItemModel::inst()->AddListener(ItemEvent::ITEM_INFO_UPDATE, this, onBalance);
    EventCenter::AddListener(SelfEventType::UPDATE_DIAMOND, this,
                             [onBalance](int, bool) { onBalance(); });
    // Cells paid with a video choose their icon by whether the video is skipped, which membership
    // can change.
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &MainShopWindow::RefreshGoodsList);
}

void MainShopWindow::RefreshCurrencyCount() {
    // The page index comes from a controller, so it is checked before it indexes the currency
    // table; a bad one leaves the old count standing.
    if (!IsShopPage(_pageIndex)) {
        Log::Error("未处理的分页 {0}", _pageIndex);
        return;
    }
    skin()->txtCurrencyCount->SetText(std::to_string(BalanceOf(PAGE_CURRENCY_ITEMS[_pageIndex])));
}

void MainShopWindow::RefreshCountDown() {
    const ShopInfo* shop = StoreModel::inst()->dicShopInfo.Find(shopId());
    const ShopData* data = StoreModel::inst()->dicShopData.Find(shopId());
    const bool open = StoreModel::inst()->mainShopUnlocked;
    skin()->ctrlOpen->SetSelectedIndex(open ? 1 : 0);
    // Until then the shops open with the hero mode, which comes with its growth quest: named, so
    // that a player knows how far there is still to go.
    if (!open) {
        const QuestData& opening = QuestModel::inst()->GetQuestData(QuestId::HERO_MODE);
        skin()->txtOpens->SetVar("Quest", QuestTool::GetQuestDesc(opening));
    }
    // Stays 0 while the shops are locked or the shop or its data is missing, so the text still
    // gets a value.
    int64_t left = 0;
    if (shop && data && open) {
        const auto elapsed =
            static_cast<int64_t>((Clock::Now() - shop->lastRefreshTime).totalSeconds());
        // An overdue refresh is held at 0, because the unsigned cast below would turn -5 into
        // 4294967291. With an interval of 86400 and 3600 seconds gone, 82800 remain.
        left = std::max<int64_t>(0, data->refreshInterval - elapsed);
    }
    skin()->txtCountDown->SetVar(
        "CountDown",
        TimeTool::FormatSecondToBestFit(static_cast<uint32_t>(left), GameText::DAY_HOUR()));
}

void MainShopWindow::RefreshGoodsList() {
    UIMainShopGoodsFrame& goods = *skin()->frmGoods;
    goods.lstGoods->SetItemCount(_lstGoodsInfo.Count());
    goods.lstGoods->ResizeToFit();
    const int columns = goods.lstGoods->columnCount();
    // One strip for each started row and one more: 7 goods in 3 columns give (7 + 2) / 3 + 1 = 4,
    // and an empty shop still gets 1. The column count must not be 0.
    goods.lstPartition->SetItemCount((_lstGoodsInfo.Count() + columns - 1) / columns + 1);
}

// Goes over all the pages and not just the open one, so a page change needs no call to it. A shop
// not found shows no dot.
void MainShopWindow::RefreshPageBtnRedDot() {
    for (int page = 0; page < _lstPageBtn.Count(); ++page) {
        const ShopInfo* shop = StoreModel::inst()->dicShopInfo.Find(ShopIdOfPage(page));
        _lstPageBtn[page]->imgRedDot->SetVisible(shop && shop->hasRedDot());
    }
}

void MainShopWindow::RenderPartitionListItem(int, UIMainShopPartitionItem& item) {
    if (IsShopPage(_pageIndex)) item.ctrlPage->SetSelectedIndex(_pageIndex);
}

// Fills one cell from its slot. Cells are drawn again on each refresh, so both branches set the
// limit, discount and red dot states outright rather than trust what the cell showed before.
void MainShopWindow::RenderGoodsListItem(int index, UIMainShopGoodsItem& item) {
    const Shared<ShopGoodsInfo> slot = _lstGoodsInfo[index];
    const GoodsData& goods = slot->data();
    const ShopData& shop = StoreModel::inst()->dicShopData.At(shopId());
    UIMainShopBuyBtn& button = *item.btnBuy;
    item.frmItemGrid->SetItem(goods.itemId, goods.itemCount);
    // The holder is checked first, so that drawing a cell again does not stack a second effect on
    // it.
    if (_itemEffect && !item.frmItemGrid->effectHolderMiddle->object()) {
        ShowInHolder(item.frmItemGrid->effectHolderMiddle, _itemEffect, ITEM_EFFECT_SCALE);
    }

    // Sold-out goods drop their badges and icon and keep a dead button, whose text tells a claimed
    // gift from a purchase.
    if (slot->isSoldOut()) {
        item.ctrlShowLimitBuyTimes->SetSelectedIndex(OFF);
        item.ctrlDiscount->SetSelectedIndex(OFF);
        button.ctrlDiscount->SetSelectedIndex(OFF);
        button.SetEnabled(false);
        button.frmPrice->ctrlHasIcon->SetSelectedIndex(OFF);
        button.frmPrice->txtPrice->SetText(goods.costsNothing() ? GameText::HAS_REWARDED()
                                                                : GameText::HAS_BOUGHT());
        button.imgRedDot->SetVisible(false);
    } else {
        // The shop decides whether limits are shown at all. With a limit of 3 and 1 bought, the
        // cell reads 2.
        const bool showLeft = shop.showBuyLimitTimes && slot->boughtTimes < goods.buyLimitTimes;
        item.ctrlShowLimitBuyTimes->SetSelectedIndex(showLeft ? ON : OFF);
        if (showLeft) {
            item.txtLeftBuyTimes->SetText(std::to_string(goods.buyLimitTimes - slot->boughtTimes));
        }
        const bool discounted = goods.discount > 0;
        item.ctrlDiscount->SetSelectedIndex(discounted ? ON : OFF);
        button.ctrlDiscount->SetSelectedIndex(discounted ? ON : OFF);
        if (discounted) {
            constexpr float PERCENT = 100;
            item.frmDiscount->txtDiscount->SetText(
                Format("{0}%", static_cast<int>(goods.discount * PERCENT)));
        }
        // A cell that costs nothing calls for a tap whatever its limit; the page dot asks more.
        button.imgRedDot->SetVisible(goods.costsNothing());
        switch (goods.saleType) {
            case SaleType::FREE:
                button.SetEnabled(true);
                button.frmPrice->ctrlHasIcon->SetSelectedIndex(OFF);
                button.frmPrice->txtPrice->SetText(GameText::FREE());
                break;
            case SaleType::AD: {
                button.SetEnabled(true);
                // For goods paid with a video, the currency id names the video's scene instead of
                // a currency.
                const bool skipped = StoreVideo(goods.currencyId()).IsSkipped();
                button.frmPrice->ctrlHasIcon->SetSelectedIndex(skipped ? OFF : ON);
                if (!skipped) button.frmPrice->imgCurrencyIcon->SetUrl(AD_ICON);
                button.frmPrice->txtPrice->SetText(GameText::FREE());
                break;
            }
            case SaleType::USE_CURRENCY:
            case SaleType::MATERIAL_EXCHANGE: {
                const std::string currency = CurrencyItemOf(goods);
                const int balance = BalanceOf(currency);
                // Unlike the energy window, a player who is short gets a disabled button here and
                // no way on to the store; a balance equal to the cost is enough.
                button.SetEnabled(balance >= goods.cost());
                ShowPriceIcon(button, currency);
                button.frmPrice->txtPrice->SetText(GameTool::CountText(goods.cost()));
                // Filled in even without a discount; the discount controllers were set above.
                button.frmInvalidPrice->txtPrice->SetText(GameTool::CountText(goods.priceInvalid));
                break;
            }
            case SaleType::IAP:
            case SaleType::SUBSCRIBE: break;
        }
    }

    // Set rather than added, as a cell drawn many times would otherwise gather a handler for each
    // drawing. The id and count are copied, so the tap does not depend on the goods reference.
    item.frmItemGrid->onClick.Set(this, [itemId = goods.itemId, count = goods.itemCount] {
        WindowManager::Open<ItemInfoWindow>(itemId, count);
    });
    // The captured slot is shared, so it stays alive for the tap even if the window's list has
    // been replaced. The shop id is read at the tap.
    button.onClick.Set(this, [this, slot] { BuyMainShopGoodsCommond(shopId(), slot).Excute(); });
}

void MainShopWindow::OnPageChanged() {
    // The index has to change first: the shop id, the list and the currency below all follow from
    // it.
    _pageIndex = skin()->ctrlPage->selectedIndex();
    SetCurrPageGoodsInfoList();
    RefreshCurrencyCount();
    RefreshCountDown();
    RefreshGoodsList();
}

void MainShopWindow::OnRefreshShopInfo() {
    // New slots must be in place before the cells are drawn. The header count depends on the page
    // and the balance, not on the roll, and is left alone.
    SetCurrPageGoodsInfoList();
    RefreshCountDown();
    RefreshGoodsList();
    RefreshPageBtnRedDot();
}

}  // namespace tarnwick
