/*
 * Mirrors the game's models in the developer panel, writes the switches and multipliers straight
 * back to them, and carries out the delayed end of a battle. InitView reads the models and
 * InitControl attaches the callbacks, so the models hold the state and the window shows it. The
 * pass and fail buttons set only _finishGame; OnHide turns that into a timer, and FinishBattle
 * then fills the section's rewards and broadcasts the result. SimulateSectionReward writes to the
 * BattleModel, which has to be done before the broadcast.
 */
#include "game/tools/screens/InGameGMWindow.h"

#include "engine/core/Format.h"
#include "engine/draw/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/runtime/BattleCameraBehaviour.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/battle/screens/WheelModels.h"
#include "game/core/EventCenter.h"
#include "game/core/Extensions.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"
#include "game/items/ItemTool.h"
#include "game/liveops/TimeRewardTool.h"

namespace tarnwick {
namespace {

constexpr float WINDOW_ALPHA = 0.5f;
// Counted from the hiding of the window, not from the press of the button.
constexpr float FINISH_DELAY_SECONDS = 2;
constexpr const char* PASS_TEXT = "直接过关";
constexpr const char* FAIL_TEXT = "直接失败";

// A wheel with no row to draw adds nothing.
template <class Row>
const Row* DrawRow(const List<Row>* rows) {
    if (!rows) return nullptr;
    // A negative index means that the roll found no row. The pointer returned points into the
    // caller's list, so it is good only as long as that list is left unchanged.
    const int index = Extensions::RollIndex(*rows, &Row::weight);
    return index < 0 ? nullptr : &(*rows)[index];
}

}  // namespace

void InGameGMWindow::InitView() {
    SetAlpha(WINDOW_ALPHA);
    const BattleModel& battle = *BattleModel::inst();
    // The switches take their state from the models, so a window opened again shows what is in
    // force, not what was last pressed here.
    skin()->btnGMFreeAd->SetSelected(GameModel::inst()->gmFreeAd);
    skin()->btnLocalTime->SetSelected(TimeManager::useLocalTime());
    skin()->btnBattleTimeScale->SetSelected(battle.gmTimeScaleOpen);
    skin()->btnBattleInvincible->SetSelected(battle.gmInvincible);
    skin()->btnMultiAttack->SetSelected(battle.gmMultiAttackOpen);
    skin()->inputTimescale->SetText(ToText(battle.gmTimeScale));
    skin()->inputMultiAttack->SetText(ToText(battle.gmMultiAttack));
    // Page 1 during a battle, page 0 outside one.
    skin()->ctrlInBattle->SetSelectedIndex(GameManager::inst()->IsBattling() ? 1 : 0);
    skin()->txtGameFinishCmd->SetText("");
    skin()->txtLog->SetText("");
    // Filled once here, because the timer set in InitControl first fires only after its interval.
    RefreshCurTime();
    RefreshHideBtns();
    RefreshCameraView();
}

void InGameGMWindow::InitControl() {
    UIInGameGMFrame& frame = *skin();
    TimeManager::Add(1, {this, &InGameGMWindow::RefreshCurTime}, true);
    // Each switch handler copies selected() as it stands, so it relies on the button having
    // flipped before onClick is raised.
    frame.btnGMFreeAd->onClick.Add(
        this, [this] { GameModel::inst()->gmFreeAd = skin()->btnGMFreeAd->selected(); });
    frame.btnLocalTime->onClick.Add(
        this, [this] { TimeManager::SetUseLocalTime(skin()->btnLocalTime->selected()); });
    frame.btnBattleTimeScale->onClick.Add(this, [this] {
        BattleModel::inst()->gmTimeScaleOpen = skin()->btnBattleTimeScale->selected();
    });
    frame.btnBattleInvincible->onClick.Add(this, [this] {
        BattleModel::inst()->gmInvincible = skin()->btnBattleInvincible->selected();
    });
    frame.btnMultiAttack->onClick.Add(this, [this] {
        BattleModel::inst()->gmMultiAttackOpen = skin()->btnMultiAttack->selected();
    });
    frame.inputTimescale->txtInput->onChanged.Add(this, [this] {
        // Text that is no number leaves the last good multiplier in place: after "1.5", typing
        // "abc" still leaves 1.5 in the model. The number is stored even while its switch is off.
        if (auto scale = TryParseFloat(skin()->inputTimescale->text()))
            BattleModel::inst()->gmTimeScale = *scale;
    });
    frame.inputMultiAttack->txtInput->onChanged.Add(this, [this] {
        if (auto multiple = TryParseFloat(skin()->inputMultiAttack->text()))
            BattleModel::inst()->gmMultiAttack = *multiple;
    });
    frame.btnMissionSuccess->onClick.Add(this, [this] { OnMissionBtnClick(PASS); });
    frame.btnMissionFail->onClick.Add(this, [this] { OnMissionBtnClick(FAIL); });
    // Wired whether or not a battle is running; the handlers deal with the case of no battle.
    InitBattleControl();
    InitAccountControl();
    frame.inputAttributeSection->txtInput->onChanged.Add(
        this, &InGameGMWindow::OnAttributeSectionChanged);
    frame.btnAttributeLevel->onClick.Add(this, &InGameGMWindow::OnAttributeLevelBtnClick);
}

void InGameGMWindow::OnHide() {
    if (_finishGame != NONE) {
        const FinishGame result = _finishGame;
        // The timer belongs to the game's lifetime and the lambda holds a copy of the result, not
        // the window, so it can still fire after the window is gone.
        TimeManager::Add(FINISH_DELAY_SECONDS, {GameLifetime(), [result] { FinishBattle(result); }},
                         false);
    }
    WindowOf::OnHide();
}

void InGameGMWindow::RefreshCurTime() {
    skin()->txtCurTime->SetText(TimeManager::GetRemoteUtcTime().ToText());
}

void InGameGMWindow::ShowLog(const std::string& text) { skin()->txtLog->SetText(text); }

void InGameGMWindow::OnMissionBtnClick(FinishGame result) {
    // A second press of the same button cancels the choice, while the other button replaces it:
    // PASS then PASS gives NONE, PASS then FAIL gives FAIL.
    _finishGame = _finishGame == result ? NONE : result;
    skin()->txtGameFinishCmd->SetText(_finishGame == PASS   ? PASS_TEXT
                                      : _finishGame == FAIL ? FAIL_TEXT
                                                            : "");
}

// With no battle running there is nothing to end.
void InGameGMWindow::FinishBattle(FinishGame result) {
    // Asked when the timer fires, since the battle may have ended during the delay.
    if (!BattleManager::inst()) return;
    // Rewards come before the broadcast, so that listeners to RESULT find them in the model. A
    // forced failure fills them too.
    if (BattleModel::inst()->IsSectionBattle()) SimulateSectionReward();
    // NONE never gets this far, as OnHide filters it out, so false here means FAIL.
    EventCenter::Broadcast(SelfEventType::RESULT, result == PASS);
}

void InGameGMWindow::SimulateSectionReward() {
    BattleModel& battle = *BattleModel::inst();
    const int section = GameManager::inst()->Section;
    const SectionData& row = Must(GameManager::inst()->GetSectionData(section));
    // Assigned, not added: coins gathered so far give way to the section's full amount, and the
    // wheels below add to that.
    battle.getedCoin = static_cast<float>(row.dropCoin);
    // Emptied first because the loop merges the drops of every wave; those already picked up would
    // otherwise count twice.
    battle.lstDropedInfo.clear();
    for (const DropList& wave : battle.lstWaveDropInfo) {
        for (const Shared<DropInfo>& drop : wave)
            ItemTool::MergeNewDropToDropInfos(battle.lstDropedInfo, drop);
    }
    // One draw for each of the two wheels. The pass wheel pays diamonds, the enter wheel coins.
    for (const ChiefWheelType type : {ChiefWheelType::WHEEL_ENTER, ChiefWheelType::WHEEL_PASS}) {
        const ChiefWheelData* prize =
            DrawRow(ChiefWheelModel::inst()->GetChiefWheelDatas(section, type));
        if (!prize) continue;
        if (type == ChiefWheelType::WHEEL_PASS) {
            battle.getedDiamond += prize->count;
        } else {
            battle.getedCoin += static_cast<float>(prize->count);
        }
    }
    for (const SectionMapBriefData& map : battle.lstMapBriefData) {
        // Each boss wheel map gets a draw of its own, so two such maps can pay twice.
        if (map.npcType != NpcType::BOSS_WHEEL) continue;
        const BossWheelData* prize =
            DrawRow(BossWheelModel::inst()->GetBossWheelDatas(BossWheelType::WHEEL_NORMAL));
        if (!prize || prize->count <= 0) continue;
        if (prize->currencyType == CurrencyType::COIN) {
            // For coins the count is a number of minutes of income: a count of 30 at 12 coins per
            // minute adds 360. Diamonds are added by the plain count, and any other currency adds
            // nothing.
            battle.getedCoin +=
                static_cast<float>(prize->count) * TimeRewardTool::GetAddCoinPerMinute();
        } else if (prize->currencyType == CurrencyType::DIAMOND) {
            battle.getedDiamond += prize->count;
        }
    }
}

}  // namespace tarnwick
