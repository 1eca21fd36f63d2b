/*
 * Runs the windows that sell a tiered pack for real money and the one that sells equipment copies
 * for diamonds. InitModel picks the goods and takes the time left, InitView writes both into the
 * skin, and InitControl hooks up the buttons, so InitView depends on what InitModel stored. The
 * material offers share one base class, which asks its subclass for the goods id, end time, icon
 * position and any change to the preview. State that outlives a window, such as end times, the
 * chosen material and the saved equipment, lives in the PurchaseWindowModel singleton.
 */
#include "game/store/offers/screens/PurchaseTierWindows.h"

#include "engine/core/Fault.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/equipment/EquipInfo.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/heroes/HeroInfo.h"
#include "game/home/MainModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/pets/PetInfo.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowDefine.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/store/offers/screens/OfferLook.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace PurchaseWindowDefine;

// Levels 1 to 10 share the first tier, 11 to 20 the second, and so on.
constexpr int GOLD_LEVELS_A_TIER = 10;
// Has to equal the number of slots that Slots() returns, because the loops index that list without
// a check of their own.
constexpr int SLOT_COUNT = 3;
constexpr int USE_DIAMOND_DETAIL = 0;

// Page indexes of the skin's ctrlShowItems controller, so the values must follow the order of its
// pages.
enum ShowItems { ANY = 0, PART = 1 };
// Page indexes of ctrlCnt, not amounts: the page for one piece is 0 and the page for two is 1.
enum EquipCount { ONE = 0, TWO = 1 };

// Every call reaches the same shared model, so a change made through it is seen by the other offer
// windows too.
PurchaseWindowModel& Offers() { return *PurchaseWindowModel::inst(); }
const PurchaseWindowInfo& Info() { return Offers().purchaseWindowInfo(); }

// The comparison comes before the subtraction because both times are unsigned: with now at 100 and
// an end time of 90, a plain subtraction would wrap to over four billion instead of giving 0.
uint32_t SecondsUntil(uint32_t endTime) {
    const uint32_t now = TimeTool::GetUtcSecond();
    return endTime > now ? endTime - now : 0;
}

std::string CountDownText(uint32_t seconds) { return TimeTool::FormatSecondToHMS(seconds); }

// Entry t (from 1) of a list of eight.
std::string EntryOf(const auto& list, int tier) {
    // Out-of-range tiers are clamped before the shift to a 0-based index: in a list of eight, tier
    // 0 reads index 0 and tier 12 reads index 7.
    return list[Math::Clamp(tier, 1, static_cast<int>(std::size(list))) - 1];
}

// The part whose material the offer sells; the weapon's when none was chosen yet.
EquipPart OfferedPart() {
    // Asking for the part can change the shared offer: an empty list is filled for the weapon
    // first. The next line reads the front entry, so this call has to leave at least one material
    // behind.
    if (Info().materialList.empty()) Offers().InitPurchaseMaterialId(EquipPart::WEAPON);
    const EquipPart part = EquipTool::GetEquipPartByMaterialId(ToText(Info().materialList.front()));
    // A material that belongs to no part also counts as the weapon's, so callers never receive
    // NONE.
    return part == EquipPart::NONE ? EquipPart::WEAPON : part;
}

}  // namespace

// A threshold is the last value of its tier, since the test is "greater or equal". With 10, 20, 30
// and so on up to 80, the value 10 gives 1, 11 gives 2 and 95 gives 8. The thresholds must rise,
// because the first match wins.
int TierOf(int value, std::span<const int> thresholds) {
    for (int i = 0; i < std::ssize(thresholds); ++i) {
        if (thresholds[i] >= value) return i + 1;
    }
    return static_cast<int>(thresholds.size());
}

PurchaseWindowGoldWindow::PurchaseWindowGoldWindow(bool bReopen) : WindowOf(DIALOG) {
    // The flag goes to the shared model rather than into the window, so opening another offer that
    // sets it replaces the value.
    Offers().bReopen = bReopen;
}

std::string PurchaseWindowGoldWindow::GetGoldGoodsId(int playerLv) {
    // Taking 1 off first keeps level 10 in the first tier: 9 / 10 + 1 is 1, while level 11 gives
    // 2. Level 95 gives 10, which EntryOf brings down to the last entry.
    const int tier = (std::max(playerLv, 1) - 1) / GOLD_LEVELS_A_TIER + 1;
    return EntryOf(PURCHASE_GOLD_GOODS_ID_LIST, tier);
}

void PurchaseWindowGoldWindow::InitModel() {
    const int level = GameManager::inst()->GetPlayerLv();
    _goldGoodsData = StoreModel::inst()->GetGoodsData(GetGoldGoodsId(level));
    // The clock is read only here; from then on the window counts down its own copy.
    _countDown = SecondsUntil(Info().goldIconEndTime);
}

void PurchaseWindowGoldWindow::InitView() {
    if (const GoodsData* goods = _goldGoodsData) {
        skin()->lblGold->SetText(GameTool::CountText(goods->itemCount));
        OfferLook::ShowPrices(*skin()->btnBuy, *goods);
        skin()->lblDiscount->SetText(OfferLook::ValueMultipleUnrounded(goods->discount));
    }
    RefreshCountDown();
}

void PurchaseWindowGoldWindow::InitControl() {
    TimeManager::Add(1, {this, &PurchaseWindowGoldWindow::OnSecondUpdate}, -1);
    skin()->btnClose->onClick.Add(this, &PurchaseWindowGoldWindow::OnCloseBtnClick);
    skin()->btnBuy->onClick.Add(this, &PurchaseWindowGoldWindow::OnBuyBtnClick);
    skin()->tlShow->Play();
    AnalysticsUtil::CollectUIShowEvent("GUIDE_GOLD");
}

// At 0 the offer stays open, and buyable.
void PurchaseWindowGoldWindow::OnSecondUpdate() {
    // The counter is unsigned, so taking 1 from 0 would wrap to the largest value and show a huge
    // time left.
    if (_countDown == 0) return;
    --_countDown;
    RefreshCountDown();
}

void PurchaseWindowGoldWindow::RefreshCountDown() {
    skin()->txtLeftTime->SetVar("LeftTime", CountDownText(_countDown));
}

void PurchaseWindowGoldWindow::OnBuyBtnClick() {
    if (!_goldGoodsData) return;
    // The window closes right after this call and does not look at how the purchase ended.
    IAPCenter::inst()->BuyGoods(*_goldGoodsData);
    Close();
}

void PurchaseWindowGoldWindow::OnCloseBtnClick() {
    // Closing by hand hands over the position kept for this offer's button, whereas buying uses
    // the plain Close.
    OfferLook::CloseInto(*this, skin(), MainModel::inst()->purchaseGoldPosition);
}

// The order matters: the drop list is read from the goods found on the line before. The virtual
// calls let each offer supply its own goods and end time.
void PurchaseMaterialWindowBase::InitModel() {
    _materialGoods = StoreModel::inst()->GetGoodsData(GetMaterialGoodsId());
    InitMaterialDropList();
    _countDown = SecondsUntil(IconEndTime());
}

void PurchaseMaterialWindowBase::InitMaterialDropList() {
    if (!_materialGoods) return;
    const ItemData* gift = ItemModel::inst()->GetItemData(_materialGoods->itemId);
    // Only a gift item has contents to preview. For anything else the list stays empty, and the
    // slots are treated as having no drop.
    if (!gift || gift->itemType != ItemType::GIFT) return;
    // Rolled once per opening and kept, so a slot and the item window opened from it show the same
    // drop. AdaptPreview then lets the subclass swap in items for its own part or hero.
    _lstDropInfo = AdaptPreview(DropTool::RollDropInfos(gift->itemParam, 1, false));
}

List<Ref<UIPurchaseWindowMaterialCom>> PurchaseMaterialWindowBase::Slots() const {
    // The order here ties slot k to entry k of the drop list, both for drawing and for clicks.
    return {skin()->materialCom0, skin()->materialCom1, skin()->materialCom2};
}

void PurchaseMaterialWindowBase::InitView() {
    ShowAllMaterialDropInfo();
    RefreshCountDown();
}

void PurchaseMaterialWindowBase::ShowAllMaterialDropInfo() {
    const ItemModel& items = *ItemModel::inst();
    const List<Ref<UIPurchaseWindowMaterialCom>> slots = Slots();
    for (int k = 0; k < SLOT_COUNT; ++k) {
        UIPurchaseWindowMaterialCom& slot = *slots[k];
        const DropInfo* drop = _lstDropInfo.HasIndex(k) ? &*_lstDropInfo[k] : nullptr;
        // A drop counts as known only if the item table has its id, since the icon and name are
        // looked up by that id.
        const bool known = drop && items.GetItemData(drop->dropItemId);
        // Sets visibility both ways. An offer that returns false from HidesEmptySlots never
        // touches it.
        if (HidesEmptySlots()) slot.SetVisible(known);
        if (!known) continue;
        slot.itemIcon->SetUrl(items.GetItemIcon(drop->dropItemId));
        slot.lblName->SetText(items.GetItemName(drop->dropItemId));
        slot.lblCount->SetText(GameTool::CountText(drop->dropItemCount));
    }
    // The slots are already drawn at this point; without goods only the price and discount keep
    // the package's text.
    if (!_materialGoods) return;
    OfferLook::ShowPrices(*skin()->btnBuy, *_materialGoods);
    skin()->lblDiscount->SetText(OfferLook::ValueMultiple(_materialGoods->discount));
}

void PurchaseMaterialWindowBase::InitControl() {
    TimeManager::Add(1, {this, &PurchaseMaterialWindowBase::OnSecondUpdate}, -1);
    skin()->btnClose->onClick.Add(this, &PurchaseMaterialWindowBase::OnCloseBtnClick);
    const List<Ref<UIPurchaseWindowMaterialCom>> slots = Slots();
    for (int k = 0; k < SLOT_COUNT; ++k) {
        // k is captured by value because the handler runs long after the loop variable is gone.
        slots[k]->onClick.Add(this, [this, k] { OnMaterialGridClick(k); });
    }
    skin()->btnBuy->onClick.Add(this, &PurchaseMaterialWindowBase::OnBuyBtnClick);
    skin()->tlShow->Play();
    // Subclasses report through this hook once goods, view and handlers are in place; the base
    // version does nothing.
    ReportOpening();
}

void PurchaseMaterialWindowBase::OnSecondUpdate() {
    if (_countDown == 0) return;
    --_countDown;
    RefreshCountDown();
}

void PurchaseMaterialWindowBase::RefreshCountDown() {
    skin()->txtLeftTime->SetVar("LeftTime", CountDownText(_countDown));
}

void PurchaseMaterialWindowBase::OnMaterialGridClick(int index) {
    // A slot that stays visible without a drop can still be clicked, so the index is checked
    // before it is used.
    if (!_lstDropInfo.HasIndex(index)) return;
    const DropInfo& drop = *_lstDropInfo[index];
    WindowManager::Open<ItemInfoWindow>(drop.dropItemId, drop.dropItemCount);
}

// Without its goods the window sells nothing, and stays closable.
void PurchaseMaterialWindowBase::OnBuyBtnClick() {
    if (!_materialGoods) return;
    IAPCenter::inst()->BuyGoods(*_materialGoods);
    Close();
}

void PurchaseMaterialWindowBase::OnCloseBtnClick() {
    OfferLook::CloseInto(*this, skin(), IconPosition());
}

PurchaseWindowMaterialWindow::PurchaseWindowMaterialWindow(bool bReopen) {
    Offers().bReopen = bReopen;
}

std::string PurchaseWindowMaterialWindow::GetMaterialGoodsId() {
    const EquipPart part = OfferedPart();
    const EquipModel& equipment = *EquipModel::inst();
    const Shared<EquipInfo> piece = equipment.GetEquipedEquipInfo(part);
    // With nothing worn in that slot there is no level to go by, so the lowest tier is offered.
    if (!piece) return EntryOf(PURCHASE_MATERIAL_GOODS_ID_LIST, 1);
    // The higher of the average and the piece's own level decides. With an average of 24 and a
    // piece at 31, 31 is used; the first threshold to reach it is 40, which gives the fourth
    // entry.
    const int level = std::max(equipment.GetEquippedEquipAverageLevel(), piece->equipLv);
    return EntryOf(PURCHASE_MATERIAL_GOODS_ID_LIST, TierOf(level, LST_EQUIP_LV_RANGE));
}

uint32_t PurchaseWindowMaterialWindow::IconEndTime() const { return Info().materialIconEndTime; }

Vec2 PurchaseWindowMaterialWindow::IconPosition() const {
    return MainModel::inst()->purchaseEquipMatPosition;
}

DropList PurchaseWindowMaterialWindow::AdaptPreview(DropList drops) const {
    return DropTool::ReplaceAllEquipUpItemToTargetPart(drops, OfferedPart());
}

void PurchaseWindowMaterialWindow::InitView() {
    // Of the offers that share this frame, only this one picks a page; the others keep the one the
    // package starts on.
    skin()->ctrlShowItems->SetSelectedIndex(PART);
    PurchaseMaterialWindowBase::InitView();
}

void PurchaseWindowMaterialWindow::ReportOpening() const {
    // The report needs both the goods id and the first material, and front() must not be called on
    // an empty list.
    if (!materialGoods() || Info().materialList.empty()) return;
    AnalysticsUtil::CollectPurchaseMaterialUIShowEvent(materialGoods()->goodsId,
                                                       ToText(Info().materialList.front()));
}

std::string PurchaseWindowHeroUpgradeWindow::GetMaterialGoodsId() {
    // The hero must not be null. Level 35 stops at the threshold 40 and takes the fourth entry.
    return EntryOf(PURCHASE_HERO_UPGRADE_MATERIAL_GOODS_ID_LIST,
                   TierOf(_heroInfo->heroLv, LST_HERO_LV_RANGE));
}

uint32_t PurchaseWindowHeroUpgradeWindow::IconEndTime() const {
    return Info().heroUpgradeIconEndTime;
}

Vec2 PurchaseWindowHeroUpgradeWindow::IconPosition() const {
    return MainModel::inst()->purchaseHeroUpMatPosition;
}

std::string PurchaseWindowHeroAwakeWindow::GetMaterialGoodsId() {
    // These thresholds start at 0, so the entry is the star plus one: no stars takes the first, 3
    // stars the fourth, and 7 or more the eighth.
    return EntryOf(PURCHASE_HERO_AWAKE_MATERIAL_GOODS_ID_LIST,
                   TierOf(_heroInfo->heroStar, LST_HERO_STAR_RANGE));
}

uint32_t PurchaseWindowHeroAwakeWindow::IconEndTime() const { return Info().heroAwakeIconEndTime; }

Vec2 PurchaseWindowHeroAwakeWindow::IconPosition() const {
    return MainModel::inst()->purchaseHeroAwakeMatPosition;
}

DropList PurchaseWindowHeroAwakeWindow::AdaptPreview(DropList drops) const {
    return DropTool::ReplaceAllAwakeItemToTargetHero(drops, _heroInfo->heroId);
}

std::string PurchaseWindowPetUpWindow::GetMaterialGoodsId() {
    return EntryOf(PURCHASE_PET_UP_MATERIAL_GOODS_ID_LIST,
                   TierOf(_petInfo->petLv, LST_PET_LV_RANGE));
}

uint32_t PurchaseWindowPetUpWindow::IconEndTime() const { return Info().petUpIconEndTime; }

Vec2 PurchaseWindowPetUpWindow::IconPosition() const {
    return MainModel::inst()->purchasePetUpMatPosition;
}

void PurchaseWindowPetUpWindow::ReportOpening() const {
    if (!materialGoods()) return;
    const std::optional<int> goods = TryParseInt(materialGoods()->goodsId);
    // The event takes a number, so an id that does not parse or is not positive is left
    // unreported.
    if (goods && *goods > 0)
        AnalysticsUtil::CollectUIShowEvent(UI_SHOW_TYPE::PET_UP_WINDOW, *goods);
}

void PurchaseWindowEquipWindow::InitModel() { InitCompoundEquipInfo(); }

// A saved offer is shown as it was saved; a fresh one takes the best two pairs.
void PurchaseWindowEquipWindow::InitCompoundEquipInfo() {
    PurchaseWindowInfo& info = Offers().purchaseWindowInfo();
    // A saved list ends the method here, so nothing is searched, sorted or saved again.
    if (!info.equipList.empty()) {
        _compoundEquipInfo = info.equipList;
        return;
    }
    const EquipModel& equipment = *EquipModel::inst();
    List<std::string> candidates = equipment.GetPrepareCompoundEquipList(
        equipment.GetPurchaseWindowEquipMinQuality(), ItemQuality::BLUE, false);
    // Has to come before the loop, which simply takes entries from the front until it has
    // COMPOUND_MAX_CNT of them.
    candidates.Sort(EquipModel::SortEquipItemIdByQuality);
    for (const std::string& itemId : candidates) {
        if (_compoundEquipInfo.Count() == COMPOUND_MAX_CNT) break;
        _compoundEquipInfo.Add(itemId);
        // Each piece goes into the window's list and the shared one, so the next opening finds the
        // same offer.
        info.equipList.Add(itemId);
    }
    Offers().SavePurchaseWindowInfo();
}

void PurchaseWindowEquipWindow::InitView() {
    UIPurchaseWindowEquipFrame& frame = *skin();
    // Only a count of exactly one selects the single-piece page.
    frame.ctrlCnt->SetSelectedIndex(_compoundEquipInfo.Count() == 1 ? ONE : TWO);
    if (_compoundEquipInfo.HasIndex(0)) ShowCompoundEquipInfo(*frame.equip0, _compoundEquipInfo[0]);
    if (_compoundEquipInfo.HasIndex(1)) ShowCompoundEquipInfo(*frame.equip1, _compoundEquipInfo[1]);
    frame.btnBuy->lblPrice->SetText(Format("{0}", Price()));
}

void PurchaseWindowEquipWindow::ShowCompoundEquipInfo(UIPurchaseWindowEquipCom& card,
                                                      const std::string& itemId) {
    const ItemModel& items = *ItemModel::inst();
    const ItemData* item = items.GetItemData(itemId);
    // An unknown item leaves the card as the package shows it.
    if (!item) return;
    card.itemBg->SetUrl(items.GetItemBgIcon(itemId));
    card.itemIcon->SetUrl(items.GetItemIcon(itemId));
    if (const EquipData* equip = EquipModel::inst()->GetEquipData(item->equipId())) {
        // The part's enum value is used directly as the page index, so the controller's pages must
        // keep the order of EquipPart.
        card.frmEquipPart->ctrlEquipPart->SetSelectedIndex(equip->equipPart);
    }
    card.lblName->SetText(items.GetItemName(itemId));
    card.lblQuality->SetText(ItemTool::GetItemQualityDesc(item->itemQuality, false));
    const Color color = ItemTool::GetItemQualityTextColor(item->itemQuality);
    card.lblName->SetColor(color);
    card.lblQuality->SetColor(color);
}

// Worked out afresh from the item table on each call. The label and the charge both use it, so
// they follow the same rule: pieces at 120 and 200 cost 320.
int PurchaseWindowEquipWindow::Price() const {
    int price = 0;
    for (const std::string& itemId : _compoundEquipInfo) {
        price += ItemModel::inst()->GetItemSaleDiamond(itemId);
    }
    return price;
}

void PurchaseWindowEquipWindow::InitControl() {
    skin()->btnClose->onClick.Add(this, &PurchaseWindowEquipWindow::OnCloseBtnClick);
    skin()->btnBuy->onClick.Add(this, &PurchaseWindowEquipWindow::OnBuyBtnClick);
    skin()->tlShow->Play();
    if (!_compoundEquipInfo.empty()) {
        AnalysticsUtil::CollectPurchaseEquipUIShowEvent(_compoundEquipInfo);
    }
}

void PurchaseWindowEquipWindow::OnBuyBtnClick() {
    DropList drops;
    for (const std::string& itemId : _compoundEquipInfo) drops.Add(DropInfo::Create(itemId, 1));
    const int price = Price();
    GameManager& game = *GameManager::inst();
    // Everything that changes the account comes after this check. A player with 300 diamonds
    // facing a price of 320 is sent to the popup with nothing spent and this window still open. A
    // total below 1 takes the same way out, so no piece is handed over for nothing.
    if (price < 1 || game.GetDiamond() < price)
        return GameTool::DiamondNotEnoughPopupStoreWindow(0);
    game.ChangeDiamond(-price);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, price,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_BUY_PURCHASE_EQUIP,
                                        USE_DIAMOND_DETAIL);
    const GiveItemResult given =
        ItemTool::GetAllDropItems(drops, GAIN_MONEY_USAGE::NONE,
                                  GAIN_MATERIAL_TYPE::MATERIAL_GAIN_PURCHASE_EQUIP, false, 0, true);
    WindowManager::Open<GetItemWindow>(given);
    if (!_compoundEquipInfo.empty()) {
        AnalysticsUtil::CollectPurchaseEquipBuyEvent(_bReopen, _compoundEquipInfo);
    }
    // Ends the offer once its pieces have been given; the early return above leaves it running.
    Offers().ClearEquipIconEndTime();
    Close();
}

void PurchaseWindowEquipWindow::OnCloseBtnClick() {
    OfferLook::CloseInto(*this, skin(), MainModel::inst()->purchaseEquipPosition);
}

}  // namespace tarnwick
