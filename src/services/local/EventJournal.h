#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "services/AnalyticsService.h"

namespace tarnwick {

// A file of events, one JSON object a line, with the parameters as [key, value] pairs. A full file
// becomes "<file>.1", in place of the one before, so the two never hold more than twice the limit.
class EventJournal {
public:
    static constexpr uintmax_t DEFAULT_LIMIT = 1 << 20;

    // The file is "<name>.jsonl". With an empty folder nothing is written.
    EventJournal(const std::filesystem::path& folder, const std::string& name,
                 uintmax_t limit = DEFAULT_LIMIT);

    // An event that cannot be written is lost; only the first loss is logged.
    void Append(const std::string& name, const List<AnalyticsParameter>& parameters = {});

    // Written with each event, unless empty.
    std::string userId;

private:
    bool Write(const std::string& line) const;

    std::filesystem::path _file;
    uintmax_t _limit;
    bool _warned = false;
};

}  // namespace tarnwick
