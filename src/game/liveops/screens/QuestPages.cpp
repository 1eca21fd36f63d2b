/*
 * Runs the quest lists of the daily and achievement pages. Once Fill has been called, quest events
 * queue a redraw that fetches the sorted quests and has each row drawn by the page's RenderRow.
 * Row buttons only run commands, and the resulting changes come back as model events. A claim that
 * slides its row out runs a coroutine instead, which holds back redraws through
 * _showingCompleteQuestTransition and does one itself at the end. The daily page adds a points
 * panel with its own events and count-up.
 */
#include "game/liveops/screens/QuestPages.h"

#include "game/core/Core.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/home/MainModel.h"
#include "game/items/DropTool.h"
#include "game/liveops/QuestCommonds.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/ui/FGUIExtend.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/UIItemListTipFrame.h"
#include "game/ui/WindowManager.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// Seconds between the starts of neighbouring rows: row 0 starts at once, row 3 after 0.3.
constexpr float MOVE_IN_STEP = 0.1f;
constexpr float CLAIMED_LOOK_SECONDS = 1;
constexpr float POINTS_WAIT = 0.5f;
constexpr float POINTS_COUNT_UP = 0.7f;
// Buttons present in the panel. With fewer tiers configured, the spare buttons are hidden.
constexpr int TIER_BUTTONS = 4;

}  // namespace

// Draws what both row types share and returns the reward drops, which each page shows in its own
// way. A row can be drawn again after it has slid, so running transitions are stopped before
// tRestore plays; otherwise they could go on moving the fresh row.
DropList UIQuestItemFrameBase::ShowQuest(const QuestData& quest) {
    tMoveLeft->Stop();
    tMoveUp->Stop();
    tMoveRight->Stop();
    tRestore->Play();
    txtQuestDesc->SetText(QuestTool::GetQuestDesc(quest));
    const QuestInfo& info = QuestModel::inst()->GetQuestInfo(quest.questId);
    pgbQuest->SetMax(quest.conditionValue);
    // Progress beyond the goal is capped: 7 of 5 shows as 5 of 5.
    pgbQuest->SetValue(std::min(info.hasQuestConditionValue, quest.conditionValue));
    // The controller's pages must keep the order of QuestState, as the enum's value is used as the
    // page index.
    ctrlQuestState->SetSelectedIndex(static_cast<int>(info.questState));
    return DropTool::RollDropInfos(quest.questRewardDropId);
}

void UIQuestPageBase::OnConstructed() {
    QuestModel& model = *QuestModel::inst();
    model.AddListener(QuestEvent::QUEST_STATE_CHANGE, this, &UIQuestPageBase::OnQuestStateChange);
    model.AddListener(QuestEvent::QUEST_CONDITION_VALUE_UPDATE, this,
                      [this](int) { ScheduleRefresh(); });
    lstQuest->SetItemRenderer<Container>(
        this, [this](int index, Container& row) { RenderRow(index, row); });
    _showingCompleteQuestTransition = false;
}

// The flag has to be set before the refresh, which returns early while it is false. Later calls do
// nothing.
void UIQuestPageBase::Fill() {
    if (std::exchange(_filled, true)) return;
    RefreshQuestList();
}

// Timers and the coroutine refer to this page, so both are ended before the base disposes of it.
// Core may already be gone, in which case the coroutine is not stopped here.
void UIQuestPageBase::Dispose() {
    TimeManager::Remove(OwnerRef(this));
    if (Core::inst()) _coroutineCompleteQuestTransition.Stop();
    Container::Dispose();
}

void UIQuestPageBase::RefreshQuestList() {
    // A redraw during the slide would replace the rows being moved. Nothing is lost by skipping
    // it, as the coroutine refreshes when it ends.
    if (!_filled || _showingCompleteQuestTransition) return;
    // Must be assigned before the item count is set, because RenderRow looks quests up in it by
    // index.
    _lstQuestData = QuestTool::GetSortedValidQuestDataListByGroup(group());
    lstQuest->SetItemCount(_lstQuestData.Count());
}

// Drops a redraw already waiting before queuing a new one, so a burst of events leads to a single
// redraw.
void UIQuestPageBase::ScheduleRefresh() {
    TimeManager::Remove(Action{this, &UIQuestPageBase::RefreshQuestList}, true);
    TimeManager::CallLater({this, &UIQuestPageBase::RefreshQuestList});
}

// Set replaces the earlier handler, so a row drawn again for another quest acts on that quest
// alone. The handlers keep the quest itself and not its index, which changes with sorting, so the
// quest data must outlive the row's wiring. btnGoTo may be null for rows without one.
void UIQuestPageBase::WireRow(const QuestData& quest, Button* btnGoTo, Button& btnReward) {
    const QuestData* row = &quest;
    if (btnGoTo) btnGoTo->onClick.Set(btnGoTo, [row] { QuestTool::GoToQuest(*row); });
    btnReward.onClick.Set(&btnReward, [row] { ReceiveQuestRewardCommond(*row).Excute(); });
}

void UIQuestPageBase::ShowMoveInTransition() {
    lstQuest->ScrollToItem(0);
    for (int i = 0; i < lstQuest->childCount(); ++i) {
        const Ref<Widget> row = lstQuest->GetChildAt(i);
        row->SetVisible(false);
        TimeManager::Add(static_cast<float>(i) * MOVE_IN_STEP,
                         {this,
                          [row] {
                              // The row may be gone by the time its turn comes.
                              if (!row) return;
                              row->SetVisible(true);
                              if (const auto moveIn = RowTransition(row, "tMoveRight")) {
                                  moveIn->Play();
                              }
                          }},
                         1);
    }
}

// Gives an empty reference when the row is not a container, so callers that cannot rely on the
// row's type test the result.
Ref<Transition> UIQuestPageBase::RowTransition(const Ref<Widget>& row, std::string_view name) {
    const Ref<Container> container = row.As<Container>();
    return container ? container->FindTransition(name) : Ref<Transition>();
}

// Only a claim slides a row out. A quest that has just been completed, or handed out afresh by the
// daily reset, stays where it is and the list is redrawn.
void UIQuestPageBase::OnQuestStateChange(int questId) {
    // A redraw already waiting would rebuild the list under the slide. It is queued again below or
    // made up for when the coroutine ends.
    TimeManager::Remove(Action{this, &UIQuestPageBase::RefreshQuestList}, true);
    const int index =
        _lstQuestData.FindIndex([&](const QuestData* quest) { return quest->questId == questId; });
    const bool claimed =
        QuestModel::inst()->GetQuestInfo(questId).questState == QuestState::REWARDED;
    // The row also stays when the quest is not in the list last drawn (index -1), or when it is
    // the last one and has nothing below to move up. Of five quests, a claim at index 4 just
    // redraws, while one at index 2 can slide.
    if (!claimed || index < 0 || index == _lstQuestData.Count() - 1 ||
        !SlidesOut(*_lstQuestData[index])) {
        return ScheduleRefresh();
    }
    // A second claim cuts the first slide short. The new coroutine sets the flag and touch state
    // again and restores both at its own end.
    if (_coroutineCompleteQuestTransition) _coroutineCompleteQuestTransition.Stop();
    _coroutineCompleteQuestTransition = Core::inst()->StartRoutine(CompleteQuestTransition(index));
}

Routine UIQuestPageBase::CompleteQuestTransition(int index) {
    // Tested after each wait, since the page can be disposed of while the coroutine is suspended.
    const Ref<UIQuestPageBase> self(this);
    const QuestData& quest = *_lstQuestData[index];
    _showingCompleteQuestTransition = true;
    // No row can be clicked while they move; touch comes back only at the end of the coroutine.
    SetTouchable(false);
    const Ref<Container> row = lstQuest->GetChildAt(index).As<Container>();
    if (const auto state = row->FindController("ctrlQuestState")) {
        state->SetSelectedIndex(static_cast<int>(QuestState::REWARDED));
    }
    co_await RealSeconds(CLAIMED_LOOK_SECONDS);
    // The slide waits until the window with the received items is closed, so it is not played
    // behind it.
    co_await Until([] { return !WindowManager::IsOpenedOrOpening<GetItemWindow>(); });
    if (!self) co_return;
    if (!SkipsSlide(quest) && row) {
        bool moved = false;
        RowTransition(row, "tMoveLeft")->Play({this, [&moved] { moved = true; }});
        co_await Until([&] { return moved || !self; });
        if (!self) co_return;
        const int last = lstQuest->childCount() - 1;
        // True from the start when no row lies below, as no transition would then report its end
        // and the wait would not finish.
        bool movedUp = index >= last;
        for (int i = index + 1; i <= last; ++i) {
            const Ref<Transition> up = RowTransition(lstQuest->GetChildAt(i), "tMoveUp");
            // All the rows below start together, so the end of the first one stands for the rest.
            // With index 1 and five rows, rows 2 to 4 move and row 2 ends the wait.
            if (i == index + 1) {
                up->Play({this, [&movedUp] { movedUp = true; }});
            } else {
                up->Play();
            }
        }
        co_await Until([&] { return movedUp || !self; });
        if (!self) co_return;
    }
    // Cleared before the refresh, which would otherwise return without drawing.
    _showingCompleteQuestTransition = false;
    SetTouchable(true);
    RefreshQuestList();
}

void UIDailyQuestFrame::OnConstructed() {
    const auto& tiers = GameConfig::inst()->lstDailyQuestPointRewardData;
    UIDailyQuestPointRewardFrame& panel = *frmDailyQuestPointReward;
    for (int i = 0; i < std::min(TIER_BUTTONS, tiers.Count()); ++i) {
        panel.btnRewards[i]->txtQuestPoint->SetText(std::to_string(tiers[i].questPoint));
    }
    // The bar runs up to the last tier's points, so the tiers must be in ascending order and there
    // must be at least one.
    panel.pgbDailyQuestPoint->SetMax(tiers[tiers.Count() - 1].questPoint);
    RefreshDailyQuestPointRewardView();
    UIQuestPageBase::OnConstructed();
    // The medal's place on the stage is not known during construction, before the page has been
    // put into its parent, so it is read in a later call.
    TimeManager::CallLater({this, &UIDailyQuestFrame::StoreFlyTarget});

    // A touch begins before its click is raised, so the touch that opens a tip hides only the
    // previous one.
    UiRoot::inst()->onTouchBegin.Add(this, [this] { frmItemListTip->SetVisible(false); });
    for (int i = 0; i < TIER_BUTTONS; ++i) {
        panel.btnRewards[i]->onClick.Add(this, [this, i] { OnDailyQuestPointRewardBtnClick(i); });
    }
    QuestModel& model = *QuestModel::inst();
    model.AddListener(QuestEvent::DAILY_QUEST_POINT_UPDATE, this,
                      &UIDailyQuestFrame::OnDailyQuestPointUpdate);
    model.AddListener(QuestEvent::RECEIVE_DAILY_QUEST_POINT_REWARD, this,
                      &UIDailyQuestFrame::RefreshDailyQuestPointRewardView);
}

void UIDailyQuestFrame::StoreFlyTarget() {
    const Ref<Image>& medal = frmDailyQuestPointReward->imgDailyQuestPoint;
    MainModel::inst()->flyDailyQuestPointTargetPos =
        FGUIExtend::LocalToWorldSpace(FGUIExtend::CenterPosInStage(medal));
}

void UIDailyQuestFrame::RenderRow(int index, Container& container) {
    auto& row = static_cast<UIDailyQuestItemFrame&>(container);
    const QuestData& quest = *_lstQuestData[index];
    const DropList drops = row.ShowQuest(quest);
    // Only the amount of the first drop is shown, as the quest's points; with no drops the row
    // keeps its old text.
    if (drops.Count() > 0) row.txtRewardPoint->SetText(std::to_string(drops[0]->dropItemCount));
    WireRow(quest, row.btnGoTo.Get(), *row.btnReward);
}

// A quest with a follow-up does not slide; the list is simply redrawn.
bool UIDailyQuestFrame::SlidesOut(const QuestData& quest) const { return !quest.hasNextQuest; }

void UIDailyQuestFrame::RefreshDailyQuestPointRewardView() {
    SetDailyQuestPoint(QuestModel::inst()->dailyQuestPoint());
    for (int i = 0; i < TIER_BUTTONS; ++i) RefreshDailyQuestPointRewardBtn(i);
}

void UIDailyQuestFrame::SetDailyQuestPoint(int points) {
    frmDailyQuestPointReward->txtDailyQuestPoint->SetText(std::to_string(points));
    frmDailyQuestPointReward->pgbDailyQuestPoint->SetValue(static_cast<float>(points));
}

void UIDailyQuestFrame::RefreshDailyQuestPointRewardBtn(int tier) {
    const auto& tiers = GameConfig::inst()->lstDailyQuestPointRewardData;
    UIDailyQuestPointRewardBtn& button = *frmDailyQuestPointReward->btnRewards[tier];
    button.SetVisible(tier < tiers.Count());
    // Returns before the tier is looked up, as a spare button has no tier behind it.
    if (tier >= tiers.Count()) return;
    // Marks the last configured tier, not the last button: with three tiers that is tier 2.
    button.ctrlFinal->SetSelectedIndex(tier == tiers.Count() - 1 ? 1 : 0);
    switch (QuestTool::CanReceiveDailyQuestPointReward(tier)) {
        case CanReceiveDailyQuestPointRewardCheckResult::CAN_RECEIVE:
            return button.ctrlRewardState->SetSelectedIndex(1);
        case CanReceiveDailyQuestPointRewardCheckResult::QUEST_POINT_NOT_ENOUGH:
            return button.ctrlRewardState->SetSelectedIndex(0);
        case CanReceiveDailyQuestPointRewardCheckResult::RECEIVED:
            return button.ctrlRewardState->SetSelectedIndex(2);
    }
}

// One click serves two ends: it claims the tier if the command succeeds, and otherwise shows what
// the tier would give. After a claim the panel is redrawn by the model's event.
void UIDailyQuestFrame::OnDailyQuestPointRewardBtnClick(int tier) {
    if (ReceiveDailyQuestPointRewardCommond(tier).Excute()) return;
    const Ref<UIDailyQuestPointRewardBtn>& button = frmDailyQuestPointReward->btnRewards[tier];
    const Rect inPanel = button->RectIn(frmDailyQuestPointReward);
    // Top centre of the button in the panel's coordinates: at x 100 with a width of 60, the tip
    // points to 130.
    const Vec2 tipPos{inPanel.x + button->width() / 2, inPanel.y};
    GameTool::ShowItemListTip(frmItemListTip, tipPos, GameText::REWARD(),
                              QuestTool::GetPreviewDailyQuestPointRewardItemList(tier));
}

void UIDailyQuestFrame::OnDailyQuestPointUpdate(int change) {
    // A count-up still running would overwrite the new value, so it ends first. A change below 1,
    // such as a drop in points, is then shown at once without animation.
    _addDailyQuestPointSequence.Kill();
    if (change < 1) return RefreshDailyQuestPointRewardView();
    GameTool::ShowFlyDailyQuestPointEffect(change);
    // Starts from what the bar shows, not from the model's total less the change, so an
    // interrupted count goes on smoothly: stopped at 20 with a new total of 50, it runs from 20 to
    // 50.
    const int shown = static_cast<int>(frmDailyQuestPointReward->pgbDailyQuestPoint->value());
    _addDailyQuestPointSequence =
        Tweens::Sequence(this)
            .AppendInterval(POINTS_WAIT)
            .Append(Tweens::Value(this, shown, QuestModel::inst()->dailyQuestPoint(),
                                  POINTS_COUNT_UP,
                                  [this](int points) { SetDailyQuestPoint(points); }))
            .AppendCallback([this] { RefreshDailyQuestPointRewardView(); });
}

void UIAchievementQuestFrame::RenderRow(int index, Container& container) {
    auto& row = static_cast<UIAchievementQuestItemFrame&>(container);
    const QuestData& quest = *_lstQuestData[index];
    const DropList drops = row.ShowQuest(quest);
    if (drops.Count() > 0)
        row.frmRewardItem->SetItem(drops[0]->dropItemId, drops[0]->dropItemCount);
    // These rows have no button leading to the quest, hence the null.
    WireRow(quest, nullptr, *row.btnReward);
}

// A follow-up that is already complete takes the row's place at once.
bool UIAchievementQuestFrame::SkipsSlide(const QuestData& quest) const {
    if (!quest.hasNextQuest) return false;
    const QuestModel& model = *QuestModel::inst();
    // Fetched afresh, because _lstQuestData still dates from before the claim and may lack the
    // follow-up.
    for (const QuestData* next : QuestTool::GetSortedValidQuestDataListByGroup(group())) {
        if (next->preQuestId == quest.questId &&
            model.GetQuestInfo(next->questId).questState == QuestState::COMPLETED) {
            return true;
        }
    }
    return false;
}

}  // namespace tarnwick
