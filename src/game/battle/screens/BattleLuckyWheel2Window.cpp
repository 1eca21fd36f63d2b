/*
 * Runs the boss wheel, a ring of prizes round which a light runs until it stops on a prize drawn
 * beforehand. InitModel fills, shuffles and draws; InitView lays row i on slot i, so _awardIndex
 * names both the row that pays and the slot that wins. OnStartWheel lines up the whole run as one
 * sequence, which ends in ShowFinalAward and the payout. A normal wheel is free, and when finished
 * it opens a second window of the video kind, which closes for good after its own spin.
 */
#include "game/battle/screens/BattleLuckyWheel2Window.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/screens/SkillDraw.h"
#include "game/core/Extensions.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/data/GlobalDef.h"
#include "game/items/ItemTool.h"
#include "game/liveops/TimeRewardTool.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float CLOSE_BUTTON_DELAY = 2;
constexpr float CLOSE_AFTER_PRIZE = 1.2f;
// The light speeds up over five steps, runs, and slows down over three.
struct Step {
    float speed;
    float wait;
};
// `speed` is the time scale of a slot's flash, and `wait` the seconds before the next slot lights.
// These five take 1.33 seconds together.
constexpr Step START_STEPS[] = {
    {0.55f, 0.4f}, {0.65f, 0.3f}, {0.8f, 0.28f}, {1, 0.2f}, {1.1f, 0.15f}};
constexpr Step END_STEPS[] = {{0.8f, 0.25f}, {0.6f, 0.4f}, {0.4f, 0.55f}};
constexpr float RUN_SPEED = 1.2f;
constexpr float RUN_TIME = 1.6f;
// Goes only into the pause between running steps; it has no say in where the light stops.
constexpr int RUN_STEPS_BASE = 32;
// Together with the three end steps this makes 40, a multiple of the eight slots, and that is what
// lands the light on the winner. A change to the number of end steps or of slots needs a new value
// here.
constexpr int LAST_RUN_STEP_BASE = 37;
constexpr int SELECT_FLASHES = 4;
constexpr float SELECT_FLASH_SPEED = 1.8f;
constexpr float SELECT_PAUSE = 0.6f;
constexpr const char* SPIN_SOUND = "Sound/Roulette/转盘整体3";
constexpr const char* PRIZE_SOUND = "Sound/Roulette/转盘-奖励";

// The remainder of a truncating division: -1 for the first slot.
int RunOffset(int awardIndex) { return (awardIndex - 1) % BattleLuckyWheel2Window::AWARD_COUNT; }

}  // namespace

// Repeats the step arithmetic of OnStartWheel without the animation, so the two must change
// together. For index 5 the last run step is 4 + 37 = 41, and (41 + 3 + 1) % 8 = 5. For index 0 it
// is 36, and 40 % 8 = 0.
int BattleLuckyWheel2Window::FinalSlot(int awardIndex) {
    const int lastRunStep = RunOffset(awardIndex) + LAST_RUN_STEP_BASE;
    return (lastRunStep + static_cast<int>(std::size(END_STEPS)) + 1) % AWARD_COUNT;
}

void BattleLuckyWheel2Window::InitModel() {
    const BossWheelType table = _wheelType == BossWheelType::WHEEL_NORMAL
                                    ? BossWheelType::WHEEL_NORMAL
                                    : BossWheelType::WHEEL_AD;
    if (const List<BossWheelData>* rows = BossWheelModel::inst()->GetBossWheelDatas(table)) {
        _awardList = *rows;
    }
    // The ring has eight places; a short table fills them with copies that are never drawn.
    for (int index = 0; !_awardList.empty() && _awardList.Count() < AWARD_COUNT; ++index) {
        // The index runs on into the copies already added, so three rows A B C become A B C A B C
        // A B.
        BossWheelData copy = _awardList[index];
        copy.weight = 0;
        _awardList.Add(copy);
    }
    // Cuts a long table before the draw, so a row that has no slot cannot win.
    _awardList.resize(std::min(_awardList.Count(), AWARD_COUNT));
    // Has to come before the roll: _awardIndex is a place in the shuffled order, which is also the
    // order of the slots.
    Extensions::Shuffle(_awardList);
    _awardIndex = std::max(Extensions::RollIndex(_awardList, &BossWheelData::weight), 0);
}

void BattleLuckyWheel2Window::InitView() {
    SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND);
    if (_awardList.empty()) {
        Log::Warning("@BattleLuckyWheel2Window no prizes for wheel {0}",
                     static_cast<int>(_wheelType));
        // Put off through the timer, so the window does not close from within its own InitView.
        TimeManager::Add(0, {this, [this] { Close(); }}, false);
        return;
    }
    skin()->ctrlWheel->SetSelectedIndex(_wheelType == BossWheelType::WHEEL_AD ? 1 : 0);
    if (_wheelType == BossWheelType::WHEEL_AD) {
        OnSupremeMemberSubscriptionUpdate();
        // The handle is kept so that OnStartWheel can cancel the timer.
        _closeButtonTimer =
            TimeManager::Add(CLOSE_BUTTON_DELAY, {this, [this] { ShowCloseBtn(); }}, false);
    } else {
        skin()->ctrlPage->SetSelectedIndex(FREE);
    }
    skin()->tlScaleIn->Play();
    skin()->btnStart->tlFlash->Loop();
    skin()->frmAward->InitView(_awardList[_awardIndex]);
    skin()->frmAward->SetVisible(false);
    ShowPrizeText();
    for (int index = 0; index < AWARD_COUNT; ++index) {
        skin()->frmWheel->frmAward[index]->frmAwardGrid->InitView(_awardList[index]);
    }
    skin()->tlShowAward->SetHook(
        "switchPage", {this, [this] {
                           skin()->ctrlPage->SetSelectedIndex(RESULT);
                           SoundTool::inst()->PlaySoundEffect(GlobalDef::GET_REWARD_SOUND);
                       }});
}

void BattleLuckyWheel2Window::InitControl() {
    using Self = BattleLuckyWheel2Window;
    skin()->btnStart->onClick.Add(this, &Self::OnStartBtnClick);
    skin()->btnClose->onClick.Add(this, &Self::OnCloseBtnClick);
    skin()->btnRemoveAdSubscribe->onClick.Add(this, &BattleVideo::OfferMembership);
    Message::AddListener(MsgType::SUPREME_MEMBER_SUBSCRIPTION_UPDATE, this,
                         &Self::OnSupremeMemberSubscriptionUpdate);
    if (_wheelType == BossWheelType::WHEEL_AD) {
        AnalysticsUtil::CollectUIShowBossWheelEvent(_video.IsReady());
    }
}

// Tests the amount first and the skill second, as GiveReward does; the two must keep the same
// order, or the text would promise something other than what is paid. A skill id without data
// gives an empty text.
void BattleLuckyWheel2Window::ShowPrizeText() {
    const BossWheelData& prize = _awardList[_awardIndex];
    std::string text;
    if (prize.count >= 1) {
        const int amount = prize.currencyType == CurrencyType::COIN ? CoinsOf(prize) : prize.count;
        text = Format(GameText::BATTLE_WHEEL_CURRENCY_ADD(),
                      ItemTool::CurrencyString(prize.currencyType), amount);
    } else if (prize.skillId != 0) {
        const SkillData* skill = SkillModel::inst()->GetSkillData(prize.skillId);
        text = skill ? skill->skillName_t() : "";
    }
    skin()->txtAddCurrency->SetText(text);
}

void BattleLuckyWheel2Window::ShowCloseBtn() { skin()->btnClose->SetVisible(true); }

void BattleLuckyWheel2Window::OnStartBtnClick() {
    if (_wheelType == BossWheelType::WHEEL_NORMAL) return OnStartWheel();
    if (_video.IsSkipped()) {
        // A skipped video is still counted before the spin starts.
        _video.CountIfSkipped();
        return OnStartWheel();
    }
    // A failed check leaves the start button in place, so the player can try again or close.
    if (!_video.CheckOnTap()) return;
    _video.WatchToEnd({this, [this](bool rewarded) { OnVideoClose(rewarded); }});
}

// A video closed early loses the second spin.
void BattleLuckyWheel2Window::OnVideoClose(bool rewarded) {
    if (rewarded) {
        OnStartWheel();
    } else {
        Close();
    }
}

void BattleLuckyWheel2Window::OnStartWheel() {
    // Without this, a spin begun within the first two seconds would have its close button shown
    // again halfway. The handle goes back to 0, which means that no timer is held.
    if (_closeButtonTimer != 0) TimeManager::Remove(std::exchange(_closeButtonTimer, 0));
    skin()->btnStart->tlFlash->Stop();
    skin()->btnStart->SetVisible(false);
    skin()->btnClose->SetVisible(false);
    SoundTool::inst()->PlaySoundEffect(SPIN_SOUND);

    const Sequence spin = Tweens::Sequence(this);
    int step = 0;
    // Adds one slot to the sequence and moves `step` on. It may capture by reference because it is
    // called only while this method runs; the callback inside runs later, so it holds its slot and
    // speed by value.
    const auto light = [&](float speed, float wait) {
        const Ref<UILuckyWheel2AwardGrid> slot = skin()->frmWheel->frmAward[step++ % AWARD_COUNT];
        spin.AppendCallback([slot, speed] {
                slot->tlFlash->SetTimeScale(speed);
                slot->tlFlash->Play();
            })
            .AppendInterval(wait);
    };
    for (const Step& each : START_STEPS) light(each.speed, each.wait);
    // The starting steps are counted too. For index 5, steps 0 to 4 speed up, 5 to 41 run and 42
    // to 44 slow down, which leaves `step` at 45 and the winner at 45 % 8 = 5.
    const int lastRunStep = RunOffset(_awardIndex) + LAST_RUN_STEP_BASE;
    // A winner further round adds steps, so each pause shrinks and the run keeps to about
    // RUN_TIME.
    const float runWait = RUN_TIME / static_cast<float>(RunOffset(_awardIndex) + RUN_STEPS_BASE);
    while (step <= lastRunStep) light(RUN_SPEED, runWait);
    for (const Step& each : END_STEPS) light(each.speed, each.wait);

    const Ref<UILuckyWheel2AwardGrid> chosen = skin()->frmWheel->frmAward[step % AWARD_COUNT];
    spin.AppendCallback([chosen] {
            chosen->tlSelectFlash->SetTimeScale(SELECT_FLASH_SPEED);
            chosen->tlSelectFlash->Play(SELECT_FLASHES);
        })
        .AppendInterval(SELECT_PAUSE)
        .AppendCallback([this, chosen] {
            SoundTool::inst()->PlaySoundEffect(PRIZE_SOUND);
            chosen->tlScale->Play({this, [this] { ShowFinalAward(); }});
        })
        .SetUnscaled();
}

void BattleLuckyWheel2Window::ShowFinalAward() {
    // The payout below does not wait for this transition; only the end of the window does.
    skin()->tlShowAward->Play({this, [this] {
                                   TimeManager::Add(CLOSE_AFTER_PRIZE,
                                                    {this, [this] { OnProcessFinish(); }}, false);
                               }});
    GiveReward();
}

void BattleLuckyWheel2Window::GiveReward() {
    const BossWheelData& prize = _awardList[_awardIndex];
    if (prize.count > 0) {
        const int amount = prize.currencyType == CurrencyType::COIN ? CoinsOf(prize) : prize.count;
        PayWheelCurrency(prize.currencyType, amount, GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_BOSS_WHEEL);
    } else if (prize.skillId != 0) {
        SkillDraw::Grant(prize.skillId, SkillSource::BATTLE_LUCKY_WHEEL_2);
    }
}

void BattleLuckyWheel2Window::OnProcessFinish() {
    // Only the normal wheel leads on to another, so the chain ends after the video wheel.
    if (_wheelType != BossWheelType::WHEEL_NORMAL) return Close();
    skin()->tlScaleOut->Play({this, [this] {
                                  Close();
                                  WindowManager::Open<BattleLuckyWheel2Window>(
                                      BossWheelType::WHEEL_AD);
                              }});
}

void BattleLuckyWheel2Window::OnSupremeMemberSubscriptionUpdate() {
    // A membership change that arrives late must not replace the result page with an offer.
    if (_wheelType != BossWheelType::WHEEL_AD || skin()->ctrlPage->selectedIndex() == RESULT)
        return;
    Page page = VIDEO;
    if (GameTool::IsRemoveAdSubscribeOpen()) {
        page = _video.IsSkipped() ? VIDEO_FREE_TO_MEMBER : VIDEO_WITH_MEMBERSHIP_OFFER;
    }
    skin()->ctrlPage->SetSelectedIndex(page);
}

// For coins, a row's count is in minutes of income, not in coins: at 12.5 coins a minute, a count
// of 30 gives 375. A fraction is dropped.
int BattleLuckyWheel2Window::CoinsOf(const BossWheelData& row) const {
    return Math::TruncateToInt(TimeRewardTool::GetAddCoinPerMinute() *
                               static_cast<float>(row.count));
}

}  // namespace tarnwick
