#pragma once

#include <optional>

#include "services/AttributionService.h"
#include "services/local/EventJournal.h"

namespace tarnwick {

// Keeps the tracked events in "attribution.jsonl" of a folder.
class LocalAttribution : public AttributionService {
public:
    explicit LocalAttribution(const std::filesystem::path& folder)
        : _journal(folder, "attribution") {}

    void Start(const std::string& appToken, Callback<ThirdAdjustAttr> onAttribution) override;
    void TrackEvent(const std::string& eventToken) override;
    void TrackRevenue(const std::string& eventToken, double revenue,
                      const std::string& currency) override;

    // What a start finds.
    std::optional<ThirdAdjustAttr> attribution;

private:
    EventJournal _journal;
};

}  // namespace tarnwick
