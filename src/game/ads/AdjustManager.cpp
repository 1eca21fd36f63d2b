/*
 * Hands the attribution kit its token and a callback, then forwards events to it; both senders do
 * nothing until Init has stored the kit.
 */
#include "game/ads/AdjustManager.h"

#include "game/online/ThirdEvent.h"

namespace tarnwick {

void AdjustManager::Init(AttributionService& kit) {
    // A call without a token changes nothing, so Init can be called again after SetAdjustConfig.
    if (_kit || _appToken.empty()) return;
    _kit = &kit;
    kit.Start(_appToken, {this, &AdjustManager::attributionChangedDelegate});
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_ADJUST_INIT_COMPLETE);
}

void AdjustManager::SendRevenueEvent(const std::string& eventToken, double revenue) const {
    if (_kit) _kit->TrackRevenue(eventToken, revenue, "USD");
}

void AdjustManager::SendEvent(const std::string& eventToken) const {
    if (_kit) _kit->TrackEvent(eventToken);
}

void AdjustManager::attributionChangedDelegate(ThirdAdjustAttr attribution) {
    ThirdEvent::SendEvent(THIRD_EVENT_TYPE::TET_ADJUST_ATTRIBUTE_CHANGE, std::move(attribution));
}

}  // namespace tarnwick
