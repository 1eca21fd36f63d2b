#pragma once

#include <string>

#include "engine/core/Global.h"
#include "engine/core/Owner.h"
#include "services/AttributionService.h"

namespace tarnwick {

// Starts the attribution kit, and passes on to it the events that come after its start.
class AdjustManager : public Owner, public Global<AdjustManager> {
public:
    void SetAdjustConfig(std::string appToken) { _appToken = std::move(appToken); }
    // Starts once, and only with a token. The kit must outlive the game.
    void Init(AttributionService& kit);

    // `revenue` is in US dollars.
    void SendRevenueEvent(const std::string& eventToken, double revenue) const;
    void SendEvent(const std::string& eventToken) const;

private:
    void attributionChangedDelegate(ThirdAdjustAttr attribution);

    std::string _appToken;
    // Null until started.
    AttributionService* _kit = nullptr;
};

}  // namespace tarnwick
