#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace tarnwick {

// The advertising campaign that brought the player.
struct ThirdAdjustAttr {
    std::string network;
    std::string campaignName;
};

// Credits installs and revenue to advertising campaigns. Events are named by tokens.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    // `onAttribution` runs later, on the main thread, and only if a campaign is found.
    virtual void Start(const std::string& appToken, Callback<ThirdAdjustAttr> onAttribution) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    virtual void TrackRevenue(const std::string& eventToken, double revenue,
                              const std::string& currency) = 0;
};

}  // namespace tarnwick
