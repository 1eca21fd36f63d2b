/*
 * Runs the client side of the online ranking along two paths that meet in the saved best record.
 * An upload saves the record first, gets a rank id for the season if none is held, writes the
 * player's document and then stamps the record with the time. A list query answers from the saved
 * rows while they are fresh and otherwise asks the server; both ways mix in the robots before
 * delivery. The paths share the saved preferences, a clock of past tries and two flags on the
 * model that keep a second query or write from starting while one is under way.
 */
#include "game/modes/ExpeditionRankTool.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/data/JsonCodec.h"
#include "engine/system/Crypto.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/battle/hero/AttributeTool.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/Base64Url.h"
#include "game/data/BrotliCompressor.h"
#include "game/data/GameText.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/modes/ExpeditionDefine.h"
#include "game/modes/RemoteExpeditionRankModel.h"
#include "game/modes/screens/ExpeditionRankWindows.h"
#include "game/online/CloudFunctionsWrapper.h"
#include "game/online/RemoteSyncCustomMeta.h"
#include "game/online/ThirdSDK.h"
#include "game/pets/PetModel.h"
#include "game/ui/WindowManager.h"
#include "services/Device.h"

namespace tarnwick {
namespace {

using RankList = ExpeditionRankTool::RankList;
using enum ExpeditionRankOp;

constexpr const char* ROBOT_TABLE = "Data/ExpeditionRankRobotData";

// How many rows the list shows around the player.
constexpr int TOP_ROWS = 3;
constexpr int TAIL_ROWS = 15;
constexpr int ROWS_BEFORE_SELF = 10;
constexpr int ROWS_AFTER_SELF = 5;
constexpr int SHORT_LIST = 15;
constexpr int LONG_LIST = 19;

// The list's life by rank, in seconds.
constexpr uint32_t WEEK = 604800;
constexpr uint32_t DAY = 86400;
constexpr uint32_t TWO_DAYS = 172800;

// The time kept under QUERY_RANK_LIST is that of the last failure, while REUPLOAD_RANK_DATA holds
// the last try, whatever became of it.
struct RankClock {
    Map<ExpeditionRankOp, uint32_t> dicOpLastFailTime;
};

RemoteExpeditionRankModel& model() { return *RemoteExpeditionRankModel::inst(); }
Map<ExpeditionRankOp, uint32_t>& clock() { return GlobalState<RankClock>().dicOpLastFailTime; }
uint32_t Now() { return TimeManager::GetAnyUtcTime(); }

bool SignedIn() { return ThirdSDK::GetAuthInterface()->LoggedIn(); }
std::string UserId() { return ThirdSDK::GetAuthInterface()->GetUserId(); }
bool IsOpen() { return model().RankOpening() == RemoteExpeditionRankOpenState::OPEN; }

std::optional<RemoteExpeditionBestRecord> SavedRecord() {
    return LoadSaved<RemoteExpeditionBestRecord>(PrefsKey::EXPEDITION_RANK_BEST_RECORD);
}

void SaveRecord(const RemoteExpeditionBestRecord& record) {
    SaveJson(PrefsKey::EXPEDITION_RANK_BEST_RECORD, record);
}

// Text that is no number gives 0, so an odd id does not stop an upload.
int ParseId(const std::string& text) { return TryParseInt(text).value_or(0); }

// Serves cached and fetched lists alike. Failures do not come through here: they call the callback
// with rank 0 and no rows, and send no event.
void DeliverList(int selfRank, const RankList& rows,
                 const ExpeditionRankTool::RankListCallback& callback) {
    callback(selfRank, rows);
    model().SendEvent(ExpeditionEvent::RECEIVE_EXPEDITION_RANK_LIST,
                      ExpeditionRankTool::ReceivedList{selfRank, rows});
}

// Two ranks are at work here. The incoming rank is the server's, without robots, and finds the
// player's own row; selfRank is set to the rank after the robots are mixed in.
RankList BuildPlayers(const List<RemoteExpeditionRankCharData>& rows, int rank, int& selfRank) {
    RankList players;
    for (const RemoteExpeditionRankCharData& row : rows) {
        ExpeditionRankPlayerInfo player = row.BuildPlayerInfo();
        player.isSelf = row.rank == rank;
        players.Add(std::move(player));
    }
    return ExpeditionRankTool::GetPlayerRankListWithRobot(&players, selfRank);
}

// Life is counted in whole days from the start of the day of the fetch. With a life of DAY, a list
// fetched late in the evening is stale as soon as the next day begins. A record written after the
// fetch makes the list stale at once, as it no longer shows the player's newest result.
bool CacheIsFresh(const RemoteExpeditionRankSyncInfo& sync,
                  const RemoteExpeditionBestRecord& record) {
    const uint32_t lifeEnd = TimeTool::GetDayBegin(sync.lastSyncRankListTime) +
                             ExpeditionRankTool::GetCacheTime(sync.rankWithRobot);
    return lifeEnd > TimeTool::GetDayBegin(Now()) && sync.lastSyncRankListTime >= record.lastTime &&
           sync.lastSyncRankListTime >= sync.lastSyncCharRankTime;
}

void OnRankList(uint32_t now, ExpeditionRankTool::RankListCallback callback,
                const CloudFunctionResult& result) {
    // Cleared before anything can fail, so that no outcome blocks later queries.
    model().isQueryingRankList = false;
    const auto fail = [&](const std::string& why) {
        // Starts the wait of FAIL_OP_COOLTIME from the moment of the failure, not from the
        // request.
        clock().Set(QUERY_RANK_LIST, Now());
        callback(0, {});
        Log::Warning("{0}", why);
    };
    if (!result.succeed)
        return fail(Format("QueryRankList error, call function failed: {0}", result.errMsg));
    try {
        const std::optional<std::string> text = BrotliCompressor::Decompress(result.body);
        if (!text) Fail("the answer is no Brotli stream");
        const Json answer = Json::Parse(*text);
        const int rank = answer.At("rank").AsInt();
        if (rank < 1) return fail("QueryRankList error, rank is 0");
        const auto rows = FromJson<List<RemoteExpeditionRankCharData>>(answer.At("ranks"));
        RemoteExpeditionRankSyncInfo sync =
            LoadSavedOrNew<RemoteExpeditionRankSyncInfo>(PrefsKey::EXPEDITION_RANK_SYNC_INFO);
        sync.rank = rank;
        // The time is that of the request, not of the answer. If the request left at 100 and a
        // record was written at 103, CacheIsFresh sees 100 < 103 and the list is fetched again.
        sync.lastSyncCharRankTime = sync.lastSyncRankListTime = now;
        int selfRank = 0;
        const RankList players = BuildPlayers(rows, rank, selfRank);
        // Kept beside the server's rank because the cache's life depends on the rank with robots.
        sync.rankWithRobot = selfRank;
        SaveJson(PrefsKey::EXPEDITION_RANK_SYNC_INFO, sync);
        // The rows are saved without robots, since BuildPlayers adds them again each time the
        // cache is read.
        SaveJson(PrefsKey::EXPEDITION_RANK_LIST, rows);
        DeliverList(selfRank, players, callback);
    } catch (const Fault& fault) {
        fail(Format("QueryRankList error, catch exception: {0}", fault.what()));
    }
}

// A write that succeeds marks the record uploaded only if it is still the one that was written:
// a better one saved meanwhile waits for its own upload.
void OnRecordWritten(int floor, int passTime, bool succeed) {
    Log::Info("UploadExpeditionPassData result {0}", succeed ? "True" : "False");
    if (!succeed) return;
    std::optional<RemoteExpeditionBestRecord> record = SavedRecord();
    if (!record) return;
    const uint32_t now = Now();
    // Set even if a better record has been saved meanwhile, because the document did change and
    // the cached list is out of date. If floor 5 was written while floor 6 was saved, lastTime
    // moves and upTime stays 0.
    record->lastTime = now;
    if (record->flr == floor && record->pstm == passTime) record->upTime = now;
    SaveRecord(*record);
    const int rankId = Prefs::GetInt(PrefsKey::REMOTE_EXPEDITION_RANK_ID);
    AnalysticsUtil::CollectTempTestEvent(TempTestMsgType::UPLOAD_EXPEDITION_RANK_DATA,
                                         model().GetSeason(), model().GetZoneId(rankId));
}

// The floor and time travel with the callback, so that OnRecordWritten can tell whether the saved
// record is still the one sent.
void UploadWithId(int rankId, const RemoteExpeditionBestRecord& record) {
    const int floor = record.flr, passTime = record.pstm;
    ExpeditionRankTool::_UploadPassData(rankId, floor, passTime,
                                        {GameLifetime(), [floor, passTime](bool succeed) {
                                             OnRecordWritten(floor, passTime, succeed);
                                         }});
}

// A failure on the way leaves upTime at 0, so TryReUploadExpeditionPassData can take the record up
// again.
void OnRankId(int season, const RemoteExpeditionBestRecord& record,
              const CloudFunctionResult& result) {
    if (!result.succeed) {
        return Log::Warning("UploadExpeditionPassData error, getRankId failed: {0}", result.errMsg);
    }
    int id = 0;
    try {
        id = Json::Parse(result.body).At("id").AsInt();
    } catch (const Fault& fault) {
        return Log::Warning("UploadExpeditionPassData error, catch exception: {0}", fault.what());
    }
    if (id < 1) return Log::Warning("UploadExpeditionPassData error, getRankId is 0");
    // The id is stored with its season and before the write. If the write fails, the next try in
    // the same season goes straight to UploadWithId.
    Prefs::SetInt(PrefsKey::REMOTE_EXPEDITION_RANK_ID, id);
    Prefs::SetInt(PrefsKey::REMOTE_EXPEDITION_SEASON_ID, season);
    UploadWithId(id, record);
}

// The row numbers of the list that the player sees, in order, each once.
List<int> ShownRows(int count, int selfRank, int selfIndex) {
    // The set drops rows that two ranges share and keeps them in order. The ranges leave out their
    // end and are cut to the list, so a short list needs no case of its own.
    std::set<int> rows;
    const auto take = [&](int from, int to) {
        for (int i = std::max(from, 0); i < std::min(to, count); ++i) rows.insert(i);
    };
    // Without a rank, a list of 20 shows rows 0 to 2 and 5 to 19; up to 18 rows are shown whole.
    if (selfRank == 0) {
        if (count > TOP_ROWS + TAIL_ROWS) {
            take(0, TOP_ROWS);
            take(count - TAIL_ROWS, count);
        } else {
            take(0, count);
        }
    } else if (selfRank <= 10) {
        take(0, SHORT_LIST);
    } else if (selfRank < 15) {
        take(0, LONG_LIST);
    } else {
        // The rank picks the case, but the window is placed by the row's index. With rank 15 at
        // index 14, the list shows rows 0 to 2, then 4 to 13, the player at 14, and 15 to 19.
        take(0, TOP_ROWS);
        if (selfIndex >= ROWS_BEFORE_SELF) take(selfIndex - ROWS_BEFORE_SELF, selfIndex);
        take(selfIndex, selfIndex + 1 + ROWS_AFTER_SELF);
    }
    return List<int>(rows.begin(), rows.end());
}

}  // namespace

// Takes the rank with robots. Ranks 1 to 200 give a day, 201 to 500 two days, and 0 or anything
// beyond 500 a week.
uint32_t ExpeditionRankTool::GetCacheTime(int rank) {
    if (rank == 0 || rank > 500) return WEEK;
    return rank <= 200 ? DAY : TWO_DAYS;
}

List<std::pair<std::string, std::string>> ExpeditionRankTool::SignedQuery(const std::string& uid,
                                                                          int season,
                                                                          uint32_t time) {
    const std::string sid = std::to_string(season);
    const std::string pf = model().GetPlatform();
    const std::string tm = std::to_string(time);
    // The signature covers the values joined in this order without separators, and the same
    // strings are sent beside it. A change to the order or to the form of a number changes the
    // signature.
    const std::string sig = Base64Url::Encode(
        Crypto::HmacSha1(CloudFunctionsWrapper::SigningKey(), uid + sid + pf + tm));
    return {{"uid", uid}, {"sid", sid}, {"pf", pf}, {"tm", tm}, {"sig", sig}};
}

void ExpeditionRankTool::QueryRankList(RankListCallback callback) {
    const int rankId = Prefs::GetInt(PrefsKey::REMOTE_EXPEDITION_RANK_ID);
    const int season = model().GetSeason();
    const auto none = [&] { callback(0, {}); };
    if (!IsOpen() || !SignedIn() || season <= 0 || rankId <= 0) return none();
    const std::optional<RemoteExpeditionBestRecord> record = SavedRecord();
    // Both times at 0 mean that no write has succeeded since the record was made or last reset, so
    // no list is asked for.
    if (!record || (record->upTime == 0 && record->lastTime == 0)) return none();

    const auto sync = LoadSaved<RemoteExpeditionRankSyncInfo>(PrefsKey::EXPEDITION_RANK_SYNC_INFO);
    const auto cached =
        LoadSaved<List<RemoteExpeditionRankCharData>>(PrefsKey::EXPEDITION_RANK_LIST);
    // The cache comes before the network and cooldown checks, so a fresh list is shown offline and
    // after a failed query too.
    if (sync && cached && CacheIsFresh(*sync, *record)) {
        int selfRank = 0;
        const RankList players = BuildPlayers(*cached, sync->rank, selfRank);
        return DeliverList(selfRank, players, callback);
    }
    if (!Device::Current().IsNetworkReachable()) return none();
    const uint32_t now = Now();
    const uint32_t* failed = clock().Find(QUERY_RANK_LIST);
    // A failure at 1000 holds queries back until 1120. Calls refused here do not prolong the wait.
    if ((failed && now < *failed + FAIL_OP_COOLTIME) || model().isQueryingRankList) return none();

    model().isQueryingRankList = true;
    CloudFunctionsWrapper::Get("/getExpeditionRanks", SignedQuery(UserId(), season, now),
                               {GameLifetime(), [now, callback](const CloudFunctionResult& result) {
                                    OnRankList(now, callback, result);
                                }});
}

// A higher floor wins, and on the same floor a shorter time: with floor 5 in 90 seconds saved, 5
// in 80 replaces it and 4 in 10 does not. A result that is no better still sends the saved record
// if that one is waiting for its upload.
void ExpeditionRankTool::UploadExpeditionPassData(int floor, int passTime) {
    std::optional<RemoteExpeditionBestRecord> record = SavedRecord();
    if (!record) {
        record = RemoteExpeditionBestRecord{floor, passTime, 0, 0};
    } else if (floor > record->flr || (floor == record->flr && passTime < record->pstm)) {
        record->flr = floor;
        record->pstm = passTime;
        // Marks the record as not uploaded; lastTime stays, as the older result is still in the
        // ranking.
        record->upTime = 0;
    } else if (record->upTime != 0) {
        return;
    }
    // Saved before the checks below, so a result reached while signed out or while the ranking is
    // closed is not lost.
    SaveRecord(*record);

    const int season = model().GetSeason();
    if (!IsOpen() || !SignedIn() || season < 1) return;
    clock().Set(REUPLOAD_RANK_DATA, Now());
    const int savedSeason = Prefs::GetInt(PrefsKey::REMOTE_EXPEDITION_SEASON_ID);
    const int rankId = Prefs::GetInt(PrefsKey::REMOTE_EXPEDITION_RANK_ID);
    if (rankId > 0 && savedSeason == season) return UploadWithId(rankId, *record);

    // An id belongs to one season, so the old one is dropped with the cached list. The record is
    // read again because RemoveCachePrefsKey changes its saved copy.
    if (savedSeason > 0 && savedSeason != season) {
        RemoveCachePrefsKey();
        record = SavedRecord();
    }
    // The callback carries its own copy of the record. Should a better one be saved before the
    // answer comes, this one is written and the better one stays marked as waiting.
    CloudFunctionsWrapper::Get(
        "/getRankId", SignedQuery(UserId(), season, Now()),
        {GameLifetime(), [season, record = *record](const CloudFunctionResult& result) {
             OnRankId(season, record, result);
         }});
}

void ExpeditionRankTool::TryReUploadExpeditionPassData() {
    if (!IsOpen()) return;
    const uint32_t now = Now();
    const uint32_t* last = clock().Find(REUPLOAD_RANK_DATA);
    if (last && now < *last + REUPLOAD_COOLTIME) return;
    const std::optional<RemoteExpeditionBestRecord> record = SavedRecord();
    if (!record || record->flr <= 0 || record->upTime != 0) return;
    // Set here as well because UploadExpeditionPassData can return before it sets the clock, for
    // instance when the player is signed out. A try at 1000 then still holds off the next until
    // 1300.
    clock().Set(REUPLOAD_RANK_DATA, now);
    UploadExpeditionPassData(record->flr, record->pstm);
}

// Acts if an id of another season is held. Setting the clock to 0 lets the next
// TryReUploadExpeditionPassData go ahead without the usual wait, and the reset record then counts
// as not uploaded.
void ExpeditionRankTool::CheckSeasonChange() {
    if (!IsOpen()) return;
    const int saved = Prefs::GetInt(PrefsKey::REMOTE_EXPEDITION_SEASON_ID);
    if (saved <= 0 || saved == model().GetSeason()) return;
    clock().Set(REUPLOAD_RANK_DATA, 0);
    RemoveCachePrefsKey();
}

void ExpeditionRankTool::RemoveCachePrefsKey() {
    for (const std::string_view key :
         {PrefsKey::REMOTE_EXPEDITION_RANK_ID, PrefsKey::REMOTE_EXPEDITION_SEASON_ID,
          PrefsKey::EXPEDITION_RANK_SYNC_INFO, PrefsKey::EXPEDITION_RANK_LIST}) {
        Prefs::DeleteKey(key);
    }
    // The best floor and time are kept; clearing both times makes the record wait for an upload
    // under a new id.
    if (std::optional<RemoteExpeditionBestRecord> record = SavedRecord()) {
        record->upTime = record->lastTime = 0;
        SaveRecord(*record);
    }
}

RemoteExpeditionPlayerUploadData ExpeditionRankTool::BuildUploadData(int rankId, int floor,
                                                                     int passTime) {
    const GameManager& game = *GameManager::inst();
    const HeroModel& heroes = *HeroModel::inst();
    const Shared<HeroInfo> hero = heroes.GetHeroInfo(heroes.selctedHeroId());
    if (!hero) Fail("The selected hero {0} has no record", heroes.selctedHeroId());
    const Shared<EquipInfo> weapon = EquipModel::inst()->GetEquipedEquipInfo(EquipPart::WEAPON);
    const List<int>& pets = PetModel::inst()->lstBattlePet;
    // A missing slot and a negative id both become 0: a list of 7 and -1 gives 7 for the first pet
    // and 0 for the second.
    const auto pet = [&](int slot) { return pets.Count() > slot ? std::max(pets[slot], 0) : 0; };
    return {.uploadTime = Now(),
            .version = Device::appVersion(),
            .charge = RemoteSyncCustomMeta::LocalPaidAmount(),
            .ad = game.totalVideos(),
            .name = game.GetPlayerName(),
            .uid = UserId(),
            .rankId = rankId,
            .floor = floor,
            .passTime = passTime,
            .level = game.GetPlayerLv(),
            .head = ParseId(game.GetPlayerHead()),
            .headFrame = ParseId(game.GetPlayerHeadFrame()),
            .heroId = ParseId(hero->heroId),
            .heroLv = hero->heroLv,
            .weaponId = weapon ? ParseId(weapon->equipId) : 0,
            .atk = static_cast<int>(AttributeTool::GetBaseAtk(*hero, false)),
            .defense = static_cast<int>(AttributeTool::GetBaseDef(*hero, false)),
            .superSkill = static_cast<int>(AttributeTool::GetBaseSuperSkill(*hero, false)),
            .hp = static_cast<int>(AttributeTool::GetBaseHp(*hero, false)),
            .pet1Id = pet(0),
            .pet2Id = pet(1)};
}

// One write runs at a time. A call that comes during another, or without a sign-in or season, gets
// false at once and is not queued.
void ExpeditionRankTool::_UploadPassData(int rankId, int floor, int passTime,
                                         Callback<bool> callBack) {
    if (model().isUploadingRankData || !SignedIn() || model().GetSeason() < 1)
        return callBack(false);
    // Built before the flag is set, because BuildUploadData can throw; a flag left set would
    // refuse every later write.
    const RemoteExpeditionPlayerUploadData data = BuildUploadData(rankId, floor, passTime);
    model().isUploadingRankData = true;
    ThirdSDK::GetFirebaseFirestoreInterface()->SetData(
        model().GetDocPath(data.uid, rankId), data.ToFirestoreData(), FirestoreSetOpt::MergeAll,
        {GameLifetime(), [callBack](const FirebaseFirestoreSetResult& result) {
             // Cleared before callBack runs, so that the callback may start another write.
             model().isUploadingRankData = false;
             if (!result.succeed) {
                 Log::Warning("ExpeditionRankTool _UploadPassData failed: code={0}, msg={1}",
                              result.errCode, result.errMsg);
                 return callBack(false);
             }
             // The callback goes first, so the record already has its new times when listeners
             // hear of the upload.
             callBack(true);
             model().SendEvent(ExpeditionEvent::EXPEDITION_RANK_RECORD_UPLOAD);
         }});
}

// Null players give a list of robots alone. selfRank is 0 if no row is the player's.
RankList ExpeditionRankTool::GetPlayerRankListWithRobot(const RankList* players, int& selfRank) {
    RankList all = players ? *players : RankList();
    for (const ExpeditionRobotRankData& robot :
         LoadTable<List<ExpeditionRobotRankData>>(ROBOT_TABLE)) {
        all.Add(robot.BuildPlayerInfo());
    }
    List<int> order;
    for (int i = 0; i < all.Count(); ++i) order.Add(i);
    // Higher floors come first, then shorter times, then the lower rank. The index comes last, so
    // that no two rows tie and the order is the same on every call.
    std::ranges::sort(order, [&](int a, int b) {
        const ExpeditionRankPlayerInfo& x = all[a];
        const ExpeditionRankPlayerInfo& y = all[b];
        return std::tuple(-x.floor, x.usedBattleTime, x.rank, a) <
               std::tuple(-y.floor, y.usedBattleTime, y.rank, b);
    });
    RankList sorted;
    for (const int index : order) sorted.Add(all[index]);

    int running = 0;
    bool renumber = false;
    int selfIndex = -1;
    selfRank = 0;
    for (int i = 0; i < sorted.Count(); ++i) {
        ExpeditionRankPlayerInfo& row = sorted[i];
        // Rows above the first robot keep the server's rank; from that robot on, each row gets the
        // number after the one before it. Server ranks 1, 2 and 3 with a robot in third place
        // become 1, 2, 3 for the robot and 4.
        if (row.isRobot || renumber) {
            row.rank = running + 1;
            renumber = true;
        }
        running = row.rank;
        if (row.isSelf) {
            selfRank = row.rank;
            selfIndex = i;
        }
    }
    RankList shown;
    // Cut after numbering, so the rows shown keep their rank in the full list.
    for (const int index : ShownRows(sorted.Count(), selfRank, selfIndex)) shown.Add(sorted[index]);
    return shown;
}

void ExpeditionRankTool::ShowExpeditionRankWindow() {
    switch (model().RankOpening()) {
        case RemoteExpeditionRankOpenState::OPEN:
            return void(WindowManager::Open<ExpeditionRankWindow>());
        case RemoteExpeditionRankOpenState::VERSION_LOW:
            return GameTool::ShowGameTip(GameText::GAME_APP_NEED_UPDATE(), GameTipBgStyle::Light);
        default:
            return GameTool::ShowGameTip(GameText::GAME_FEATURE_UPGRADING(), GameTipBgStyle::Light);
    }
}

}  // namespace tarnwick
