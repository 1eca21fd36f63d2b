/*
 * Pays out a finished battle and turns its outcome into a queue of window openers. OnBattleEnd
 * settles experience and rewards, fills the queue and opens its first window; the others follow as
 * close messages arrive. A close message that finds the queue empty in a section battle leads back
 * to the main screen.
 */
#include "game/battle/screens/ResultWindowManager.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/ResultChallengeWindow.h"
#include "game/battle/screens/ResultPassiveSkillWindow.h"
#include "game/battle/screens/ResultPlayerUpgradeWindow.h"
#include "game/battle/screens/ResultTool.h"
#include "game/battle/screens/ResultWinEffectWindow.h"
#include "game/battle/screens/ResultWindow.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/items/ItemTool.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

ResultWindowManager::ResultWindowManager() {
    Message::AddListener(MsgType::RESULT_POPUP_WINDOW_CLOSE, this,
                         &ResultWindowManager::OnResultWindowClose);
}

void ResultWindowManager::OnBattleEnd(BattleResult result) {
    EventCenter::Broadcast(SelfEventType::STOPBACKMUSIC, true);
    // Must come before the popups are settled: it writes the two player levels from which their
    // upgrade windows are counted. The result is this method's own copy, so the caller's stays as
    // it was.
    SettleExp(result);
    SettleReward();
    SettlePopupWindow(result);
    ShowNextResultWindow();
}

void ResultWindowManager::SettleExp(BattleResult& result) {
    GameManager& game = *GameManager::inst();
    result.enterPlayerLv = game.GetPlayerLv();
    game.AddExperience(result.addExp);
    result.exitPlayerLv = game.GetPlayerLv();
}

void ResultWindowManager::SettleReward() {
    const BattleModel& battle = *BattleModel::inst();
    GameManager::inst()->ChangeCoin(Math::RoundToInt(battle.getedCoin));
    GameManager::inst()->ChangeDiamond(battle.getedDiamond);
    // The other coins were reported by whoever gave them.
    if (const int dropped = Math::TruncateToInt(battle.getedEnemyDropCoin); dropped > 0) {
        // The payout above rounds all coins, while this report truncates the enemies' share: 12.7
        // is reported as 12, and 0.9 not at all.
        AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_GOLD, dropped,
                                              GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_CHAPTER_DROP);
    }
    ItemTool::GetAllDropItems(battle.lstDropedInfo, GAIN_MONEY_USAGE::NONE,
                              GAIN_MATERIAL_TYPE::MATERIAL_GAIN_CHAPTER_DROP);
}

template <class T, class... Args>
void ResultWindowManager::Queue(Args... arguments) {
    // Captures copies, because the opener may run long after OnBattleEnd has returned and its
    // result is gone.
    _lstOpenWindowAction.Add([=] { WindowManager::Open<T>(arguments...); });
}

void ResultWindowManager::SettlePopupWindow(const BattleResult& result) {
    // Queue order is display order, so the fanfare precedes the result.
    if (result.success) Queue<ResultWinEffectWindow>();
    if (result.sectionMode == SectionMode::CHALLENGE) {
        Queue<ResultChallengeWindow>(result);
    } else {
        Queue<ResultWindow>(result);
    }
    // One window for each level gained: from 4 to 6 it queues 5 and 6, and with equal levels none.
    for (int level = result.enterPlayerLv + 1; level <= result.exitPlayerLv; ++level) {
        Queue<ResultPlayerUpgradeWindow>(level, true);
    }
    const int next = result.section + 1;
    if (result.firstPass && !SkillModel::inst()->GetSectionUnlockSkillList(next).empty()) {
        Queue<ResultPassiveSkillWindow>(next);
    }
}

void ResultWindowManager::ShowNextResultWindow() {
    if (_lstOpenWindowAction.empty()) return;
    // Taken out of the list before it runs, so that whatever opening the window sets off finds the
    // queue already moved on.
    const auto open = std::move(_lstOpenWindowAction.front());
    _lstOpenWindowAction.RemoveAt(0);
    open();
}

void ResultWindowManager::OnResultWindowClose() {
    // The expeditions show the victory too, in a chain of their own.
    if (!BattleModel::inst()->IsSectionBattle()) return;
    if (_lstOpenWindowAction.empty()) return ResultTool::ReturnToMain();
    ShowNextResultWindow();
}

}  // namespace tarnwick
