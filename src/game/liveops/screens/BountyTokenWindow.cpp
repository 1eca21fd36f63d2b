/*
 * Drives the bounty pass screen, from loading its passes and quests to claiming a prize and
 * animating the row away. InitModel fills lists that share one page index, and _currGoodsIndex
 * picks the page that the refresh methods draw. Taps on rows and buttons only send requests; the
 * view changes when QuestModel or a processed purchase reports back. A claimed row leaves through
 * the coroutine CompleteQuestTransition, during which the quest list is not redrawn. Dispose stops
 * that coroutine and reports which pages were opened.
 */
#include "game/liveops/screens/BountyTokenWindow.h"

#include "engine/draw/Template.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/AssetManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/items/DropTool.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/liveops/QuestCommonds.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/offers/screens/OfferLook.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using Row = UIBountyTokenListQuestItem;

constexpr const char* KEY_ITEM_EFFECT = "Perfabs/Wyv_zpgy";
constexpr float KEY_ITEM_SCALE = 100;
constexpr float KEY_ITEM_DEPTH = 2000;
// Seconds between the reveals of neighbouring rows.
constexpr float ROW_REVEAL_STEP = 0.1f;
constexpr float CLAIMED_PAUSE = 1;
// The show event takes exactly this many page flags, so pages past the fourth are not reported.
constexpr int ANALYTICS_PAGES = 4;

// The pages looked at since the game started; never saved.
List<bool>& ShowedPages() { return GlobalState<List<bool>>(); }

// Asks the model on every call, so callers get the state at that moment and not the one the row
// was last drawn with.
QuestState StateOf(const QuestData& quest) {
    return QuestModel::inst()->GetQuestInfo(quest.questId).questState;
}

}  // namespace

// Each page has its own pass, so buying one page's goods leaves the prizes of the others locked.
bool BountyTokenWindow::Bought(int page) const {
    return IAPCenter::inst()->GetBuyGoodsCount(_lstGoodsData[page]->goodsId) > 0;
}

void BountyTokenWindow::InitModel() {
    // The group must hold at least one pass, because page 0 is opened below and ShownGoods indexes
    // the list unchecked.
    const GoodsList& goods = StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::BOUNTY_TOKEN);
    for (const auto& pass : goods) {
        // Goods and quests are added in step, so one page number serves both lists. Only pointers
        // are kept; the data itself stays with its owner.
        _lstGoodsData.Add(&*pass);
        _lstQuestData.Add(
            QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup{pass->unlockQuestGroup}));
    }
    List<bool>& showed = ShowedPages();
    // The marks outlive the window and are kept while the number of passes stays the same. If it
    // goes from 3 to 4, all marks start again as false, since old positions may no longer name the
    // same pass.
    if (showed.Count() != _lstGoodsData.Count()) showed = List<bool>(_lstGoodsData.Count(), false);
    // Unlike the marks above, this record starts at zero for each opening of the window.
    _lstOpenedPage = List<int>(showed.Count(), 0);
    _currGoodsIndex = 0;
    showed[0] = true;
    _lstOpenedPage[0] = 1;
}

void BountyTokenWindow::InitView() {
    // Must be loaded before RefreshView, since drawing a row puts this effect into its item grids.
    _itemEffectPrefab = AssetManager::Load<Template>(KEY_ITEM_EFFECT);
    UIBountyTokenFrame& frame = *skin();
    // Both renderers have to be in place before RefreshView sets the item counts that call for
    // them.
    frame.lstPageBtn->SetItemRenderer(this, &BountyTokenWindow::RenderPageBtn);
    frame.frmQuestList->lstQuest->SetItemRenderer(this, &BountyTokenWindow::RenderQuestListItem);
    RefreshView();
    frame.lstPageBtn->SetSelectedIndex(_currGoodsIndex);
}

void BountyTokenWindow::InitControl() {
    UIBountyTokenFrame& frame = *skin();
    frame.btnClose->onClick.Add(this, &BountyTokenWindow::OnCloseBtnClick);
    frame.btnBuy->onClick.Add(this, &BountyTokenWindow::OnBuyBtnClick);
    frame.lstPageBtn->onClickItem.Add(this, &BountyTokenWindow::OnPageBtnListClickItem);
    // Claims and progress both arrive here; OnRewardClick itself leaves the rows alone.
    QuestModel::inst()->AddListener(QuestEvent::QUEST_STATE_CHANGE, this,
                                    [this](int questId) { OnQuestStateChange(questId); });
    Message::AddListener(MsgType::PROCESS_PURCHASE, this, [this] {
        RefreshBoughtState();
        RefreshPageBtnList();
        // The prizes that waited for the purchase are ready now.
        skin()->frmQuestList->lstQuest->Refresh();
    });
}

void BountyTokenWindow::RefreshView() {
    UIBountyTokenFrame& frame = *skin();
    const GoodsData& goods = ShownGoods();
    frame.btnBuy->txtPrice->SetText(IAPCenter::inst()->GetIapPrice(goods.goodsId));
    frame.frmDiscount->txtDiscount->SetText(OfferLook::ValueMultiple(goods.discount));
    RefreshBoughtState();
    // The rows must exist before ShowQuestListAni can hide them and time their entrance.
    RefreshQuestList();
    ShowQuestListAni();
    RefreshPageBtnList();
}

void BountyTokenWindow::RefreshBoughtState() {
    skin()->ctrlBought->SetSelectedIndex(Bought(_currGoodsIndex) ? 1 : 0);
}

void BountyTokenWindow::RefreshQuestList() {
    ListView& list = *skin()->frmQuestList->lstQuest;
    list.SetItemCount(_lstQuestData[_currGoodsIndex].Count());
    skin()->frmQuestList->scrollPane()->ScrollToTop();
}

// Hides each row, then shows it and slides it in after a delay that grows with its index: row 0
// after 0 seconds, row 3 after 0.3. Rows for which the list has no widget are skipped.
void BountyTokenWindow::ShowQuestListAni() {
    ListView& list = *skin()->frmQuestList->lstQuest;
    for (int i = 0; i < list.itemCount(); ++i) {
        const Ref<Row> row = list.ItemAt<Row>(i);
        if (!row) continue;
        row->SetVisible(false);
        // The final false makes the timer fire once. The lambda holds its own reference to the
        // row, as the loop variable is gone by then.
        TimeManager::Add(i * ROW_REVEAL_STEP,
                         Action(row,
                                [row] {
                                    row->SetVisible(true);
                                    row->tMoveRight->Play();
                                }),
                         false);
    }
}

void BountyTokenWindow::RefreshPageBtnList() {
    skin()->lstPageBtn->SetItemCount(_lstGoodsData.Count());
}

// An unbought page stops calling once it has been looked at.
void BountyTokenWindow::RenderPageBtn(int index, UIBountyTokenPageBtn& button) {
    button.ctrlPage->SetSelectedIndex(index);
    if (!Bought(index) && ShowedPages()[index]) return button.imgRedDot->SetVisible(false);
    // A bought page keeps its dot for as long as a prize can be claimed, however often it is
    // viewed. An unbought page gets here only until its first viewing.
    button.imgRedDot->SetVisible(QuestTool::CanReceiveQuestRewardFromQuestGroup(
        QuestGroup{_lstGoodsData[index]->unlockQuestGroup}));
}

void BountyTokenWindow::RenderQuestListItem(int index, Row& row) {
    const QuestData& quest = *_lstQuestData[_currGoodsIndex][index];
    // A row widget can be drawn again for another quest, or after it has slid away. Running
    // transitions are stopped first so that they cannot move the row again once tRestore has put
    // it back.
    row.tMoveRight->Stop();
    row.tMoveLeft->Stop();
    row.tMoveUp->Stop();
    row.tRestore->Play();
    row.txtDesc->SetText(QuestTool::GetQuestDesc(quest));
    row.imgQuest->SetUrl(Format(QUEST_IMAGE_PATH, quest.conditionValue2));
    row.ctrlQuality->SetSelectedIndex(static_cast<int>(quest.questQuality));

    const List<PreviewDropInfo> previews = DropTool::GetAllCanDropItems(quest.questRewardDropId);
    // The number of slots is fixed and the number of rewards is not. With two rewards the third
    // grid is hidden and skipped; rewards beyond the last grid are not shown.
    for (int k = 0; k < row.frmItemGrid.Count(); ++k) {
        UIItemGrid2& grid = *row.frmItemGrid[k];
        grid.SetVisible(previews.HasIndex(k));
        if (!previews.HasIndex(k)) continue;
        const PreviewDropInfo& preview = previews[k];
        grid.ctrlGiftQuality->SetSelectedIndex(static_cast<int>(quest.questQuality));
        grid.SetItem(preview.dropItemId, preview.dropItemCountMin, preview.dropItemCountMax);
        // The effect is created once per grid and then only shown or hidden, so redrawing does not
        // stack up copies.
        if (!grid.effectHolderMiddle->object()) {
            ShowInHolder(grid.effectHolderMiddle, _itemEffectPrefab, KEY_ITEM_SCALE,
                         KEY_ITEM_DEPTH);
        }
        grid.effectHolderMiddle->SetVisible(preview.isKeyItem);
        // Without this, every redraw would add another handler and one tap would open several
        // windows. The new handler copies preview, because the list it comes from ends with this
        // call.
        grid.onClick.RemoveAllOf(this);
        grid.onClick.Add(this, [preview] {
            WindowManager::Open<ItemInfoWindow>(preview.dropItemId, preview.dropItemCountMin,
                                                preview.dropItemCountMax);
        });
    }

    const QuestState state = StateOf(quest);
    const int best = GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE);
    // The best section reached decides only between locked and in progress; the quest's own state
    // overrides both. With conditionValue2 at 12, a best of 11 gives LOCKED and 12 gives
    // IN_PROGRESS, but a COMPLETED quest is CLAIMABLE either way.
    Row::RewardState shown = best < quest.conditionValue2 ? Row::LOCKED : Row::IN_PROGRESS;
    if (state == QuestState::REWARDED) shown = Row::CLAIMED;
    if (state == QuestState::COMPLETED) shown = Row::CLAIMABLE;
    row.ctrlRewardState->SetSelectedIndex(shown);
    row.btnReward->ctrlBuyFirst->SetSelectedIndex(
        shown == Row::CLAIMABLE && !Bought(_currGoodsIndex) ? 1 : 0);
    row.btnReward->onClick.RemoveAllOf(this);
    // The capture refers to the quest data itself, not to a slot in _lstQuestData, so replacing
    // that list does not redirect the handler.
    row.btnReward->onClick.Add(this, [this, &quest] { OnRewardClick(quest); });
}

void BountyTokenWindow::OnPageBtnListClickItem(int index) {
    // The index and the marks are set before RefreshView, which reads them to choose the content
    // and to clear the red dot of an unbought page.
    _currGoodsIndex = index;
    ShowedPages()[index] = true;
    _lstOpenedPage[index] = 1;
    RefreshView();
}

void BountyTokenWindow::OnRewardClick(const QuestData& quest) {
    // Every state but COMPLETED leads to the quest. The purchase is checked only after that, so
    // players without the pass can still go and play.
    if (StateOf(quest) != QuestState::COMPLETED) return QuestTool::GoToQuest(quest);
    if (!Bought(_currGoodsIndex)) {
        return GameTool::ShowGameTip(GameText::PLEASE_PURCHASE_FIRST_AND_THEN_RECEIVE_THE_REWARD());
    }
    ReceiveQuestRewardCommond(quest).Excute();
}

void BountyTokenWindow::OnBuyBtnClick() { IAPCenter::inst()->BuyGoods(ShownGoods()); }

// Fetches the list again rather than patching it, because a state change can alter both the order
// and which quests are valid.
void BountyTokenWindow::ReloadPageQuests() {
    _lstQuestData[_currGoodsIndex] =
        QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup{ShownGoods().unlockQuestGroup});
}

// Only a claim moves its row away. While a row moves, other changes wait for its end, which
// draws the list anew.
void BountyTokenWindow::OnQuestStateChange(int questId) {
    if (_coroutineCompleteQuestTransition) return RefreshPageBtnList();
    const List<const QuestData*>& quests = _lstQuestData[_currGoodsIndex];
    // Negative when the quest belongs to another page; the code then takes the plain redraw below.
    const int row =
        quests.FindIndex([&](const QuestData* quest) { return quest->questId == questId; });
    const bool claimed =
        row >= 0 && QuestModel::inst()->GetQuestInfo(questId).questState == QuestState::REWARDED;
    // The last row has none beneath it to rise, and the transition waits for a rise to end, so it
    // is redrawn at once. With five quests, rows 0 to 3 animate and row 4 does not.
    if (claimed && row < quests.Count() - 1) {
        _coroutineCompleteQuestTransition = Routines::Start(this, CompleteQuestTransition(row));
        return RefreshPageBtnList();
    }
    ReloadPageQuests();
    RefreshQuestList();
    RefreshPageBtnList();
}

// Shows the row as claimed, waits, slides it out, lifts the rows below and only then loads the new
// order. The flags moved and risen live in the coroutine's frame, so the callbacks can set them
// while it is suspended.
Routine BountyTokenWindow::CompleteQuestTransition(int index) {
    UIBountyTokenFrame& frame = *skin();
    ListView& list = *frame.frmQuestList->lstQuest;
    // With input off, no tap can switch the page midway; the reload at the end uses
    // _currGoodsIndex and must still mean the page that was animated.
    frame.SetTouchable(false);
    const Ref<Row> row = list.ItemAt<Row>(index);
    // Set by hand, because the redraw that would normally show the new state is put off until the
    // end.
    row->ctrlRewardState->SetSelectedIndex(Row::CLAIMED);
    co_await RealSeconds(CLAIMED_PAUSE);
    // The row stays put while the window showing the received items is open or opening, so its
    // exit is not played behind it.
    co_await Until([] { return !WindowManager::IsOpenedOrOpening<GetItemWindow>(); });
    bool moved = false;
    row->tMoveLeft->Play(Action(this, [&] { moved = true; }));
    co_await Until([&] { return moved; });
    bool risen = false;
    for (int i = index + 1; i < list.itemCount(); ++i) {
        const Ref<Row> below = list.ItemAt<Row>(i);
        if (!below) continue;
        // All rows below start together, and only the nearest one reports its end. Claiming row 1
        // of 4 lifts rows 2 and 3, and row 2 sets risen.
        if (i == index + 1) {
            below->tMoveUp->Play(Action(this, [&] { risen = true; }));
        } else {
            below->tMoveUp->Play();
        }
    }
    co_await Until([&] { return risen; });
    frame.SetTouchable(true);
    // Also picks up any quest changes that came in during the animation. The redraw then plays
    // tRestore on the moved rows.
    ReloadPageQuests();
    RefreshQuestList();
}

void BountyTokenWindow::Dispose() {
    // Stopped before the base class disposes of the window, since the coroutine holds references
    // to the frame and its rows.
    _coroutineCompleteQuestTransition.Stop();
    // Pages that do not exist count as unopened: with two pages and only the first viewed, the
    // event gets 1, 0, 0, 0.
    int opened[ANALYTICS_PAGES] = {};
    for (int i = 0; i < ANALYTICS_PAGES && i < _lstOpenedPage.Count(); ++i) {
        opened[i] = _lstOpenedPage[i];
    }
    WindowOf::Dispose();
    AnalysticsUtil::CollectUIShowEvent(UI_SHOW_TYPE::BOUNTY_TOKEN_WINDOW, opened[0], opened[1],
                                       opened[2], opened[3]);
}

}  // namespace tarnwick
