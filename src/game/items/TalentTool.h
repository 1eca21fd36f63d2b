#pragma once

namespace tarnwick {

// The rules of buying talents.
class TalentTool {
public:
    // How many purchases in a row the player's level allows, and with checkCoin the coins too.
    static int GetCanUpgradeTimes(bool checkCoin);
};

}  // namespace tarnwick
