/*
 * Runs the season pass screens: the main window with its ladder of levels, the two windows that
 * sell the paid track, and the subscription tip with its one-time reward. MatchTokenModel holds
 * the state they share. A row of the ladder changes it by a claim or a diamond unlock and then
 * sends an event through it; MatchTokenWindow listens and redraws what the event touches. A row
 * acts on the values of its last SetReward, so each change has to be followed by a new render of
 * the list.
 */
#include "game/liveops/screens/MatchTokenWindows.h"

#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/AssetManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/MatchTokenOnceRewardCommond.h"
#include "game/online/CommonManager.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/ScrollInertiaProxy.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"
#include "services/Device.h"
#include "widgets/Stage.h"

namespace tarnwick {
namespace {

using namespace MatchTokenDefine;

constexpr float ROW_GLOW_DEPTH = 1000;
constexpr Vec3 PAID_GLOW_SCALE{210, 130, 130};
constexpr float FREE_GLOW_SCALE = 130;
constexpr float WINDOW_EFFECT_SCALE = 200;
constexpr float BUY_EFFECT_SCALE = 60;
constexpr float BUY_VIEW_EFFECT_SCALE = 100;
constexpr float BUY_VIEW_EFFECT_DEPTH = 2000;
constexpr float SCROLL_DELAY = 0.5f;
constexpr float GUIDE_DELAY = 1;
// The length of the bar at the last level, where no next level gives one.
constexpr float BAR_AT_LAST_LEVEL = 100;
// Just below 1, so that a position a rounding error short of the bottom still counts as the end.
constexpr float SCROLL_END = 0.99999f;
constexpr const char* REWARD_SOUND = "Sound/Common/GetReward";

// Pages of ctrlGeted; the enum below holds those of ctrlTimeState.
enum Claimed { OPEN = 0, CLAIMED = 1 };
enum TimeState { PLAIN = 0, NOTCH = 1 };

MatchTokenModel& Pass() { return *MatchTokenModel::inst(); }

bool PaidOpen() { return Pass().HasBuyMatchToken(); }

// Reads the level and the paid track from the model at each render, so the prepared skin and the
// open window draw a row by the same rules.
void ShowRow(UIMatchTokenRewardGrid& grid, int index, const MatchTokenRewardData& row,
             UIMatchTokenRewardGrid::ShowPreview onShowPreview) {
    grid.SetReward(index, Pass().GetMatchTokenLevel(), PaidOpen(), row, std::move(onShowPreview));
}

// What a cell gives: a gift is opened, one roll for each in the count.
DropList DropsOf(int itemId, int count) {
    const ItemData* item = ItemModel::inst()->GetItemData(ToText(itemId));
    if (!item) return {};
    if (item->itemType != ItemType::GIFT) return {DropInfo::Create(item->itemId, count)};
    DropList drops;
    // A gift with a count of 3 is rolled three times and all results go into one list; a plain
    // item above stays one drop with its whole count.
    for (int i = 0; i < count; ++i)
        drops.AddRange(DropTool::RollDropInfos(item->itemParam, 1, false));
    return drops;
}

// Run after a claim has been marked in the model. The claim guide ends only when nothing is left
// to claim: with three rewards due, it is the third claim that completes it.
void FinishRewardGuide() {
    if (!GuideModel::inst()->IsGuideComplete(GuideKey::GET_MATCH_TOKEN_REWARD) &&
        !Pass().HasDrawableMatchTokenReward()) {
        GuideTool::SetGuideComplete(GuideKey::GET_MATCH_TOKEN_REWARD);
    }
    // Independent of the check above. ENTER_BATTLE3 is completed here only while ENTER_BATTLE2 is
    // still open and GET_ACHIEVEMENT_REWARD is done.
    const GuideModel& guide = *GuideModel::inst();
    if (!guide.IsGuideComplete(GuideKey::ENTER_BATTLE3) &&
        !guide.IsGuideComplete(GuideKey::ENTER_BATTLE2) &&
        guide.IsGuideComplete(GuideKey::GET_ACHIEVEMENT_REWARD)) {
        GuideTool::SetGuideComplete(GuideKey::ENTER_BATTLE3);
    }
}

// The rows a season change or the first opening scrolls back to.
int TargetRow(const List<MatchTokenRewardData>& rows) {
    const MatchTokenModel& pass = Pass();
    if (pass.HasDrawableMatchTokenReward()) {
        // The loop stops at the first level not yet reached, which relies on rows in rising order
        // of level. A level with both rewards due and one with only the paid reward due give the
        // same answer, its row.
        for (int i = 0; i < rows.Count() && rows[i].level <= pass.GetMatchTokenLevel(); ++i) {
            if (!pass.IsRewardDrawed(rows[i].level, false)) return i;
            if (PaidOpen() && !pass.IsRewardDrawed(rows[i].level, true)) return i;
        }
    }
    // With nothing due the target is the row of the current level, or the top row if no row has
    // that level.
    for (int i = 0; i < rows.Count(); ++i) {
        if (rows[i].level == pass.GetMatchTokenLevel()) return i;
    }
    return 0;
}

void ShowRemainTime(UIMatchTimeFrame& frame) {
    frame.lblRemainTime->SetText(Pass().GetMatchRemainTimeDesc());
}

}  // namespace

void UIMatchProcessFrame::ShowProcessInfo(int level, int current, int next, int points) {
    matchLevelCom->lblLevel->SetText(ToText(level));
    // If this level was reached at 300 points, the next needs 500 and 350 are held, the bar stands
    // at 50 of 200. At the last level the points beyond it are measured against a fixed length
    // instead.
    const bool last = level >= Pass().GetMatchTokenLevelMax();
    SetMax(last ? BAR_AT_LAST_LEVEL : next - current);
    SetValue(points - current);
}

// The handlers are added once for each grid and not in SetReward, which runs at every render and
// would add them again. They look up the row at the time of the click.
void UIMatchTokenRewardGrid::OnConstructed() {
    rewardItem1->onClick.Add(this, [this] { OnCellClick(false); });
    rewardItem2->onClick.Add(this, [this] { OnCellClick(true); });
    btnUnlock->onClick.Add(this, &UIMatchTokenRewardGrid::OnUnlockClick);
}

void UIMatchTokenRewardGrid::SetReward(int index, int currentLevel, bool paidOpen,
                                       const MatchTokenRewardData& row, ShowPreview onShowPreview) {
    _row = &row;
    _paidOpen = paidOpen;
    onShowCanDropItemListToolTip = std::move(onShowPreview);
    // The rows take the pages in turn: with two pages, rows 0, 2 and 4 get page 0 and the others
    // page 1.
    ctrlState->SetSelectedIndex(index % ctrlState->pageCount());
    matchLevelCom->lblLevel->SetText(ToText(row.level));
    // Only the level right after the current one is for sale: at level 4 the button shows on the
    // row of level 5 alone, and there only if the price is at least 1.
    btnUnlock->SetVisible(row.level == currentLevel + 1 && UnlockPrice() >= 1);
    btnUnlock->lblDiamond->SetText(ToText(UnlockPrice()));
    isNormalUnlock = row.level <= currentLevel;
    isHighUnlock = isNormalUnlock && paidOpen;
    isNormalDraw = Pass().IsRewardDrawed(row.level, false);
    isHighDraw = Pass().IsRewardDrawed(row.level, true);
    ShowCell(*rewardItem1, row.item1Id, row.item1Cnt, isNormalUnlock, isNormalDraw, false);
    ShowCell(*rewardItem2, row.item2Id, row.item2Cnt, isHighUnlock, isHighDraw, true);
}

void UIMatchTokenRewardGrid::ShowCell(UIMatchTokenRewardItem& cell, int itemId, int count,
                                      bool open, bool claimed, bool paid) {
    const std::string icon = ItemModel::inst()->GetItemIcon(ToText(itemId));
    UIMatchTokenRewardCom& reward = *cell.rewardItem;
    reward.itemIcon->SetUrl(icon);
    reward.itemIcon2->SetUrl(icon);
    reward.lblCount->SetText(GameTool::CountText(count));
    cell.btnDraw->SetVisible(open && !claimed);
    cell.imgLock->SetVisible(!open);
    cell.ctrlGeted->SetSelectedIndex(claimed ? CLAIMED : OPEN);
    // Set before the early return, so that a grid drawn again for a closed level does not keep
    // showing its old glow.
    reward.holder->SetVisible(open);
    if (!open) return;
    // Every refresh comes through here, so the glow is loaded only if the holder is still empty.
    // Its scale can be set once, because a cell never changes between free and paid.
    if (!reward.holder->object()) {
        const Ref<SceneObject> glow = ShowInHolder(
            reward.holder, AssetManager::Load<Template>(EQUIP_BG_EFFECT), 1, ROW_GLOW_DEPTH);
        glow->SetLocalScale(paid ? PAID_GLOW_SCALE : Vec3(FREE_GLOW_SCALE));
    }
    reward.holder->object()->SetActive(!claimed);
}

// Rounded up, and worked out in single precision.
int UIMatchTokenRewardGrid::UnlockPrice() const {
    const float points = static_cast<float>(Pass().GetNextMatchRemainKillCnt());
    // With a rate of 0.3 and 7 points missing, 2.1 becomes 3; with none missing the price is 0.
    // The points are those missing to the next level whichever row asks, so the result is a price
    // only for the row right after the current level.
    return static_cast<int>(std::ceil(_row->unlockDiamond * points));
}

// Claims the cell if it is open and unclaimed, and otherwise tells why it cannot. A claim hands
// out the items, marks the reward in the model and then sends the event, so that the redraw
// already finds it claimed.
void UIMatchTokenRewardGrid::OnCellClick(bool paid) {
    UIMatchTokenRewardItem& cell = paid ? *rewardItem2 : *rewardItem1;
    cell.tShow->Play();
    const int itemId = paid ? _row->item2Id : _row->item1Id;
    const int count = paid ? _row->item2Cnt : _row->item1Cnt;
    const bool open = paid ? isHighUnlock : isNormalUnlock;
    const bool claimed = paid ? isHighDraw : isNormalDraw;
    if (!open || claimed) {
        const ItemData* item = ItemModel::inst()->GetItemData(ToText(itemId));
        // The preview needs both a gift and a callback, which the rows built by Prepare do not
        // have. The tip text below appears in either case.
        if (item && item->itemType == ItemType::GIFT && onShowCanDropItemListToolTip) {
            onShowCanDropItemListToolTip(Stage::inst()->touchPosition(),
                                         DropTool::GetAllCanDropItems(item->itemParam));
        }
        GameTool::ShowGameTip(claimed ? GameText::MATCH_TOKEN_REWARD_DRAW_DESC()
                                      : GameText::MATCH_TOKEN_REWARD_LOCK_DESC());
        return;
    }
    const GiveItemResult given =
        ItemTool::GetAllDropItems(DropsOf(itemId, count), GAIN_MONEY_USAGE::MATCH_TOKEN_AWARD_GET,
                                  GAIN_MATERIAL_TYPE::MATERIAL_GAIN_MATCH_TOKEN, false, 0, true);
    // Copied before the event goes out: the window answers it by rendering the list, and SetReward
    // may then point _row at another level.
    const int level = _row->level;
    MatchTokenModel& pass = Pass();
    pass.DrawMatchTokenReward(level, paid);
    pass.SendEvent(MatchTokenEvent::DRAW_MATCH_TOKEN_REWARD, false);
    AnalysticsUtil::CollectDrawMatchTokenRewardEvent(level, paid);
    const auto& offerLevels = DIC_AUTO_OPEN_BUY_MATCH_TOKEN2_LEVEL;
    // A free claim on one of the listed levels brings up the offer, unless the paid track is held
    // already.
    if (!paid && !PaidOpen() && std::ranges::find(offerLevels, level) != offerLevels.end()) {
        WindowManager::Open<BuyMatchToken2Window>();
    }
    WindowManager::Open<GetItemWindow>(given);
    // Comes after the reward has been marked, since it asks the model whether anything is left to
    // claim.
    FinishRewardGuide();
}

void UIMatchTokenRewardGrid::OnUnlockClick() {
    MatchTokenModel& pass = Pass();
    // Points and price are both taken before OnDiamondUnlock, because the price is worked out from
    // the points still missing and those change with the unlock.
    const int points = pass.GetNextMatchRemainKillCnt();
    const int price = UnlockPrice();
    // The same limit that hides the button in SetReward; nothing has been changed yet at this
    // return or the next.
    if (price < 1) return;
    GameManager& game = *GameManager::inst();
    if (game.GetDiamond() < price) return GameTool::DiamondNotEnoughPopupStoreWindow(0);
    // Kept for the analytics below, as the event has the rows rendered again in between.
    const int level = _row->level;
    game.ChangeDiamond(-price);
    pass.OnDiamondUnlock(points);
    GameTool::ShowGameTip(GameText::MATCH_TOKEN_DIAMOND_UNLOCK_DESC());
    SoundTool::inst()->PlaySoundEffect(REWARD_SOUND);
    pass.SendEvent(MatchTokenEvent::DIAMOND_UNLOCK_NEXT_LEVEl);
    AnalysticsUtil::CollectDrawMatchTokenUnlockEvent(level, price);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, price,
                                        USE_GOLD_USAGE::DIAMOND_MATCH_TOKEN_UNLOCK_NEXT, 0);
}

void MatchTokenWindow::GoTo() {
    WindowManager::CloseAllWindow();
    WindowManager::Open<MatchTokenWindow>();
}

// Builds a filled skin before any window exists. InitView later puts the window's own renderer in
// place of the one set here.
void MatchTokenWindow::Prepare() {
    WindowManager::Prepare<MatchTokenWindow>([] {
        const Ref<UIMatchTokenFrame> frame = UIMatchTokenFrame::CreateInstance();
        // Each grid keeps a pointer to its row, so the rows must outlive this function. The
        // renderer shares ownership of them and lives on with the list.
        const auto rows = std::make_shared<const List<MatchTokenRewardData>>(
            Pass().GetMatchTokenRewardDataList());
        ListView& list = *frame->rewardFrame->lstReward;
        list.SetItemRenderer<UIMatchTokenRewardGrid>(
            &list, [rows](int index, UIMatchTokenRewardGrid& grid) {
                // No window is there yet to show a preview, hence the empty callback.
                ShowRow(grid, index, (*rows)[index], {});
            });
        list.SetItemCount(rows->Count());
        return Ref<Container>(frame);
    });
}

void MatchTokenWindow::InitModel() {
    // The grids point into this list, so whoever replaces it must render the rows again, as
    // OnEnterNextSeason does.
    lstRewardData = Pass().GetMatchTokenRewardDataList();
    // Noted at the opening because the claims complete this guide: by the time RefreshGuide points
    // at the back button, the current key no longer tells that it was running.
    showCloseGuide = GuideModel::inst()->currGuideKey() == GuideKey::GET_MATCH_TOKEN_REWARD;
}

void MatchTokenWindow::InitView() {
    UIMatchTokenFrame& frame = *skin();
    RefreshSeasonInfo();
    RefreshRemainTime();
    RefreshProcess();
    // Set before the list is refreshed, so that the rows are drawn with the window's preview
    // callback.
    frame.rewardFrame->lstReward->SetItemRenderer(this, &MatchTokenWindow::RenderRow);
    RefreshRewardList();
    RefreshExtraReward();
    ShowInHolder(frame.holder, AssetManager::Load<Template>(HIGH_REWARD_EFFECT),
                 WINDOW_EFFECT_SCALE);
    RefreshBuyButtons();
    RefreshOnceRewardBtn();
    ShowInHolder(frame.bottomFrame->btnBuy->holder, AssetManager::Load<Template>(BUY_VIEW_EFFECT),
                 BUY_EFFECT_SCALE);
    // Comes after the list and the extra reward are filled, since it scrolls among them.
    ScrollToStart();
    frame.ctrlTimeState->SetSelectedIndex(CommonManager::HasBangs() ? NOTCH : PLAIN);
    // The guide points at a row, so it waits until ScrollToTarget, half a second earlier, has
    // started to bring that row into view.
    TimeManager::Add(GUIDE_DELAY, {this, &MatchTokenWindow::RefreshGuide}, false);
}

void MatchTokenWindow::InitControl() {
    UIMatchTokenFrame& frame = *skin();
    TimeManager::Add(1, {this, &MatchTokenWindow::RefreshRemainTime}, -1);
    ScrollInertiaProxy::Attach(frame.rewardFrame);
    // A tip closes as the next touch begins. The click that opens one comes at the end of its own
    // touch, so it does not close what it has just opened.
    frame.onTouchBegin.Add(this, [this] { skin()->frmToolTip->SetVisible(false); });
    frame.rewardFrame->frmExtraReward->btnExtraReward->onClick.Add(
        this, &MatchTokenWindow::OnExtraRewardClick);
    UIMatchTokenBottomFrame& bottom = *frame.bottomFrame;
    bottom.btnBack->onClick.Add(this, &MatchTokenWindow::Close);
    bottom.btnBuy->onClick.Add(this, [] {
        WindowManager::Open<BuyMatchTokenWindow>(OpenBuyMatchTokenType::MATCH_TOKEN_WINDOW);
    });
    bottom.btnOnceReward->onClick.Add(this, &MatchTokenWindow::OnOnceRewardClick);

    MatchTokenModel& pass = Pass();
    // A purchase opens the paid cell of every level already reached, so the rows, the extra reward
    // and the bottom buttons are all redrawn. The level bar does not depend on it.
    pass.AddListener(MatchTokenEvent::BUY_MATCH_TOKEN, this, [this] {
        RefreshRewardList();
        RefreshExtraReward();
        RefreshBuyButtons();
        RefreshOnceRewardBtn();
    });
    pass.AddListener(MatchTokenEvent::DRAW_MATCH_TOKEN_REWARD, this,
                     [this](bool all) { OnDrawReward(all); });
    pass.AddListener(MatchTokenEvent::EXTRA_REWARD_RECEIVED_TIMES_UPDATE, this,
                     &MatchTokenWindow::RefreshExtraReward);
    // The level bar is left to MATCH_TOKEN_PROCESS_CHANGE below.
    pass.AddListener(MatchTokenEvent::DIAMOND_UNLOCK_NEXT_LEVEl, this, [this] {
        RefreshRewardList();
        RefreshOnceRewardBtn();
    });
    pass.AddListener(MatchTokenEvent::MATCH_TOKEN_PROCESS_CHANGE, this,
                     &MatchTokenWindow::RefreshProcess);
    pass.AddListener(MatchTokenEvent::ENTER_NEXT_SEASON, this,
                     &MatchTokenWindow::OnEnterNextSeason);
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &MatchTokenWindow::RefreshGuide);

    AnalysticsUtil::CollectUIShowEvent("MATCH_TOKEN");
    if (pass.OpenedMatchTokenWindow()) return;
    // One who holds the paid track already is not sold it again.
    if (!pass.HasBuyMatchToken()) {
        WindowManager::Open<BuyMatchTokenWindow>(OpenBuyMatchTokenType::MATCH_TOKEN_WINDOW);
    }
    // Marks the first opening even if no offer was shown, so later openings return above and do
    // not bring the offer up by themselves.
    pass.OpenMatchTokenWindow();
}

void MatchTokenWindow::RefreshSeasonInfo() {
    skin()->infoFrame->lblMatchInfo->SetText(
        GameText::MATCH_TOKEN_MATCH_INFO_DESC(Pass().GetMatchTokenCount()));
}

void MatchTokenWindow::RefreshRemainTime() { ShowRemainTime(*skin()->infoFrame->timeFrame); }

void MatchTokenWindow::RefreshProcess() {
    const MatchTokenModel& pass = Pass();
    skin()->processFrame->ShowProcessInfo(pass.GetMatchTokenLevel(), pass.GetCurMatchMaxKillCnt(),
                                          pass.GetNextMatchMaxKillCnt(), pass.GetMatchCurKillCnt());
}

// Setting the count again, even to the same number, renders the rows anew, which is how claims and
// purchases reach the grids. The list is then made as tall as its rows, so that the pane around it
// can scroll to any of them and to the extra reward.
void MatchTokenWindow::RefreshRewardList() {
    ListView& list = *skin()->rewardFrame->lstReward;
    list.SetItemCount(lstRewardData.Count());
    list.ResizeToFit();
}

void MatchTokenWindow::RenderRow(int index, UIMatchTokenRewardGrid& row) {
    ShowRow(
        row, index, lstRewardData[index],
        [this](Vec2 point, const List<PreviewDropInfo>& drops) { ShowDropPreview(point, drops); });
}

void MatchTokenWindow::RefreshExtraReward() {
    UIMatchTokenExtraRewardFrame& extra = *skin()->rewardFrame->frmExtraReward;
    extra.btnDraw->SetVisible(Pass().CanReceiveExtraReward());
    extra.txtRewardDesc->SetVar("LvMax", Pass().GetMatchTokenLevelMax())
        .SetVar("ExtraRewardPoint", RECEIVE_EXTRA_REWARD_NEED_EXPERIENCE)
        .SetVar("ReceiveTimesMax", EXTRA_REWARD_RECEIVE_TIMES_MAX)
        .SetVar("ReceivedTimes", Pass().extraRewardReceivedTimes());
}

void MatchTokenWindow::RefreshBuyButtons() {
    skin()->bottomFrame->btnBuy->SetVisible(!PaidOpen());
    skin()->bottomFrame->btnActive->SetVisible(!PaidOpen());
}

void MatchTokenWindow::RefreshOnceRewardBtn() {
    // Claiming all at once belongs to the paid track: without it the button stays hidden even when
    // free rewards are due.
    skin()->bottomFrame->btnOnceReward->SetVisible(PaidOpen() &&
                                                   Pass().HasDrawableMatchTokenReward());
}

void MatchTokenWindow::ShowDropPreview(Vec2 stagePoint, const List<PreviewDropInfo>& drops) {
    // Touches come in stage coordinates, while the tip is placed within the skin.
    const Vec2 point = skin()->StageToLocal(stagePoint);
    GameTool::ShowItemListTip(skin()->frmToolTip, point, GameText::PROBABILITY_GET(), drops);
}

// Down to the bonus chests at once, then back up to what is due.
void MatchTokenWindow::ScrollToStart() {
    UIMatchTokenRewardList& list = *skin()->rewardFrame;
    list.scrollPane()->ScrollToView(list.frmExtraReward, false, ScrollAlign::FIRST);
    TimeManager::Add(SCROLL_DELAY, {this, &MatchTokenWindow::ScrollToTarget}, false);
}

void MatchTokenWindow::ScrollToTarget() {
    UIMatchTokenRewardList& list = *skin()->rewardFrame;
    const Ref<Widget> row = list.lstReward->ItemAt(TargetRow(lstRewardData));
    // TargetRow answers 0 for an empty list too, so there may be no row to scroll to.
    if (row) list.scrollPane()->ScrollToView(row, true, ScrollAlign::FIRST);
}

// While the claim guide is current, the finger goes to the first unclaimed cell on a reached
// level, the free one before the paid one, and the guide hides if there is none. Once that guide
// is over, the arrow leads to the back button, but only if the guide was running when the window
// opened.
void MatchTokenWindow::RefreshGuide() {
    UIMatchTokenFrame& frame = *skin();
    UIGuideFrame& guide = *frame.frmGuide;
    if (GuideModel::inst()->currGuideKey() == GuideKey::GET_MATCH_TOKEN_REWARD) {
        const MatchTokenModel& pass = Pass();
        ListView& list = *frame.rewardFrame->lstReward;
        for (int i = 0; i < lstRewardData.Count(); ++i) {
            const int level = lstRewardData[i].level;
            // Relies on rows in rising order of level: nothing after this one is reached either.
            if (level > pass.GetMatchTokenLevel()) break;
            const auto row = list.ItemAt<UIMatchTokenRewardGrid>(i);
            if (!row) continue;
            if (!pass.IsRewardDrawed(level, false))
                return guide.PointAt(row->rewardItem1, guide.tFingerAndLight);
            if (PaidOpen() && !pass.IsRewardDrawed(level, true)) {
                return guide.PointAt(row->rewardItem2, guide.tFingerAndLight);
            }
        }
        guide.SetVisible(false);
        return;
    }
    if (showCloseGuide) return guide.PointAt(frame.bottomFrame->btnBack, guide.tArrowAndLight);
    guide.SetVisible(false);
}

// After a single claim the list stays where the player has scrolled it; only a claim of everything
// moves it to the new target. The guide waits the same delay, so that it looks at rows already
// redrawn.
void MatchTokenWindow::OnDrawReward(bool all) {
    RefreshRewardList();
    TimeManager::Add(SCROLL_DELAY, {this, &MatchTokenWindow::RefreshGuide}, false);
    if (all) TimeManager::Add(SCROLL_DELAY, {this, &MatchTokenWindow::ScrollToTarget}, false);
    RefreshOnceRewardBtn();
}

// The claim-all button is refreshed too: the paid track of the new season may be closed.
void MatchTokenWindow::OnEnterNextSeason() {
    // Comes first, because the refreshes below draw from this list. RefreshRewardList then gives
    // the grids pointers into the new rows in place of the old ones.
    lstRewardData = Pass().GetMatchTokenRewardDataList();
    RefreshSeasonInfo();
    RefreshRemainTime();
    RefreshProcess();
    RefreshRewardList();
    RefreshExtraReward();
    RefreshBuyButtons();
    RefreshOnceRewardBtn();
    ScrollToStart();
    skin()->ctrlTimeState->SetSelectedIndex(CommonManager::HasBangs() ? NOTCH : PLAIN);
    RefreshGuide();
}

void MatchTokenWindow::OnExtraRewardClick() {
    MatchTokenModel& pass = Pass();
    // The same button previews the contents as long as no claim is possible. Preview and roll use
    // the same drop id, so the player sees what the roll below can give.
    if (!pass.CanReceiveExtraReward()) {
        return ShowDropPreview(Stage::inst()->touchPosition(),
                               DropTool::GetAllCanDropItems(EXTRA_REWARD_DROP_ID));
    }
    const GiveItemResult given =
        ItemTool::GetAllDropItems(DropTool::RollDropInfos(EXTRA_REWARD_DROP_ID, 1, false),
                                  GAIN_MONEY_USAGE::MATCH_TOKEN_AWARD_GET,
                                  GAIN_MATERIAL_TYPE::MATERIAL_GAIN_MATCH_TOKEN, false, 0, true);
    WindowManager::Open<GetItemWindow>(given);
    // Nothing is redrawn here: the text and the claim mark follow
    // EXTRA_REWARD_RECEIVED_TIMES_UPDATE.
    pass.SetExtraRewardReceivedTimes(pass.extraRewardReceivedTimes() + 1);
}

void MatchTokenWindow::OnOnceRewardClick() { MatchTokenOnceRewardCommond().Excute(); }

template <class Frame>
void PassSaleWindow<Frame>::InitView() {
    // The base class depends on Frame, so its members are found only through this->.
    Frame& frame = *this->skin();
    ShowInHolder(frame.holder, AssetManager::Load<Template>(BUY_VIEW_EFFECT), BUY_VIEW_EFFECT_SCALE,
                 BUY_VIEW_EFFECT_DEPTH);
    RefreshRemainTime();
}

template <class Frame>
void PassSaleWindow<Frame>::InitControl() {
    Frame& frame = *this->skin();
    TimeManager::Add(1, {this, &PassSaleWindow::RefreshRemainTime}, -1);
    frame.btnClose->onClick.Add(this, [this] { this->Close(); });
    frame.btnBuy->onClick.Add(this, [this] {
        // The window closes without waiting for the purchase to end, so the choice whether a
        // success also hands out the rewards has to be left in the model, and before the purchase
        // starts.
        Pass().autoRewardWhenBuySuccess = _autoReward;
        IAPCenter::inst()->BuyMatchToken();
        this->Close();
    });
    frame.btnTip->onClick.Add(this, [] { WindowManager::Open<MatchTokenSubscribeTipWindow>(); });
    frame.tlShow->Play();
    AnalysticsUtil::CollectUIShowBuyMatchTokenEvent(static_cast<EventCode>(Pass().openType));
}

template <class Frame>
void PassSaleWindow<Frame>::RefreshRemainTime() {
    ShowRemainTime(*this->skin()->timeFrame);
}

// The bodies of the template are in this file alone, so both versions are instantiated here for
// other files to link against.
template class PassSaleWindow<UIBuyMatchTokenFrame>;
template class PassSaleWindow<UIBuyMatchToken2Frame>;

BuyMatchTokenWindow::BuyMatchTokenWindow(OpenBuyMatchTokenType openType)
    : PassSaleWindow(/*autoReward=*/false) {
    // InitControl of the base reads this from the model for its analytics event, so it is set
    // before the window is initialised.
    Pass().openType = openType;
}

void BuyMatchTokenWindow::InitView() {
    skin()->lstPrivilege->SetItemRenderer<UIMatchTokenPrivilegeItem>(
        this, [](int index, UIMatchTokenPrivilegeItem& item) {
            item.ctrlPrivilege->SetSelectedIndex(index);
        });
    skin()->lstPrivilege->SetItemCount(MATCH_TOKEN_PRIVILEGE_COUNT);
    // This override replaces the base version, which adds the effect and the first remaining time
    // and so has to be called.
    PassSaleWindow::InitView();
}

// Collects the unclaimed rewards of both tracks up to the current level, whether or not the paid
// track is held. At level 3 with the free rewards of levels 1 and 2 taken, that is one free and
// three paid rewards. An item found on two levels is listed twice, not added up.
DropList BuyMatchToken2Window::UnclaimedRewardsByQuality() {
    const MatchTokenModel& pass = Pass();
    DropList rewards;
    for (const MatchTokenRewardData& row : pass.GetMatchTokenRewardDataList()) {
        // Ends the search at the first level not reached, which again needs rows in rising order.
        if (row.level > pass.GetMatchTokenLevel()) break;
        if (!pass.IsRewardDrawed(row.level, false))
            rewards.Add(DropInfo::Create(ToText(row.item1Id), row.item1Cnt));
        if (!pass.IsRewardDrawed(row.level, true))
            rewards.Add(DropInfo::Create(ToText(row.item2Id), row.item2Cnt));
    }
    const auto quality = [](const Shared<DropInfo>& drop) {
        const ItemData* item = ItemModel::inst()->GetItemData(drop->dropItemId);
        // An item without data sorts after those with a quality of 0 or more.
        return item ? static_cast<int>(item->itemQuality) : -1;
    };
    rewards.Sort([&](const auto& a, const auto& b) { return quality(a) > quality(b); });
    return rewards;
}

void BuyMatchToken2Window::InitModel() { lstItemInfo = UnclaimedRewardsByQuality(); }

void BuyMatchToken2Window::InitView() {
    UIBuyMatchToken2Frame& frame = *skin();
    frame.lstItem->SetItemRenderer<UIMatchTokenRewardItem2>(
        this, [this](int index, UIMatchTokenRewardItem2& cell) {
            const DropInfo& drop = *lstItemInfo[index];
            const ItemData* item = ItemModel::inst()->GetItemData(drop.dropItemId);
            // An unknown item and one of quality NONE both go without a frame. The test also
            // guards the read of itemQuality two lines down.
            const bool graded = item && item->itemQuality != ItemQuality::NONE;
            cell.frmQuality->SetVisible(graded);
            if (graded) cell.frmQuality->ctrlQuality->SetSelectedIndex(int(item->itemQuality));
            cell.imgMaterial->SetUrl(ItemModel::inst()->GetItemIcon(drop.dropItemId));
            cell.txtCount->SetText(GameTool::CountText(drop.dropItemCount));
        });
    frame.lstItem->SetItemCount(lstItemInfo.Count());
    PassSaleWindow::InitView();
}

void MatchTokenSubscribeTipWindow::InitView() {
    UIMatchTokenSubscribeTipFrame& frame = *skin();
    constexpr Color LINK_COLOR = Color::Hex(0xffffff);
    frame.frmTipContent->txtContent->SetLinkColor(LINK_COLOR);
    frame.frmTipContent->ctrlPlatform->SetSelectedIndex(1);
    const bool taken = Prefs::GetInt(PrefsKey::MATCH_TOKEN_SUBSCRIBE_TIP_REWARDED) == 1;
    frame.ctrlRewarded->SetSelectedIndex(taken ? 1 : 0);
    frame.txtDiamondCount->SetText(GameTool::CountText(MATCH_TOKEN_SUBSCRIBE_TIP_REWARD_DIAMOND));
    frame.txtCoinCount->SetText(GameTool::CountText(MATCH_TOKEN_SUBSCRIBE_TIP_REWARD_COIN));
    // Called once by hand, since onScroll reports only later movement and the mark has to be right
    // from the start.
    RefreshScrollEnd();
}

void MatchTokenSubscribeTipWindow::InitControl() {
    UIMatchTokenSubscribeTipFrame& frame = *skin();
    frame.btnClose->onClick.Add(this, &MatchTokenSubscribeTipWindow::Close);
    frame.frmTipContent->scrollPane()->onScroll.Add(
        this, &MatchTokenSubscribeTipWindow::RefreshScrollEnd);
    frame.frmTipContent->txtContent->onClickLink.Add(
        this, [](const std::string& link) { Device::Current().OpenUrl(link); });
    frame.btnReward->onClick.Add(this, &MatchTokenSubscribeTipWindow::OnRewardClick);
}

void MatchTokenSubscribeTipWindow::RefreshScrollEnd() {
    const ScrollPane& pane = *skin()->frmTipContent->scrollPane();
    skin()->imgTipContentScrollEnd->SetVisible(pane.percY() < SCROLL_END);
}

// Once for each save.
void MatchTokenSubscribeTipWindow::OnRewardClick() {
    // The stored flag decides, not the page the skin shows, so a further click pays nothing, even
    // in a window opened later.
    if (Prefs::GetInt(PrefsKey::MATCH_TOKEN_SUBSCRIBE_TIP_REWARDED) == 1) return;
    GameManager& game = *GameManager::inst();
    game.ChangeDiamond(MATCH_TOKEN_SUBSCRIBE_TIP_REWARD_DIAMOND, true);
    AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_DIAMOND,
                                          MATCH_TOKEN_SUBSCRIBE_TIP_REWARD_DIAMOND,
                                          GAIN_MONEY_USAGE::MATCH_TOKEN_SUBSCRIBE_TIP_REWARD);
    game.ChangeCoin(MATCH_TOKEN_SUBSCRIBE_TIP_REWARD_COIN, true);
    AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_GOLD,
                                          MATCH_TOKEN_SUBSCRIBE_TIP_REWARD_COIN,
                                          GAIN_MONEY_USAGE::MATCH_TOKEN_SUBSCRIBE_TIP_REWARD);
    // The value 1 is what the test above and InitView look for; anything else counts as not taken.
    Prefs::SetInt(PrefsKey::MATCH_TOKEN_SUBSCRIBE_TIP_REWARDED, 1);
    skin()->ctrlRewarded->SetSelectedIndex(1);
}

}  // namespace tarnwick
