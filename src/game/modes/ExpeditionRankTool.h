#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/List.h"
#include "game/modes/RemoteExpeditionRankData.h"

namespace tarnwick {

// The client of the expedition's online ranking: the player's best record, kept here and written as
// one document per player; the list, asked of the ranking's functions and kept for a while; and the
// robots that fill the list around the real players.
class ExpeditionRankTool {
public:
    // What RECEIVE_EXPEDITION_RANK_LIST carries.
    struct ReceivedList {
        int selfRank = 0;
        List<ExpeditionRankPlayerInfo> rows;
    };

    using RankList = List<ExpeditionRankPlayerInfo>;
    // The player's rank, 0 for none, and the rows; both empty when no list could be had.
    using RankListCallback = Callback<int, const RankList&>;

    // Seconds that a failed list query waits before the next.
    static constexpr uint32_t FAIL_OP_COOLTIME = 120;
    // Seconds between two tries of an upload that did not get through.
    static constexpr uint32_t REUPLOAD_COOLTIME = 300;

    static void QueryRankList(RankListCallback callback = nullptr);
    // A floor passed in the expedition, 1-based, with the battle seconds it took.
    static void UploadExpeditionPassData(int floor, int passTime);
    static void TryReUploadExpeditionPassData();
    static void CheckSeasonChange();
    static void _UploadPassData(int rankId, int floor, int passTime, Callback<bool> callBack);
    // The rows with the robots mixed in, numbered and cut to what the list shows.
    static RankList GetPlayerRankListWithRobot(const RankList* players, int& selfRank);
    static void ShowExpeditionRankWindow();
    static uint32_t GetCacheTime(int rank);

    // The request's query, signed with the shared key.
    static List<std::pair<std::string, std::string>> SignedQuery(const std::string& uid, int season,
                                                                 uint32_t time);
    static void RemoveCachePrefsKey();
    // The player's document as it is uploaded now.
    static RemoteExpeditionPlayerUploadData BuildUploadData(int rankId, int floor, int passTime);
};

}  // namespace tarnwick
