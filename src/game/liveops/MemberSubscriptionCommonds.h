#pragma once

#include "game/core/ICommond.h"

namespace tarnwick {

// The day's reward of the diamond-member subscription: diamonds and season points. The store
// offers it only while it is due, and this does not ask again.
class ReceiveDiamondMemberSubscriptionRewardCommond : public ICommond {
public:
    static constexpr int DIAMONDS = 100;
    static constexpr int SEASON_POINTS = 50;

    bool Excute() override;
};

// The day's diamonds of the supreme-member subscription; as above.
class ReceiveSupremeMemberSubscriptionRewardCommond : public ICommond {
public:
    static constexpr int DIAMONDS = 200;

    bool Excute() override;
};

}  // namespace tarnwick
