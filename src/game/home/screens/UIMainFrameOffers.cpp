/*
 * Decides which purchase offers the main frame shows, with their icons, countdowns and taps.
 * InitOffers must run first: it loads the goods, wires the buttons and ends with a RefreshOffers,
 * which evaluates the offers anew and runs again whenever a stack is spread or gathered. The hero,
 * pet and equip packs and the material offers each form a stack that shows one button until a tap
 * spreads it and a tap elsewhere gathers it. Start times and clicks live in Prefs, the state of
 * the other offers in PurchaseWindowModel, and each button on offer reports its place to MainModel
 * a frame later.
 */
#include "engine/data/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/home/MainModel.h"
#include "game/home/screens/UIMainFrame.h"
#include "game/items/ItemModel.h"
#include "game/liveops/screens/SecondDayGiftWindow.h"
#include "game/pets/PetModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/PurchaseWindowDefine.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/store/offers/screens/PurchaseGiftWindows.h"
#include "game/store/offers/screens/PurchaseHeroGiftWindow.h"
#include "game/store/offers/screens/PurchaseTierWindows.h"
#include "game/ui/WindowManager.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

using namespace PurchaseWindowDefine;

// The items that picture the offers; a material offer and an awakening prefer their own.
constexpr const char* COIN_PILE_ITEM = "205";
constexpr const char* ANY_MATERIAL_ITEM = "310";
constexpr const char* HERO_UPGRADE_ITEM = "110";
constexpr const char* ANY_SHARD_ITEM = "120";
constexpr const char* PET_UPGRADE_ITEM = "114";

// What a purchase offer shows on its button.
struct OfferIcon {
    Ref<UIPurchaseWindowCoolBtn> button;
    bool running;
    std::string itemId;
    uint32_t endTime;
    Vec2 MainModel::* place;
};

int BestSection() { return GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE); }

// Packs that open earlier come first and equal sections fall back to goodsId, so the order does
// not change between sorts. It also decides which pack a gathered stack shows: the first one on
// offer.
bool SortGoodsDataByUnlockSection(const GoodsData* a, const GoodsData* b) {
    return std::tie(a->unlockSection, a->goodsId) < std::tie(b->unlockSection, b->goodsId);
}

std::optional<int64_t> SecondsSince(const std::string& key) {
    const std::optional<DateTime> start = LoadSavedDate(key);
    if (!start) return std::nullopt;
    return static_cast<int64_t>((Clock::Now() - *start).totalSeconds());
}

// A hero's or a pet's pack is on offer at the start of each interval, which begins when it is first
// looked at. False while it rests.
bool ShowGiftPeriod(GiftBtn& button, const std::string& startKey, const std::string& clickedKey,
                    int64_t persistTime, int64_t interval) {
    int64_t elapsed = SecondsSince(startKey).value_or(interval);
    // A missing date counts as a full interval and lands here too. The new interval starts now,
    // not where the last one ended. With a persistTime of 30 and an interval of 100, a pack first
    // looked at at second 0 shows up to 30 and rests until 100; if nobody looks before 250, it
    // starts afresh there with 30 left.
    if (elapsed >= interval) {
        SaveDate(startKey, Clock::Now());
        elapsed = 0;
    }
    // Equality still shows the pack, with zero left, so the difference cast below is not negative.
    if (elapsed > persistTime) return false;
    button.txtCountDown->SetText(
        TimeTool::FormatSecondToHM(static_cast<uint32_t>(persistTime - elapsed)));
    button.imgRedDot->SetVisible(!Prefs::HasKey(clickedKey));
    return true;
}

// The key written here is what turns off the red dot when ShowGiftPeriod next renders the pack.
void OpenHeroGift(const GoodsData& goods) {
    Prefs::SetInt(PrefsKey::CLICKED_HERO_GIFT_WINDOW.For(goods.goodsId), 1);
    WindowManager::Open<PurchaseHeroGiftWindow>(goods.goodsId);
}

void OpenPetGift(const GoodsData& goods) {
    Prefs::SetInt(PrefsKey::CLICKED_PET_GIFT_WINDOW.For(goods.goodsId), 1);
    WindowManager::Open<PurchaseWindowPetGiftWindow>(goods.goodsId);
}

void OpenEquipGift(const GoodsData& goods) {
    WindowManager::Open<PurchaseWindowEquipGiftWindow>(goods.goodsId);
}

// Of the hero saved with the offer; none when that hero is not known.
template <class Window>
void OpenHeroOffer(const std::optional<std::string>& heroId) {
    if (!heroId) return;
    if (const Shared<HeroInfo> hero = HeroModel::inst()->GetHeroInfo(*heroId)) {
        WindowManager::Open<Window>(hero);
    }
}

void OpenPetUpOffer() {
    const Shared<PetInfo>* pet = PetModel::inst()->dicPetInfo.Find(
        PurchaseWindowModel::inst()->purchaseWindowInfo().purchasePetUpLastOpenPetId);
    if (pet) WindowManager::Open<PurchaseWindowPetUpWindow>(*pet);
}

const PurchaseWindowInfo& Offers() { return PurchaseWindowModel::inst()->purchaseWindowInfo(); }

std::string MaterialOfferItem() {
    const List<int>& materials = Offers().materialList;
    return materials.empty() ? ANY_MATERIAL_ITEM : std::to_string(materials[0]);
}

std::string AwakeOfferItem() {
    const std::string heroId = Offers().purchaseHeroAwakeLastOpenHeroId.value_or("");
    const HeroData* hero = HeroModel::inst()->GetHeroData(heroId);
    return hero ? hero->debrisItemId : ANY_SHARD_ITEM;
}

}  // namespace

// Sets up one stack of packs. The render method fills the button and returns whether its pack is
// on offer. The handlers keep a reference to gifts, so it must live as long as they do.
template <class Btn>
void UIMainFrame::InitGiftList(GiftList& gifts, const Ref<ListView>& list, GoodsGroup group,
                               bool (UIMainFrame::*render)(const GoodsData&, Btn&),
                               void (*open)(const GoodsData&)) {
    gifts.area = list;
    gifts.goods = StoreModel::inst()->GetGoodsDataByGroup(group);
    gifts.goods.Sort(SortGoodsDataByUnlockSection);
    list->SetItemRenderer<Btn>(this, [this, &gifts, render](int item, Btn& button) {
        const bool onOffer = (this->*render)(gifts.GoodsAt(item), button);
        // Count first, then test: while gathered, only the row that raises the count to 1 is
        // visible. Rows on offer no, yes, yes give counts 0, 1, 2, so the second row shows alone.
        // This needs shownCount at 0 before the first row, and the rows rendered in order.
        if (onOffer) ++gifts.shownCount;
        button.SetVisible(onOffer && (gifts.expanded || gifts.shownCount == 1));
    });
    list->onClickItem.Add(this, [this, &gifts, open](int item) {
        OnStackClick(gifts, [&] { open(gifts.GoodsAt(item)); });
    });
}

void UIMainFrame::InitOffers() {
    InitGiftList(_heroGifts, lstHeroGiftBtn, GoodsGroup::HERO_SPECIAL_GIFT,
                 &UIMainFrame::RenderHeroGift, OpenHeroGift);
    InitGiftList(_petGifts, lstPetGiftBtn, GoodsGroup::PURCHASE_WINDOW_PET_GIFT,
                 &UIMainFrame::RenderPetGift, OpenPetGift);
    InitGiftList(_equipGifts, lstEquipGiftBtn, GoodsGroup::PURCHASE_WINDOW_EQUIP_GIFT,
                 &UIMainFrame::RenderEquipGift, OpenEquipGift);
    // RenderPetGift hides a pack without an entry here, so the map must be filled before
    // RefreshOffers below, and after InitGiftList has loaded the goods.
    for (const GoodsData* goods : _petGifts.goods) {
        const std::optional<int> petId = PurchaseWindowModel::GetPetGiftPetId(*goods);
        if (petId) _giftPetIds[goods->goodsId] = *petId;
    }
    _materials.area = materialGroup;
    RefreshOffers();

    // The functions passed in capture nothing: which hero or pet an offer is for is read at the
    // tap, so a newer offer needs no new wiring.
    const auto wire = [this](const Ref<Button>& button, void (*open)()) {
        button->onClick.Add(this, [this, open] { OnStackClick(_materials, open); });
    };
    wire(btnPurchaseGold, [] { WindowManager::Open<PurchaseWindowGoldWindow>(true); });
    wire(btnPurchaseMaterial, [] { WindowManager::Open<PurchaseWindowMaterialWindow>(true); });
    wire(btnPurchasePetUp, OpenPetUpOffer);
    wire(btnPurchaseHeroUpgrade, [] {
        OpenHeroOffer<PurchaseWindowHeroUpgradeWindow>(Offers().purchaseHeroUpgradeLastOpenHeroId);
    });
    wire(btnPurchaseHeroAwake, [] {
        OpenHeroOffer<PurchaseWindowHeroAwakeWindow>(Offers().purchaseHeroAwakeLastOpenHeroId);
    });
    btnPurchaseEquip->onClick.Add(this,
                                  [] { WindowManager::Open<PurchaseWindowEquipWindow>(true); });
    btnSecondDayGift->onClick.Add(this, [] { WindowManager::Open<SecondDayGiftWindow>(); });
    onClick.Add(this, &UIMainFrame::OnFrameClick);
}

void UIMainFrame::RefreshOffers() {
    RefreshGiftList(_heroGifts);
    RefreshGiftList(_petGifts);
    RefreshGiftList(_equipGifts);
    ShowPurchaseMiniIconInfo();
}

void UIMainFrame::RefreshGiftList(GiftList& gifts) {
    // Left over from the last refresh, the count would hide the first pack of a gathered stack.
    gifts.shownCount = 0;
    // The renderers raise shownCount and the next line reads it, so the rows have to be rendered
    // within this call.
    gifts.area->Expect<ListView>().SetItemCount(gifts.goods.Count());
    gifts.area->SetVisible(gifts.shownCount > 0);
}

bool UIMainFrame::RenderHeroGift(const GoodsData& goods, UIHeroGiftBtn& button) {
    // The period is tested last because it can save a start date: tested earlier, it would start
    // the interval of a pack that the player cannot be offered yet. RenderPetGift keeps the same
    // order.
    if (BestSection() < PurchaseWindowModel::GetHeroGiftUnlockSection(goods)) return false;
    if (HeroModel::inst()->IsHeroUnlocked(goods.unlockHero)) return false;
    if (!ShowGiftPeriod(button, PrefsKey::HERO_GIFT_WINDOW_LAST_OPEN_TIME.For(goods.goodsId),
                        PrefsKey::CLICKED_HERO_GIFT_WINDOW.For(goods.goodsId),
                        HERO_GIFT_OPEN_PERSIST_TIME, HERO_GIFT_OPEN_INTERVAL_TIME)) {
        return false;
    }
    button.ctrlHero->SetSelectedPage(goods.unlockHero);
    RememberPlace(button, [heroId = goods.unlockHero](Vec2 place) {
        MainModel::inst()->dicHeroGiftIconPosition[heroId] = place;
    });
    return true;
}

bool UIMainFrame::RenderPetGift(const GoodsData& goods, UIPetGiftBtn& button) {
    const int* petId = _giftPetIds.Find(goods.goodsId);
    if (!petId || BestSection() < goods.unlockSection) return false;
    if (PetModel::inst()->dicPetInfo.At(*petId)->unlocked) return false;
    if (!ShowGiftPeriod(button, PrefsKey::PET_GIFT_WINDOW_LAST_OPEN_TIME.For(goods.goodsId),
                        PrefsKey::CLICKED_PET_GIFT_WINDOW.For(goods.goodsId),
                        PET_GIFT_OPEN_PERSIST_TIME, PET_GIFT_OPEN_INTERVAL_TIME)) {
        return false;
    }
    button.ctrlPet->SetSelectedIndex(*petId);
    RememberPlace(button, [petId = *petId](Vec2 place) {
        MainModel::inst()->dicPetGiftIconPosition[petId] = place;
    });
    return true;
}

// Such a pack has a button only once its window has popped up, which also starts its time.
bool UIMainFrame::RenderEquipGift(const GoodsData& goods, UIPurchaseWindowEquipGiftBtn& button) {
    const bool bought = IAPCenter::inst()->GetBuyGoodsCount(goods.goodsId) > 0;
    if (bought || BestSection() < goods.unlockSection) return false;
    if (!Prefs::HasKey(PrefsKey::EQUIP_GIFT_AUTO_POPUP_WINDOW.For(goods.goodsId))) return false;
    const std::optional<int64_t> elapsed =
        SecondsSince(PrefsKey::EQUIP_GIFT_WINDOW_LAST_OPEN_TIME.For(goods.goodsId));
    // An empty optional compares less than any number, so a pack without a saved start passes and
    // shows a blank time. At exactly the persist time it still shows, with zero left.
    if (elapsed > EQUIP_GIFT_OPEN_PERSIST_TIME) return false;
    button.lblTime->SetText(elapsed ? TimeTool::FormatSecondToHM(static_cast<uint32_t>(
                                          EQUIP_GIFT_OPEN_PERSIST_TIME - *elapsed))
                                    : "");

    // The pieces are listed in the catalogue's order, not in the buttons'.
    const StoreModel& store = *StoreModel::inst();
    const int position = store.GetGoodsDataByGroup(goods.goodsGroup).IndexOf(&goods);
    // The item list runs parallel to the catalogue group. With no item at this position, or no
    // data for it, the button keeps the icon and quality it had.
    if (store.lstEquipGiftEquipItemId.HasIndex(position)) {
        const std::string& itemId = store.lstEquipGiftEquipItemId[position];
        if (const ItemData* piece = ItemModel::inst()->GetItemData(itemId)) {
            button.itemIcon->SetUrl(ItemModel::inst()->GetItemIcon(itemId));
            button.ctrlQuality->SetSelectedIndex(piece->itemQuality);
        }
    }
    RememberPlace(button, [goodsId = goods.goodsId](Vec2 place) {
        MainModel::inst()->dicEquipGiftIconPosition[goodsId] = place;
    });
    return true;
}

void UIMainFrame::ShowPurchaseMiniIconInfo() {
    const PurchaseWindowModel& model = *PurchaseWindowModel::inst();
    const PurchaseWindowInfo& info = Offers();
    // A running offer that is not seen still gets its icon, time and place, since it may lie in a
    // gathered stack; the place stored is then that of its parent.
    const auto show = [this](const OfferIcon& icon, bool seen) {
        icon.button->SetVisible(icon.running && seen);
        if (!icon.running) return;
        icon.button->itemIcon->SetUrl(ItemModel::inst()->GetItemIcon(icon.itemId));
        // Capping the clock at the end time keeps the unsigned subtraction from wrapping: with an
        // end of 1000 and a clock of 1003 it gives 0, not 4294967293.
        const uint32_t now = std::min(TimeTool::GetUtcSecond(), icon.endTime);
        icon.button->lblTime->SetText(TimeTool::FormatSecondToHMS(icon.endTime - now));
        RememberPlace(icon.button,
                      [place = icon.place](Vec2 centre) { MainModel::inst()->*place = centre; });
    };
    show({btnPurchaseEquip, model.CanShowPurchaseEquipIcon(), model.GetEquipIconDisplayItemId(),
          info.equipIconEndTime, &MainModel::purchaseEquipPosition},
         true);

    const OfferIcon materials[] = {
        {btnPurchaseGold, model.CanShowPurchaseGoldIcon(), COIN_PILE_ITEM, info.goldIconEndTime,
         &MainModel::purchaseGoldPosition},
        {btnPurchaseMaterial, model.CanShowPurchaseMaterialIcon(), MaterialOfferItem(),
         info.materialIconEndTime, &MainModel::purchaseEquipMatPosition},
        {btnPurchaseHeroUpgrade, model.CanShowPurchaseHeroUpgradeIcon(), HERO_UPGRADE_ITEM,
         info.heroUpgradeIconEndTime, &MainModel::purchaseHeroUpMatPosition},
        {btnPurchaseHeroAwake, model.CanShowPurchaseHeroAwakeIcon(), AwakeOfferItem(),
         info.heroAwakeIconEndTime, &MainModel::purchaseHeroAwakeMatPosition},
        {btnPurchasePetUp, model.CanShowPurchasePetUpIcon(), PET_UPGRADE_ITEM,
         info.petUpIconEndTime, &MainModel::purchasePetUpMatPosition},
    };
    const OfferIcon* latest = nullptr;
    _materials.shownCount = 0;
    for (const OfferIcon& icon : materials) {
        if (!icon.running) continue;
        ++_materials.shownCount;
        // The offer that ends last leads the stack, and on a tie the later row wins: ends of 500,
        // 900 and 900 pick the third.
        if (!latest || icon.endTime >= latest->endTime) latest = &icon;
    }
    for (const OfferIcon& icon : materials) show(icon, _materials.expanded || &icon == latest);
    materialGroup->SetVisible(latest != nullptr);
}

// A frame later, when the page has its size. The place is that on the stage while the page is in
// view; a button that lies under others is where its stack is.
void UIMainFrame::RememberPlace(const Ref<Widget>& button, std::function<void(Vec2)> store) {
    TimeManager::CallLater({this, [this, button, store = std::move(store)] {
                                // Visibility is read when the delayed call runs, so a stack spread
                                // or gathered in the meantime reports its new state.
                                const Ref<Widget> seen =
                                    button->visible() ? button : Ref<Widget>(button->parent());
                                store(seen->CenterIn(this));
                            }});
}

// A tap either spreads the stack or opens the window, not both; the refresh then makes the other
// buttons visible.
void UIMainFrame::OnStackClick(Stack& stack, const std::function<void()>& open) {
    if (!stack.SpreadsOnTap()) return open();
    stack.expanded = true;
    RefreshOffers();
}

void UIMainFrame::OnFrameClick() {
    const Vec2 point = Stage::inst()->touchPosition();
    bool gathered = false;
    for (Stack* stack :
         std::initializer_list<Stack*>{&_heroGifts, &_petGifts, &_equipGifts, &_materials}) {
        // The touch is compared with the area's rectangle on the stage. A tap inside a spread
        // stack leaves it open, so its buttons can be used.
        if (!stack->expanded || stack->area->RectOnStage().Contains(point)) continue;
        stack->expanded = false;
        gathered = true;
    }
    // One refresh serves however many stacks were gathered, and a tap that gathers none costs no
    // refresh.
    if (gathered) RefreshOffers();
}

}  // namespace tarnwick
