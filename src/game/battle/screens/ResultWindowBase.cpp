#include "game/battle/screens/ResultWindowBase.h"

#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/ResultTool.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "widgets/UiTweens.h"

namespace tarnwick {
namespace {

constexpr float SCALE_IN_TIME = 0.3f;

// Seconds after the window opens.
constexpr float COUNTER_AT = 0.5f;
constexpr float LEVEL_AT = 0.7f;
constexpr float EXPERIENCE_AT = 0.8f;
constexpr float RANK_AT = 0.9f;
constexpr float EXPERIENCE_FILL_TIME = 0.5f;
constexpr float COUNT_INTERVAL = 0.02f;

// Seconds after the counter has arrived.
constexpr float SWELL_AT = 0.2f;
constexpr float SETTLE_AT = 0.35f;
constexpr float RECORD_AT = 0.85f;
constexpr float REWARDS_AFTER_RECORD_AT = 1.4f;
constexpr float BEAT_TIME = 0.1f;
constexpr float SWELL_SCALE = 1.3f;

// Seconds after the rewards' turn has come.
constexpr float FIRST_REWARD_AT = 0.65f;
constexpr float CONTINUE_WITHOUT_REWARDS_AT = 0.5f;
constexpr float REWARD_INTERVAL = 0.1f;
constexpr float LOOK_TIME_PER_REWARD = 0.2f;

constexpr Vec3 AIM_UP_RIGHT{-60, 90, 0};
constexpr Vec3 AIM_UP_LEFT{-60, -90, 0};

void PlaySound(const char* path) { SoundTool::inst()->PlaySoundEffect(path); }

// The share of the strip's maps before the one the hero is on. The strip's end lies on the boss
// map's last door, so a won section reads the same as a fall at its boss: 16 of the first
// chapter's 18 maps, 88%.
int PercentOfStripCovered() {
    const BattleModel& battle = *BattleModel::inst();
    return Math::TruncateToInt(static_cast<float>(battle.currMapIndex) /
                               static_cast<float>(battle.lstBattleMapData.Count()) * 100);
}

}  // namespace

void ResultWindowBase::InitView() {
    PlaySound(ResultTool::SOUND_SHOW_RESULT);
    banner().imgWin->SetVisible(_battleResult.success);
    // Only one verdict shows, also while the window fades in.
    banner().GetChild("rowLoss")->SetVisible(!_battleResult.success);
    banner().txtPlayerLevel->SetText(std::to_string(GameManager::inst()->GetPlayerLv()));
    banner().pgbExperience->SetMax(GameManager::inst()->GetexperienceMax());
    banner().pgbExperience->SetValue(0);
    banner().txtRank->SetText(Format(GameText::RESULT_RANK(), PercentOfStripCovered()));
    ShowCount("0");

    page().frmRewardList->SetRewardList(_battleResult.lstResultDropInfo);
    ListView& rewards = *page().frmRewardList->lstReward;
    for (int index = 0; index < rewards.itemCount(); ++index) {
        rewards.ItemAt(index)->SetVisible(false);
    }
}

void ResultWindowBase::InitControl() {
    page().SetTouchable(false);
    // The whole page is one tap to go on, its reward icons too: they show no tip of their own.
    page().onClick.Add(this, &ResultWindowBase::OnClickFrame);
    RevealBanner();
}

void ResultWindowBase::OnClickFrame() {
    Message::Send(MsgType::RESULT_POPUP_WINDOW_CLOSE);
    Close();
}

void ResultWindowBase::ScaleIn(const Ref<Widget>& widget) {
    ResultTool::ShowScaleInTweener(widget, this, SCALE_IN_TIME);
}

void ResultWindowBase::After(float seconds, std::function<void()> step) {
    TimeManager::Add(seconds, {this, std::move(step)}, 1);
}

void ResultWindowBase::RevealBanner() {
    After(COUNTER_AT, [this] { RevealCounter(); });
    After(LEVEL_AT, [this] {
        ScaleIn(banner().imgPlayerLevel);
        ScaleIn(banner().txtPlayerLevel);
    });
    After(EXPERIENCE_AT, [this] {
        ResultTool::ShowAlphaInTweener(banner().pgbExperience);
        banner().pgbExperience->TweenValue(GameManager::inst()->Getexperience(),
                                           EXPERIENCE_FILL_TIME);
    });
    After(RANK_AT, [this] { ScaleIn(banner().txtRank); });
    After(RANK_AT + COUNT_INTERVAL, [this] { CountUp(0); });
}

// A challenge lost before its first wave has passed -1 of them, and the counter rests on 0 and
// arrives there: stopped short of its goal it would never bring the rewards or let a tap
// through, and the window would stand over the battle for good.
void ResultWindowBase::CountUp(int count) {
    const Tally goal = tally();
    ShowCount(count == goal.whole ? "MAX" : std::to_string(count));
    if (count >= goal.passed) return OnCounterArrived();
    After(COUNT_INTERVAL, [this, count] { CountUp(count + 1); });
}

void ResultWindowBase::OnCounterArrived() {
    const Ref<Widget> counter = tally().counter;
    After(SWELL_AT, [counter] { UiTweens::Scale(counter, Vec2(SWELL_SCALE), BEAT_TIME); });
    After(SETTLE_AT, [counter] { UiTweens::Scale(counter, Vec2(1), BEAT_TIME); });
    if (!_battleResult.newRecord) return RevealRewards();

    After(RECORD_AT,
          [this] { ResultTool::ShowScaleInTweener(banner().txtNewRecord, this, BEAT_TIME); });
    After(RECORD_AT + BEAT_TIME,
          [this] { page().tShake->Play({this, [] { PlaySound(ResultTool::SOUND_NEW_RECORD); }}); });
    After(REWARDS_AFTER_RECORD_AT, [this] { RevealRewards(); });
}

void ResultWindowBase::RevealRewards() {
    if (_battleResult.success || _battleResult.newRecord) {
        PlaySound(ResultTool::SOUND_FIREWORKS);
        ResultTool::ShowSuccessEffect(page().leftEffectHolder, AIM_UP_RIGHT);
        ResultTool::ShowSuccessEffect(page().rightEffectHolder, AIM_UP_LEFT);
    }

    const int count = _battleResult.lstResultDropInfo.Count();
    float continueAt = CONTINUE_WITHOUT_REWARDS_AT;
    if (count > 0) {
        After(FIRST_REWARD_AT, [this] {
            ResultTool::ShowAlphaInTweener(page().txtReward);
            page().frmRewardList->SetVisible(true);
        });
        continueAt =
            FIRST_REWARD_AT + static_cast<float>(count) * (REWARD_INTERVAL + LOOK_TIME_PER_REWARD);
    }
    for (int index = 0; index < count; ++index) {
        After(FIRST_REWARD_AT + static_cast<float>(index) * REWARD_INTERVAL,
              [this, index] { ScaleIn(page().frmRewardList->lstReward->ItemAt(index)); });
    }
    After(continueAt, [this] {
        ResultTool::ShowAlphaInTweener(page().txtContinue);
        page().SetTouchable(true);
    });
}

}  // namespace tarnwick
