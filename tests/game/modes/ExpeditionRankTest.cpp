/*
 * Follows a passed floor through the expedition ranking: from the saved best record to the
 * uploaded document, to the list merged with robots that comes back. Most tests go online first,
 * call ExpeditionRankTool, run frames until the answer has arrived, and then compare the saved
 * preferences, the ranking model and the server's documents. The robot tests need no upload,
 * because they hand rows straight to the merging function. The last two tests go beneath the tool,
 * to the signed functions themselves and to the same functions served over HTTP.
 */
#include <httplib.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/data/DateTime.h"
#include "engine/data/JsonCodec.h"
#include "engine/data/Prefs.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipModel.h"
#include "game/modes/ExpeditionDefine.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionRankTool.h"
#include "game/modes/RemoteExpeditionRankModel.h"
#include "game/online/ThirdSDK.h"
#include "services/Service.h"
#include "services/local/LocalDocuments.h"
#include "services/local/LocalRanking.h"
#include "support/ScopedVariable.h"
#include "support/game/OnlineTest.h"

namespace tarnwick {
namespace {

using enum RemoteExpeditionRankOpenState;
using RankList = ExpeditionRankTool::RankList;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

// Asks for the instance at each call, so that no test holds a reference across a change of device.
RemoteExpeditionRankModel& ranking() { return *RemoteExpeditionRankModel::inst(); }

class ExpeditionRankTest : public OnlineTest {
protected:
    // Reads the record back from the preferences, so a check sees what was persisted and not what
    // a model holds in memory. A pass must have saved a record before, since the result is
    // unwrapped without a test.
    static RemoteExpeditionBestRecord Record() {
        return LoadSaved<RemoteExpeditionBestRecord>(PrefsKey::EXPEDITION_RANK_BEST_RECORD).value();
    }
    // The upload is answered some frames later. Four frames are enough while the connection has no
    // delay; with a delay set, this returns with the write still in flight, which one test relies
    // on.
    static void Pass(int floor, int seconds) {
        ExpeditionRankTool::UploadExpeditionPassData(floor, seconds);
        RunFrames(4);
    }
    static std::string UserId() { return ThirdSDK::GetAuthInterface()->GetUserId(); }
    // The players' documents of season 1, oldest first.
    static List<LocalDocuments::Stored> Documents() {
        // Lists below the season and across its zones, so the zone is not assumed here but can be
        // read from each document's collection.
        return LocalDocuments::ListBelow(server().database(),
                                         {"EXPEDITION_RANK_DATA_AND", "season1", "ZONES"});
    }
    // Asks for the list and runs until it has come.
    static std::pair<int, RankList> Query() {
        // The rank starts at -1, which tells a callback that has not run from an answer of 0,
        // meaning that there is no list.
        std::pair<int, RankList> answer{-1, {}};
        Owner caller;
        ExpeditionRankTool::QueryRankList(
            {&caller, [&](int rank, const RankList& rows) { answer = {rank, rows}; }});
        RunFrames(4);
        return answer;
    }
};

ExpeditionRankPlayerInfo Player(const std::string& name, int rank, int floor, uint32_t time,
                                bool self = false) {
    return {
        .rank = rank, .isSelf = self, .playerName = name, .floor = floor, .usedBattleTime = time};
}

// A rank id falls into a zone by division rounded up: with 50 players to a zone, ids 1 and 50 are
// in zone 1, 51 is in zone 2 and 120 in zone 3. Ids of 0 and below get zone 0, and with a zone
// size of 10 so does id 25.
TEST_F(ExpeditionRankTest, TheRemoteSwitchOpensAndNamesTheRanking) {
    struct Case {
        const char* config;
        RemoteExpeditionRankOpenState state;
        int season;
        List<std::pair<int, int>> zones;  // rank id, zone
    };
    // The season is read even when the ranking is closed or asks for a higher version, so those
    // cases still expect 2. An empty or unparsable text leaves the season at 0 and gives zone 0.
    const Case cases[] = {
        {R"({"open":1,"season":3,"zone":50})", OPEN, 3, {{1, 1}, {50, 1}, {51, 2}, {120, 3}}},
        {R"({"open":1,"season":1,"zone":10})", OPEN, 1, {{25, 0}, {0, 0}, {-3, 0}}},
        {R"({"open":1,"season":0,"zone":100})", OPEN, 0, {{100, 1}, {101, 2}}},
        {R"({"open":0,"season":2})", CLOSED, 2, {}},
        {R"({"open":1,"season":2,"ver":"99.0.0"})", VERSION_LOW, 2, {}},
        {"", NONE, 0, {{5, 0}}},
        {"{not json", NONE, 0, {{5, 0}}},
    };
    int device = 0;
    for (const Case& each : cases) {
        // Each case gets a device of its own, so nothing kept from the configuration before it can
        // answer. The remote value is set before going online, so that it is in place when the
        // device connects.
        SwitchTo(Format("device{0}", device++));
        SetRemoteValue(RemoteExpeditionRankModel::REMOTE_CONFIG_KEY, each.config);
        GoOnline();
        EXPECT_EQ(ranking().RankOpening(), each.state) << each.config;
        EXPECT_EQ(ranking().GetSeason(), each.season) << each.config;
        for (const auto& [rankId, zone] : each.zones) {
            EXPECT_EQ(ranking().GetZoneId(rankId), zone) << each.config << " " << rankId;
        }
    }
    // Asked once after the loop, so it holds as soon as one of the cases has warned.
    EXPECT_TRUE(WasWarned("is no ranking configuration"));
    SwitchTo("last");
    SetRemoteValue(RemoteExpeditionRankModel::REMOTE_CONFIG_KEY,
                   R"({"open":1,"season":3,"zone":50})");
    GoOnline();
    // Id 120 with 50 to a zone gives the zone3 of the path; the season comes from the
    // configuration and the last part is the user id.
    EXPECT_EQ(ranking().GetDocPath("U", 120),
              "EXPEDITION_RANK_DATA_AND/season3/ZONES/zone3/EXP_PLAYERS/U");
}

TEST_F(ExpeditionRankTest, APassedFloorReachesTheRankingOnce) {
    GoOnline();
    // Emptied before the pass, because the upload takes the equipment as it is at that moment.
    EquipModel::inst()->lstEquippedEquipInfo[0] = nullptr;
    Pass(3, 120);

    const RemoteExpeditionBestRecord record = Record();
    EXPECT_EQ(record.flr, 3);
    EXPECT_NE(record.upTime, 0u);
    // Equal times mean that the last attempt is the one that succeeded. An attempt that leaves the
    // record not uploaded sets lastTime but keeps upTime at 0.
    EXPECT_EQ(record.lastTime, record.upTime);
    // The first player to ask gets id 1, which is why the document lies in zone1.
    EXPECT_EQ(Prefs::GetInt(PrefsKey::REMOTE_EXPEDITION_RANK_ID), 1);
    EXPECT_TRUE(ranking().IsUploadedRecord());
    const List<LocalDocuments::Stored> documents = Documents();
    ASSERT_EQ(documents.Count(), 1);
    // Refers into the list fetched after the first pass, so the comparisons below set a fresh
    // query against the first upload.
    const Json& fields = documents[0].fields;
    // Pins the number of uploaded fields, so that adding or dropping one shows up here.
    EXPECT_EQ(fields.members().Count(), 21);
    EXPECT_EQ(documents[0].collection, "EXPEDITION_RANK_DATA_AND/season1/ZONES/zone1/EXP_PLAYERS");
    EXPECT_EQ(documents[0].id, UserId());
    EXPECT_EQ(fields.At("flr").AsInt(), 3);
    EXPECT_EQ(fields.At("pstm").AsInt(), 120);
    EXPECT_EQ(fields.At("wpn").AsInt(), 0) << "an empty weapon slot uploads 0";
    EXPECT_EQ(fields.At("pet1").AsInt(), 0);

    // Neither a worse floor nor the same one in the same time is better.
    for (const auto& [floor, seconds] : {std::pair{2, 60}, {3, 120}}) {
        Pass(floor, seconds);
        EXPECT_EQ(Documents()[0].fields, fields);
    }
}

TEST_F(ExpeditionRankTest, ABetterRecordSavedDuringAWriteWaitsForItsOwnUpload) {
    GoOnline();
    Pass(3, 120);
    // With a second of delay the write of 4 floors in 200 seconds is still under way when the
    // better time of 150 seconds arrives. The record keeps 150 while the document gets 200, so the
    // finished write must not mark the record as uploaded.
    conditions->delaySeconds = 1;
    Pass(4, 200);
    Pass(4, 150);  // refused while the first write is in flight
    RunSeconds(2);

    RemoteExpeditionBestRecord record = Record();
    EXPECT_EQ(record.flr, 4);
    EXPECT_EQ(record.pstm, 150);
    EXPECT_EQ(record.upTime, 0u) << "the document holds 200 seconds, not 150";
    EXPECT_NE(record.lastTime, 0u);
    EXPECT_EQ(Documents()[0].fields.At("pstm").AsInt(), 200);

    // Without the delay a retry would finish within the four frames, so an upTime that is still 0
    // proves that the wait held it back and not the network.
    conditions->delaySeconds = 0;
    ExpeditionRankTool::TryReUploadExpeditionPassData();
    RunFrames(4);
    EXPECT_EQ(Record().upTime, 0u) << "a retry waits five minutes";
    Clock::Advance(ExpeditionRankTool::REUPLOAD_COOLTIME);
    ExpeditionRankTool::TryReUploadExpeditionPassData();
    RunFrames(4);
    EXPECT_NE(Record().upTime, 0u);
    EXPECT_EQ(Documents()[0].fields.At("pstm").AsInt(), 150);
}

TEST_F(ExpeditionRankTest, TheListComesWithRobotsAndIsKept) {
    GoOnline();
    EXPECT_EQ(Query().first, 0) << "no list before the first upload";
    Pass(12, 420);
    Owner listener;
    int announced = 0;
    ranking().AddListener(
        ExpeditionEvent::RECEIVE_EXPEDITION_RANK_LIST, &listener,
        [&](const ExpeditionRankTool::ReceivedList& got) { announced = got.selfRank; });
    // This query fetches the list, so the listener hears of it too and must be told the same rank
    // as the caller.
    const auto [rank, rows] = Query();
    EXPECT_EQ(announced, rank);
    ASSERT_GT(rank, 0);
    const auto self = std::ranges::find_if(rows, &ExpeditionRankPlayerInfo::isSelf);
    ASSERT_NE(self, rows.end());
    EXPECT_EQ(self->rank, rank);
    EXPECT_EQ(self->floor, 12);
    // Two robots cleared the tower faster.
    EXPECT_EQ(rank, 3);

    // From here on an answer can only come from the kept list.
    conditions->networkUp = false;
    EXPECT_EQ(Query().first, rank) << "the kept list serves without the network";
}

TEST_F(ExpeditionRankTest, AFailedQueryWaitsBeforeTheNext) {
    GoOnline();
    Pass(5, 100);
    // A kept list would answer the query without asking the service, and the failure this test
    // needs would not happen.
    Prefs::DeleteKey(PrefsKey::EXPEDITION_RANK_LIST);
    server().database().Execute("DELETE FROM documents");  // the service ranks nobody
    EXPECT_EQ(Query().first, 0);
    RemoteExpeditionBestRecord record = Record();
    // An upTime of 0 marks the record as not uploaded. Without it the pass of the same floor in
    // the same time would be no better and would upload nothing.
    record.upTime = 0;
    SaveJson(PrefsKey::EXPEDITION_RANK_BEST_RECORD, record);
    Pass(5, 100);  // which uploads the record again
    // The document is back by now, so a rank of 0 can only come from the wait after the failed
    // query.
    EXPECT_EQ(Query().first, 0) << "within the back-off";
    Clock::Advance(ExpeditionRankTool::FAIL_OP_COOLTIME);
    EXPECT_GT(Query().first, 0);
}

TEST_F(ExpeditionRankTest, RobotsFillTheListAndEachRowShowsOnce) {
    int selfRank = -1;
    const RankList robots = ExpeditionRankTool::GetPlayerRankListWithRobot(nullptr, selfRank);
    // The variable began at -1, so the 0 was written by the function, which had no players to look
    // among.
    EXPECT_EQ(selfRank, 0);
    // The list of robots alone is short enough that its cut to the first 3 and the last 15
    // leaves out nobody: the places run on from 1 without a gap.
    for (int i = 0; i < robots.Count(); ++i) EXPECT_EQ(robots[i].rank, i + 1) << "row " << i;

    const auto names = [](const RankList& rows) {
        std::multiset<std::string> seen;
        for (const auto& row : rows) seen.insert(row.playerName);
        return seen;
    };
    // Real players above every robot keep the service's ranks, which here start at 20.
    for (const int above : {1, 11}) {
        RankList players;
        for (int i = 0; i < above; ++i) players.Add(Player(Format("p{0}", i), 20 + i, 100 - i, 10));
        players.back().isSelf = true;
        const RankList shown = ExpeditionRankTool::GetPlayerRankListWithRobot(&players, selfRank);
        EXPECT_EQ(selfRank, 20 + above - 1);
        // The multiset keeps repeated names and the set built from it drops them, so the sizes
        // differ as soon as a row is shown twice.
        const auto seen = names(shown);
        EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), seen.size())
            << "self at index " << above - 1;
    }

    // A robot with the same floor and time comes first, and from it the rows count on.
    RankList tied{Player("me", 1, 12, 330, true)};
    const RankList shown = ExpeditionRankTool::GetPlayerRankListWithRobot(&tied, selfRank);
    EXPECT_EQ(shown[0].playerName, "Bramble");
    EXPECT_EQ(shown[1].playerName, "me");
    EXPECT_EQ(selfRank, 2);
}

// Without the player among them, more than 18 rows are cut to the first 3 and the last 15.
TEST_F(ExpeditionRankTest, AListWithoutThePlayerShowsItsFirstThreeAndItsLastFifteen) {
    int selfRank = -1;
    const int robots = ExpeditionRankTool::GetPlayerRankListWithRobot(nullptr, selfRank).Count();
    // Four players below every robot, and none of them the player.
    RankList players;
    // Floor 0 puts the four below the robots, in the order p0 to p3 by rising time. Their service
    // ranks of 100 to 103 give way to places counted on from the robots.
    for (int i = 0; i < 4; ++i) players.Add(Player(Format("p{0}", i), 100 + i, 0, 600 + i));
    const RankList shown = ExpeditionRankTool::GetPlayerRankListWithRobot(&players, selfRank);
    EXPECT_EQ(selfRank, 0);
    const int count = robots + players.Count();
    // With 18 rows or fewer the first 3 and the last 15 would cover the whole list, and the test
    // would show nothing.
    ASSERT_GT(count, 18);
    List<int> ranks;
    for (const auto& row : shown) ranks.Add(row.rank);
    List<int> wanted{1, 2, 3};
    // The last 15 places run from count - 14 to count. A count of 20 would give 6 to 20, leaving
    // out places 4 and 5.
    for (int rank = count - 14; rank <= count; ++rank) wanted.Add(rank);
    EXPECT_EQ(ranks, wanted);
    EXPECT_EQ(shown.back().playerName, "p3");
}

// The robots stand on floors that the tower has, so that a player who clears all of it quickly
// tops them, and one who clears it slowly still ranks among the paid places.
TEST_F(ExpeditionRankTest, APlayerWhoClearsTheTowerCanTopTheRobots) {
    const int top = ExpeditionModel::inst()->lstExpeditionData.Count();
    const struct {
        int floor;
        uint32_t seconds;
        int rank;
    } cases[] = {{top, 4 * 60, 1}, {top, 10 * 60, 4}, {top - 1, 350, 5}, {1, 60, 17}};
    for (const auto& each : cases) {
        // The best of the zone's players, by the service.
        RankList self{Player("me", 1, each.floor, each.seconds, true)};
        int selfRank = -1;
        ExpeditionRankTool::GetPlayerRankListWithRobot(&self, selfRank);
        EXPECT_EQ(selfRank, each.rank) << "floor " << each.floor << " in " << each.seconds << " s";
    }
}

TEST_F(ExpeditionRankTest, TheFunctionsCheckTheSignatureAndKeepIds) {
    Database& database = server().database();
    // The key is created at the first request and stored in the database, so a second request must
    // return the same one.
    const std::string key = LocalRanking::SharedKey(database);
    EXPECT_EQ(key.size(), 15u);
    EXPECT_EQ(LocalRanking::SharedKey(database), key) << "made once, then kept";
    LocalRanking functions(database, key);
    const auto ask = [&](const std::string& uid, const std::string& sig = {}) {
        Map<std::string, std::string> query{{"uid", uid}, {"sid", "1"}, {"pf", "AND"}, {"tm", "7"}};
        // The signature covers the user id, season, platform and time, joined without separators:
        // for player a that is the text a1AND7. A caller that passes its own signature replaces
        // the correct one.
        query.Set("sig", sig.empty() ? LocalRanking::Sign(key, uid + "1AND7") : sig);
        return functions.Handle("/getRankId", query);
    };
    EXPECT_EQ(ask("a").body, R"({"id":1})");
    EXPECT_EQ(ask("b").body, R"({"id":2})");
    EXPECT_EQ(ask("a").body, R"({"id":1})") << "the same player keeps the id";
    EXPECT_EQ(ask("a", LocalRanking::Sign("other", "a1AND7")).status, CloudFunctions::FORBIDDEN);
}

TEST_F(ExpeditionRankTest, WithAHostTheSameRequestsGoOverHttp) {
    // Keeps a proxy named in the environment from catching the requests to the loopback address.
    const ScopedVariable direct("no_proxy", "*");
    const ScopedVariable key("TARNWICK_RANK_KEY", "abcd_efghi_jklm");
    GoOnline();
    // The HTTP server answers on threads of its own, so the lock guards both the database
    // connection and the counter.
    std::mutex serving;
    // A second connection to the local server's file, so the functions served over HTTP see the
    // documents that the game writes through the local server.
    Database database(server().serverFolder() / "server.db");
    httplib::Server http;
    int served = 0;
    const auto handle = [&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(serving);
        Map<std::string, std::string> query;
        for (const auto& [name, value] : request.params) query.Set(name, value);
        const LocalRanking::Response answer =
            LocalRanking(database, LocalRanking::SharedKey(database)).Handle(request.path, query);
        response.status = answer.status;
        response.body = answer.body;
        ++served;
    };
    http.Get("/getRankId", handle);
    http.Get("/getExpeditionRanks", handle);
    // The port is bound before the thread starts, so its number is known for the address below and
    // an early request waits instead of being refused.
    const int port = http.bind_to_any_port("127.0.0.1");
    std::thread listening([&] { http.listen_after_bind(); });
    Service<CloudFunctions>::Install<HttpCloudFunctions>(Format("http://127.0.0.1:{0}", port));

    ExpeditionRankTool::UploadExpeditionPassData(12, 420);
    // Real requests take real time, so frames alternate with short sleeps for at most 500 rounds,
    // about a second of sleeping. The four frames of Pass could end before the answer came.
    for (int i = 0; i < 500 && Record().upTime == 0; ++i) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The checks up to the join are expectations and not assertions: an early return would destroy
    // a thread that is still joinable, which ends the whole program.
    EXPECT_NE(Record().upTime, 0u);
    int rank = 0;
    Owner caller;
    ExpeditionRankTool::QueryRankList({&caller, [&](int got, const RankList&) { rank = got; }});
    for (int i = 0; i < 500 && rank == 0; ++i) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(rank, 3);
    // Stopping and joining come before the counter is read, since no handler can be changing it
    // after that. Two requests are expected, one for the rank id and one for the list.
    http.stop();
    listening.join();
    EXPECT_EQ(served, 2);
    // Neither the key nor a signed query may appear in the log, because a signature is sent as
    // part of the request's address.
    for (const Log::Level level : {Log::Level::INFO, Log::Level::WARNING}) {
        for (const std::string& line : Log::Recent(level)) {
            EXPECT_THAT(line, Not(AnyOf(HasSubstr("abcd_efghi_jklm"), HasSubstr("sig=")))) << line;
        }
    }
}

}  // namespace
}  // namespace tarnwick
