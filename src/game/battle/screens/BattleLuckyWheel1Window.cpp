/*
 * Runs the chief's reel, from a slow idle scroll through a spin to the payout. InitModel builds
 * the reel and draws the winning row before anything moves, and the spin is then computed to stop
 * on that row. After a pause, an entry wheel pays and closes by itself, while another wheel waits
 * for the player to continue or to triple the prize by video. _awardIndex ties these together: the
 * scroll target, the prize panel and GiveReward all read it, so it must not change once drawn.
 */
#include "game/battle/screens/BattleLuckyWheel1Window.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/data/GlobalDef.h"
#include "game/items/ItemTool.h"
#include "widgets/ScrollPane.h"

namespace tarnwick {
namespace {

constexpr float FIGURE_SCALE = 100;
constexpr int LEAST_ROWS = 6;
constexpr float IDLE_SECONDS_PER_ROW = 2;
constexpr int TURNS = 3;
constexpr float SPIN_TIME = 1.6f;
constexpr float OVERSHOOT_MIN = 0.1f, OVERSHOOT_MAX = 0.2f;
constexpr float BACK_TIME = 0.1f;
constexpr float SETTLE_TIME = 0.08f;
constexpr float PAUSE_BEFORE_PRIZE = 0.8f;
constexpr float CLOSE_AFTER_PRIZE = 1.2f;
constexpr float CLOSE_AFTER_TRIPLE = 1;
constexpr float CLOSE_AFTER_EARLY_VIDEO = 1.5f;
constexpr const char* SPIN_SOUND = "Sound/Roulette/酋长转盘_转动2";
constexpr const char* STOP_SOUND = "Sound/Roulette/酋长转盘_选中2";

// Page indices of ctrlPage; SPINNING is where the skin starts, as no code here selects it.
enum Page { SPINNING, PRIZE, CHOICE };

// A section battle uses its own section. Any other battle uses the best normal section, or the
// current one when there is no such data.
int SectionOfWheel() {
    const GameManager& game = *GameManager::inst();
    const SectionData* section = BattleModel::inst()->IsSectionBattle()
                                     ? game.GetSectionData(game.Section)
                                     : game.GetBestSectionData(SectionGroup::NORMAL_MODE, false);
    return section ? section->section : game.Section;
}

}  // namespace

// The smallest prize leads, then the rest from the largest down; a short reel is padded with
// copies that weigh nothing, so that it still looks like a reel.
List<ChiefWheelData> BattleLuckyWheel1Window::BuildReel(const List<ChiefWheelData>& rows) {
    List<ChiefWheelData> reel = rows;
    if (reel.empty()) return reel;
    std::ranges::stable_sort(reel, std::greater<>{}, &ChiefWheelData::count);
    reel.insert(reel.begin(), reel.back());
    reel.pop_back();
    List<ChiefWheelData> copies;
    // Walks backward from the last row and wraps past the first until reel and copies make six.
    // Counts 10, 50, 20 are first ordered as 10, 50, 20; the copies are 20, 50, 10, and the reel
    // ends up as 10, 20, 50, 10, 50, 20. A reel of six or more rows gets no copies.
    for (int index = reel.Count() - 1; reel.Count() + copies.Count() < LEAST_ROWS;
         index = index == 0 ? reel.Count() - 1 : index - 1) {
        ChiefWheelData copy = reel[index];
        copy.weight = 0;
        copies.Add(copy);
    }
    // Put in after the first row, so the smallest prize still leads.
    reel.insert(reel.begin() + 1, copies.begin(), copies.end());
    return reel;
}

void BattleLuckyWheel1Window::InitModel() {
    const List<ChiefWheelData>* rows =
        ChiefWheelModel::inst()->GetChiefWheelDatas(SectionOfWheel(), _wheelType);
    // A section without rows gives an empty list. _awardIndex is then 0 but points at nothing, so
    // code that reads the prize must check for an empty list first.
    _awardList = BuildReel(rows ? *rows : List<ChiefWheelData>{});
    // Weights that add up to nothing still land somewhere.
    _awardIndex = std::max(Extensions::RollIndex(_awardList, &ChiefWheelData::weight), 0);
}

void BattleLuckyWheel1Window::InitView() {
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
    skin()->tlScaleIn->Play();
    ShowCharacter(*skin()->chiefHolder, BattleDefine::CHIEF_PREFAB_PATH, FIGURE_SCALE);
    if (_awardList.empty()) {
        // A section without a wheel: the chief has nothing to give, and the battle goes on.
        Log::Warning("@BattleLuckyWheel1Window no prizes for section {0}", SectionOfWheel());
        // Goes through the timer even for 0 seconds, so the window is not closed from within its
        // own InitView.
        return CloseAfter(0);
    }
    const ChiefWheelData& prize = _awardList[_awardIndex];
    skin()->frmAward->InitView(prize);
    skin()->frmAward->SetVisible(false);
    const CurrencyType currency = ItemTool::GetItemCurrencyType(ToText(prize.itemId));
    skin()->txtAddCurrency->SetText(Format(GameText::BATTLE_WHEEL_CURRENCY_ADD(),
                                           ItemTool::CurrencyString(currency), prize.count));
    skin()->btnStart->tlFlash->Loop();

    ListView& reel = *skin()->lstAward;
    reel.SetItemRenderer(this, &BattleLuckyWheel1Window::RenderAwardItem);
    reel.SetVirtualAndLoop();
    reel.SetItemCount(_awardList.Count());
    // The view is two rows high, so with its top half a row above row 0, its middle lies on the
    // centre of row 0.
    reel.scrollPane()->SetPosY(-0.5f * ItemHeight());

    const auto getReward = [] { SoundTool::inst()->PlaySoundEffect(GlobalDef::GET_REWARD_SOUND); };
    // The page switches at a marked moment inside the transition, so the prize and its sound
    // appear together. ShowMultiAward plays this same transition and gets the same hook.
    skin()->tlShowAward->SetHook("switchPage", {this, [this, getReward] {
                                                    skin()->ctrlPage->SetSelectedIndex(PRIZE);
                                                    getReward();
                                                }});
    skin()->tlShowAward2->SetHook("switchPage", {this, [this, getReward] {
                                                     skin()->ctrlPage->SetSelectedIndex(CHOICE);
                                                     getReward();
                                                 }});
    skin()->tlShowAward2->SetHook("showAdBtn",
                                  {this, [this] { skin()->btnTripple->tlFlash->Loop(); }});
    StartSlowScroll();
    RefreshFreeState();
}

void BattleLuckyWheel1Window::InitControl() {
    using Self = BattleLuckyWheel1Window;
    skin()->btnStart->onClick.Add(this, &Self::OnStartWheel);
    skin()->btnContinue->onClick.Add(this, &Self::OnContinueBtnClick);
    skin()->btnTripple->onClick.Add(this, &Self::OnMultiBtnClick);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &Self::RefreshFreeState);
}

void BattleLuckyWheel1Window::RenderAwardItem(int index, UILuckyWheel1AwardGrid& item) {
    if (index < _awardList.Count()) item.frmAwardGrid->InitView(_awardList[index]);
}

// Row 0 stands for every row: the scroll arithmetic holds only while the rows are equally high.
float BattleLuckyWheel1Window::ItemHeight() const { return skin()->lstAward->ItemRect(0).height; }

float BattleLuckyWheel1Window::ReelHeight() const {
    return ItemHeight() * static_cast<float>(_awardList.Count());
}

// Any position, taken round the reel; the remainder keeps the sign.
void BattleLuckyWheel1Window::SetScroll(float position) {
    skin()->lstAward->scrollPane()->SetPosY(std::fmod(position, ReelHeight()));
}

void BattleLuckyWheel1Window::StartSlowScroll() {
    if (_awardList.empty()) return;
    StopSlowScroll();
    const float from = skin()->lstAward->scrollPane()->posY();
    const float seconds = IDLE_SECONDS_PER_ROW * static_cast<float>(_awardList.Count());
    // One loop travels exactly one reel height, so its end and its start show the same rows and
    // the restart cannot be seen. Six rows take 12 seconds.
    _slowScrollTweener = Tweens::Value(this, from, from - ReelHeight(), seconds,
                                       [this](float position) { SetScroll(position); })
                             .SetEase(Ease::LINEAR)
                             .SetLoops(-1, LoopType::RESTART)
                             .SetUnscaled();
}

void BattleLuckyWheel1Window::StopSlowScroll() { _slowScrollTweener.Kill(); }

void BattleLuckyWheel1Window::OnStartWheel() {
    if (_awardList.empty()) return;
    skin()->btnStart->tlFlash->Stop();
    skin()->btnStart->SetVisible(false);
    // Must come before the spin is built, or two tweens would write the scroll position at once.
    StopSlowScroll();
    SoundTool::inst()->PlaySoundEffect(SPIN_SOUND);

    const float item = ItemHeight();
    const float rows = static_cast<float>(_awardList.Count());
    // Brought within one reel height, so the distance of the spin does not depend on how long the
    // reel has idled. The spin still covers more than two full turns.
    const float start = std::fmod(skin()->lstAward->scrollPane()->posY(), ReelHeight());
    const float overshoot = Random::Range(OVERSHOOT_MIN, OVERSHOOT_MAX) * item;
    // Rows pass in the negative direction. With 6 rows 100 high, winner 2 and an overshoot of 15,
    // end is -1800 - 450 - 15 = -2265. The reel then returns to -2255 and settles at -2250, which
    // round the reel is 150: the view's top is 1.5 rows down and its middle on the centre of row
    // 2.
    const float end =
        -TURNS * ReelHeight() - item * (rows - static_cast<float>(_awardIndex) + 0.5f) - overshoot;
    const auto scroll = [this](float position) { SetScroll(position); };
    Tweens::Sequence(this)
        .Append(Tweens::Value(this, start, end, SPIN_TIME, scroll).SetEase(Ease::LINEAR))
        .Append(Tweens::Value(this, end, end + overshoot * 2 / 3, BACK_TIME, scroll)
                    .SetEase(Ease::LINEAR))
        .AppendCallback([] { SoundTool::inst()->PlaySoundEffect(STOP_SOUND); })
        .Append(Tweens::Value(this, end + overshoot * 2 / 3, end + overshoot, SETTLE_TIME, scroll)
                    .SetEase(Ease::IN_QUAD))
        .AppendCallback([this] { OnScrollEnd(); })
        .SetUnscaled();
}

void BattleLuckyWheel1Window::OnScrollEnd() {
    TimeManager::Add(PAUSE_BEFORE_PRIZE, {this, [this] { ShowFinalAward(); }}, false);
}

void BattleLuckyWheel1Window::ShowFinalAward() {
    // An entry wheel is paid here, while its transition starts. Any other wheel pays nothing yet:
    // that is left to OnContinueBtnClick or OnMultiAwardVideoClose.
    if (_wheelType == ChiefWheelType::WHEEL_ENTER) {
        skin()->tlShowAward->Play({this, [this] { CloseAfter(CLOSE_AFTER_PRIZE); }});
        GiveReward(false);
    } else {
        skin()->tlShowAward2->Play();
    }
}

void BattleLuckyWheel1Window::GiveReward(bool bMulti) {
    const ChiefWheelData& prize = _awardList[_awardIndex];
    // A prize without an amount pays nothing. Otherwise a count of 50 pays 50, or 150 when
    // tripled.
    if (prize.count <= 0) return;
    const int amount = prize.count * (bMulti ? TRIPLE : 1);
    PayWheelCurrency(ItemTool::GetItemCurrencyType(ToText(prize.itemId)), amount,
                     GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_CHIEF_WHEEL);
}

void BattleLuckyWheel1Window::ShowMultiAward() {
    skin()->ctrlPage->SetSelectedIndex(PRIZE);
    // InitView filled the panel with the single count, so the tripled one has to be written before
    // the panel is shown again.
    skin()->frmAward->txtCount->SetText(
        GameTool::CountText(_awardList[_awardIndex].count * TRIPLE));
    skin()->tlShowAward->Play({this, [this] { CloseAfter(CLOSE_AFTER_TRIPLE); }});
    skin()->tlTrippleScale->Loop();
}

void BattleLuckyWheel1Window::OnContinueBtnClick() {
    GiveReward(false);
    Close();
}

void BattleLuckyWheel1Window::OnMultiBtnClick() {
    // When the video is skipped, the tap counts as a video watched to its end and goes down the
    // same path.
    if (_video.IsSkipped()) {
        _video.CountIfSkipped();
        return OnMultiAwardVideoClose(true);
    }
    // Leaves both buttons enabled, so the player can still continue with the single prize.
    if (!_video.CheckOnTap()) return;
    _video.WatchToEnd({this, [this](bool rewarded) { OnMultiAwardVideoClose(rewarded); }});
}

// A video closed early still pays the single prize.
void BattleLuckyWheel1Window::OnMultiAwardVideoClose(bool rewarded) {
    // The prize is paid below and the window lingers for a while, so a further tap on either
    // button must not pay again.
    skin()->btnTripple->SetEnabled(false);
    skin()->btnContinue->SetEnabled(false);
    if (rewarded) {
        ShowMultiAward();
        GiveReward(true);
        return;
    }
    GiveReward(false);
    skin()->ctrlPage->SetSelectedIndex(PRIZE);
    CloseAfter(CLOSE_AFTER_EARLY_VIDEO);
}

void BattleLuckyWheel1Window::RefreshFreeState() {
    skin()->btnTripple->ctrlRemoveAd->SetSelectedIndex(_video.IsSkipped() ? 1 : 0);
}

void BattleLuckyWheel1Window::CloseAfter(float seconds) {
    TimeManager::Add(seconds, {this, [this] { Close(); }}, false);
}

}  // namespace tarnwick
