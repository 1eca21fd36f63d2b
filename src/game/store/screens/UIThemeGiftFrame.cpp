/*
 * Draws the theme gift cards, handles their taps, and records when the player has looked at them
 * long enough. The frame sets the list's item count, the list's renderer hands each card its row
 * index, and the card reads everything else from StoreModel through that index. A timer and the
 * model's update event both lead to Refresh, which keeps the countdowns moving. Wiring is split
 * from drawing: cards are wired once after the list has been filled, and unwired before the frame
 * is disposed.
 */
#include "game/store/screens/UIThemeGiftFrame.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/AssetManager.h"
#include "game/core/TimeManager.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipInfo.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipTool.h"
#include "game/equipment/screens/EquipInfoWindow.h"
#include "game/items/ItemModel.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/screens/ChestCards.h"
#include "game/store/screens/StoreEquipChestShowWindow.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

using namespace StoreDefine;

constexpr char WEAPON_EFFECT[] = "Perfabs/Wyv_zbtb01";
constexpr float WEAPON_EFFECT_SCALE = 100;
constexpr float SEEN_AFTER = 2;

// Keeps a touch on a small button inside the card from also starting a press on the card, where a
// tap buys the gift.
void StopTouch(UiEvent& event) { event.StopPropagation(); }

// The comparisons are strict, so rectangles that merely share an edge do not overlap. One spanning
// x from 0 to 100 and one starting at 100 give false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

void UIThemeGiftBtn::RefreshView(int themeIndex) {
    // Stored before InitOnce, which reads it, as do the click handlers later. The index must be a
    // valid row of lstThemeGiftData.
    _themeIndex = themeIndex;
    const StoreModel& store = *StoreModel::inst();
    const ThemeGiftData& row = store.lstThemeGiftData[themeIndex];
    const ThemeGiftInfo& info = store.dicThemeGiftInfo.At(row.id);
    // Runs on the first draw only, and before the open test, so a card that starts out closed is
    // set up as well. A card should keep its row, because the name and item grids are not set
    // again for another index.
    if (!std::exchange(_initComplete, true)) InitOnce();
    if (!info.isOpen) return SetVisible(false);

    SetVisible(true);
    ShowDiamondPrice(*txtPrice, THEME_GIFT_COST, true);
    if (!tChest->playing()) tChest->Loop();
    // Whole seconds since the gift opened, so that a fraction of one takes nothing off the time
    // left.
    const double elapsed = std::trunc((Clock::Now() - info.lastOpenTime).totalSeconds());
    // For a gift opened 10.7 seconds ago, elapsed is 10, and that is what comes off the duration.
    txtLeftTime->SetVar("LeftTime", ChestCountDown(THEME_GIFT_OPEN_DURATION - elapsed));
    const std::string count = std::to_string(info.guaranteedLeftOpenTimes);
    txtGuaranteedEquip->SetVar("Count", count);
    txtGuaranteedLeftCount->SetVar("LeftCount", count);
}

void UIThemeGiftBtn::InitOnce() {
    const ThemeGiftData& row = StoreModel::inst()->lstThemeGiftData[_themeIndex];
    const ItemData* item = ItemModel::inst()->GetItemData(row.equipId);
    // Without the item, or without its equipment data, the part text is empty and the card is
    // still drawn.
    const EquipData* equip = item ? EquipModel::inst()->GetEquipData(item->equipId()) : nullptr;
    const std::string part = equip ? EquipTool::GetEquipPartDesc(equip->equipPart) : "";
    // Rows beyond the controller's pages keep the page already selected.
    if (_themeIndex < ctrlThemeGiftIndex->pageCount())
        ctrlThemeGiftIndex->SetSelectedIndex(_themeIndex);
    txtThemeGiftName->SetVar("EquipPart", part);
    txtGuaranteedEquip->SetVar("EquipPart", part)
        .SetVar("EquipName", item ? item->itemName_t() : "");
    frmItemGridWeapon->SetItem(row.equipId, -1, -1);
    frmItemGridChip->SetItem(EquipModel::inst()->GetEquipUpgradeMaterialId(EquipPart::WEAPON), -1,
                             -1);
    ShowDiamondPrice(*txtPrice, THEME_GIFT_COST, true);
    AssetManager::LoadResource<Template>(
        WEAPON_EFFECT,
        {this,
         [this](const Template* effect) {
             // The effect is decoration: when the template is null the grid simply goes without
             // it.
             if (effect)
                 ShowInHolder(frmItemGridWeapon->effectHolderMiddle, effect, WEAPON_EFFECT_SCALE);
         }},
        false);
    StoreTool::ShowBtnStarsEffect(*buttonEffectHolder);
}

void UIThemeGiftBtn::InitControl() {
    // The touch start is stopped here and the click in each handler below, since these are
    // separate events.
    btnTip->onTouchBegin.Add(this, &StopTouch);
    frmItemGridWeapon->onTouchBegin.Add(this, &StopTouch);
    frmItemGridChip->onTouchBegin.Add(this, &StopTouch);
    onClick.Add(this, &UIThemeGiftBtn::OnClick);
    btnTip->onClick.Add(this, &UIThemeGiftBtn::OnTipClick);
    frmItemGridWeapon->onClick.Add(this, &UIThemeGiftBtn::OnWeaponClick);
    frmItemGridChip->onClick.Add(this, &UIThemeGiftBtn::OnChipClick);
}

// Clear empties the whole listener list of each event, including listeners added by other code. An
// event wired in InitControl needs its line here too.
void UIThemeGiftBtn::DisposeControl() {
    btnTip->onTouchBegin.Clear();
    frmItemGridWeapon->onTouchBegin.Clear();
    frmItemGridChip->onTouchBegin.Clear();
    onClick.Clear();
    btnTip->onClick.Clear();
    frmItemGridWeapon->onClick.Clear();
    frmItemGridChip->onClick.Clear();
}

void UIThemeGiftBtn::OnClick() {
    StoreTool::TryOpenThemeGift(StoreModel::inst()->lstThemeGiftData[_themeIndex], true, false);
}

void UIThemeGiftBtn::OnTipClick(UiEvent& event) {
    // Stopped first, so that asking for the odds does not also buy a gift.
    event.StopPropagation();
    const StoreModel& store = *StoreModel::inst();
    const ThemeGiftData& row = store.lstThemeGiftData[_themeIndex];
    WindowManager::Open<StoreEquipChestShowWindow>(
        StoreChestType::THEME_GIFT, row.dropId, row.equipId,
        store.dicThemeGiftInfo.At(row.id).guaranteedLeftOpenTimes);
}

void UIThemeGiftBtn::OnWeaponClick(UiEvent& event) {
    // Comes before the lookup, so a tap on the weapon does not reach the card even when the item
    // is missing and no window opens.
    event.StopPropagation();
    const ItemData* item =
        ItemModel::inst()->GetItemData(StoreModel::inst()->lstThemeGiftData[_themeIndex].equipId);
    if (!item) return;
    WindowManager::Open<EquipInfoWindow>(
        EquipInfo::CreateDefaultEquipInfo(item->itemId, item->equipId()), false);
}

void UIThemeGiftBtn::OnChipClick(UiEvent& event) {
    event.StopPropagation();
    WindowManager::Open<ItemInfoWindow>(
        EquipModel::inst()->GetEquipUpgradeMaterialId(EquipPart::WEAPON));
}

void UIThemeGiftFrame::OnConstructed() {
    lstThemeGift->SetItemRenderer<UIThemeGiftBtn>(
        this, [](int index, UIThemeGiftBtn& card) { card.RefreshView(index); });
    // The count is set here as well as in Refresh, because Refresh returns early when no gift is
    // open. The loop below can wire only the cards that exist by then.
    lstThemeGift->SetItemCount(StoreModel::inst()->lstThemeGiftData.Count());
    Refresh();
    RefreshNewMark();

    TimeManager::Add(1, {this, &UIThemeGiftFrame::Refresh}, true);
    // Kept out of RefreshView, which runs again and again and would add the handlers each time.
    for (int index = 0; index < lstThemeGift->childCount(); ++index) {
        lstThemeGift->GetChildAt(index)->Expect<UIThemeGiftBtn>().InitControl();
    }
    StoreModel& store = *StoreModel::inst();
    store.AddListener(StoreEvent::THEME_GIFT_INFO_UPDATE, this, &UIThemeGiftFrame::Refresh);
    store.AddListener(StoreEvent::THEME_GIFT_SHOWED, this, &UIThemeGiftFrame::RefreshNewMark);
    Stage::inst()->onUpdate.Add(this, &UIThemeGiftFrame::TrackSeen);
}

void UIThemeGiftFrame::Dispose() {
    // The cards are reached through the list, so this has to come before the base class disposes
    // of the children.
    for (int index = 0; index < lstThemeGift->childCount(); ++index) {
        lstThemeGift->GetChildAt(index)->Expect<UIThemeGiftBtn>().DisposeControl();
    }
    Container::Dispose();
}

void UIThemeGiftFrame::Refresh() {
    const StoreModel& store = *StoreModel::inst();
    if (!store.isThemeGiftOpen) return SetVisible(false);
    SetVisible(true);
    // RefreshView is called only through the list's renderer, so setting the count again, even to
    // the same number, is what redraws the countdowns. The resize follows, because cards hide
    // themselves while being drawn.
    lstThemeGift->SetItemCount(store.lstThemeGiftData.Count());
    lstThemeGift->ResizeToFit();
}

void UIThemeGiftFrame::RefreshNewMark() {
    imgNew->SetVisible(!StoreModel::inst()->showedThemeGiftTip());
}

void UIThemeGiftFrame::TrackSeen() {
    // Runs on every stage update until the key is stored; after that it ends here, so the event is
    // reported once for the saved preferences.
    if (Prefs::HasKey(PrefsKey::STORE_SHOWED_THEME_GIFT)) return;
    // Looks for the nearest ancestor that scrolls. If there is none, the frame counts as out of
    // view.
    Ref<Container> area = parent();
    while (area && !area->scrollPane()) area = area->parent();
    const bool inside = shown() && area && Overlap(area->RectOnStage(), RectOnStage());
    // The time is taken only on the change from outside to inside, so leaving the view starts the
    // wait again. Entering at 10, leaving at 11.5 and coming back at 20 reports the event after
    // 22, not after 12.
    if (inside && !_inView) _lastEnterViewTime = TimeManager::GetPlayingTime();
    _inView = inside;
    if (inside && TimeManager::GetPlayingTime() - _lastEnterViewTime > SEEN_AFTER) {
        AnalysticsUtil::CollectShowBoxEvent(BOX_TYPE::THEME_GIFT);
        Prefs::SetInt(PrefsKey::STORE_SHOWED_THEME_GIFT, 1);
    }
}

}  // namespace tarnwick
