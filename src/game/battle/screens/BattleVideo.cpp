/*
 * Forwards a window's video requests to its StoreVideo, except that WatchToEnd hands the stored
 * placement straight to AdLabor and the membership offer opens a window of its own.
 */
#include "game/battle/screens/BattleVideo.h"

#include "game/ads/AdLabor.h"
#include "game/liveops/screens/MemberSubscriptionFrames.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

void BattleVideo::Watch(Action onReward) const {
    if (_video.CheckAvailable()) _video.Show([onReward] { onReward(); });
}

void BattleVideo::WatchToEnd(Callback<bool> onClose) const {
    // This path makes no availability check of its own, so callers ask IsReady first.
    AdLabor::ShowVideoAd(_placement, std::move(onClose));
}

bool BattleVideo::CheckOnTap() { return _video.CheckAvailableOnTap(_adClick); }

void BattleVideo::WatchOnTap(Action onReward) {
    if (CheckOnTap()) Watch(std::move(onReward));
}

void BattleVideo::CountIfSkipped() const {
    if (IsSkipped()) _video.CountSkipped();
}

// For GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION.
void BattleVideo::OfferMembership() {
    WindowManager::Open<MemberSubscriptionWindow>(GoodsGroup::SUPREME_MEMBER_SUBSCRIPTION);
}

}  // namespace tarnwick
