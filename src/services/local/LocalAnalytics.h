#pragma once

#include "services/AnalyticsService.h"
#include "services/local/EventJournal.h"

namespace tarnwick {

// Keeps the events in "analytics.jsonl" of a folder. Nothing is sent anywhere.
class LocalAnalytics : public AnalyticsService {
public:
    explicit LocalAnalytics(const std::filesystem::path& folder) : _journal(folder, "analytics") {}

    void LogEvent(const std::string& name, const List<AnalyticsParameter>& parameters) override {
        _journal.Append(name, parameters);
    }
    void SetUserId(const std::string& userId) override { _journal.userId = userId; }

private:
    EventJournal _journal;
};

}  // namespace tarnwick
