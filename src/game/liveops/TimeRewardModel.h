#pragma once

#include "engine/data/DateTime.h"
#include "engine/data/Prefs.h"
#include "game/core/ModelBase.h"
#include "game/data/PrefsKey.h"
#include "game/items/DropInfo.h"

namespace tarnwick {

enum class TimeRewardEvent {
    UNLOCK_TIME_REWARD,
    REWARD_COIN_UPDATE,
    REWARD_EXPRIENCE_UPDATE,
    DROP_ITEM_UPDATE
};

// Times are in seconds.
namespace TimeRewardDefine {

inline constexpr int REWARD_INTERVAL_MIN = 3600;
inline constexpr int ADD_COIN_INTERVAL = 60;
inline constexpr int DROP_ITEM_INTERVAL = 3600;
// Nothing more gathers this long after the last collect.
inline constexpr int REWARD_TIME_MAX = 172800;
// What a fast reward is worth.
inline constexpr int FAST_REWARD_TIME = 21600;
inline constexpr int FAST_REWARD_INTERVAL_MIN = 28800;
inline constexpr int BUY_FAST_REWARD_DIAMOND = 60;

}  // namespace TimeRewardDefine

// Idle rewards: what has gathered since the player last collected, and the next fast reward.
class TimeRewardModel : public ModelBase, public Global<TimeRewardModel> {
public:
    void LoadTimeRewardInfo();

    bool timeRewardUnlocked() const;
    void UnlockTimeReward();

    float rewardCoin() const { return _rewardCoin; }
    float rewardExperience() const { return _rewardExperience; }
    void AddCoin(float addCoin);
    void AddExprience(float addExprience);
    void AddDropItemList(const DropList& drops);
    // After a collect. A minute or an hour that has only begun is lost.
    void ClearReward();

    void SaveLastAddCoinTime(DateTime time);
    void SaveLastDropItemTime(DateTime time);
    void SaveLastRewardTime(DateTime time);
    void SaveFastRewardLastRewardTime(DateTime time);
    void SetNextFastRewardDropItems(DropList drops);

    bool CanDrawTimeReward() const;
    bool CanDrawFastTimeReward() const;

    // One record for each item, the largest count first.
    DropList lstDropInfo;
    // Up to when coins and experience, and drops, have been counted.
    DateTime lastAddCoinTime;
    DateTime lastDropItemTime;
    DateTime lastRewardTime;
    DateTime fastRewardLastRewardTime;
    DropList lstNextFastTimeRewardDropItem;
    Saved<int> fastRewardReceivedTimes{PrefsKey::FAST_TIME_REWARD_RECEIVED_TIMES};

private:
    void SetDrops(DropList drops);

    Saved<float> _rewardCoin{PrefsKey::TIME_REWARD_REWARD_COIN};
    Saved<float> _rewardExperience{PrefsKey::TIME_REWARD_REWARD_EXPRIENCE};
};

}  // namespace tarnwick
