/*
 * Each command adds its fixed diamonds and then stamps the time of the claim in the store model.
 */
#include "game/liveops/MemberSubscriptionCommonds.h"

#include "game/core/GameManager.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/store/StoreModel.h"

namespace tarnwick {

bool ReceiveDiamondMemberSubscriptionRewardCommond::Excute() {
    GameManager::inst()->ChangeDiamond(DIAMONDS, true, 0);
    // This also checks the ladder and saves the pass, so the points can raise its level at once.
    MatchTokenModel::inst()->AddMatchTokenExperience(SEASON_POINTS);
    StoreModel::inst()->SetDiamondMemberLastRewardTime(Clock::Now());
    return true;
}

bool ReceiveSupremeMemberSubscriptionRewardCommond::Excute() {
    GameManager::inst()->ChangeDiamond(DIAMONDS, true, 0);
    StoreModel::inst()->SetSupremeMemberLastRewardTime(Clock::Now());
    return true;
}

}  // namespace tarnwick
