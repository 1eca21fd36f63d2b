/*
 * Lets the player choose a difficulty, buy further entries, and enter or sweep an activity
 * section. The windows do not call each other back: they read and change the entry record of the
 * section's group in ActivitySectionModel. The sweep window listens for that model's update event
 * and draws its counts again, which is how a purchase made in the buying window shows up in it.
 * The list windows set their renderer before the item count, and look rows up by index in lists
 * built in InitModel.
 */
#include "game/modes/screens/ActivitySectionWindows.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/equipment/EquipInfo.h"
#include "game/equipment/screens/EquipInfoWindow.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/modes/ActivitySectionTool.h"
#include "game/modes/SweepSectionCommond.h"
#include "game/pets/screens/PetInfoWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace ActivitySectionDefine;

constexpr float REFRESH_INTERVAL = 1;
constexpr const char* COIN_ITEM = "200";
constexpr const char* EXPERIENCE_ITEM = "210";
// The row whose button the tutorial points at.
constexpr int GUIDE_ROW = 1;

// Difficulties are locked by progress in the normal mode, whatever group the window shows.
int BestSection() {
    return GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE, false);
}

// The same count serves as minimum and maximum, since these amounts are fixed. A count of zero
// gives no entry.
void AddKeyItem(List<PreviewDropInfo>& preview, const char* itemId, int count) {
    if (count > 0) preview.Add({itemId, count, count, true});
}

}  // namespace

void ActivitySectionSelectDifficultyWindow::InitModel() {
    // Points at the game manager's own list; nothing is copied, so the rows must not be changed
    // through it.
    lstSectionData = &Must(GameManager::inst()->GetSectionDatasByGroup(sectionGroup));
    activitySectionInfo = ActivitySectionModel::inst()->GetActivitySectionInfo(sectionGroup);
}

void ActivitySectionSelectDifficultyWindow::InitView() {
    skin()->lstDifficulty->SetItemRenderer(
        this, &ActivitySectionSelectDifficultyWindow::RenderDifficultyListItem);
    skin()->lstDifficulty->SetItemCount(lstSectionData->Count());
    // Comes last, because the guide needs the row it points at to be in the list already.
    RefreshGuide();
}

void ActivitySectionSelectDifficultyWindow::InitControl() {
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &ActivitySectionSelectDifficultyWindow::RefreshGuide);
}

void ActivitySectionSelectDifficultyWindow::RenderDifficultyListItem(
    int index, UIActivitySectionSelectDifficultyItem& item) {
    using enum UIActivitySectionSelectDifficultyItem::SelectState;
    const SectionData& row = *(*lstSectionData)[index];
    item.ctrlBg->SetSelectedIndex(index % 2);
    // The row's index is also the page of the difficulty controller, so the order of the sections
    // must match the order of the pages.
    item.ctrlDifficulty->SetSelectedIndex(index);
    item.txtRewardDesc->SetText(row.rewardDesc_t());
    const List<PreviewDropInfo> rewards = RowRewards(row);
    // The renderer holds its own copy of the rewards, because the list may call it after this
    // method has returned and the local list is gone. Its index counts rewards and hides the outer
    // one, which counts rows.
    item.lstRewardCount->SetItemRenderer<UIDifficultyRewardCount>(
        item.lstRewardCount, [rewards](int index, UIDifficultyRewardCount& count) {
            const PreviewDropInfo& reward = rewards[index];
            count.imgIcon->SetUrl(ItemModel::inst()->GetItemIcon(reward.dropItemId));
            // A fixed amount is shown as one number, a range with both ends: 5 to 5 gives a single
            // 5, while 5 to 8 gives both.
            count.txtCount->SetText(
                reward.dropItemCountMin == reward.dropItemCountMax
                    ? GameTool::CountText(reward.dropItemCountMin)
                    : GameTool::CountText(std::to_string(reward.dropItemCountMin),
                                          std::to_string(reward.dropItemCountMax)));
        });
    item.lstRewardCount->SetItemCount(rewards.Count());
    UISelectDifficultyBtn2& button = *item.btnSelectDifficulty;
    // The order of the tests matters: the chosen row shows as chosen before its lock is looked at.
    // For the others the needed section itself is enough, so with 10 needed a best of 9 is locked
    // and a best of 10 is open.
    if (index == activitySectionInfo->selectSectionIndex) {
        button.ctrlSelectState->SetSelectedIndex(SELECTED);
        button.imgNew->SetVisible(false);
    } else if (BestSection() < row.unlockNeedNormalSection) {
        button.ctrlSelectState->SetSelectedIndex(LOCKED);
        button.txtSelectState->SetVar("Section", row.unlockNeedNormalSection);
        button.imgNew->SetVisible(false);
    } else {
        button.ctrlSelectState->SetSelectedIndex(SELECTABLE);
        // The mark stays until an entry has been counted for this section.
        button.imgNew->SetVisible(BattleModel::inst()->GetSectionEnterCount(row.section) == 0);
    }
    // A row that is built again keeps one handler.
    button.onClick.Clear();
    button.onClick.Add(this, [this, index] { OnSelectDifficultyBtnClick(index); });
}

// Takes the totals of the row's drops and fills in an item id where a total has none, using the
// shown item at the same place. The place counts totals, not kept rewards, so a total that is left
// out does not shift the ids of those after it. Entries whose id has no item data are dropped, as
// the row could not draw their icon.
List<PreviewDropInfo> ActivitySectionSelectDifficultyWindow::RowRewards(const SectionData& row) {
    List<PreviewDropInfo> rewards;
    const List<PreviewDropInfo> totals = DropTool::GetRowTotals(row.showDropId);
    for (int place = 0; place < totals.Count(); ++place) {
        PreviewDropInfo reward = totals[place];
        if (reward.dropItemId.empty() && place < row.lstShowItemId.Count())
            reward.dropItemId = row.lstShowItemId[place];
        if (ItemModel::inst()->GetItemData(reward.dropItemId)) rewards.Add(reward);
    }
    return rewards;
}

void ActivitySectionSelectDifficultyWindow::OnSelectDifficultyBtnClick(int index) {
    // Locked rows carry this handler too, so the lock is tested again here and such a click does
    // nothing.
    if (BestSection() < (*lstSectionData)[index]->unlockNeedNormalSection) return;
    activitySectionInfo->selectSectionIndex = index;
    ActivitySectionModel::inst()->UpdateActivitySectionInfo(sectionGroup, activitySectionInfo);
    // Completes the tutorial step only while it is the current one, so that a choice made at
    // another time does not touch the guide.
    if (GuideModel::inst()->currGuideKey() == GuideKey::SELECT_ACTIVITY_DIFFICULTY) {
        GuideTool::SetGuideComplete(GuideKey::SELECT_ACTIVITY_DIFFICULTY);
    }
    Close();
}

// Runs when the window opens and at each change of guide step, so the frame also disappears once
// the step is over. GUIDE_ROW is an index, so the list needs at least two rows before there is one
// to point at.
void ActivitySectionSelectDifficultyWindow::RefreshGuide() {
    UIGuideFrame& guide = *skin()->frmGuide;
    ListView& list = *skin()->lstDifficulty;
    if (GuideModel::inst()->currGuideKey() != GuideKey::SELECT_ACTIVITY_DIFFICULTY ||
        list.itemCount() <= GUIDE_ROW) {
        return guide.Hide();
    }
    guide.PointAt(
        list.ItemAt<UIActivitySectionSelectDifficultyItem>(GUIDE_ROW)->btnSelectDifficulty,
        guide.tFingerAndLight);
}

void ActivitySectionBuyEnterCountWindow::InitView() {
    const auto info =
        ActivitySectionModel::inst()->GetActivitySectionInfo(sectionData.sectionGroup);
    // Shows what may still be bought today: with a limit of 5 and 2 bought, it says 3.
    skin()->txtLeftCount->SetVar(
        "Count", ACTIVITY_SECTION_CAN_BUY_COUNT_DAILY - info->boughtEnterCountToday);
    skin()->btnBuy->txtDiamond->SetText(GameTool::CountText(sectionData.buyEnterCountCostDiamond));
}

void ActivitySectionBuyEnterCountWindow::InitControl() {
    skin()->btnBuy->onClick.Add(this, &ActivitySectionBuyEnterCountWindow::OnBuyCountBtnClick);
}

void ActivitySectionBuyEnterCountWindow::OnBuyCountBtnClick() {
    const int price = sectionData.buyEnterCountCostDiamond;
    if (GameManager::inst()->GetDiamond() < price) {
        // Too few diamonds lead to the store; nothing is counted and this window stays open. An
        // amount equal to the price is enough.
        return GameTool::DiamondNotEnoughPopupStoreWindow(0);
    }
    ActivitySectionModel& model = *ActivitySectionModel::inst();
    const auto info = model.GetActivitySectionInfo(sectionData.sectionGroup);
    // Raises only the bought count; the entries left are worked out from the record by
    // EntriesLeft(). The record then goes back through the model, so that the change is not
    // confined to this window.
    info->boughtEnterCountToday = Math::SaturatingAdd(info->boughtEnterCountToday, 1);
    model.UpdateActivitySectionInfo(sectionData.sectionGroup, info);
    GameManager::inst()->ChangeDiamond(-price);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, price,
                                        USE_GOLD_USAGE::USAGE_BUY_ACTIVITY_ENTER, 0);
    Close();
}

// Fixed coins and experience come first, then whatever the section can drop. The renderer and the
// click handler use the same index into this list, so its order must not change while the window
// is open.
void ActivitySweepWindow::InitModel() {
    AddKeyItem(lstPreviewDropInfo, COIN_ITEM, sectionData.dropCoin);
    AddKeyItem(lstPreviewDropInfo, EXPERIENCE_ITEM, sectionData.dropExperience);
    lstPreviewDropInfo.AddRange(DropTool::GetAllCanDropItems(sectionData.showDropId));
}

void ActivitySweepWindow::InitView() {
    skin()->btnEnter->txtCostPower->SetText(GameTool::CountText(sectionData.cosrPower));
    skin()->btnSweep->txtCostPower->SetText(GameTool::CountText(sectionData.cosrPower));
    skin()->btnBuyCount->txtDiamond->SetText(
        GameTool::CountText(sectionData.buyEnterCountCostDiamond));
    skin()->lstRewardItem->SetItemRenderer(this, &ActivitySweepWindow::RenderRewardItemListItem);
    skin()->lstRewardItem->SetItemCount(lstPreviewDropInfo.Count());
    RefreshActivitySectionInfo();
}

void ActivitySweepWindow::InitControl() {
    skin()->lstRewardItem->onClickItem.Add(this, &ActivitySweepWindow::OnItemListClickItem);
    skin()->btnEnter->onClick.Add(this, &ActivitySweepWindow::OnEnterBtnClick);
    skin()->btnBuyCount->onClick.Add(this, &ActivitySweepWindow::OnBuyEnterCountBtnClick);
    skin()->btnSweep->onClick.Add(this, &ActivitySweepWindow::OnSweepBtnClick);
    // The repeating call keeps the countdown to the daily reset moving. The two listeners below
    // call the same method, so a purchase or a change of membership shows without waiting for the
    // next tick.
    TimeManager::Add(REFRESH_INTERVAL, {this, &ActivitySweepWindow::RefreshActivitySectionInfo},
                     true);
    ActivitySectionModel::inst()->AddListener(ActivitySectionEvent::ACTIVITY_SECTION_INFO_UPDATE,
                                              this,
                                              &ActivitySweepWindow::RefreshActivitySectionInfo);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &ActivitySweepWindow::RefreshActivitySectionInfo);
}

// Reads everything afresh and keeps nothing between calls, so it may be called at any time and in
// any order with the other handlers.
void ActivitySweepWindow::RefreshActivitySectionInfo() {
    const auto info =
        ActivitySectionModel::inst()->GetActivitySectionInfo(sectionData.sectionGroup);
    const int left = info->EntriesLeft();
    const int sweepMax = GameTool::GetSweepCountMax();
    const int swept = GameModel::inst()->sweepedCountToday();

    using enum UIActivitySweepFrame::EnterTimes;
    const bool forSale = info->boughtEnterCountToday < ACTIVITY_SECTION_CAN_BUY_COUNT_DAILY;
    // Buying is offered only once no entry is left. With a limit of 3, no entries left and 2
    // bought the page is ENTRIES_FOR_SALE, and with 3 bought it is SOLD_OUT; a single entry left
    // gives ENTRIES_LEFT in either case.
    skin()->ctrlEnterTimes->SetSelectedIndex(left > 0  ? ENTRIES_LEFT
                                             : forSale ? ENTRIES_FOR_SALE
                                                       : SOLD_OUT);
    skin()->txtEnterCount->SetVar("Count", left);
    // The count left is held at zero, since the maximum is read anew and can be lower than the
    // sweeps already made: 5 made with a maximum of 3 shows 0, not -2.
    skin()
        ->txtSweepCount->SetVar("LeftCount", std::max(0, sweepMax - swept))
        .SetVar("CountMax", sweepMax);
    // A sweep uses up an entry as well as a sweep, so both must be left. SweepSectionCommond tests
    // only the energy, which makes this button the place where the daily limits are kept.
    skin()->btnSweep->SetEnabled(left > 0 && swept < sweepMax);
    skin()->txtSweepCountDown->SetVar(
        "CountDown", TimeTool::FormatSecondToHMS(ActivitySectionTool::SecondsToDailyReset()));
}

void ActivitySweepWindow::RenderRewardItemListItem(int index, UIItemGrid& grid) {
    const PreviewDropInfo& entry = lstPreviewDropInfo[index];
    grid.SetItem(entry.dropItemId, entry.dropItemCountMin, entry.dropItemCountMax);
}

void ActivitySweepWindow::OnItemListClickItem(int index) {
    const std::string& itemId = lstPreviewDropInfo[index].dropItemId;
    const ItemData* item = ItemModel::inst()->GetItemData(itemId);
    // An entry without item data has no window to open.
    if (!item) return;
    // Equipment is shown as a default piece made from the item, not one the player owns. The pet
    // window is opened by the item's parameter, the general window by the item's id.
    switch (item->itemType) {
        case ItemType::EQUIP:
            WindowManager::Open<EquipInfoWindow>(
                EquipInfo::CreateDefaultEquipInfo(itemId, item->equipId()), false);
            return;
        case ItemType::PET: WindowManager::Open<PetInfoWindow>(item->itemParam); return;
        default: WindowManager::Open<ItemInfoWindow>(itemId); return;
    }
}

void ActivitySweepWindow::OnEnterBtnClick() {
    // The entry is counted only after the battle has accepted the hero; on a refusal the count is
    // unchanged and the window stays open.
    if (!GameTool::TryEnterBattle(sectionData)) return;
    ActivitySectionTool::CountEntry(sectionData.sectionGroup);
    Close();
}

void ActivitySweepWindow::OnBuyEnterCountBtnClick() {
    // Needs no refresh afterwards, as the purchase reaches this window through the model's update
    // event.
    WindowManager::Open<ActivitySectionBuyEnterCountWindow>(sectionData);
}

void ActivitySweepWindow::OnSweepBtnClick() {
    // A completed sweep changes the sweep count, which lives in GameModel and not in the entry
    // record, so the counts are drawn again here. The window stays open for another sweep.
    if (SweepSectionCommond(sectionData).Excute()) RefreshActivitySectionInfo();
}

}  // namespace tarnwick
