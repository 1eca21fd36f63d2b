/*
 * Shows the expedition's battle time after a won battle, after a passed floor and on a defeat. The
 * first two read their totals from the model and count them up in tween sequences on unscaled
 * time, whose callbacks write texts and the time bar. Those callbacks touch the skin, so both
 * windows kill their tweens before the base class disposes of it. The defeat window only adjusts
 * its title and waits for a tap.
 */
#include "game/modes/screens/ExpeditionTimeWindows.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/SoundTool.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/data/LangueModel.h"
#include "game/modes/ExpeditionModel.h"
#include "widgets/UiSettings.h"

namespace tarnwick {
namespace {

constexpr float START_WAIT = 1;
constexpr float COUNT_SECONDS = 0.5f;
// The floor pass counts the whole floor's time up more slowly, and takes no tap meanwhile.
constexpr float FLOOR_PASS_COUNT_SECONDS = 1;
constexpr float PAUSE = 0.2f;
constexpr const char* FIREWORKS_SOUND = "Sound/Result/Fireworks";

ExpeditionModel& expedition() { return *ExpeditionModel::inst(); }
float TimeLimit() { return static_cast<float>(GameConfig::inst()->expeditionTimeLimit); }

std::string MinutesAndSeconds(float seconds) {
    // Fractions are dropped, not rounded: 125.9 seconds become 02 and 05. Minutes are not carried
    // into hours, so 3700 seconds give 61 and 40.
    const int whole = Math::TruncateToInt(seconds);
    return GameText::MINUTE_SECOND(Format("{0:D2}", whole / 60), Format("{0:D2}", whole % 60));
}

// Floors are counted from 1, four to a stage: floor 5 is 2-1.
std::string StageAndFloor(int floor) {
    constexpr int FLOORS = ExpeditionDefine::EXPEDITION_STAGE_FLOOR_COUNT;
    return Format("{0}-{1}", (floor - 1) / FLOORS + 1, (floor - 1) % FLOORS + 1);
}

}  // namespace

std::string ExpeditionRewardTimeWindow::SecondsText(float seconds) {
    // Rounded to whole hundredths first. The text then always has a point and two digits, so the
    // zeros stripped are only decimals: 7.00 ends as 7, and 100.00 stops at the point and keeps
    // its 100.
    const double hundredths = std::nearbyint(static_cast<double>(seconds) * 100);
    std::string text = Format("{0:F2}", hundredths / 100);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

void ExpeditionRewardTimeWindow::Dispose() {
    // Killed first, while the skin that the tween callbacks write to still exists.
    Tweens::Kill(OwnerRef(this));
    WindowOf::Dispose();
}

void ExpeditionRewardTimeWindow::InitModel() {
    const ExpeditionModel& run = expedition();
    const ExpeditionMapData* grid = nullptr;
    run.GetCurGridExpeditionData(grid);
    _before = BattleModel::inst()->usedExpeditionBattleTimeBeforeEnter;
    _after = run.usedExpeditionBattleTime;
    _reward = static_cast<float>(Must(grid).passRewardTime);
    // This total is taken to include the grid's reward already; the view subtracts the reward to
    // find where its counts begin.
    _has = run.hasExpeditionBattleTime;
}

void ExpeditionRewardTimeWindow::InitView() {
    ShowUsedTime(_before);
    ShowRewardTime(0);
    // The time left as it stood before the battle. With 130 held, a reward of 10 and use rising
    // from 40 to 52, the count runs from 130 - 10 - 40 = 80 to 130 - 52 = 78.
    const float frenzyFrom = _has - _reward - _before;
    ShowFrenziedLeftTime(frenzyFrom);
    skin()->tShow->Play();
    // The steps run one after another: used time, reward, then time left. The prompt to continue
    // appears after 3.1 seconds.
    Tweens::Sequence(this)
        .AppendInterval(START_WAIT)
        .Append(Tweens::Value(this, _before, _after, COUNT_SECONDS,
                              [this](float used) { ShowUsedTime(used); }))
        .AppendInterval(PAUSE)
        .Append(Tweens::Value(this, 0.f, _reward, COUNT_SECONDS,
                              [this](float reward) { ShowRewardTime(reward); }))
        .AppendInterval(PAUSE)
        .Append(Tweens::Value(this, frenzyFrom, _has - _after, COUNT_SECONDS,
                              [this](float left) { ShowFrenziedLeftTime(left); }))
        .AppendInterval(PAUSE)
        .AppendCallback([this] { skin()->txtContinue->SetVisible(true); })
        .SetUnscaled();
}

void ExpeditionRewardTimeWindow::InitControl() {
    // A tap closes the window even while the numbers are still counting.
    skin()->onClick.Add(this, &ExpeditionRewardTimeWindow::Close);
}

void ExpeditionRewardTimeWindow::ShowUsedTime(float used) {
    // The text gives this battle's share alone, while the bar below takes the run's whole used
    // time.
    skin()->txtUsedTime->SetVar("Time", SecondsText(used - _before));
    skin()->frmBattleTime->SetUsedBattleTime(used, TimeLimit());
}

void ExpeditionRewardTimeWindow::ShowRewardTime(float reward) {
    skin()->txtRewardTime->SetVar("Time", Math::TruncateToInt(reward));
    skin()->frmBattleTime->SetHasBattleTime(_has - _reward + reward, TimeLimit());
}

void ExpeditionRewardTimeWindow::ShowFrenziedLeftTime(float left) {
    // At zero or less the text is fixed, as SecondsText would shorten zero to a bare 0.
    skin()->txtEnemyFrenziedLeftTime->SetVar("Time", left > 0 ? SecondsText(left) : "0.00");
}

void ExpeditionFloorPassWindow::Dispose() {
    Tweens::Kill(OwnerRef(this));
    WindowOf::Dispose();
}

void ExpeditionFloorPassWindow::InitView() {
    const ExpeditionModel& run = expedition();
    skin()->txtFloor->SetText(StageAndFloor(run.passedFloor));
    // passedFloor counts from 1, so it equals the number of floors once the last one is passed.
    skin()->ctrlPassAll->SetSelectedIndex(run.passedFloor >= run.lstExpeditionData.Count());
    skin()->frmBattleTime->SetHasBattleTime(run.hasExpeditionBattleTime, TimeLimit());
    ShowUsedTime(0);
    // Without this a tap during the count would close the window before its button appeared.
    skin()->SetTouchable(false);
    Tweens::Sequence(this)
        .Append(Tweens::Value(this, 0.f, run.usedExpeditionBattleTime, FLOOR_PASS_COUNT_SECONDS,
                              [this](float used) { ShowUsedTime(used); }))
        .AppendCallback([this] {
            skin()->SetTouchable(true);
            skin()->btnEnterNextFloor->SetVisible(true);
            skin()->txtContinue->SetVisible(true);
        })
        .SetUnscaled();
}

void ExpeditionFloorPassWindow::InitControl() {
    skin()->onClick.Add(this, &ExpeditionFloorPassWindow::Close);
    skin()->btnEnterNextFloor->onClick.Add(this, [this](UiEvent& event) {
        // The button lies in the skin, whose own click closes the window; stopping the event keeps
        // one tap from closing it twice. Only this button moves the run on, and a tap elsewhere
        // leaves the floor as it is.
        event.StopPropagation();
        expedition().GoToNextFloor();
        SoundTool::inst()->PlaySoundEffect(FIREWORKS_SOUND);
        Close();
    });
}

void ExpeditionFloorPassWindow::ShowUsedTime(float used) {
    skin()->frmBattleTime->SetUsedBattleTime(used, TimeLimit());
    skin()->txtUsedTime->SetVar("Time", MinutesAndSeconds(used));
}

void ExpeditionBattleFailWindow::InitView() {
    const std::string& code = LangueModel::inst()->langueCode();
    // Only en_US and zh_CN keep the title font that the skin brings.
    if (code != "en_US" && code != "zh_CN") skin()->txtTitle->SetFont("");
}

void ExpeditionBattleFailWindow::InitControl() {
    skin()->onClick.Add(this, &ExpeditionBattleFailWindow::Close);
}

}  // namespace tarnwick
