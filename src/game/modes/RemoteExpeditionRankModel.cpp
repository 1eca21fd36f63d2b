/*
 * Answers questions about the online ranking from its remote configuration. ReadConfig parses the
 * text, and the opening state, season and zone are worked out from it on each call, so a changed
 * value takes effect at once. GetDocPath joins season and zone into the place of a player's
 * document.
 */
#include "game/modes/RemoteExpeditionRankModel.h"

#include "engine/core/Log.h"
#include "engine/data/JsonCodec.h"
#include "game/core/GameTool.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/online/RmtCfg.h"
#include "services/Device.h"

namespace tarnwick {
namespace {

// Players per zone up to which everyone shares zone 0.
constexpr int SINGLE_ZONE_SIZE = 10;

}  // namespace

std::optional<RemoteExpeditionRankConfig> RemoteExpeditionRankModel::ReadConfig() {
    const std::string text = RmtCfg::FetchRmtValue(REMOTE_CONFIG_KEY);
    if (text.empty()) return std::nullopt;
    try {
        return JsonTool::ToObject<RemoteExpeditionRankConfig>(text);
    } catch (const Fault& fault) {
        Log::Warning("{0} is no ranking configuration: {1}", REMOTE_CONFIG_KEY, fault.what());
        return std::nullopt;
    }
}

// A closed ranking is reported before the version is compared, so an old app sees CLOSED rather
// than VERSION_LOW.
RemoteExpeditionRankOpenState RemoteExpeditionRankModel::RankOpening() const {
    using enum RemoteExpeditionRankOpenState;
    const auto config = ReadConfig();
    if (!config) return NONE;
    if (config->open == 0) return CLOSED;
    if (GameTool::CompareVersion(Device::appVersion(), config->ver) == -1) return VERSION_LOW;
    return OPEN;
}

bool RemoteExpeditionRankModel::IsUploadedRecord() const {
    if (Prefs::GetInt(PrefsKey::REMOTE_EXPEDITION_SEASON_ID) != GetSeason()) return false;
    const auto record =
        LoadSaved<RemoteExpeditionBestRecord>(PrefsKey::EXPEDITION_RANK_BEST_RECORD);
    // Tests lastTime, not upTime: a better record waiting for upload has upTime 0, but the
    // season's earlier upload still counts.
    return record && record->lastTime != 0;
}

int RemoteExpeditionRankModel::GetSeason() const {
    const auto config = ReadConfig();
    return config ? config->season : 0;
}

int RemoteExpeditionRankModel::GetZoneId(int rankId) const {
    const auto config = ReadConfig();
    if (!config || rankId <= 0 || config->zone <= SINGLE_ZONE_SIZE) return 0;
    // Zones start at 1 for ranked ids. With 100 ids per zone, ids 1 to 100 give zone 1 and id 101
    // gives zone 2.
    return (rankId - 1) / config->zone + 1;
}

// In season 3 with 100 ids per zone, id 101 leads to season3 and zone2. A different zone size can
// therefore move the same player to another path.
std::string RemoteExpeditionRankModel::GetDocPath(const std::string& userId, int rankId) const {
    return Format("EXPEDITION_RANK_DATA_{0}/season{1}/ZONES/zone{2}/EXP_PLAYERS/{3}", PLATFORM,
                  GetSeason(), GetZoneId(rankId), userId);
}

}  // namespace tarnwick
