#pragma once

#include "engine/core/List.h"
#include "engine/data/DateTime.h"
#include "game/core/ModelBase.h"

namespace tarnwick {

// GET_REWARD carries the index of the share.
enum class DiamondMemberEvent { BUY_DIAMOND_MEMBER_SUCCESS, GET_REWARD };

namespace DiamondMemberDefine {

inline constexpr int DIAMOND_MEMBER_DAY_COUNT = 14;
inline constexpr int DIAMOND_MEMBER_FIRST_DAY_DIAMOND = 500;
inline constexpr int DIAMOND_MEMBER_DAILY_DIAMOND = 200;
// Only shown.
inline constexpr int DIAMOND_MEMBER_REWARD_RATIO = 6;

}  // namespace DiamondMemberDefine

// A purchase that pays diamonds in fourteen shares, one every 24 hours. None of them expires.
class DiamondMemberModel : public ModelBase, public Global<DiamondMemberModel> {
public:
    void LoadDiamondMemberInfo();
    void SaveDiamondMemberInfo() const;

    void BuyDiamondMemberSuccess();
    // Only marks the share; the caller grants it.
    void GetReward(int index);
    bool HasReward() const;
    bool GetedAllReward() const;
    // Whole seconds since the purchase; 0 without one, or while the clock stands before it.
    int64_t GetElapsedSeconds() const;

    bool isBought = false;
    DateTime lastBoughtTime;
    List<bool> lstRewarded;
};

}  // namespace tarnwick
