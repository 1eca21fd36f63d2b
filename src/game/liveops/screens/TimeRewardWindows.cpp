#include "game/liveops/screens/TimeRewardWindows.h"

#include <cmath>

#include "game/ads/AdLabor.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemTool.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/liveops/TimeRewardTool.h"
#include "game/store/StoreVideo.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace TimeRewardDefine;

constexpr const char* GUIDE_KEY = "ReceiveFastTimeReward";
constexpr const char* VIDEO_SCENE = "scn_video_guaji";
constexpr const char* SHOW_EVENT = "TIME_REWARD";
constexpr int FAST_REWARD_MINUTES = FAST_REWARD_TIME / ADD_COIN_INTERVAL;

// Seconds from `since` to now, with their fraction; negative while the clock stands before it.
double SecondsSince(DateTime since) { return (Clock::Now() - since).totalSeconds(); }

// A rate to one decimal place, halves to even, without a trailing zero.
std::string RateText(float perMinute) {
    return ToText(static_cast<float>(std::nearbyint(static_cast<double>(perMinute) * 10) / 10));
}

// "In 00:12:34", for what waits `left` seconds more: the whole seconds left, and the one that is
// running. A clock set back waits as long as it really does.
std::string WaitText(double left) {
    const double whole = std::clamp(std::trunc(left), 0.0, double(UINT32_MAX - 1));
    return GameText::TIME_LATER(TimeTool::FormatSecondToHMS(static_cast<uint32_t>(whole) + 1));
}

void GrantAndShow(const DropList& drops) {
    const GiveItemResult granted = ItemTool::GetAllDropItems(
        drops, GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_TIME_COMMON,
        GAIN_MATERIAL_TYPE::MATERIAL_GAIN_TIME_INGAME_REWARD, false, 0, true);
    WindowManager::Open<GetItemWindow>(granted);
}

bool GuidesFastReward() { return GuideModel::inst()->currGuideKey() == GUIDE_KEY; }

void PointGuide(UIGuideFrame& guide, const Ref<Widget>& button) {
    if (!GuidesFastReward()) return guide.Hide();
    guide.PointAt(button, guide.tFingerAndLight);
}

}  // namespace

// A clock set back before the last collect reads as no time idle, 00:00:00. Taken as an unsigned
// difference, the negative span would run past the cap and show 48:00:00: a full idle time that
// the player never waited, over a collect button that stays shut.
uint32_t TimeRewardWindow::IdleSeconds() {
    const auto elapsed =
        static_cast<int64_t>(std::floor(SecondsSince(TimeRewardModel::inst()->lastRewardTime)));
    return static_cast<uint32_t>(std::clamp<int64_t>(elapsed, 0, REWARD_TIME_MAX));
}

// The rates shown are those of now. What has gathered was paid minute by minute at the rates of
// each minute, so a player who has gone on to a new chapter holds less than the rate shown times
// the idle time: 18 minutes in the first chapter and 11 in the second bring 66 coins, under a
// line that reads 2.8 a minute. The rate is rounded to one place, so 0.17 shows as 0.2.
void TimeRewardWindow::InitView() {
    UITimeRewardFrame& frame = *skin();
    frame.txtAddCoinPerMinute->SetText(
        GameText::ADD_PER_MINUTE(RateText(TimeRewardTool::GetAddCoinPerMinute())));
    frame.txtAddExpriencePerMinute->SetText(
        GameText::ADD_PER_MINUTE(RateText(TimeRewardTool::GetAddExpriencePerMinute())));
    RefreshTimeRewardTime();
    frame.lstRewardItem->SetItemRenderer(this, &TimeRewardWindow::RenderItem);
    RefreshRewardItemList();
    RefreshRewardState();
    RefreshFastRewardBtnRedDot();
    RefreshGuide();
}

void TimeRewardWindow::InitControl() {
    UITimeRewardFrame& frame = *skin();
    TimeManager::Add(1.f, {this, &TimeRewardWindow::OnSecondUpdate}, true);
    frame.btnFastReward->onClick.Add(this, [] { WindowManager::Open<FastTimeRewardWindow>(); });
    frame.btnReward->onClick.Add(this, &TimeRewardWindow::OnRewardBtnClick);
    TimeRewardModel& model = *TimeRewardModel::inst();
    // Experience is added after the coins of the same minute: the list follows both, so that a
    // collect hands out all that the model holds before it clears it.
    for (const TimeRewardEvent event :
         {TimeRewardEvent::REWARD_COIN_UPDATE, TimeRewardEvent::REWARD_EXPRIENCE_UPDATE,
          TimeRewardEvent::DROP_ITEM_UPDATE}) {
        model.AddListener(event, this, &TimeRewardWindow::RefreshRewardItemList);
    }
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &TimeRewardWindow::RefreshGuide);
    // The two hours before it may open by itself again count from when the player last had it
    // on the screen. Counted from its opening alone, a window left open for hours, as idle
    // rewards are, would be back at the very next return home, a moment after it was closed.
    SaveDate(PrefsKey::LAST_AUTO_OPEN_TIME_REWARD_TIME, Clock::Now());
    onClosed.Add(this, [] { SaveDate(PrefsKey::LAST_AUTO_OPEN_TIME_REWARD_TIME, Clock::Now()); });
    AnalysticsUtil::CollectUIShowEvent(SHOW_EVENT);
}

void TimeRewardWindow::OnSecondUpdate() {
    RefreshTimeRewardTime();
    RefreshRewardState();
    RefreshFastRewardBtnRedDot();
}

void TimeRewardWindow::RefreshTimeRewardTime() {
    skin()->txtTime->SetText(
        GameText::TIME_REWARD_TIME(TimeTool::FormatSecondToHMS(IdleSeconds())));
}

void TimeRewardWindow::RefreshRewardItemList() {
    const TimeRewardModel& model = *TimeRewardModel::inst();
    _lstDropInfo.clear();
    // Only whole coins and points are paid: a row that would read "x0" is left out.
    if (const int coins = Math::TruncateToInt(model.rewardCoin()); coins > 0)
        _lstDropInfo.Add(DropInfo::Create(ItemDefine::COIN_ITEM_ID, coins));
    if (const int experience = Math::TruncateToInt(model.rewardExperience()); experience > 0)
        _lstDropInfo.Add(DropInfo::Create(ItemDefine::EXP_ITEM_ID, experience));
    _lstDropInfo.AddRange(model.lstDropInfo);
    skin()->lstRewardItem->SetItemCount(_lstDropInfo.Count());
}

void TimeRewardWindow::RenderItem(int index, UITimeRewardGrid& cell) {
    const DropInfo& drop = *_lstDropInfo[index];
    cell.frmItemGrid->SetItem(drop.dropItemId, drop.dropItemCount, -1);
}

void TimeRewardWindow::RefreshRewardState() {
    const double elapsed = SecondsSince(TimeRewardModel::inst()->lastRewardTime);
    const bool canCollect = elapsed >= REWARD_INTERVAL_MIN;
    skin()->ctrlCanGetReward->SetSelectedIndex(canCollect ? 1 : 0);
    if (!canCollect) skin()->btnCantReward->SetText(WaitText(REWARD_INTERVAL_MIN - elapsed));
}

void TimeRewardWindow::RefreshFastRewardBtnRedDot() {
    skin()->btnFastReward->imgRedDot->SetVisible(TimeRewardModel::inst()->CanDrawFastTimeReward());
}

void TimeRewardWindow::RefreshGuide() { PointGuide(*skin()->frmGuide, skin()->btnFastReward); }

void TimeRewardWindow::OnRewardBtnClick() {
    GetReward();
    if (!TimeRewardModel::inst()->CanDrawFastTimeReward()) Close();
}

// Only page 1 offers the button that leads here.
void TimeRewardWindow::GetReward() {
    GrantAndShow(_lstDropInfo);
    TimeRewardModel& model = *TimeRewardModel::inst();
    model.SaveLastRewardTime(Clock::Now());
    model.ClearReward();
    Message::Send(MsgType::GET_TIME_REWARD);
}

void FastTimeRewardWindow::InitView() {
    UIFastTimeRewardFrame& frame = *skin();
    frame.txtTime->SetVar("Minute", FAST_REWARD_MINUTES);
    frame.lstRewardItem->SetItemRenderer(this, &FastTimeRewardWindow::RenderItem);
    frame.lstRewardItem->SetItemCount(
        TimeRewardModel::inst()->lstNextFastTimeRewardDropItem.Count());
    frame.btnDiamondBuy->lblDiamond->SetText(GameTool::CountText(BUY_FAST_REWARD_DIAMOND));
    RefreshRewardState();
    RefreshGuide();
}

void FastTimeRewardWindow::InitControl() {
    UIFastTimeRewardFrame& frame = *skin();
    TimeManager::Add(1.f, {this, &FastTimeRewardWindow::RefreshRewardState}, true);
    frame.btnReward->onClick.Add(this, &FastTimeRewardWindow::OnRewardBtnClick);
    frame.btnDiamondBuy->onClick.Add(this, &FastTimeRewardWindow::OnDiamondBuyBtnClick);
    GuideModel::inst()->AddListener(GuideEvent::CURR_GUIDE_CHANGE, this,
                                    &FastTimeRewardWindow::RefreshGuide);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &FastTimeRewardWindow::RefreshRewardState);
}

void FastTimeRewardWindow::RenderItem(int index, UITimeRewardGrid& cell) {
    const DropInfo& drop = *TimeRewardModel::inst()->lstNextFastTimeRewardDropItem[index];
    cell.frmItemGrid->SetItem(drop.dropItemId, drop.dropItemCount, -1);
}

void FastTimeRewardWindow::RefreshRewardState() {
    const TimeRewardModel& model = *TimeRewardModel::inst();
    const double elapsed = SecondsSince(model.fastRewardLastRewardTime);
    UIFastTimeRewardFrame& frame = *skin();
    if (elapsed < FAST_REWARD_INTERVAL_MIN) {
        frame.ctrlCanGetReward->SetSelectedIndex(WAIT);
        frame.btnCantReward->SetText(WaitText(FAST_REWARD_INTERVAL_MIN - elapsed));
        return;
    }
    const bool free = model.fastRewardReceivedTimes == 0 || AdLabor::CanRemoveAd(VIDEO_SCENE);
    frame.ctrlCanGetReward->SetSelectedIndex(free ? FREE : PAY);
    frame.btnReward->ctrlRemoveAd->SetSelectedIndex(free ? 1 : 0);
    frame.btnReward->SetIcon(free ? "ui://Theme/Gift" : "ui://Theme/Video");
}

void FastTimeRewardWindow::RefreshGuide() { PointGuide(*skin()->frmGuide, skin()->btnReward); }

// The very first fast reward is free without counting as a skipped video.
void FastTimeRewardWindow::OnRewardBtnClick() {
    const StoreVideo video(VIDEO_SCENE);
    if (TimeRewardModel::inst()->fastRewardReceivedTimes == 0 || video.IsSkipped()) {
        if (TimeRewardModel::inst()->fastRewardReceivedTimes > 0) video.CountSkipped();
        GetReward();
        return Close();
    }
    if (!video.CheckAvailableOnTap(_adClick)) return;
    AdLabor::ShowVideoAd(VIDEO_SCENE, {this, &FastTimeRewardWindow::OnVideoClose});
}

void FastTimeRewardWindow::OnVideoClose(bool rewarded) {
    if (!rewarded) return;
    GetReward();
    Close();
}

void FastTimeRewardWindow::OnDiamondBuyBtnClick() {
    GameManager& game = *GameManager::inst();
    if (game.GetDiamond() < BUY_FAST_REWARD_DIAMOND) {
        return GameTool::DiamondNotEnoughPopupStoreWindow(BUY_FAST_REWARD_DIAMOND -
                                                          game.GetDiamond());
    }
    game.ChangeDiamond(-BUY_FAST_REWARD_DIAMOND, false, 0);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, BUY_FAST_REWARD_DIAMOND,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_TIME_REWARD, 0);
    GetReward();
    Close();
}

// Only pages 1 and 2 offer the buttons that lead here.
void FastTimeRewardWindow::GetReward() {
    TimeRewardModel& model = *TimeRewardModel::inst();
    GrantAndShow(model.lstNextFastTimeRewardDropItem);
    model.SaveFastRewardLastRewardTime(Clock::Now());
    TimeRewardTool::SetNextFastRewardDropItems();
    model.fastRewardReceivedTimes += 1;
    Message::Send(MsgType::GET_FAST_TIME_REWARD);
    if (GuidesFastReward()) GuideTool::SetGuideComplete(GUIDE_KEY);
}

}  // namespace tarnwick
