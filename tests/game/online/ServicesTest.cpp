/*
 * Checks the game's online layer end to end against a local server whose state lives in a database
 * file: start-up, events, analytics, remote values, documents, storage progress and player names.
 * Tests set the server values or scripted outcomes they need, call GoOnline, make requests and
 * compare the answers. Await turns a callback request into a returned result, while requests sent
 * without a callback need later frames or a later read to show their effect. SwitchTo changes to
 * another named profile folder, or begins a new run of the same one, so a test can see what
 * outlasts a run and what two players share on the server.
 */
#include <future>
#include <thread>

#include "engine/data/Database.h"
#include "engine/data/Files.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/items/PlayerInfoTool.h"
#include "game/modes/RemoteExpeditionRankModel.h"
#include "game/online/DeviceUtils.h"
#include "game/online/FirebaseStorageWrapper.h"
#include "game/online/RemoteSyncTool.h"
#include "game/online/RmtCfg.h"
#include "services/local/LocalDocuments.h"
#include "support/game/OnlineTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

IZorvFirebaseFirestore& Db() { return *ThirdSDK::GetFirebaseFirestoreInterface(); }

class ServicesTest : public OnlineTest {
protected:
    static FirebaseFirestoreGetDataResult Read(const std::string& collection,
                                               const std::string& id) {
        return Await<FirebaseFirestoreGetDataResult>(
            [&](auto done) { Db().GetData(collection, id, done); });
    }
    // Takes the ids of the documents below PLAYER_NAME_POOL, because a reserved name is itself the
    // document's id. Callers compare with ElementsAre, so the order of the listing counts too.
    static List<std::string> ReservedNames() {
        List<std::string> names;
        for (const auto& each :
             LocalDocuments::ListBelow(server().database(), {"PLAYER_NAME_POOL"}))
            names.Add(each.id);
        return names;
    }
    // Passes no callback, so there is no answer to wait for; the two frames give the change time
    // to go through before a test looks at names or diamonds.
    static void Rename(const std::string& name) {
        PlayerInfoTool::ChangeName(name, nullptr);
        RunFrames(2);
    }

    // Identifies this test as the owner of the callbacks it registers. As a fixture member it
    // outlives the test body, where they are added.
    Owner listener;
};

TEST_F(ServicesTest, AFailedStartIsAnnouncedOnceAndEveryRequestIsRefused) {
    int announced = 0;
    Message::AddListener(MsgType::THIRD_DEPENDENCES_OVER, &listener, [&] { ++announced; });
    // The failure is scripted for the next backend start, so it has to be set before GoOnline.
    conditions->SetNext(LocalConditions::Request::BACKEND_START, LocalConditions::Outcome::FAIL);
    GoOnline();
    // Runs on well past the failure, so that a second announcement would be counted too.
    RunSeconds(7);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(ThirdSDK::GetAuthInterface()->LoggedIn());
    EXPECT_EQ(Read("a", "b").errMsg, "interface not implement");
    EXPECT_EQ(Await<RemoteSyncMetaResult>(RemoteSyncTool::FetchMetaData).errCode, -1);
}

TEST_F(ServicesTest, ADamagedServerFileFailsRequestsWithoutAnError) {
    // Puts 4096 bytes that are no database in the file's place before the start, so that going
    // online meets the damage.
    Files::Write(folder.path() / "server/server.db", std::string(4096, 'x'));
    GoOnline();
    EXPECT_FALSE(ThirdSDK::GetAuthInterface()->LoggedIn());
    EXPECT_FALSE(Read("a", "b").succeed);
}

TEST_F(ServicesTest, EventsReachThoseWhoListenAtDeliveryOnceEach) {
    std::string heard;
    const ThirdEventListener a{&listener, [&] { heard += 'a'; }};
    const ThirdEventListener b{&listener, [&] { heard += 'b'; }};
    ThirdSDK::AddListener(TET_FB_SHARE, a);
    ThirdEvent::SendEvent(TET_FB_SHARE);
    GoOnline();
    ThirdEvent::SendEvent(TET_FB_SHARE);
    // Both listeners are added after the last send and are still heard, since what counts is who
    // listens when the frame delivers. Two sends and three registrations end as "ba": one call
    // each, and the earlier registration of a does not put it ahead of b.
    ThirdSDK::AddListener(TET_FB_SHARE, b);
    ThirdSDK::AddListener(TET_FB_SHARE, a);
    RunFrames();
    EXPECT_EQ(heard, "ba");
}

TEST_F(ServicesTest, AnalyticsDropsEarlyAndIgnoredEvents) {
    ThirdSDK::SendAnalyticsEvent("too_early", {});
    GoOnline();
    ThirdSDK::SendAnalyticsEvent("ad_check", {});
    // The ignored name is matched by case: "ad_check" is dropped while "Ad_Check" is written.
    ThirdSDK::SendAnalyticsEvent("Ad_Check", {});
    SwitchTo("second");
    // A missing file reads as empty text, which fails the HasSubstr half instead of letting the
    // Not half pass alone.
    EXPECT_THAT(Files::Read(folder.path() / "first/analytics.jsonl").value_or(""),
                testing::AllOf(testing::HasSubstr("Ad_Check"),
                               testing::Not(testing::ContainsRegex("too_early|ad_check"))));
}

TEST_F(ServicesTest, RemoteValuesPreferThePlatformsAndOutlastTheRunUnlessSecret) {
    SetRemoteValue("HeroGift", "1");
    SetRemoteValue("and_HeroGift", "2");
    SetRemoteValue("gm_verifycode", "sesame");
    // Before going online the value set on the server is not visible, and a number that is not
    // there reads as 0.
    EXPECT_EQ(RmtCfg::FetchRmtValue<int64_t>("HeroGift"), 0);
    GoOnline();
    EXPECT_EQ(RmtCfg::FetchRmtValue("gm_verifycode"), "sesame");
    // "sesame" is no number, so the typed read gives 0 and warns. The warning must not repeat the
    // value, because this key is a secret.
    EXPECT_EQ(RmtCfg::FetchRmtValue<int64_t>("gm_verifycode"), 0);
    EXPECT_TRUE(WasWarned("Getvalue failed"));
    EXPECT_FALSE(WasWarned("sesame"));

    // With the network down, the new run has nothing but what the first one kept: HeroGift is
    // still 2, from the and_ key that wins over the plain 1, while the secret code reads as empty.
    conditions->networkUp = false;
    SwitchTo("first");
    GoOnline();
    EXPECT_EQ(RmtCfg::FetchRmtValue<int64_t>("HeroGift"), 2);
    EXPECT_EQ(RmtCfg::FetchRmtValue("gm_verifycode"), "");
}

TEST_F(ServicesTest, ANewServerOpensTheRankingAndLeavesTheGmSwitchesOut) {
    GoOnline();
    // No remote value is set in this test, so these are the ones a new server starts with.
    EXPECT_EQ(RemoteExpeditionRankModel::inst()->RankOpening(),
              RemoteExpeditionRankOpenState::OPEN);
    EXPECT_THAT(RmtCfg::FetchRmtValue("AdsLTVThreshold"), testing::StartsWith("["));
    EXPECT_FALSE(GameTool::CanOpenGMBtn());
    EXPECT_EQ(RmtCfg::FetchRmtValue("gm_verifycode"), "");
}

TEST_F(ServicesTest, AGameWaitsForAnotherThatIsWritingTheServerFile) {
    using namespace std::chrono;
    GoOnline();
    const std::string first = server().NewId();
    // A second connection to the same file plays the other game.
    Database other(server().serverFolder() / "server.db");
    std::promise<void> writing;
    std::thread game([&] {
        other.Transaction([&] {
            other.Execute("UPDATE serial SET last = last + 1");
            // Signals from inside the transaction, after its first write, so the file is already
            // being written when the main thread asks. Signalling earlier would let NewId slip in
            // first and wait for nothing.
            writing.set_value();
            std::this_thread::sleep_for(milliseconds(300));
        });
    });
    writing.get_future().wait();
    const auto asked = steady_clock::now();
    std::string next;
    EXPECT_NO_THROW(next = server().NewId());
    // The other side sleeps for 300 ms from about the moment the clock is read; asking for 200
    // leaves 100 ms of slack for thread scheduling.
    EXPECT_GE(steady_clock::now() - asked, milliseconds(200));
    game.join();
    EXPECT_NE(next, first);
}

TEST_F(ServicesTest, DocumentsMergeReplaceAndCount) {
    GoOnline();
    // Reading a document that does not exist gives code 5, and updating one fails rather than
    // creating it.
    EXPECT_EQ(Read("a/b/c", "d").errCode, 5);
    EXPECT_FALSE(Await<FirebaseFirestoreUpdateResult>([](auto done) {
                     Db().UpdateData("a/b/c/d", {}, done);
                 }).succeed);
    Db().SetData("a/b/c/d", {{"x", 1}, {"y", "old"}}, FirestoreSetOpt::MergeAll, nullptr);
    // Names the same document as "a/b/c/d" above, with the id split off. Merging replaces y and
    // leaves x at 1, which the increment by 4 then makes 5.
    Db().SetData("a/b/c", "d", {{"y", FireStoreData(FSDT_SERVERTIME, 0)}},
                 FirestoreSetOpt::MergeAll, nullptr);
    Db().Increment("a/b/c", "d", "x", 4, nullptr);
    EXPECT_EQ(Read("a/b/c", "d").dicData, Json::Object({{"x", 5}, {"y", LocalServer::Now()}}));
    // The joined path is the same, but split after "a" it finds nothing: where the collection ends
    // is part of the address.
    EXPECT_TRUE(Read("a", "b/c/d").dicData.IsNull());
    // Overwriting drops x and y, unlike the merges before it.
    Db().SetData("a/b/c/d", {{"z", true}}, FirestoreSetOpt::OverWrite, nullptr);
    EXPECT_EQ(Read("a/b/c", "d").dicData.Dump(), R"({"z":true})");

    IZorvFirebaseDatabase& realtime = *ThirdSDK::GetFirebaseDatabaseInterface();
    realtime.SetJsonRawValue("n/m", "2", nullptr);
    realtime.Increment("n/m", 3, nullptr);
    EXPECT_EQ(
        Await<FirebaseDatabaseGetResult>([&](auto done) { realtime.GetValue("n/m", done); }).value,
        Json(5));
}

TEST_F(ServicesTest, ProgressIsRoundedAndSurvivesAnUnknownTotal) {
    GoOnline();
    List<float> shares;
    const FirebaseStorageProgress progress{{&listener, [&](float share) { shares.Add(share); }}};
    // A total of 0 is reported as a share of 0 instead of being divided by; 1 of 3 is rounded to
    // four places, 0.3333.
    progress(5, 0);
    progress(1, 3);
    RunFrames();
    EXPECT_THAT(shares, ElementsAre(0, 0.3333f));
}

TEST_F(ServicesTest, ANameIsFreeOnceThenPaidForAndHeldByOnePlayer) {
    GoOnline();
    game().SetDiamant(250);
    Rename("Wren");
    EXPECT_EQ(game().GetDiamond(), 250);
    // The first name was free, this one costs 100: 250 becomes 150. The change also gives up
    // "Wren", which the second player can then take.
    Rename("Robin");
    EXPECT_EQ(game().GetPlayerName(), "Robin");
    EXPECT_EQ(game().GetDiamond(), 150);
    EXPECT_THAT(ReservedNames(), ElementsAre("Robin"));

    SwitchTo("second");
    GoOnline();
    game().SetDiamant(250);
    Rename("Wren");
    // "Robin" is held by the first player, so the change is refused and neither the name nor the
    // diamonds move.
    Rename("Robin");
    EXPECT_EQ(game().GetPlayerName(), "Wren");
    EXPECT_EQ(game().GetDiamond(), 250);

    // A save may hold any name, but only its holder frees a reservation.
    game().SetPlayerName("Robin");
    Rename("Finch");
    // Finch was taken while the save said "Robin", a reservation of the first player, so that one
    // stays. "Wren" stays as well, since it was no longer the name being given up.
    EXPECT_THAT(ReservedNames(), ElementsAre("Robin", "Wren", "Finch"));
}

TEST(DeviceTest, TheCountryFallsBackOnTheLanguage) {
    // A country in the locale wins over its language, so "ko_US" gives US. Without one, ko and zh
    // stand for KR and CN, and en gives no country.
    for (const auto& [locale, country] :
         Map<std::string, std::string>{{"ko_US", "US"}, {"ko", "KR"}, {"zh", "CN"}, {"en", ""}}) {
        const ScopedVariable language("LANGUAGE", locale);
        EXPECT_EQ(LocalUtil::CurFixedCountryCode(), country) << locale;
    }
}

}  // namespace
}  // namespace tarnwick
