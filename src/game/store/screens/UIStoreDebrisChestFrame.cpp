/*
 * Shows the two debris chests of the store, one for equipment materials and one for hero shards,
 * each with a single and a multiple opening. The frame keeps no state of its own: each refresh
 * reads StoreModel, StoreTool or the constants and sets the widgets from them. Taps go straight to
 * StoreTool, and the results return as events that redraw free turns, shortage marks or the
 * visibility of the whole frame.
 */
#include "game/store/screens/UIStoreDebrisChestFrame.h"
#include "game/core/EventCenter.h"

#include "game/liveops/QuestModel.h"
#include "game/store/StoreModel.h"
#include "game/store/chests/StoreTool.h"
#include "game/store/screens/StoreEquipChestShowWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace StoreDefine;

// Page indices of ctrlFree, in the order of its pages.
enum FreePage { PAID, FREE };

}  // namespace

void UIStoreDebrisChestFrame::OnConstructed() {
    InitView();
    InitControl();
}

// Draws everything once; afterwards only the parts with a listener in InitControl are refreshed.
// Costs are constants and so are set here alone.
void UIStoreDebrisChestFrame::InitView() {
    RefreshVisibleState();
    RefreshCostDiamond();
    RefreshEquipUpgradeDebrisChestFreeState();
    RefreshHeroDebrisChestFreeState();
    btnEquipUpgradeDebris->frmChest->tNormal->Loop();
    btnHeroDebris->frmChest->tNormal->Loop();
    StoreTool::ShowBtnStarsEffect(*effectHolder);
}

void UIStoreDebrisChestFrame::InitControl() {
    UIStoreDebrisChestBtn& equip = *btnEquipUpgradeDebris;
    UIStoreDebrisChestBtn& hero = *btnHeroDebris;
    // The second argument tells a multiple opening from a single one. The handlers capture
    // nothing, since StoreTool does the work without the frame.
    equip.btnOpenOnce->onClick.Add(this,
                                   [] { StoreTool::TryOpenEquipUpgradeDebrisChest(true, false); });
    equip.btnOpenMultipleTimes->onClick.Add(
        this, [] { StoreTool::TryOpenEquipUpgradeDebrisChest(true, true); });
    hero.btnOpenOnce->onClick.Add(this, [] { StoreTool::TryOpenHeroDebrisChest(true, false); });
    hero.btnOpenMultipleTimes->onClick.Add(this,
                                           [] { StoreTool::TryOpenHeroDebrisChest(true, true); });
    equip.btnTip->onClick.Add(this, &UIStoreDebrisChestFrame::OnEquipUpgradeTip);
    hero.btnTip->onClick.Add(this, &UIStoreDebrisChestFrame::OnHeroTip);
    // The tip buttons lie inside the cards, so a tap on them must not count as a tap on what is
    // around them.
    StopAtTipButton(*equip.btnTip);
    StopAtTipButton(*hero.btnTip);

    StoreModel::inst()->AddListener(
        StoreEvent::EQUIP_UPGRADE_DEBRIS_CHEST_OPEN_TIMES_UPDATE, this,
        &UIStoreDebrisChestFrame::RefreshEquipUpgradeDebrisChestFreeState);
    // The costs stay the same when the diamonds change, so only the shortage marks of the four
    // buttons are brought up to date.
    EventCenter::AddListener(SelfEventType::UPDATE_DIAMOND, this, [this](int, bool) {
        btnEquipUpgradeDebris->btnOpenOnce->RefreshShortage();
        btnEquipUpgradeDebris->btnOpenMultipleTimes->RefreshShortage();
        btnHeroDebris->btnOpenOnce->RefreshShortage();
        btnHeroDebris->btnOpenMultipleTimes->RefreshShortage();
    });
    // A quest can unlock the chests while the store is open, so the frame stays alive and
    // listening even when hidden.
    QuestModel::inst()->AddListener(QuestEvent::QUEST_STATE_CHANGE, this,
                                    &UIStoreDebrisChestFrame::RefreshVisibleState);
}

void UIStoreDebrisChestFrame::RefreshVisibleState() {
    SetVisible(StoreTool::DebrisChestUnlocked());
}

// Each button gets the number of openings along with the total cost for them, not the cost of one.
void UIStoreDebrisChestFrame::RefreshCostDiamond() {
    btnEquipUpgradeDebris->btnOpenOnce->SetOpens(1, EQUIP_UPGRADE_DEBRIS_CHEST_COST_DIAMOND);
    btnEquipUpgradeDebris->btnOpenMultipleTimes->SetOpens(
        CHEST_MULTI_OPEN_TIMES, EQUIP_UPGRADE_DEBRIS_CHEST_MULTI_OPEN_COST_DIAMOND);
    btnHeroDebris->btnOpenOnce->SetOpens(1, HERO_DEBRIS_CHEST_COST_DIAMOND);
    btnHeroDebris->btnOpenMultipleTimes->SetOpens(CHEST_MULTI_OPEN_TIMES,
                                                  HERO_DEBRIS_CHEST_MULTI_OPEN_COST_DIAMOND);
}

// With a limit of 2 and one opening done, 1 is left and shown. The count of openings may run past
// the limit, so zero and below both mean the paid page, and the text is then left as it was.
void UIStoreDebrisChestFrame::RefreshEquipUpgradeDebrisChestFreeState() {
    const int left = EQUIP_UPGRADE_DEBRIS_CHEST_FREE_OPEN_TIMES -
                     StoreModel::inst()->equipUpgradeDebrisChestOpenTimes();
    UIStoreDebrisChestBtn& card = *btnEquipUpgradeDebris;
    if (left < 1) return card.ctrlFree->SetSelectedIndex(PAID);
    card.ctrlFree->SetSelectedIndex(FREE);
    card.txtFreeTimes->SetText(std::to_string(left));
}

// The hero chest has no free openings, so its page is fixed and needs no listener.
void UIStoreDebrisChestFrame::RefreshHeroDebrisChestFreeState() {
    btnHeroDebris->ctrlFree->SetSelectedIndex(PAID);
}

void UIStoreDebrisChestFrame::OnEquipUpgradeTip(UiEvent& event) {
    event.StopPropagation();
    // The drop id is looked up at the tap because the current one may change while the frame is
    // open; the hero chest has a constant one.
    WindowManager::Open<StoreEquipChestShowWindow>(
        StoreChestType::EQUIP_UPGRADE_DEBRIS, StoreTool::GetCurrEquipUpgradeDebrisChestDropId(),
        std::string(), 0);
}

void UIStoreDebrisChestFrame::OnHeroTip(UiEvent& event) {
    event.StopPropagation();
    WindowManager::Open<StoreEquipChestShowWindow>(StoreChestType::HERO_DEBRIS,
                                                   HERO_DEBRIS_CHEST_DROP_ID, std::string(), 0);
}

}  // namespace tarnwick
