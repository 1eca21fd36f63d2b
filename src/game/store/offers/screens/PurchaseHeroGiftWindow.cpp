/*
 * Fills and runs the window that sells a hero's pack: the hero's model dances above up to three
 * items, a price and the time left. InitModel finds the goods and rolls the items, and InitView
 * and the click handlers work from these two. No countdown is stored; RefreshCountDown works the
 * time out from the saved start on every tick. Buying closes the window directly, while the close
 * button goes through OfferLook::CloseInto.
 */
#include "game/store/offers/screens/PurchaseHeroGiftWindow.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fault.h"
#include "engine/draw/Template.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/AssetManager.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/home/MainModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowDefine.h"
#include "game/store/offers/screens/OfferLook.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

// ShowHero compares this with the hero's id; other heroes get their model without the extra
// effect.
constexpr const char* HERO_WITH_EFFECT = "1004";
constexpr float HERO_EFFECT_SCALE = 230;
constexpr float HERO_SCALE = 400;
constexpr Vec3 FACING_VIEWER{0, -180, 0};

}  // namespace

void PurchaseHeroGiftWindow::InitModel() {
    _giftGoodsData = &Must(StoreModel::inst()->GetGoodsData(_goodsId));
    const ItemData& gift = Must(ItemModel::inst()->GetItemData(_giftGoodsData->itemId));
    _lstDropInfo = DropTool::RollDropInfos(gift.itemParam, 1, false);
    // Reported while the data is prepared, before anything is shown, and with the goods id as
    // text, so it needs no parsing.
    AnalysticsUtil::CollectVampireGiftUIShowEvent(_goodsId);
}

void PurchaseHeroGiftWindow::InitView() {
    UIPurchaseWindowHeroGift& frame = *skin();
    frame.tlShow->Play();
    const std::string& heroId = _giftGoodsData->unlockHero;
    // The controller's pages are chosen by hero id, so a newly sold hero needs a page of that name
    // in the skin.
    frame.ctrlHero->SetSelectedPage(heroId);
    const HeroData& hero = Must(HeroModel::inst()->GetHeroData(heroId));
    const std::string name = hero.heroName_t();
    for (TextField* text : {&*frame.txtHeroName, &*frame.txtHeroName2}) {
        text->SetVar("HeroName", name);
        // False for en_US and zh_CN, so those two keep the fonts set in the skin.
        if (OfferLook::NeedsDefaultFont()) text->SetFont("");
    }
    // HexOf gives six digits without a leading sign, so the text itself must supply the rest of
    // the colour tag. Red 1, green 0, blue 0.2 becomes "ff0033".
    frame.txtGiftDesc->SetVar("HeroName", name)
        .SetVar("HeroQuality", ItemTool::GetItemQualityDesc(hero.heroQuality, false))
        .SetVar("QualityColor",
                OfferLook::HexOf(ItemTool::GetItemQualityTextColor(hero.heroQuality)));
    ShowHero();

    const Ref<UIStoreItemGrid> grids[] = {frame.frmItemGrid1, frame.frmItemGrid2,
                                          frame.frmItemGrid3};
    for (int i = 0; i < std::ssize(grids); ++i) {
        // Set both ways for each grid: with two items rolled, the third grid is hidden and
        // skipped. An item past the third is not shown.
        grids[i]->SetVisible(_lstDropInfo.HasIndex(i));
        if (!_lstDropInfo.HasIndex(i)) continue;
        const DropInfo& drop = *_lstDropInfo[i];
        grids[i]->SetItem(drop.dropItemId, drop.dropItemCount);
    }
    OfferLook::ShowPrices(*frame.btnBuy, *_giftGoodsData);
    // A discount of 0.8 reads "5X", none reads "0X".
    frame.frmDiscount->txtDiscount->SetText(OfferLook::ValueMultiple(_giftGoodsData->discount));
    RefreshCountDown();
}

void PurchaseHeroGiftWindow::ShowHero() {
    UIPurchaseWindowHeroGift& frame = *skin();
    // Dereferenced unchecked because InitView has just passed the same id through Must; a call
    // from elsewhere would need that check first.
    const HeroData& hero = *HeroModel::inst()->GetHeroData(_giftGoodsData->unlockHero);
    if (hero.heroId == HERO_WITH_EFFECT) {
        ShowInHolder(frame.heroEffectHolder, AssetManager::Load<Template>(HERO_1004_EFFECT_PATH),
                     HERO_EFFECT_SCALE);
    }
    const std::string path = Format("Perfabs/Player/{0}_show", hero.resourceName);
    const Ref<SceneObject> model = ShowInHolder(
        frame.heroHolder, AssetManager::Load<Template>(path), HERO_SCALE * hero.scaleAction);
    model->SetLocalEulerAngles(FACING_VIEWER);
    // A model without an animator is shown standing still.
    if (const Ref<Animator> animator = model->FindInChildren<Animator>()) animator->Play("dance");
}

void PurchaseHeroGiftWindow::InitControl() {
    UIPurchaseWindowHeroGift& frame = *skin();
    frame.btnClose->onClick.Add(this, &PurchaseHeroGiftWindow::OnCloseBtnClick);
    const Ref<UIStoreItemGrid> grids[] = {frame.frmItemGrid1, frame.frmItemGrid2,
                                          frame.frmItemGrid3};
    for (int i = 0; i < std::ssize(grids); ++i) {
        // Each handler holds its own copy of the index, which matches the item's place in
        // _lstDropInfo.
        grids[i]->onClick.Add(this, [this, i] { OnItemGridClick(i); });
    }
    frame.btnBuy->onClick.Add(this, &PurchaseHeroGiftWindow::OnBuyBtnClick);
    // InitView has already shown the time once; this keeps it current while the window is open.
    TimeManager::Add(1, {this, &PurchaseHeroGiftWindow::RefreshCountDown}, -1);
}

// Without a start, the text stays as the package has it.
void PurchaseHeroGiftWindow::RefreshCountDown() {
    // Reading the start afresh means late or missed ticks add no error. An hour into a one-day
    // offer, 86400 - 3600 = 82800 seconds are left, shown as 23:00:00. At 0 the text stays at zero
    // and the window remains open.
    const std::optional<uint32_t> left =
        OfferLook::SecondsLeftSince(PrefsKey::HERO_GIFT_WINDOW_LAST_OPEN_TIME.For(_goodsId),
                                    PurchaseWindowDefine::HERO_GIFT_OPEN_PERSIST_TIME);
    if (left) skin()->txtLeftTime->SetVar("LeftTime", TimeTool::FormatSecondToHMS(*left));
}

void PurchaseHeroGiftWindow::OnItemGridClick(int index) {
    // All three grids have a handler however few items were rolled.
    if (!_lstDropInfo.HasIndex(index)) return;
    const DropInfo& drop = *_lstDropInfo[index];
    WindowManager::Open<ItemInfoWindow>(drop.dropItemId, drop.dropItemCount);
}

void PurchaseHeroGiftWindow::OnBuyBtnClick() {
    // The window closes whatever becomes of the purchase.
    IAPCenter::inst()->BuyGoods(*_giftGoodsData);
    Close();
}

void PurchaseHeroGiftWindow::OnCloseBtnClick() {
    // Hidden before the skin starts to shrink, so the effect takes no part in the flight. For a
    // hero without one, ShowHero has put nothing in this holder.
    skin()->heroEffectHolder->SetVisible(false);
    // Looked up by the hero's id, not the goods id; with no entry the skin flies to the stage's
    // origin.
    const Vec2* button =
        MainModel::inst()->dicHeroGiftIconPosition.Find(_giftGoodsData->unlockHero);
    OfferLook::CloseInto(*this, skin(), button ? *button : Vec2(0));
}

}  // namespace tarnwick
