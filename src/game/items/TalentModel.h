#pragma once

#include <string_view>

#include "engine/core/List.h"
#include "game/core/ModelBase.h"
#include "game/items/TalentData.h"
#include "game/items/TalentInfo.h"

namespace tarnwick {

enum class TalentEvent {
    UNLOCK_TALENT,
    TALENT_INFO_UPDATE,  // carries the index of the talent that rose
};

// The permanent bonuses that the player buys with coins. A purchase raises one talent by a level,
// and the model, not the player, picks which.
class TalentModel : public ModelBase, public Global<TalentModel> {
public:
    void LoadTalentData(std::string_view dataPath);
    void LoadTalentUpgradeData(std::string_view dataPath);
    void LoadTalentInfo();
    void SaveTalentInfo() const;

    bool talentUnlocked() const;
    void UnlockTalent();

    int GetMaxTotalLv() const;
    // These two throw once the total is at its maximum.
    int upgradeNeedCoin() const { return lstTalentUpgradeData[talentTotalLv + 1].needCoin; }
    // The talent that the next purchase raises. Those that lag behind are likelier.
    int RandomCanUpgradeTalent() const;

    // The caller checks the limits, and takes the coins.
    void UpgradeTalent(int talentIndex);
    // For the developer tools; announces nothing.
    void ClearTalentInfo();

    List<TalentData> lstTalentData;
    List<TalentUpgradeData> lstTalentUpgradeData;
    // In the table's order, and at least as long.
    List<TalentInfo> lstTalentInfo;
    int talentTotalLv = 0;
    // The upgrade button was pressed during this visit to the talent page.
    bool bClickUpgrade = false;
};

}  // namespace tarnwick
