/*
 * Shows goods from the store as offers in windows of their own: the golden equipment chest, a
 * section's sale and a theme gift. Each window reuses a store card or frame, sets it to its offer
 * look and adds a close button. Goods and theme gift state come from StoreModel, the sale's
 * section from PurchaseWindowModel, and the chest is bought through IAPCenter. The theme gift
 * window alone keeps watching its goods after opening and closes itself when they go off sale.
 */
#include "game/store/offers/screens/StoreOfferWindows.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Template.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/AssetManager.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreDefine.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/store/screens/ChestCards.h"
#include "game/store/screens/StoreEquipChestShowWindow.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace StoreDefine;

constexpr const char* GUIDE_ANGEL = "Perfabs/BattleGuideAngel";
constexpr float ANGEL_SCALE = 450;
constexpr Vec3 ANGEL_ANGLES{0, -180, 0};
constexpr float CHEST_EFFECT_SCALE = 120;
constexpr float BUTTON_EFFECT_SCALE = 100;
constexpr const char* SHOW_SOUND = "Sound/Common/ShowWindow";
constexpr const char* THEME_GIFT_SHOW = "LOGIN_SPECIALBOX";

// Page indexes of the sale button's ctrlShowType controller; this code selects only OFFER.
enum ShowType { STORE = 0, OFFER = 1 };

}  // namespace

void PurchaseEquipChestGoldenWindow::InitModel() {
    const GoodsList& golden =
        StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::EQUIP_CHEST_GOLEND);
    // The first entry of the group is the one sold. With an empty group the pointer stays null,
    // and the window opens without prices and ignores the buy click.
    if (!golden.empty()) _goodsData = &*golden.front();
}

void PurchaseEquipChestGoldenWindow::InitView() {
    SoundTool::inst()->PlaySoundEffect(SHOW_SOUND);
    UIPurchaseEquipChestGoldenFrame& frame = *skin();
    const Ref<SceneObject> angel =
        ShowInHolder(frame.angelHolder, AssetManager::Load<Template>(GUIDE_ANGEL), ANGEL_SCALE);
    // Half a turn about the vertical axis, applied to the object that ShowInHolder returned, so it
    // has to follow the placing.
    angel->SetLocalEulerAngles(ANGEL_ANGLES);
    // The animation is optional: a model without an animator is still shown.
    if (const Ref<Animator> animator = angel->FindInChildren<Animator>()) {
        animator->SetTrigger("Show2");
    }

    UIStoreEquipChestGolden& card = *frame.btnEquipChestGolden;
    PlaceIn(card.frmChest->chestEffectHolder, CHEST_GOLDEN_EFFECT, CHEST_EFFECT_SCALE);
    PlaceIn(card.buttonEffectHolder, CHEST_PURPLE_GOLDEN_BTN_EFFECT, BUTTON_EFFECT_SCALE);
    card.frmChest->PlayLooping(false);
    // The angel and the chest effects are already in place; only the price and discount texts need
    // the goods.
    if (!_goodsData) return;
    card.txtPrice->SetText(IAPCenter::inst()->GetIapPrice(_goodsData->goodsId));
    card.txtPriceInvalid->SetText(IAPCenter::inst()->GetIapInvalidPrice(_goodsData->goodsId));
    card.frmDiscount->txtDiscount->SetText(DiscountPercent(_goodsData->discount));
}

void PurchaseEquipChestGoldenWindow::InitControl() {
    UIPurchaseEquipChestGoldenFrame& frame = *skin();
    frame.btnClose->onClick.Add(this, &PurchaseEquipChestGoldenWindow::OnCloseBtnClick);
    // The window stays: the purchase shows what the chest held above it.
    frame.btnEquipChestGolden->onClick.Add(this, [this] {
        if (_goodsData) IAPCenter::inst()->BuyGoods(*_goodsData);
    });
    Button& tip = *frame.btnEquipChestGolden->btnTip;
    tip.onClick.Add(this, &PurchaseEquipChestGoldenWindow::OnTipClick);
    // The tip button lies inside the card whose click buys the chest. Stopping the touch here, and
    // the click in OnTipClick, keeps a press on the tip from reaching the card and starting a
    // purchase.
    tip.onTouchBegin.Add(this, [](UiEvent& event) { event.StopPropagation(); });
}

void PurchaseEquipChestGoldenWindow::OnTipClick(UiEvent& event) {
    event.StopPropagation();
    WindowManager::Open<StoreEquipChestShowWindow>(StoreChestType::GOLDEN, CHEST_GOLDEN_DROP_ID,
                                                   std::string(), 0);
}

void PurchaseStoreSaleWindow::InitView() {
    UIStoreSaleFrame& frame = *skin();
    // The flag and the section are set before RefreshCurrGoods, which picks the goods to show;
    // GetCanBuyGoodsId is asked only after that.
    frame.isPurchaseWindow = true;
    frame.SetTargetSection(PurchaseWindowModel::inst()->purchaseWindowInfo().sectionGiftSectionId);
    frame.RefreshCurrGoods();
    frame.ctrlShowType->SetSelectedIndex(UIStoreSaleFrame::PURCHASE_WINDOW);
    frame.btnStoreSale->ctrlShowType->SetSelectedIndex(OFFER);
    // The card is for display only here, as buying goes through btnBuy. The arrows are hidden as
    // well, which keeps the window on the section it was opened for.
    frame.btnStoreSale->SetTouchable(false);
    frame.btnPreGift->SetVisible(false);
    frame.btnNextGift->SetVisible(false);
    const std::string goodsId = frame.GetCanBuyGoodsId();
    // An empty id means there is nothing to buy, so no showing is reported.
    if (!goodsId.empty()) AnalysticsUtil::CollectPurchaseStoreSaleUIShowEvent(goodsId);
    frame.tlShow->Play();
}

void PurchaseStoreSaleWindow::InitControl() {
    skin()->btnClose->onClick.Add(this, &PurchaseStoreSaleWindow::OnCloseBtnClick);
    skin()->btnBuy->onClick.Add(this, &PurchaseStoreSaleWindow::OnBuyBtnClick);
}

void PurchaseStoreSaleWindow::OnBuyBtnClick() {
    skin()->ProcessStoreSaleBuyGoods();
    Close();
}

void PurchaseThemeGiftWindow::InitView() {
    // The remainder lets more gifts than pages reuse the looks in turn: with 3 pages, gift 4 gets
    // page 1. The card on the next line still receives the full index.
    skin()->ctrlThemeGiftIndex->SetSelectedIndex(_themeGiftIndex %
                                                 skin()->ctrlThemeGiftIndex->pageCount());
    skin()->btnThemeGift->RefreshView(_themeGiftIndex);
    skin()->tlShow->Play();
    AnalysticsUtil::CollectUIShowEvent(THEME_GIFT_SHOW);
}

void PurchaseThemeGiftWindow::InitControl() {
    skin()->btnClose->onClick.Add(this, &PurchaseThemeGiftWindow::OnCloseBtnClick);
    skin()->btnThemeGift->InitControl();
    // Refresh runs both on the timer and on the store's event, so the card's view is renewed
    // between updates and a change of state is picked up at once.
    TimeManager::Add(1, {this, &PurchaseThemeGiftWindow::Refresh}, -1);
    StoreModel::inst()->AddListener(StoreEvent::THEME_GIFT_INFO_UPDATE, this,
                                    &PurchaseThemeGiftWindow::Refresh);
}

// Closes itself once its gift is off sale.
void PurchaseThemeGiftWindow::Refresh() {
    const StoreModel& store = *StoreModel::inst();
    // The index must lie within the store's list, as it is used without a check.
    const ThemeGiftData& gift = store.lstThemeGiftData[_themeGiftIndex];
    const ThemeGiftInfo* info = store.dicThemeGiftInfo.Find(gift.id);
    // A gift with no info entry is treated like a closed one, so the window closes in both cases.
    if (info && info->isOpen) return skin()->btnThemeGift->RefreshView(_themeGiftIndex);
    Close();
}

}  // namespace tarnwick
