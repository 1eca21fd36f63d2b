/*
 * Fills the activity page and answers its clicks: the daily cards on one tab, the time-limited
 * challenge on the other. A card is known by its position, which the helpers turn into a group,
 * then the group's info, then the section row of its chosen difficulty. The frames keep no copy of
 * that choice, so redraws and clicks look it up afresh in the models. Redraws come from a
 * one-second timer and, for the cards, also from model events and messages. Clicks open a window,
 * start a battle or switch the tab.
 */
#include "game/modes/screens/UIActivitySectionFrame.h"

#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/modes/ActivitySectionModel.h"
#include "game/modes/ActivitySectionTool.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/screens/ActivitySectionWindows.h"
#include "game/ui/ScrollInertiaProxy.h"
#include "game/ui/WindowManager.h"
#include "widgets/ScrollPane.h"

namespace tarnwick {
namespace {

using ActivitySectionDefine::LST_ACTIVITY_SECTION_GROUP;

// In seconds. It paces the countdown and entry states on the cards, and the new mark on the daily
// tab button.
constexpr float REFRESH_INTERVAL = 1;
// The cards are laid out by then.
constexpr float GUIDE_DELAY = 0.01f;

// The cards, the challenge tab's lock and its new mark all measure progress by this one value.
int BestSection() {
    return GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE, false);
}

// Nothing is checked here, so the position must lie within the group list. Callers pass an index
// into the card list, which has to run in the same order.
SectionGroup GroupAt(int position) { return LST_ACTIVITY_SECTION_GROUP[position]; }

Shared<ActivitySectionInfo> InfoAt(int position) {
    return ActivitySectionModel::inst()->GetActivitySectionInfo(GroupAt(position));
}

// The rows are the group's difficulties, in the order that selectSectionIndex counts them.
const List<const SectionData*>& RowsAt(int position) {
    return Must(GameManager::inst()->GetSectionDatasByGroup(GroupAt(position)));
}

// A newly chosen difficulty takes effect at the next call, with no copy to update. With
// selectSectionIndex 2 this is the group's third row; the index must stay within the group's rows.
const SectionData& SelectedRowAt(int position) {
    return *RowsAt(position)[InfoAt(position)->selectSectionIndex];
}

int SuccessCount(const SectionData& row) {
    return BattleModel::inst()->GetSectionInfo(row.section).successCount;
}

// Entries are counted for each section, so one difficulty of a group can be new while another is
// not.
bool NeverEntered(const SectionData& row) {
    return BattleModel::inst()->GetSectionEnterCount(row.section) == 0;
}

bool IsGuide(const char* key) { return GuideModel::inst()->currGuideKey() == key; }

}  // namespace

void UIActivityDailyActivityFrame::OnConstructed() {
    // Must be filled before the first refresh, which loops over it. The place in the list decides
    // which group a card shows, so a card moved here without its group would show and start the
    // wrong activity.
    _lstActivityItem = {frmTimeLimitSurviveActivity, frmChristmasActivity, frmNewYearActivity,
                        frmMultipleHeroActivity, frmBossChallengeActivity};
    RefreshActivitySectionInfo();
    // The guide scrolls by the card's position and size, so it has to wait for the layout. Filling
    // the cards does not.
    TimeManager::Add(GUIDE_DELAY, {this, &UIActivityDailyActivityFrame::RefreshGuide}, 1);

    ScrollInertiaProxy::Attach(this);
    // The handlers capture the position and not the row, so a click acts on the difficulty chosen
    // at that moment, not on the one chosen when the page was built.
    for (int position = 0; position < _lstActivityItem.Count(); ++position) {
        UIActivitySectionItem& card = *_lstActivityItem[position];
        card.lstRewardItem->onClickItem.Add(
            this, [this, position](int index) { OnRewardItemListClickItem(position, index); });
        card.btnEnter->onClick.Add(this, [this, position] { OnEnterBtnClick(position); });
        card.btnBuyCount->onClick.Add(this,
                                      [this, position] { OnBuyEnterCountBtnClick(position); });
        card.btnSelectDifficulty->onClick.Add(
            this, [this, position] { OnSelectDifficultyBtnClick(position); });
    }
    TimeManager::Add(REFRESH_INTERVAL,
                     {this, &UIActivityDailyActivityFrame::RefreshActivitySectionInfo}, true);
    // A change in the model redraws the cards at once instead of at the next tick of the timer.
    ActivitySectionModel::inst()->AddListener(
        ActivitySectionEvent::ACTIVITY_SECTION_INFO_UPDATE, this,
        &UIActivityDailyActivityFrame::RefreshActivitySectionInfo);
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &UIActivityDailyActivityFrame::RefreshGuide);
    Message::AddListener(MsgType::GO_TO_ACTIVITY_PAGE, this,
                         &UIActivityDailyActivityFrame::OnGoToActivityPage);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &UIActivityDailyActivityFrame::RefreshActivitySectionInfo);
}

// While the activities are closed, the cards keep what they last showed. The countdown and the
// best section are the same for every card, so one pass works them out once and hands them down.
void UIActivityDailyActivityFrame::RefreshActivitySectionInfo() {
    if (!ActivitySectionModel::inst()->isActivitySectionOpen) return;
    const std::string countDown = TimeTool::FormatSecondToBestFit(
        ActivitySectionTool::SecondsToDailyReset(), GameText::DAY_HOUR());
    const int bestSection = BestSection();
    for (int position = 0; position < _lstActivityItem.Count(); ++position) {
        RefreshCard(position, countDown, bestSection);
    }
}

// The card's state is the first that fits of locked, entries left, entries for sale and sold out.
// Texts that belong to one state are written only in that state.
void UIActivityDailyActivityFrame::RefreshCard(int position, const std::string& countDown,
                                               int bestSection) {
    UIActivitySectionItem& card = *_lstActivityItem[position];
    const ActivitySectionInfo& info = *InfoAt(position);
    const SectionData& row = SelectedRowAt(position);

    card.txtActivityDesc->SetText(row.sectionDesc_t());
    card.btnEnter->txtCostPower->SetText(GameTool::CountText(row.cosrPower));
    card.btnBuyCount->txtDiamond->SetText(GameTool::CountText(row.buyEnterCountCostDiamond));
    // Set before the item count, so that it is in place when the list fills its items.
    card.lstRewardItem->SetItemRenderer<UIItemGrid>(
        this, [this, position](int index, UIItemGrid& grid) {
            RenderRewardItemListItem(position, index, grid);
        });
    card.lstRewardItem->SetItemCount(row.lstShowItemId.Count());

    // Wins count for the chosen difficulty alone. With 2 wins the tip shows 2 of the 3 needed;
    // with 3 the sweep mark takes its place. OnEnterBtnClick tests the same limit, so the mark and
    // the click agree.
    const int wins = SuccessCount(row);
    const bool canSweep = wins >= SWEEP_NEED_PASS_COUNT;
    card.btnEnter->imgSweep->SetVisible(canSweep);
    card.txtSweepTip->SetVisible(!canSweep);
    if (!canSweep) {
        card.txtSweepTip->SetVar("PassedCount", wins)
            .SetVar("NeedPassCount", SWEEP_NEED_PASS_COUNT);
    }

    // Reaching the needed section is enough: if the row needs 10, a best section of 9 leaves the
    // card locked and 10 opens it.
    if (bestSection < row.unlockNeedNormalSection) {
        card.ctrlEnterTimes->SetSelectedIndex(UIActivitySectionItem::LOCKED);
        card.btnLocked->txtUnlockSection->SetText(
            Format(GameText::PASS_SECTION_UNLOCK2(), row.unlockNeedNormalSection));
    } else {
        card.txtActivityCloseCountDown->SetVar("CountDown", countDown);
        // A difficulty that was never entered still gets no mark when no entry is left to use on
        // it.
        card.btnEnter->imgNew->SetVisible(NeverEntered(row) && info.HasEntriesLeft());
        // Purchases matter only once the entries are used up. If the daily limit were 3 and 1 had
        // been bought, a card with no entries left would offer 2; with 3 bought it would be sold
        // out.
        const int left = info.EntriesLeft();
        const int forSale = ActivitySectionDefine::ACTIVITY_SECTION_CAN_BUY_COUNT_DAILY -
                            info.boughtEnterCountToday;
        // Refreshed every second: the entry states change the card without telling anyone.
        if (left > 0) {
            card.ctrlEnterTimes->SetSelectedIndexSilently(UIActivitySectionItem::ENTRIES_LEFT);
            card.txtEnterTimes->SetVar("Count", left);
        } else if (forSale > 0) {
            card.ctrlEnterTimes->SetSelectedIndexSilently(UIActivitySectionItem::ENTRIES_FOR_SALE);
            card.txtEnterTimes->SetVar("Count", forSale);
        } else {
            card.ctrlEnterTimes->SetSelectedIndexSilently(UIActivitySectionItem::SOLD_OUT);
        }
    }

    card.btnSelectDifficulty->ctrlDifficulty->SetSelectedIndex(info.selectSectionIndex);
    // Marks the difficulty button when another row of the group is unlocked and was never entered.
    // The chosen row is left out, since the enter button carries its mark.
    const auto otherNew = [&](const SectionData* other) {
        return other->section != row.section && bestSection >= other->unlockNeedNormalSection &&
               NeverEntered(*other);
    };
    card.btnSelectDifficulty->imgNew->SetVisible(RowsAt(position).Any(otherNew));
}

void UIActivityDailyActivityFrame::RenderRewardItemListItem(int position, int index,
                                                            UIItemGrid& grid) {
    grid.SetItem(SelectedRowAt(position).lstShowItemId[index], -1, -1);
}

void UIActivityDailyActivityFrame::OnRewardItemListClickItem(int position, int index) {
    WindowManager::Open<ItemInfoWindow>(SelectedRowAt(position).lstShowItemId[index]);
}

// With enough wins the click opens the sweep window and counts no entry here. Otherwise an entry
// is counted only if the battle really starts, so a refused try costs none. The guide step ends
// with the click in either case.
void UIActivityDailyActivityFrame::OnEnterBtnClick(int position) {
    const SectionData& row = SelectedRowAt(position);
    if (SuccessCount(row) >= SWEEP_NEED_PASS_COUNT) {
        WindowManager::Open<ActivitySweepWindow>(row);
    } else if (GameTool::TryEnterBattle(row)) {
        ActivitySectionTool::CountEntry(GroupAt(position));
    }
    if (IsGuide(GuideKey::GO_TO_ACTIVITY_SECTION)) {
        GuideTool::SetGuideComplete(GuideKey::GO_TO_ACTIVITY_SECTION);
    }
}

void UIActivityDailyActivityFrame::OnBuyEnterCountBtnClick(int position) {
    WindowManager::Open<ActivitySectionBuyEnterCountWindow>(SelectedRowAt(position));
}

// Passes the group and not a row, since the choice is among all its difficulties.
void UIActivityDailyActivityFrame::OnSelectDifficultyBtnClick(int position) {
    WindowManager::Open<ActivitySectionSelectDifficultyWindow>(GroupAt(position));
}

// A message with no position, or one outside the card list, leaves the scroll as it is. With five
// cards, 0 to 4 are accepted.
void UIActivityDailyActivityFrame::OnGoToActivityPage(std::optional<int> position) {
    if (!position || !_lstActivityItem.HasIndex(*position)) return;
    ScrollToCard(*position, true);
}

void UIActivityDailyActivityFrame::ScrollToCard(int position, bool animated) {
    const Ref<ScrollPane> pane = scrollPane();
    if (!pane) return;
    const UIActivitySectionItem& card = *_lstActivityItem[position];
    const Vec2 view = pane->viewSize();
    // Half of the spare height goes above the card. With a view 1000 high and a card 300 high at y
    // 900, top is 900 - 350 = 550, so the card fills 350 to 650 of the view.
    const float top = card.y() - (view.y - card.size().y) / 2;
    pane->ScrollToView(Rect{0, top, view.x, view.y}, animated, ScrollAlign::FIRST);
}

// Serves two guide steps, entering an activity and choosing a difficulty, and hides the finger
// when neither is current. It runs again at each change of the guide.
void UIActivityDailyActivityFrame::RefreshGuide() {
    const bool toEnter = IsGuide(GuideKey::GO_TO_ACTIVITY_SECTION);
    const bool toDifficulty = IsGuide(GuideKey::SELECT_ACTIVITY_DIFFICULTY);
    if (!toEnter && !toDifficulty) return frmGuide->Hide();

    int target = ActivitySectionTool::GetFirstActivityWithEntriesLeft();
    if (target < 0 && toEnter) return;
    // Choosing a difficulty needs no entry, so that step falls back to the first card. The enter
    // step has already returned by now.
    if (target < 0) target = 0;

    const Ref<UIActivitySectionItem>& card = _lstActivityItem[target];
    const Ref<Widget> control =
        toEnter ? Ref<Widget>(card->btnEnter) : Ref<Widget>(card->btnSelectDifficulty);
    frmGuide->PointAt(control, frmGuide->tFingerAndLight);
    // The guide may have been tied to another card by an earlier step, so the old ties go before
    // the new ones are added.
    frmGuide->ClearRelations();
    frmGuide->AddRelation(card, Relation::CENTER);
    frmGuide->AddRelation(card, Relation::MIDDLE);
    ScrollToCard(target, true);
}

void UIActivitySectionFrame::OnConstructed() {
    // Must run in the order of arrPage, because a click uses the same index in both.
    _lstPageBtn = {btnDailyActivity, btnTimeLimitChallenge};
    RefreshDailyActivityNewTip();
    RefreshTimeLimitChanllengeActivityLockState();
    RefreshTimeLimitChallengeActivityNewTip();
    for (int index = 0; index < _lstPageBtn.Count(); ++index) {
        _lstPageBtn[index]->onClick.Add(this, [this, index] { OnPageBtnClick(index); });
    }
    TimeManager::Add(REFRESH_INTERVAL, {this, &UIActivitySectionFrame::RefreshDailyActivityNewTip},
                     true);
}

void UIActivitySectionFrame::RefreshDailyActivityNewTip() {
    btnDailyActivity->imgNew->SetVisible(
        ActivitySectionTool::HasUnlockedAndNotEnteredActivitySection());
}

void UIActivitySectionFrame::RefreshTimeLimitChanllengeActivityLockState() {
    btnTimeLimitChallenge->imgLock->SetVisible(BestSection() <
                                               ActivitySectionDefine::EXPEDITION2_UNLOCK_SECTION);
}

// Needs the unlock that the lock state tests, so the lock and the new mark exclude each other for
// the same best section.
void UIActivitySectionFrame::RefreshTimeLimitChallengeActivityNewTip() {
    btnTimeLimitChallenge->imgNew->SetVisible(
        BestSection() >= ActivitySectionDefine::EXPEDITION2_UNLOCK_SECTION &&
        !Expedition2Model::inst()->entered());
}

void UIActivitySectionFrame::RefreshPageBtnListSelectState() {
    for (int index = 0; index < _lstPageBtn.Count(); ++index) {
        _lstPageBtn[index]->SetSelected(index == _currPageIndex);
    }
}

// A click on the locked challenge shows a tip naming the section to pass and leaves the page index
// alone.
void UIActivitySectionFrame::OnPageBtnClick(int index) {
    const bool locked = arrPage[index] == ActivityPage::TIME_LIMIT_CHALLENGE &&
                        BestSection() < ActivitySectionDefine::EXPEDITION2_UNLOCK_SECTION;
    if (locked) {
        GameTool::ShowGameTip(Format(GameText::PASS_SECTION_UNLOCK2(),
                                     ActivitySectionDefine::EXPEDITION2_UNLOCK_SECTION));
    } else {
        _currPageIndex = index;
    }
    // Runs after a refused click too, so the buttons and the page both return to the unchanged
    // index.
    RefreshPageBtnListSelectState();
    ctrlPage->SetSelectedIndex(_currPageIndex);
}

}  // namespace tarnwick
