#include "game/battle/screens/ContinueBattleWindow.h"

#include "engine/data/Prefs.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/GameTool.h"
#include "game/data/PrefsKey.h"
#include "game/modes/EnterExpedition2Commond.h"
#include "game/modes/Expedition2Model.h"

namespace tarnwick {

void ContinueBattleWindow::InitControl() {
    skin()->btnSure->onClick.Add(this, &ContinueBattleWindow::OnSureBtnClick);
    skin()->btnCancel->onClick.Add(this, &ContinueBattleWindow::OnCancelBtnClick);
}

void ContinueBattleWindow::OnSureBtnClick() {
    if (_battleType == BattleType::EXPEDITION2_BATTLE) {
        // The command marks the battle as resumed and then closes every window, this one too, so
        // the main screen hears of the close only once it knows not to open its arrival windows.
        EnterExpedition2Commond(true).Excute();
    } else if (_battleType == BattleType::SECTION_BATTLE) {
        GameTool::EnterBattle(Prefs::GetInt(PrefsKey::LAST_ENTER_SECTION));
        Close();
    }
}

void ContinueBattleWindow::OnCancelBtnClick() {
    if (_battleType == BattleType::EXPEDITION2_BATTLE) {
        Expedition2Model::inst()->ClearBattleProgressInfo();
    } else if (_battleType == BattleType::SECTION_BATTLE) {
        BattleModel::DeleteResumeRecords();
    }
    Close();
}

}  // namespace tarnwick
