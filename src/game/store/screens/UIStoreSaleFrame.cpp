/*
 * Shows one section gift at a time and sells it. Two kinds of index run through the code:
 * _currGoodsIndex counts within the on-sale list of the current group, and the numbers in that
 * list are positions in the group's full goods list, which the reward previews share.
 * RefreshCurrGoods is the one place that brings the group and index back into range before
 * drawing, so the arrows, the tabs and the purchase message change the state first and then call
 * it. SetTargetSection changes the selection alone, and its caller has to redraw.
 */
#include "game/store/screens/UIStoreSaleFrame.h"

#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/store/screens/StoreCards.h"

namespace tarnwick {
namespace {

// Pages of the ctrlActive controller on the two tab buttons, so the values must follow the page
// order of that component.
enum TabState { INACTIVE = 0, ACTIVE = 1 };

// NONE stands for a section of any other group. It has no on-sale list, so it must not reach
// CanBuyOf; SetTargetSection tests for it, and GetCanBuyGoodsIndex finds no list and returns -1.
GoodsGroup GroupOfSection(const SectionData& section) {
    if (section.sectionGroup == SectionGroup::NORMAL_MODE) return GoodsGroup::SECTION_GIFT;
    if (section.sectionGroup == SectionGroup::HERO_MODE) return GoodsGroup::HERO_SECTION_GIFT;
    return GoodsGroup::NONE;
}

}  // namespace

// The model comes first because the view draws from the lists it fills.
void UIStoreSaleFrame::OnConstructed() {
    InitModel();
    InitView();
    InitControl();
}

// The rewards are rolled once here and kept, so stepping through the packs shows the same rewards
// each time.
void UIStoreSaleFrame::InitModel() {
    const ItemModel& items = *ItemModel::inst();
    for (const GoodsGroup group : _lstSectionGroups) {
        List<DropList> previews;
        for (const GoodsData* goods : StoreModel::inst()->GetGoodsDataByGroup(group)) {
            const ItemData* gift = items.GetItemData(goods->itemId);
            // A missing item still adds an empty list, which keeps previews and goods at the same
            // positions. Without it, if goods 1 had no item, the rewards of goods 2 would be shown
            // for goods 1.
            previews.Add(gift ? DropTool::RollDropInfos(gift->itemParam, 1, false) : DropList{});
        }
        _dicGoodsShowItemInfo.Set(group, std::move(previews));
    }
    RefreshCanBuyGoods();
    _currGoodsIndex = 0;
    _currGoodsGroup = GoodsGroup::SECTION_GIFT;
    targetSectionId = 0;
}

void UIStoreSaleFrame::RefreshCanBuyGoods() {
    for (const GoodsGroup group : _lstSectionGroups) {
        _dicCanBuyGoodsIndex.Set(group, StoreTool::GetCanBuyGoodsIndexList(group, false));
    }
}

void UIStoreSaleFrame::InitView() {
    RefreshShowType();
    RefreshCurrGoods();
    StoreTool::ShowBtnStarsEffect(*btnStoreSale->buttonEffectHolder);
}

void UIStoreSaleFrame::InitControl() {
    btnStoreSale->onClick.Add(this, &UIStoreSaleFrame::ProcessStoreSaleBuyGoods);
    btnPreGift->onClick.Add(this, [this] { OnStepGoods(-1); });
    btnNextGift->onClick.Add(this, [this] { OnStepGoods(1); });
    btnNormalGroup->onClick.Add(this, [this] { OnGroupClick(GoodsGroup::SECTION_GIFT); });
    btnHeroGroup->onClick.Add(this, [this] { OnGroupClick(GoodsGroup::HERO_SECTION_GIFT); });
    // A pack of either group may have been bought, here or in an offer window. Recounting only the
    // group shown would leave the other tab offering a once-only pack that is already bought.
    Message::AddListener(MsgType::PROCESS_PURCHASE, this, [this] {
        RefreshCanBuyGoods();
        RefreshCurrGoods();
    });
    Message::AddListener(MsgType::UNLOCK_HERO_MODE, this, &UIStoreSaleFrame::RefreshShowType);
}

// The group must be one of _lstSectionGroups. Do not hold the reference across RefreshCanBuyGoods,
// which replaces the lists.
const List<int>& UIStoreSaleFrame::CanBuyOf(GoodsGroup group) const {
    return _dicCanBuyGoodsIndex.At(group);
}

bool UIStoreSaleFrame::AllSaleOut() const {
    return std::ranges::all_of(_lstSectionGroups,
                               [this](GoodsGroup group) { return CanBuyOf(group).empty(); });
}

void UIStoreSaleFrame::RefreshShowType() {
    // In the offer window the page of ctrlShowType is left alone, even when the hero mode is
    // unlocked while the window is open.
    if (isPurchaseWindow) return;
    const bool heroMode = GameModel::inst()->heroModelUnlocked();
    ctrlShowType->SetSelectedIndex(heroMode ? STORE_WITH_TABS : STORE);
}

// Called after AllSaleOut has been ruled out, so at most one of the two branches runs and one tab
// stays visible. With packs in both groups the highlight is left to OnGroupClick.
void UIStoreSaleFrame::RefreshTabs() {
    if (CanBuyOf(GoodsGroup::HERO_SECTION_GIFT).empty()) {
        btnHeroGroup->SetVisible(false);
        btnNormalGroup->ctrlActive->SetSelectedIndex(ACTIVE);
        btnHeroGroup->ctrlActive->SetSelectedIndex(INACTIVE);
    }
    if (CanBuyOf(GoodsGroup::SECTION_GIFT).empty()) {
        btnNormalGroup->SetVisible(false);
        btnNormalGroup->ctrlActive->SetSelectedIndex(INACTIVE);
        btnHeroGroup->ctrlActive->SetSelectedIndex(ACTIVE);
    }
}

void UIStoreSaleFrame::RefreshCurrGoods() {
    if (AllSaleOut()) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    RefreshTabs();
    if (CanBuyOf(_currGoodsGroup).empty()) {
        // This loop finds a group, because AllSaleOut was false above.
        for (const GoodsGroup group : _lstSectionGroups) {
            if (CanBuyOf(group).empty()) continue;
            _currGoodsGroup = group;
            break;
        }
        _currGoodsIndex = 0;
    } else if (_currGoodsIndex < 0 || _currGoodsIndex >= CanBuyOf(_currGoodsGroup).Count()) {
        // Buying the last pack of the list leaves the index past its end. With [2, 5, 6] on sale
        // and index 2, buying pack 6 leaves [2, 5], and the view goes back to index 0.
        _currGoodsIndex = 0;
    }
    const List<int>& onSale = CanBuyOf(_currGoodsGroup);
    // With [2, 5] on sale, index 1 shows pack 5 of the group. The next arrow is then hidden, since
    // 1 is not below 2 - 1.
    const int indexInGroup = onSale[_currGoodsIndex];
    ShowPack(*StoreModel::inst()->GetGoodsDataByGroup(_currGoodsGroup)[indexInGroup], indexInGroup);
    btnPreGift->SetVisible(_currGoodsIndex > 0);
    btnNextGift->SetVisible(_currGoodsIndex < onSale.Count() - 1);
}

void UIStoreSaleFrame::ShowPack(const GoodsData& goods, int indexInGroup) {
    // Taken from the position in the group and not in the on-sale list, so a pack keeps its
    // background while others sell out. With 3 pages, pack 4 gets page 1.
    const int background = indexInGroup % btnStoreSale->ctrlBg->pageCount();
    btnStoreSale->ctrlBg->SetSelectedIndex(background);
    btnClose->ctrlBg->SetSelectedIndex(background);

    std::string title = GameText::SECTION_GIFT_TITLE1();
    // The first pack of a group keeps the fixed title. The others take their chapter name, and
    // fall back to that title when the name is empty.
    if (indexInGroup != 0) {
        if (std::string name = StoreCards::ChapterPackName(goods); !name.empty()) {
            title = std::move(name);
        }
    }
    frmStoreSaleTitle->SetText(title);
    saleTitle->SetText(title);

    const DropList& rewards = _dicGoodsShowItemInfo.At(_currGoodsGroup)[indexInGroup];
    // The loop runs over the cells, so rewards beyond the last cell are not shown.
    for (int cell = 0; cell < btnStoreSale->frmItem.Count(); ++cell) {
        const Ref<UIStoreItemGrid>& grid = btnStoreSale->frmItem[cell];
        // A pack with fewer rewards shows no cells of the one before.
        grid->SetVisible(cell < rewards.Count());
        if (cell < rewards.Count())
            grid->SetItem(rewards[cell]->dropItemId, rewards[cell]->dropItemCount);
    }

    const std::string price = StoreCards::IapPrice(goods);
    const std::string invalidPrice = StoreCards::IapInvalidPrice(goods);
    btnStoreSale->txtPrice->SetText(price);
    btnStoreSale->txtPriceInvalid->SetText(invalidPrice);
    btnStoreSale->frmDiscount->txtDiscount->SetText(StoreTool::ValueBadge(goods.discount));
    btnBuy->txtPrice->SetText(price);
    btnBuy->txtPriceInvalid->SetText(invalidPrice);
}

void UIStoreSaleFrame::SetTargetSection(int sectionId) {
    targetSectionId = sectionId;
    // An id below 1 means no particular section and selects the first normal pack. An id without
    // section data, tested next, leaves the selection as it was.
    if (sectionId < 1) {
        _currGoodsIndex = 0;
        _currGoodsGroup = GoodsGroup::SECTION_GIFT;
        return;
    }
    const SectionData* section = GameManager::inst()->GetSectionData(sectionId);
    if (!section) return;
    if (const GoodsGroup group = GroupOfSection(*section); group != GoodsGroup::NONE) {
        _currGoodsGroup = group;
    }
    // A pack that is not on sale gives -1, which becomes 0, the first pack of the group chosen
    // above.
    _currGoodsIndex = std::max(GetCanBuyGoodsIndex(sectionId), 0);
}

int UIStoreSaleFrame::GetCanBuyGoodsIndex(int sectionId) const {
    const SectionData* section = GameManager::inst()->GetSectionData(sectionId);
    if (!section) return -1;
    const GoodsGroup group = GroupOfSection(*section);
    const List<int>* onSale = _dicCanBuyGoodsIndex.Find(group);
    if (!onSale) return -1;
    const GoodsList& goods = StoreModel::inst()->GetGoodsDataByGroup(group);
    for (int i = 0; i < onSale->Count(); ++i) {
        // The result is i, the place in the on-sale list, to suit _currGoodsIndex. With [2, 5] on
        // sale and the section belonging to pack 5, it is 1.
        if (goods[(*onSale)[i]]->unlockSection == sectionId) return i;
    }
    return -1;
}

std::string UIStoreSaleFrame::GetCanBuyGoodsId() const {
    const List<int>& onSale = CanBuyOf(_currGoodsGroup);
    // The list can be empty, and the index can be out of range until RefreshCurrGoods has run, so
    // both are covered here.
    if (_currGoodsIndex < 0 || _currGoodsIndex >= onSale.Count()) return "";
    return StoreModel::inst()
        ->GetGoodsDataByGroup(_currGoodsGroup)[onSale[_currGoodsIndex]]
        ->goodsId;
}

void UIStoreSaleFrame::ProcessStoreSaleBuyGoods() {
    const std::string goodsId = GetCanBuyGoodsId();
    if (goodsId.empty()) return;
    // Set before the purchase starts, so that the flag already tells where this purchase came
    // from.
    PurchaseWindowModel::inst()->isPurchaseWindow = isPurchaseWindow;
    StoreCards::BuyGoods(*StoreModel::inst()->GetGoodsData(goodsId));
}

void UIStoreSaleFrame::OnGroupClick(GoodsGroup group) {
    // A tap on the active tab changes nothing. After a switch the index is kept if the new group
    // has that many packs on sale, otherwise RefreshCurrGoods sets it to 0.
    if (group == _currGoodsGroup) return;
    _currGoodsGroup = group;
    const bool normal = group == GoodsGroup::SECTION_GIFT;
    btnNormalGroup->ctrlActive->SetSelectedIndex(normal ? ACTIVE : INACTIVE);
    btnHeroGroup->ctrlActive->SetSelectedIndex(normal ? INACTIVE : ACTIVE);
    RefreshCurrGoods();
}

void UIStoreSaleFrame::OnStepGoods(int step) {
    if (isPurchaseWindow) return;
    // The index is not checked here; RefreshCurrGoods hides the arrow at either end and resets an
    // index out of range.
    _currGoodsIndex += step;
    RefreshCurrGoods();
}

}  // namespace tarnwick
