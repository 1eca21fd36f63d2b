#pragma once

#include <cstdint>
#include <string>

#include "engine/data/Json.h"
#include "engine/data/JsonFields.h"
#include "game/online/FireStoreData.h"

namespace tarnwick {

// The remote switch of the ranking, "ExpeditionRankConfig_v1".
struct RemoteExpeditionRankConfig {
    int open = 0;
    // Below 1 there is no season, and so nothing to upload or ask.
    int season = 0;
    // Rank ids per zone; 10 or less keeps everyone in zone 0.
    int zone = 0;
    // The lowest app version that takes part.
    std::string ver = "1.0.0";
    JSON_FIELDS(open, season, zone, ver)
};

enum class RemoteExpeditionRankOpenState { NONE = 0, OPEN = 1, CLOSED = 2, VERSION_LOW = 3 };

// The keys of the ranking's retry clock.
enum class ExpeditionRankOp {
    NONE = 0,
    QUERY_RANK_LIST = 1,
    QUERY_SELF_RANK = 2,
    REUPLOAD_RANK_DATA = 3,
};

// The player's best floor in the season, and whether it has reached the ranking.
struct RemoteExpeditionBestRecord {
    int flr = 0;
    // Battle seconds used to get there.
    int pstm = 0;
    // Of the upload that carried this record; 0 while it is not uploaded.
    uint32_t upTime = 0;
    // Of the last upload in this season, which an improvement leaves standing.
    uint32_t lastTime = 0;
    JSON_FIELDS(flr, pstm, upTime, lastTime)
};

struct RemoteExpeditionRankSyncInfo {
    int rank = 0;
    // The player's rank once the robots were mixed in; it sets how long the list is kept.
    int rankWithRobot = 0;
    uint32_t lastSyncCharRankTime = 0;
    uint32_t lastSyncRankListTime = 0;
    JSON_FIELDS(rank, rankWithRobot, lastSyncCharRankTime, lastSyncRankListTime)
};

// One row of the ranking as the list shows it: a real player or a robot.
struct ExpeditionRankPlayerInfo {
    int rank = 0;
    bool isSelf = false;
    bool isRobot = false;
    std::string playerName;
    std::string headId;
    std::string headFrameId;
    int floor = 0;
    uint32_t usedBattleTime = 0;
    int charLevel = 0;
    int heroId = 0;
    int heroLv = 0;
    int weaponId = 0;
    int attack = 0;
    int superSkill = 0;
    int hp = 0;
    int pet1 = 0;
    int pet2 = 0;
};

// One row of the ranking service's answer.
struct RemoteExpeditionRankCharData {
    int rank = 0;
    std::string name;
    int lv = 0;
    int flr = 0;
    int pstm = 0;
    int head = 0;
    int frm = 0;
    int hero = 0;
    int hlv = 0;
    int wpn = 0;
    int atk = 0;
    int ssk = 0;
    int hp = 0;
    int pet1 = 0;
    int pet2 = 0;
    JSON_FIELDS(rank, name, lv, flr, pstm, head, frm, hero, hlv, wpn, atk, ssk, hp, pet1, pet2)

    ExpeditionRankPlayerInfo BuildPlayerInfo() const;
};

// A row of "Data/ExpeditionRankRobotData", which fills the list around the real players.
struct ExpeditionRobotRankData {
    int floor = 0;
    std::string name;
    int passTime = 0;
    int lv = 0;
    int head = 0;
    int frm = 0;
    int hero = 0;
    int hlv = 0;
    int wpn = 0;
    int atk = 0;
    int dfs = 0;
    int ssk = 0;
    int hp = 0;
    int pet1 = 0;
    int pet2 = 0;
    JSON_FIELDS(floor, name, passTime, lv, head, frm, hero, hlv, wpn, atk, dfs, ssk, hp, pet1, pet2)

    ExpeditionRankPlayerInfo BuildPlayerInfo() const;
};

// The player's document in the ranking's store, written with merge.
struct RemoteExpeditionPlayerUploadData {
    static constexpr const char* UPLOAD_TIME = "uptm";
    static constexpr const char* VERSION = "ver";
    static constexpr const char* RECHARGE = "rchg";
    static constexpr const char* AD = "ad";
    static constexpr const char* NAME = "name";
    static constexpr const char* USER_ID = "uid";
    static constexpr const char* RANK_ID = "rid";
    static constexpr const char* FLOOR = "flr";
    static constexpr const char* PASSTIME = "pstm";
    static constexpr const char* LEVEL = "lv";
    static constexpr const char* HEAD = "head";
    static constexpr const char* HEAD_FRAME = "frm";
    static constexpr const char* HERO_ID = "hero";
    static constexpr const char* HERO_LEVEL = "hlv";
    static constexpr const char* WEAPON = "wpn";
    static constexpr const char* ATK = "atk";
    static constexpr const char* DEFENSE = "dfs";
    static constexpr const char* SUPERSKILL = "ssk";
    static constexpr const char* HP = "hp";
    static constexpr const char* PET1 = "pet1";
    static constexpr const char* PET2 = "pet2";

    int64_t uploadTime = 0;
    std::string version;
    float charge = 0;
    int ad = 0;
    std::string name;
    std::string uid;
    int rankId = 0;
    int floor = 0;
    int passTime = 0;
    int level = 0;
    int head = 0;
    int headFrame = 0;
    int heroId = 0;
    int heroLv = 0;
    int weaponId = 0;
    int atk = 0;
    int defense = 0;
    int superSkill = 0;
    int hp = 0;
    int pet1Id = 0;
    int pet2Id = 0;

    // The 21 members, in this order.
    FirestoreFields ToFirestoreData() const;
};

}  // namespace tarnwick
