#include "game/liveops/screens/MainQuestWindow.h"

#include "game/core/GameTool.h"
#include "game/home/MainModel.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/liveops/QuestCommonds.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestProcessorBase.h"
#include "game/liveops/QuestProcessors.h"
#include "game/liveops/QuestTool.h"
#include "game/ui/FGUIExtend.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float FLY_BACK_SECONDS = 0.2f;

}  // namespace

void MainQuestWindow::InitModel() {
    InitCurrShowQuestData();
    QuestModel& model = *QuestModel::inst();
    model.AddListener(QuestEvent::QUEST_STATE_CHANGE, this, &MainQuestWindow::OnQuestStateChange);
    model.AddListener(QuestEvent::QUEST_CONDITION_VALUE_UPDATE, this,
                      &MainQuestWindow::RefreshQuestConditionValue);
}

void MainQuestWindow::InitView() {
    // A claim brings the next quest, whose list may be longer or shorter: the buttons stay under
    // the player's finger, and a window that opened over this one still covers it.
    keepsTopWhenResized = true;
    skin()->lstRewardItem->SetItemRenderer(this, &MainQuestWindow::RenderReward);
    RefreshView();
}

void MainQuestWindow::InitControl() {
    skin()->lstRewardItem->onClickItem.Add(this, &MainQuestWindow::OnRewardListClickItem);
    skin()->btnGoTo->onClick.Add(this, &MainQuestWindow::OnGoToBtnClick);
    skin()->btnConfirm->onClick.Add(this, &MainQuestWindow::OnConfirmBtnClick);
    skin()->btnReward->onClick.Add(this, &MainQuestWindow::OnRewardBtnClick);
}

// Between a claim and the handing out of its follow-up the list is empty: what is shown stays.
void MainQuestWindow::InitCurrShowQuestData() {
    const auto quests = QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup::MAIN);
    if (quests.empty() || quests.front() == _currShowQuestData) return;
    _currShowQuestData = quests.front();
    _lstRewardDropInfo = DropTool::RollDropInfos(_currShowQuestData->questRewardDropId);
}

void MainQuestWindow::RefreshView() {
    if (!_currShowQuestData) return;
    skin()->txtQuestDesc->SetText(QuestTool::GetQuestDesc(*_currShowQuestData));
    skin()->lstRewardItem->SetItemCount(_lstRewardDropInfo.Count());
    RefreshQuestConditionValue();
    RefreshQuestState();
    skin()->ctrlShowGoTo->SetSelectedIndex(_currShowQuestData->showGoToBtn);
}

void MainQuestWindow::RenderReward(int index, UIItemGrid2& cell) {
    const DropInfo& drop = *_lstRewardDropInfo[index];
    cell.ctrlGiftQuality->SetSelectedIndex(ItemQuality::GOLDEN);
    cell.SetItem(drop.dropItemId, drop.dropItemCount);
}

void MainQuestWindow::RefreshQuestConditionValue() {
    if (!_currShowQuestData) return;
    const int target = _currShowQuestData->conditionValue;
    const QuestInfo& info = QuestModel::inst()->GetQuestInfo(_currShowQuestData->questId);
    skin()->pgbQuest->SetMax(target);
    skin()->pgbQuest->SetValue(std::min(info.hasQuestConditionValue, target));
}

void MainQuestWindow::RefreshQuestState() {
    const QuestInfo& info = QuestModel::inst()->GetQuestInfo(_currShowQuestData->questId);
    skin()->ctrlQuestState->SetSelectedIndex(static_cast<int>(info.questState));
    // Such a quest starts from nothing when it is handed out, which the player cannot know.
    const auto* processor =
        QuestProcessors::inst()->GetQuestProcessor(_currShowQuestData->conditionType);
    skin()->txtCountsFromNow->SetVisible(info.questState == QuestState::NOT_COMPLETED &&
                                         dynamic_cast<const CounterQuestProcessorBase*>(processor));
}

void MainQuestWindow::OnQuestStateChange() {
    InitCurrShowQuestData();
    RefreshView();
}

void MainQuestWindow::OnRewardListClickItem(int index) {
    const DropInfo& drop = *_lstRewardDropInfo[index];
    WindowManager::Open<ItemInfoWindow>(drop.dropItemId, drop.dropItemCount);
}

void MainQuestWindow::OnGoToBtnClick() {
    if (_currShowQuestData) QuestTool::GoToQuest(*_currShowQuestData);
}

void MainQuestWindow::OnConfirmBtnClick() { Close(); }

void MainQuestWindow::OnRewardBtnClick() {
    if (_currShowQuestData) ReceiveQuestRewardCommond(*_currShowQuestData).Excute();
}

// On the home page a claim that waits opens the window again as soon as it has closed
// (MainInit::OnWindowClose): the close does not dismiss a quest whose reward is due.
void MainQuestWindow::OnCloseBtnClick() {
    const Vec2 button = FGUIExtend::StageToLocal(MainModel::inst()->mainQuestPosition, skin());
    GameTool::MoveAndScaleUI(skin(), FLY_BACK_SECONDS, button, Vec2(0),
                             {this, &MainQuestWindow::Close});
}

}  // namespace tarnwick
