/*
 * Rolls a drop of items, shows it behind a hero icon, and grants both when the button is pressed.
 * The roll is kept in a member, so the player receives the same items that the list shows. The
 * button gives the items first, then unlocks the hero, and last clears the pref and closes the
 * window.
 */
#include "game/heroes/screens/HeroOnlineNotifyWindow.h"

#include "engine/data/Prefs.h"
#include "game/ads/AnalysticsTypes.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/NewHeroWindow.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/UIStoreItemGrid.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr const char* GIFT_ITEM_ID = "701";
constexpr const char* HERO_GIFT_ICON = "ui://ItemIcon/hero_random";
constexpr int LIGHT_CELL = 1;

}  // namespace

HeroOnlineNotifyWindow::HeroOnlineNotifyWindow(std::string giftHero)
    : WindowOf(DIALOG), _giftHeroId(std::move(giftHero)) {}

// The drop is rolled each time the window opens, until the gift is taken.
void HeroOnlineNotifyWindow::InitModel() {
    const ItemData& gift = Must(ItemModel::inst()->GetItemData(GIFT_ITEM_ID));
    _lstDropInfo = DropTool::RollDropInfos(gift.itemParam);
}

void HeroOnlineNotifyWindow::InitView() {
    ListView& cells = *skin()->lstGiftItem;
    cells.SetItemRenderer(this, &HeroOnlineNotifyWindow::RenderGiftItem);
    // The extra cell is the hero's: three drops make four cells.
    cells.SetItemCount(_lstDropInfo.Count() + 1);
}

void HeroOnlineNotifyWindow::InitControl() {
    skin()->btnReceive->onClick.Add(this, &HeroOnlineNotifyWindow::OnReceiveBtnClick);
}

void HeroOnlineNotifyWindow::RenderGiftItem(int index, UIStoreItemGrid& grid) {
    grid.ctrlBgStyle->SetSelectedIndex(LIGHT_CELL);
    if (index == 0) return grid.SetIcon(HERO_GIFT_ICON, 1);
    // Cell 0 is taken by the hero, so cell 1 shows drop 0.
    const DropInfo& drop = *_lstDropInfo[index - 1];
    grid.SetItem(drop.dropItemId, drop.dropItemCount);
}

void HeroOnlineNotifyWindow::OnReceiveBtnClick() {
    // An empty roll skips only the item window; the hero is still unlocked.
    if (!_lstDropInfo.empty()) {
        const GiveItemResult result = ItemTool::GetAllDropItems(
            _lstDropInfo, GAIN_MONEY_USAGE::HERO_ONLINE_OLD_PLAYER_GIFT,
            GAIN_MATERIAL_TYPE::MATERIAL_GAIN_HERO_ONLINE_OLD_PLAYER_GIFT);
        WindowManager::Open<GetItemWindow>(result);
    }
    HeroModel::inst()->UnlockNewHero(_giftHeroId);
    WindowManager::Open<NewHeroWindow>(_giftHeroId, false);
    // The key goes only after the gift has been granted, so it stays in place until the button is
    // pressed.
    Prefs::DeleteKey(PrefsKey::NOTIFY_HERO_FUNCTION_ONLINE);
    Close();
}

}  // namespace tarnwick
