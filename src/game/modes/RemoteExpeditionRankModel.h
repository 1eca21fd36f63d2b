#pragma once

#include <optional>
#include <string>

#include "game/core/ModelBase.h"
#include "game/modes/RemoteExpeditionRankData.h"

namespace tarnwick {

// The remote switch of the expedition's online ranking, and the names that follow from it: the
// season, a rank id's zone and the player's document. The switch is read anew at every call.
class RemoteExpeditionRankModel : public ModelBase, public Global<RemoteExpeditionRankModel> {
public:
    static constexpr const char* REMOTE_CONFIG_KEY = "ExpeditionRankConfig_v1";
    static constexpr const char* PLATFORM = "AND";

    // Nothing when the key is empty, or is no JSON object, which is logged.
    static std::optional<RemoteExpeditionRankConfig> ReadConfig();

    RemoteExpeditionRankOpenState RankOpening() const;
    bool IsUploadedRecord() const;
    int GetSeason() const;
    int GetZoneId(int rankId) const;
    std::string GetPlatform() const { return PLATFORM; }
    std::string GetDocPath(const std::string& userId, int rankId) const;

    bool isQueryingRankList = false;
    bool isQueryingSelfRank = false;
    bool isUploadingRankData = false;
};

}  // namespace tarnwick
