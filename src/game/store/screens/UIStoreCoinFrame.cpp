/*
 * Sells coins for diamonds on five cards and gives the smallest pack away while free turns are
 * left. Construction picks and sorts the goods, fills the cards and then hooks up taps and
 * listeners, in that order, since a slot number is simply the rank in the sorted list. A tap goes
 * either to TakeFree or to BuyWithDiamonds, and both take the amount from CoinsOf, as the card
 * text does. Changes of free turns, membership or diamonds come back as events that redraw the
 * prices.
 */
#include "game/store/screens/UIStoreCoinFrame.h"

#include "engine/core/Math.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/liveops/TimeRewardTool.h"
#include "game/store/StoreDefine.h"
#include "game/store/StoreModel.h"
#include "game/store/StoreVideo.h"
#include "game/store/screens/StoreCards.h"

namespace tarnwick {
namespace {

// Has to match the four cards of frmCoin plus frmCoin4, and the rows of PAID_USAGES.
constexpr int SLOT_COUNT = 5;
constexpr float GLOW_SCALE = 150;
constexpr char GLOW_EFFECT[] = "Perfabs/Store/Wyv_gyxx01";
constexpr char STAR_EFFECT[] = "Perfabs/Store/Wyv_star01";

// The values are page indices of ctrlFree, so their order is that of the pages.
enum FreeState { PRICED, FREE_WITH_VIDEO, FREE_WITHOUT_VIDEO };

struct PaidUsage {
    GAIN_MONEY_USAGE gain;
    USE_GOLD_USAGE use;
};

// By slot.
constexpr PaidUsage PAID_USAGES[SLOT_COUNT] = {
    {GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_DIAMOND_ONE, USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_ONE},
    {GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_DIAMOND_TWO, USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_TWO},
    {GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_DIAMOND_THREE,
     USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_THREE},
    {GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_DIAMOND_FOUR, USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_FOUR},
    {GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_DIAMOND_FIVE, USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_FIVE},
};

bool FreeLeftToday() {
    return StoreModel::inst()->freeCoinGetTimes() < StoreDefine::FREE_COIN_TIMES;
}

void GrantFreeCoins(int coins) {
    GameManager::inst()->ChangeCoin(coins, true);
    StoreModel& store = *StoreModel::inst();
    // The saturating add keeps a count at the top of the int range from wrapping to a negative
    // one, which FreeLeftToday would take for free turns left.
    store.SetFreeCoinGetTimes(Math::SaturatingAdd(store.freeCoinGetTimes(), 1));
    AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_GOLD, coins,
                                          GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_STORE_FREE);
}

}  // namespace

void UIStoreCoinFrame::OnConstructed() {
    InitModel();
    InitView();
    InitControl();
}

void UIStoreCoinFrame::InitModel() {
    const int best = GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE);
    // Decided once per frame: a section reached later changes the goods only when the frame is
    // built again.
    _useNewGoodsGroup = best >= StoreDefine::STORE_COIN_USE_NEW_GOODS_GROUP_SECTION;
    _lstGoodsInfo = StoreModel::inst()->GetGoodsDataByGroup(
        _useNewGoodsGroup ? GoodsGroup::DIAMOND_TO_COIN_NEW : GoodsGroup::DIAMOND_TO_COIN);
    // Smallest first, because slot 0 is the free one and the slot also picks the picture, the
    // effects and the analytics entry.
    _lstGoodsInfo.Sort(
        [](const GoodsData* a, const GoodsData* b) { return a->itemCount < b->itemCount; });
}

// The last card is of another class and lies outside the frmCoin array, so slots 0 to 3 index the
// array and slot 4 is frmCoin4. Valid for 0 to 4 only.
UIStoreCoinCard& UIStoreCoinFrame::Card(int slot) const {
    if (slot == SLOT_COUNT - 1) return *frmCoin4;
    return *frmCoin[slot];
}

// In the new group itemCount means hours, not coins: at 2.5 coins a minute a pack of 4 gives 2.5 *
// 60 * 4 = 600. The slot must be within the goods list.
int UIStoreCoinFrame::CoinsOf(int slot) const {
    const GoodsData& goods = *_lstGoodsInfo[slot];
    if (!_useNewGoodsGroup) return goods.itemCount;
    constexpr float MINUTES_AN_HOUR = 60;
    return Math::RoundToInt(TimeRewardTool::GetAddCoinPerMinute() * MINUTES_AN_HOUR *
                            static_cast<float>(goods.itemCount));
}

void UIStoreCoinFrame::InitView() {
    // Fewer goods than cards leave the last cards untouched, and goods beyond the fifth are not
    // shown.
    const int slots = std::min(SLOT_COUNT, _lstGoodsInfo.Count());
    for (int slot = 0; slot < slots; ++slot) {
        const GoodsData& goods = *_lstGoodsInfo[slot];
        UIStoreCoinCard& card = Card(slot);
        card.ctrlImgIndex->SetSelectedIndex(slot);
        card.txtCount->SetText(std::to_string(CoinsOf(slot)));
        card.txtHour->SetVisible(_useNewGoodsGroup);
        card.txtHour->SetVar("Hour", goods.itemCount);
        UpdatePrice(slot);
        card.ctrlDiscount->SetSelectedIndex(goods.discount > 0 ? 1 : 0);
        // The discount is a fraction: 0.25 is written as 25%.
        if (goods.discount > 0) {
            constexpr float PERCENT = 100;
            card.frmDiscount->txtDiscount->SetText(
                Format("{0}%", Math::RoundToInt(goods.discount * PERCENT)));
        }
        if (slot >= 1) StoreCards::ShowEffect(*card.effectHolder, GLOW_EFFECT, GLOW_SCALE);
        if (slot >= 2) StoreCards::ShowEffect(*card.effectHolderFg, STAR_EFFECT, GLOW_SCALE);
    }
}

void UIStoreCoinFrame::InitControl() {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        Card(slot).onClick.Add(this, [this, slot] { OnCoinListClickItem(slot); });
    }
    // The free turns and the membership touch only the first card, so these listeners redraw slot
    // 0 alone. A change of diamonds can alter the shortage mark on each card and redraws them all.
    StoreModel::inst()->AddListener(StoreEvent::FREE_COIN_TIMES_UPDATE, this,
                                    &UIStoreCoinFrame::UpdateFreePrice);
    for (const MsgType membership : {MsgType::DIAMOND_MEMBER_SUBSCRIPTION_UPDATE,
                                     MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE}) {
        Message::AddListener(membership, this, &UIStoreCoinFrame::UpdateFreePrice);
    }
    EventCenter::AddListener(SelfEventType::UPDATE_DIAMOND, this,
                             [this](int, bool) { UpdateAllPrices(); });
}

void UIStoreCoinFrame::UpdateAllPrices() {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) UpdatePrice(slot);
}

void UIStoreCoinFrame::UpdatePrice(int slot) {
    // Callers may pass slots that have no goods, as UpdateAllPrices does; those are left alone.
    if (slot < 0 || slot >= std::min(SLOT_COUNT, _lstGoodsInfo.Count())) return;
    UIStoreCoinCard& card = Card(slot);
    // A free card shows the turns left instead of a price: with a limit of 3 and one taken, Count
    // is 2. The price and the shortage mark are not updated until the turns are used up.
    if (slot == 0 && FreeLeftToday()) {
        const bool skipped = StoreVideo(AD_SCENE).IsSkipped();
        frmCoin[0]->ctrlFree->SetSelectedIndex(skipped ? FREE_WITHOUT_VIDEO : FREE_WITH_VIDEO);
        frmCoin[0]->txtFreeTimes->SetVar(
            "Count", StoreDefine::FREE_COIN_TIMES - StoreModel::inst()->freeCoinGetTimes());
        return;
    }
    // Takes slot 0 back from its free page. The last card has no ctrlFree and is left out.
    if (slot < SLOT_COUNT - 1) frmCoin[slot]->ctrlFree->SetSelectedIndex(PRICED);
    const int price = _lstGoodsInfo[slot]->cost();
    card.txtPrice->SetText(std::to_string(price));
    card.ctrlShort->SetSelectedIndex(GameManager::inst()->GetDiamond() < price ? 1 : 0);
}

// All five cards listen, so a card without goods has to be turned away here. Whether the pack is
// free is asked again at the tap, not taken from the page on show.
void UIStoreCoinFrame::OnCoinListClickItem(int slot) {
    if (slot >= _lstGoodsInfo.Count()) return;
    if (slot == 0 && FreeLeftToday()) return TakeFree(slot);
    BuyWithDiamonds(slot);
}

void UIStoreCoinFrame::BuyWithDiamonds(int slot) {
    GameManager& game = *GameManager::inst();
    const int price = _lstGoodsInfo[slot]->cost();
    if (game.GetDiamond() < price) {
        // Passes on the missing amount: a price of 500 with 320 diamonds in hand gives 180.
        // Nothing has been charged at this point.
        GameTool::DiamondNotEnoughScrollToItem(price - game.GetDiamond());
        return;
    }
    const int coins = CoinsOf(slot);
    game.ChangeDiamond(-price);
    game.ChangeCoin(coins, true);
    GameTool::ShowGameTip(GameText::BUY_SUCCESS(), GameTipBgStyle::Light);
    AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_GOLD, coins, PAID_USAGES[slot].gain);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, price, PAID_USAGES[slot].use);
    Message::Send(MsgType::STORE_BUY_COIN_SUCCESS);
}

// With the video skipped the coins come at once; otherwise they come only from the callback given
// to Show. A tap that finds no video ends before anything is granted.
void UIStoreCoinFrame::TakeFree(int slot) {
    const int coins = CoinsOf(slot);
    const StoreVideo video(AD_SCENE);
    if (video.IsSkipped()) {
        GrantFreeCoins(coins);
        video.CountSkipped();
        Message::Send(MsgType::STORE_BUY_COIN_SUCCESS);
        return;
    }
    if (!video.CheckAvailableOnTap(_adClick)) return;
    // Captures the amount alone, worked out before the video, so the callback does not need the
    // frame to be still there.
    video.Show([coins] {
        GrantFreeCoins(coins);
        Message::Send(MsgType::STORE_BUY_COIN_SUCCESS);
    });
}

}  // namespace tarnwick
