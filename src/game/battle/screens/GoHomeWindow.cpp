/*
 * Handles the two answers to the question of abandoning a battle. Cancelling only closes the
 * window, after broadcasting STOPBACKMUSIC if the music flag is unset. Confirming ends the battle
 * as a quit, settles its saved progress by battle type and then opens the way back to the main
 * screen.
 */
#include "game/battle/screens/GoHomeWindow.h"

#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/ResultTool.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/modes/Expedition2Model.h"

namespace tarnwick {
namespace {

constexpr int TUTORIAL_SECTION = 0;

// Only an ordinary battle of the first expedition can be taken up again.
void SettleSavedProgress() {
    BattleModel& battle = *BattleModel::inst();
    // A surprise chest battle of the first expedition fails this test and, not being the second
    // expedition either, falls through to DeleteResumeRecords.
    if (battle.battleType == BattleType::EXPEDITION_BATTLE &&
        battle.sectionMode != SectionMode::SURPRISE_CHEST) {
        BattleManager::SaveExpeditionInfo(false);
        BattleManager::inst()->SaveExpeditionBattleProgress();
        return;
    }
    if (battle.battleType == BattleType::EXPEDITION2_BATTLE) {
        return Expedition2Model::inst()->ClearBattleProgressInfo();
    }
    BattleModel::DeleteResumeRecords();
    if (GameManager::inst()->Section == TUTORIAL_SECTION) {
        GameManager::inst()->SetNewPlayers(1);
        battle.SetBattleGuideStep(BattleGuideStep::END);
    }
}

}  // namespace

void GoHomeWindow::InitControl() {
    skin()->btnCancel->onClick.Add(this, &GoHomeWindow::OnCancelBtnClick);
    skin()->btnSure->onClick.Add(this, &GoHomeWindow::OnSureBtnClick);
}

void GoHomeWindow::OnCancelBtnClick() {
    if (!GameManager::inst()->isBackMusicComplete) {
        EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, false);
    }
    Close();
}

void GoHomeWindow::OnSureBtnClick() {
    BattleManager::inst()->OnGameFinish(BattleFinishType::PLAYER_QUIT_HOME, false);
    EventCenter::Broadcast(SelfEventType::CloseWindows);
    // Reads the battle's type, mode and section, so it runs before the return to the main screen
    // begins.
    SettleSavedProgress();
    ResultTool::ReturnToMain();
    Close();
}

}  // namespace tarnwick
