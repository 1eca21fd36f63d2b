#include "game/battle/screens/BattlePauseWindow.h"

#include "engine/core/Format.h"
#include "engine/data/Prefs.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleDefine.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/GoHomeWindow.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/data/PrefsKey.h"
#include "game/ui/UIPassiveSkillIconGrid.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr int SENSITIVITY_STEP = 25;

int SnapSensitivity(double value) {
    return Math::RoundToInt(value / SENSITIVITY_STEP) * SENSITIVITY_STEP;
}

int CoinShowRatio() {
    return Prefs::GetInt(PrefsKey::DROP_COIN_SHOW_RATIO, BattleDefine::LST_DROP_COIN_SHOW_RATIO[0]);
}

}  // namespace

// Every skill that the hero holds in this battle, those that its hero and its equipment bring
// from the start among them, not only the picks. The icons only show; they take no tap. A hero's
// own skill may wear the picture of a battle skill of the same kind (Wren's Stubborn that of Last
// Stand): they are two skills, so a pick of the other is offered as new and lists a second cell
// of that picture, while a skill held from the start counts against its cap like any pick.
void BattlePauseWindow::InitModel() {
    Map<int, int> counts;
    for (const auto& selected : BattleModel::inst()->mainHeroInfo->lstBattleSkill) {
        const SkillData* skill = SkillModel::inst()->GetSkillData(selected->skillId);
        if (!skill || skill->skillIconPath.empty()) continue;
        _takes.Add({skill->skillId, counts[skill->skillId]++});
    }
}

void BattlePauseWindow::InitView() {
    skin()->lstSkill->SetItemRenderer(this, &BattlePauseWindow::RenderSkillItem);
    skin()->lstSkill->SetItemCount(_takes.Count());
    skin()->txtNoSkill->SetVisible(_takes.empty());
    skin()->ctrlHandDirection->SetSelectedIndex(GameModel::inst()->handDirection());
    RefreshSettings();
}

void BattlePauseWindow::InitControl() {
    const UIPauseRollSensitivityFrame& roll = *skin()->frmRollSensitivity;
    roll.btnRoll->onClick.Add(this, &BattlePauseWindow::OnRollBtnClick);
    roll.sldRollSensitivity->onTouchEnd.Add(this,
                                            &BattlePauseWindow::OnRollSensitivitySliderTouchEnd);
    skin()->btnMusic->onClick.Add(this, &BattlePauseWindow::OnMusicBtnClick);
    skin()->btnSound->onClick.Add(this, &BattlePauseWindow::OnSoundBtnClick);
    skin()->btnCoinShowRatio->onClick.Add(this, &BattlePauseWindow::OnDropCoinShowRatioBtnClick);
    skin()->btnHandLeft->onClick.Add(
        this, [] { GameModel::inst()->SetHandDirection(HandDirection::LEFT); });
    skin()->btnHandRight->onClick.Add(
        this, [] { GameModel::inst()->SetHandDirection(HandDirection::RIGHT); });
    skin()->btnHome->onClick.Add(this, [] { WindowManager::Open<GoHomeWindow>(); });
    skin()->btnContinue->onClick.Add(this, &BattlePauseWindow::Close);
    EventCenter::AddListener(SelfEventType::CloseWindows, this, &BattlePauseWindow::Close);
}

void BattlePauseWindow::RenderSkillItem(int index, UIPassiveSkillIconGrid& item) {
    const Take& take = _takes[index];
    item.ShowNextImgIcon(take.skillId, take.earlierCount);
    item.ShowNextStackCount(take.skillId, take.earlierCount);
}

void BattlePauseWindow::RefreshSettings() {
    const GameManager& game = *GameManager::inst();
    const UIPauseRollSensitivityFrame& roll = *skin()->frmRollSensitivity;
    roll.btnRoll->SetSelected(game.RollOpen());
    roll.ctrlRollOpen->SetSelectedIndex(game.RollOpen());
    roll.sldRollSensitivity->SetValue(SnapSensitivity(
        Prefs::GetInt(PrefsKey::ROLL_SENSITIVITY, BattleDefine::DEFAULT_ROLL_SENSITIVITY)));
    skin()->btnMusic->ctrlOpen->SetSelectedIndex(!game.MusicOff());
    skin()->btnSound->ctrlOpen->SetSelectedIndex(!game.SoundOff());
    skin()->btnCoinShowRatio->txtCoinShowRatio->SetText(Format("{0}%", CoinShowRatio()));
}

void BattlePauseWindow::OnRollBtnClick() {
    GameManager::inst()->SetRollOpen(skin()->frmRollSensitivity->btnRoll->selected());
    RefreshSettings();
}

void BattlePauseWindow::OnRollSensitivitySliderTouchEnd() {
    Prefs::SetInt(PrefsKey::ROLL_SENSITIVITY,
                  SnapSensitivity(skin()->frmRollSensitivity->sldRollSensitivity->value()));
    RefreshSettings();
}

void BattlePauseWindow::OnMusicBtnClick() {
    EventCenter::Broadcast(SelfEventType::BACKMUSIC, !GameManager::inst()->MusicOff());
    RefreshSettings();
}

void BattlePauseWindow::OnSoundBtnClick() {
    EventCenter::Broadcast(SelfEventType::SOUNDMUSIC, !GameManager::inst()->SoundOff());
    RefreshSettings();
}

void BattlePauseWindow::OnDropCoinShowRatioBtnClick() {
    const List<int>& ring = BattleDefine::LST_DROP_COIN_SHOW_RATIO;
    // A ratio that is not in the ring has the index -1, and so goes on to the first.
    const int next = (ring.IndexOf(CoinShowRatio()) + 1) % ring.Count();
    Prefs::SetInt(PrefsKey::DROP_COIN_SHOW_RATIO, ring[next]);
    RefreshSettings();
}

}  // namespace tarnwick
