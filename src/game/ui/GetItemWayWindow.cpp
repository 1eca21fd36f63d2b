/*
 * Lists the ways to get one item and takes the player to the chosen one. InitModel looks the item
 * up and settles the list before InitView shows it, and the rows refer to that list by index. A
 * tap is recorded first, then leads by message to a page or store section, or opens a window. The
 * activity and expedition ways show a tip instead, and leave this window open, while they are
 * locked.
 */
#include "game/ui/GetItemWayWindow.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/items/ItemModel.h"
#include "game/modes/ActivitySectionDefine.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/screens/ExpeditionWindow.h"
#include "game/pets/PetDefine.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/screens/BuyDiamondWindow.h"
#include "game/store/screens/MainShopWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

// A currency has several items, which differ only in their pictures.
bool IsSameThing(const ItemData& item, const std::string& otherId) {
    // The same id is enough for any type. Otherwise both must be currencies with equal itemParam,
    // so two coin items with different pictures match, but a coin and a diamond item do not.
    if (item.itemId == otherId) return true;
    const ItemData* other = ItemModel::inst()->GetItemData(otherId);
    return other && item.itemType == ItemType::CURRENCY && other->itemType == ItemType::CURRENCY &&
           item.itemParam == other->itemParam;
}

bool ActivityGives(SectionGroup group, const ItemData& item) {
    const auto* sections = GameManager::inst()->GetSectionDatasByGroup(group);
    // Only the group's first section is asked, so a list that is not null must have at least one.
    // A group without a list gives nothing.
    return sections && (*sections)[0]->lstShowItemId.Any(
                           [&](const std::string& shownId) { return IsSameThing(item, shownId); });
}

bool IsPetMaterial(const std::string& itemId) {
    return itemId == PetDefine::PET_UPGRADE_MATERIAL_ID ||
           itemId == PetDefine::PET_AWAKE_MATERIAL_ID;
}

void GoToMainPage() {
    WindowManager::CloseAllWindow();
    Message::Send(MsgType::GO_TO_MAIN_PAGE);
}

}  // namespace

GetItemWayWindow::GetItemWayWindow(std::string itemId, int needCount, int hasCount)
    : WindowOf(POPUP), _itemId(std::move(itemId)), _needCount(needCount), _hasCount(hasCount) {}

void GetItemWayWindow::InitModel() {
    // The item must exist, because the later steps use the pointer without a check.
    _itemData = &Must(ItemModel::inst()->GetItemData(_itemId));
    _lstGetItemWay = _itemData->lstGetItemWay;
    const bool soldInChest =
        _itemData->itemType == ItemType::MATERIAL || _itemData->itemType == ItemType::HERO_DEBRIS;
    // Only materials and hero debris lose the store row while the debris chest is locked;
    // currencies and pet debris keep theirs.
    if (soldInChest && !StoreTool::DebrisChestUnlocked()) _lstGetItemWay.Remove(GetItemWay::STORE);
}

void GetItemWayWindow::InitView() {
    skin()->frmItemGrid->SetItem(_itemId, -1);
    skin()->txtItemName->SetText(_itemData->itemName_t());
    skin()->txtItemCount->SetVar("NeedCount", _needCount);
    skin()->txtItemCount->SetVar("HasCount", _hasCount);
    skin()->lstGetItemWay->SetItemRenderer(this, &GetItemWayWindow::RenderGetItemWayItem);
    skin()->lstGetItemWay->SetItemCount(_lstGetItemWay.Count());
    AnalysticsUtil::CollectUIShowGetItemWayEvent(_itemData->itemType, _itemId, _hasCount,
                                                 _needCount);
}

void GetItemWayWindow::RenderGetItemWayItem(int index, UIGetItemWayItem& row) {
    const GetItemWay way = _lstGetItemWay[index];
    // Neighbouring rows alternate between backgrounds 0 and 1.
    row.ctrlBg->SetSelectedIndex(index % 2);
    // A way for which the skin has no page leaves the controller as it was.
    if (row.ctrlGetItemWay->HasPage(static_cast<int>(way)))
        row.ctrlGetItemWay->SetSelectedIndex(way);
    // Set replaces the earlier handler, where Add would pile up handlers if a row is rendered
    // again. The way is captured by value, so the tap does not depend on the row's index.
    row.btnGoTo->onClick.Set(this, [this, way] { OnGoToBtnClick(way); });
}

void GetItemWayWindow::OnGoToBtnClick(GetItemWay way) {
    // Recorded before the switch, so taps that end in a locked tip count too.
    AnalysticsUtil::CollectGoToGetItemWayEvent(_itemData->itemType, _itemId, _hasCount, _needCount,
                                               way);
    switch (way) {
        case GetItemWay::MAIN_SECTION: return GoToMainPage();
        case GetItemWay::ACTIVITY: return GoToActivity();
        case GetItemWay::EXPEDITION: return GoToExpedition();
        case GetItemWay::STORE: return GoToStore();
        case GetItemWay::MAIN_SHOP_SOUL_STONE:
            WindowManager::Open<MainShopWindow>(MainShopPage::SOUL_STONE);
            return;
    }
}

void GetItemWayWindow::GoToActivity() {
    if (!ActivitySectionModel::inst()->isActivitySectionOpen) {
        return GameTool::ShowGameTip(GameText::MAIN_QUEST_UNLOCK());
    }
    WindowManager::CloseAllWindow();
    const List<SectionGroup>& groups = ActivitySectionDefine::LST_ACTIVITY_SECTION_GROUP;
    for (int index = 0; index < groups.Count(); ++index) {
        // The first group that shows the item wins, and its position in the list is what the
        // message carries.
        if (!ActivityGives(groups[index], *_itemData)) continue;
        Message::Send(MsgType::GO_TO_ACTIVITY_PAGE, index);
        break;
    }
    Message::Send(MsgType::GO_TO_ACTIVITY_PAGE);
}

void GetItemWayWindow::GoToExpedition() {
    if (!ExpeditionModel::inst()->expeditionOpened()) {
        return GameTool::ShowGameTip(GameText::MAIN_QUEST_UNLOCK());
    }
    // This has to come first, as it closes all windows and would take the expedition window with
    // them.
    GoToMainPage();
    WindowManager::Open<ExpeditionWindow>();
}

void GetItemWayWindow::GoToStore() {
    switch (_itemData->itemType) {
        case ItemType::MATERIAL:
            // Pet materials share the MATERIAL type with the rest, so only the id tells them
            // apart.
            return OpenStoreAt(IsPetMaterial(_itemId) ? MsgType::GO_TO_STORE_PET_EGG
                                                      : MsgType::GO_TO_STORE_DEBRIS_CHEST);
        case ItemType::HERO_DEBRIS: return OpenStoreAt(MsgType::GO_TO_STORE_DEBRIS_CHEST);
        case ItemType::PET_DEBRIS: return OpenStoreAt(MsgType::GO_TO_STORE_PET_EGG);
        case ItemType::CURRENCY:
            // For a currency, itemParam holds the CurrencyType. Coins have a section of their own;
            // the others lead to the store as a whole.
            if (static_cast<CurrencyType>(_itemData->itemParam) == CurrencyType::COIN) {
                return OpenStoreAt(MsgType::GO_TO_BUY_COIN);
            }
            WindowManager::CloseAllWindow();
            return Message::Send(MsgType::GO_TO_STORE);
        default: return;
    }
}

void GetItemWayWindow::OpenStoreAt(MsgType section) {
    Close();
    WindowManager::Open<BuyDiamondWindow>();
    // The message waits until the store window has been opened, so that there is something to
    // scroll. It is bound to the game's lifetime and captures only the section, because this
    // window is already closing.
    TimeManager::CallLater({GameLifetime(), [section] { Message::Send(section, true); }});
}

}  // namespace tarnwick
