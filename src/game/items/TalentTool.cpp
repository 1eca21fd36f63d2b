/*
 * Counts purchases by playing them through from the next total on, with a running coin balance,
 * and stops at the first one that is not allowed.
 */
#include "game/items/TalentTool.h"

#include "game/core/GameManager.h"
#include "game/items/TalentModel.h"

namespace tarnwick {

int TalentTool::GetCanUpgradeTimes(bool checkCoin) {
    const TalentModel& talents = *TalentModel::inst();
    const int playerLv = GameManager::inst()->GetPlayerLv();
    int64_t coins = GameManager::inst()->GetCoin();
    int times = 0;
    for (int total = talents.talentTotalLv + 1; total <= talents.GetMaxTotalLv(); ++total) {
        const TalentUpgradeData& purchase = talents.lstTalentUpgradeData[total];
        // With 250 coins and prices 100, 120 and 80 the balance runs 150, 30, -50, so the coins
        // cover two; without checkCoin the balance is ignored.
        coins -= purchase.needCoin;
        if ((checkCoin && coins < 0) || playerLv < purchase.playerLvLimit) break;
        ++times;
    }
    return times;
}

}  // namespace tarnwick
