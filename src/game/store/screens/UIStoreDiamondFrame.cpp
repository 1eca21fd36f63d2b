/*
 * Sells packs of diamonds for real money and can point an arrow at the pack that covers a
 * shortage. The goods are sorted once at construction, so a slot stands for the same pack in the
 * cards, the tap handlers and the guide. The guide is driven by _guideBuyIndex: handlers set or
 * clear it and then call RefreshDiamondGuide, which alone decides between arrow and hiding.
 * Several frames may exist at once, and only the newest answers a request for the guide.
 */
#include "game/store/screens/UIStoreDiamondFrame.h"

#include <cmath>

#include "game/core/EventCenter.h"
#include "game/core/Message.h"
#include "game/store/StoreModel.h"
#include "game/store/screens/NewestInstance.h"
#include "game/store/screens/StoreCards.h"

namespace tarnwick {
namespace {

constexpr float EFFECT_SCALE = 100;
// Below this a discount counts as none. It also keeps zero out of SharePercent, which takes a
// logarithm.
constexpr float DISCOUNT_SHOWN_FROM = 0.0001f;
constexpr char GLOW_EFFECT[] = "Perfabs/Store/Wyv_gyxx01";
constexpr char STAR_EFFECT[] = "Perfabs/Store/Wyv_star01";
constexpr int STORE_TAB = 0;

// Follows the holder's own horizontal scale: a holder scaled to 0.5 gets its effect at 50.
float EffectScale(const Graph& holder) { return EFFECT_SCALE * holder.scale().x; }

// The share in per cent, computed in single precision and written in at most seven significant
// digits, so that 0.3 shows as 30% and not as the float's 30.000002%, and 0.125 as 12.5%.
std::string SharePercent(float discount) {
    constexpr float PERCENT = 100;
    constexpr int SIGNIFICANT = 7;
    const float share = discount * PERCENT;
    // Digits before the point: 12.5 has a logarithm of about 1.1, which gives 2 and leaves 5
    // decimals. A share of 0.5 gives 0 and leaves 7. Zero must not get here, as its logarithm is
    // minus infinity.
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::abs(share)))) + 1;
    const int decimals = std::max(0, SIGNIFICANT - wholeDigits);
    // The # places drop zeros at the end, so 12.5 is not padded to 12.50000.
    return Format("{0:0." + std::string(decimals, '#') + "}%", share);
}

}  // namespace

void UIStoreDiamondFrame::OnConstructed() {
    _lstGoodsData = StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::DIAMOND_NEW);
    // Smallest first; OnShowDiamondGuide relies on this order to find the smallest pack that is
    // enough.
    _lstGoodsData.Sort(
        [](const GoodsData* a, const GoodsData* b) { return a->itemCount < b->itemCount; });
    InitView();
    InitControl();
    NewestInstance<UIStoreDiamondFrame>::Add(this);
}

// Guards both sides: cards without goods are skipped, and goods without a card are not drawn.
int UIStoreDiamondFrame::SlotCount() const {
    return std::min(frmDiamond.Count(), _lstGoodsData.Count());
}

void UIStoreDiamondFrame::InitView() {
    frmGuide->Hide();
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const GoodsData& goods = *_lstGoodsData[slot];
        UIStoreDiamondItem& card = *frmDiamond[slot];
        card.ctrlImgIndex->SetSelectedIndex(slot);
        card.txtCount->SetText(std::to_string(goods.itemCount));
        card.txtFirstTimeGive->SetVar("count", goods.itemCount);
        card.txtPrice->SetText(StoreCards::IapPrice(goods));
        card.ctrlFirstTime->SetSelectedIndex(0);
        const bool discounted = std::abs(goods.discount) >= DISCOUNT_SHOWN_FROM;
        card.ctrlDiscount->SetSelectedIndex(discounted ? 1 : 0);
        if (discounted) card.frmDiscount->txtDiscount->SetText(SharePercent(goods.discount));
        if (slot >= 1)
            StoreCards::ShowEffect(*card.effectHolder, GLOW_EFFECT,
                                   EffectScale(*card.effectHolder));
        if (slot >= 2)
            StoreCards::ShowEffect(*card.effectHolderFg, STAR_EFFECT,
                                   EffectScale(*card.effectHolderFg));
    }
    // The loop puts each card on page 0 first; this then sets the page from the purchase count.
    RefreshDiamondItemsFirstTimeBuy();
}

void UIStoreDiamondFrame::InitControl() {
    // Hooks up all cards, even those without goods; OnDiamondItemClick drops their taps.
    for (int slot = 0; slot < frmDiamond.Count(); ++slot) {
        frmDiamond[slot]->onClick.Add(this, [this, slot] { OnDiamondItemClick(slot); });
    }
    Message::AddListener(MsgType::PROCESS_PURCHASE, this, &UIStoreDiamondFrame::OnProcessPurchase);
    Message::AddListener(MsgType::SHOW_STORE_DIAMOND_GUIDE, this,
                         &UIStoreDiamondFrame::OnShowDiamondGuide);
    EventCenter::AddListener(SelfEventType::MENU, this, &UIStoreDiamondFrame::OnMenuSelect);
}

bool UIStoreDiamondFrame::IsTopFrame() const {
    return NewestInstance<UIStoreDiamondFrame>::Is(this);
}

void UIStoreDiamondFrame::RefreshDiamondItemsFirstTimeBuy() {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const bool neverBought = StoreCards::BuyGoodsCount(*_lstGoodsData[slot]) == 0;
        frmDiamond[slot]->ctrlFirstTime->SetSelectedIndex(neverBought ? 1 : 0);
    }
}

void UIStoreDiamondFrame::OnDiamondItemClick(int slot) {
    if (slot < SlotCount()) StoreCards::BuyGoods(*_lstGoodsData[slot]);
}

// A purchase can end the first-time offer of a pack, and it also ends the guide, whichever pack
// was bought.
void UIStoreDiamondFrame::OnProcessPurchase() {
    RefreshDiamondItemsFirstTimeBuy();
    _guideBuyIndex = NO_GUIDE;
    RefreshDiamondGuide();
}

// Picks the first pack larger than the shortage, or the last one if none is. With packs of 80, 500
// and 1200, a shortage of 300 gives slot 1, 500 gives slot 2 because an equal pack is not enough,
// and 5000 gives slot 2 as well. No shortage counts as 0 and ends at slot 1. A lone pack leaves
// slot 0, for which no arrow is shown.
void UIStoreDiamondFrame::OnShowDiamondGuide(std::optional<int> shortage) {
    if (!IsTopFrame() || _lstGoodsData.empty()) return;
    int slot = 0;
    if (_lstGoodsData.Count() > 1) {
        const int missing = shortage.value_or(0);
        slot = _lstGoodsData.Count() - 1;
        for (int i = 0; i < _lstGoodsData.Count(); ++i) {
            if (_lstGoodsData[i]->itemCount > missing) {
                slot = i;
                break;
            }
        }
        // The smallest pack is never the answer.
        if (slot == 0) slot = 1;
    }
    _guideBuyIndex = slot;
    RefreshDiamondGuide();
}

// Leaving the store tab drops the guide, so it does not wait there when the player returns.
void UIStoreDiamondFrame::OnMenuSelect(int selectIndex) {
    if (selectIndex == STORE_TAB) return;
    _guideBuyIndex = NO_GUIDE;
    RefreshDiamondGuide();
}

void UIStoreDiamondFrame::RefreshDiamondGuide() {
    // Covers slot 0, the cleared index if it lies below 1, and a pack chosen from the goods that
    // has no card to point at.
    if (_guideBuyIndex < 1 || _guideBuyIndex >= SlotCount()) {
        frmGuide->Hide();
        return;
    }
    frmGuide->PointAt(frmDiamond[_guideBuyIndex], frmGuide->tArrow);
}

}  // namespace tarnwick
