/*
 * Journals tracked events and revenue under their tokens, and answers a start from the preset
 * attribution.
 */
#include "services/local/LocalAttribution.h"

#include "engine/scene/Engine.h"

namespace tarnwick {

void LocalAttribution::Start(const std::string& /*appToken*/,
                             Callback<ThirdAdjustAttr> onAttribution) {
    // With no attribution the callback is never called; otherwise it gets the copy taken here.
    if (attribution) Engine::Post([onAttribution, found = *attribution] { onAttribution(found); });
}

void LocalAttribution::TrackEvent(const std::string& eventToken) { _journal.Append(eventToken); }

void LocalAttribution::TrackRevenue(const std::string& eventToken, double revenue,
                                    const std::string& currency) {
    _journal.Append(eventToken, {{"revenue", revenue}, {"currency", currency}});
}

}  // namespace tarnwick
