/*
 * Checks the clock that TimeManager keeps from a time server, with a UDP socket on loopback as the
 * server. A test starts a request, replies through Answer and moves time by hand with Beat, one
 * second a beat. Covered are running on from a good answer, changing servers after a bad one and
 * how often failures are logged. The last test reads the device's clock instead.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/PrefsKey.h"
#include "support/LoopbackUdp.h"
#include "support/TestSupport.h"
#include "support/game/ModelTest.h"

namespace tarnwick {
namespace {

// NTP counts from 1900 and Unix time from 1970. The 70 years between hold 17 leap days, which
// makes 25567 days of 86400 seconds.
constexpr uint32_t SECONDS_1900_1970 = 2'208'988'800;
constexpr uint32_t SERVER_TIME = 1'600'000'000;

// Builds a 48-byte answer with the transmit time at byte 40, in network byte order. The fraction
// 0x80000000 is half a second, and the tests expect a whole SERVER_TIME, so it must not round up.
std::string Stamped(uint32_t secondsSince1900) {
    const uint32_t stamp[] = {htonl(secondsSince1900), htonl(0x8000'0000)};
    return std::string(40, '\0') + std::string(reinterpret_cast<const char*>(stamp), sizeof stamp);
}

// Plays a time server on loopback.
class NetworkClockTest : public testing::Test {
protected:
    NetworkClockTest() {
        EXPECT_THAT(_server.address(), testing::Not(testing::EndsWith(":0")));
        // This points the game at the test's own socket, so it has to be set before a test calls
        // Init.
        setenv("TARNWICK_TIME_SERVERS", _server.address().c_str(), 1);
    }

    // Polls without reading, so a request that is waiting stays there for Answer to take.
    bool IsAsked(int milliseconds = 50) const {
        pollfd waiting{_server.socket(), POLLIN, 0};
        return poll(&waiting, 1, milliseconds) > 0;
    }

    // Returns once the game has taken the answer, for better or worse.
    void Answer(const std::string& answer) const {
        ASSERT_TRUE(IsAsked(5000));
        std::string request(64, '\0');
        sockaddr client{};
        socklen_t size = sizeof client;
        // The buffer is larger than the 48 bytes expected, so a request that is too long would
        // show in the comparison. Its first byte, 0x1B, is 00 011 011 in bits: no leap warning,
        // version 3, client mode.
        request.resize(
            recvfrom(_server.socket(), request.data(), request.size(), 0, &client, &size));
        EXPECT_EQ(request, '\x1B' + std::string(47, '\0'));
        sendto(_server.socket(), answer.data(), answer.size(), 0, &client, size);

        const auto state = [] {
            return std::pair(TimeManager::ntpSvrIdx(), TimeManager::GetRemoteUtcTimeStamp());
        };
        // A good answer shows as a new time stamp and a bad one as a new server index, so watching
        // the pair catches both. The loop gives up after 5000 tries.
        const auto before = state();
        for (int tries = 0; tries < 5000 && state() == before; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
    }

    static void Beat(int count) {
        for (int beat = 0; beat < count; ++beat) TimeManager::Update(1);
    }

    LoopbackUdp _server;
};

TEST_F(NetworkClockTest, RunsOnFromTheAnswerAndKeepsItWhenARefreshFails) {
    TimeManager::Init();
    Answer(Stamped(SECONDS_1900_1970 + SERVER_TIME));
    Beat(7200);
    EXPECT_EQ(TimeManager::GetAnyUtcTime(), SERVER_TIME + 7200);
    EXPECT_FALSE(IsAsked());

    // The clock has run 7200 seconds without a request, and this update brings the next one. Its
    // 1.75 seconds show as one whole second, and the failed answer leaves the clock at 7201.
    TimeManager::Update(1.75f);
    Answer("short");
    EXPECT_EQ(TimeManager::GetRemoteUtcTimeStamp(), SERVER_TIME + 7201);

    TimeManager::InitRemoteUtcTimeAsync(true);
    Answer(Stamped(SECONDS_1900_1970 + SERVER_TIME));
    EXPECT_EQ(TimeManager::GetRemoteUtcTimeStamp(), SERVER_TIME);
}

TEST_F(NetworkClockTest, ABadAnswerMovesOnToTheNextServerTenBeatsLater) {
    // An index of -3 is out of range, yet the first failure must lead to server 1. After server 4
    // the index goes back to 1, not to 0.
    Prefs::SetInt(PrefsKey::REMOTE_NTP_SERVER_INDEX, -3);
    TimeManager::Init();
    Beat(1);
    for (const int next : {1, 2, 3, 4, 1}) {
        TimeManager::InitRemoteUtcTimeAsync(true);  // one is in flight
        // Odd rounds send a stamp from before 1970, and even rounds an answer cut to 47 bytes, one
        // too few.
        Answer(next % 2 ? Stamped(0) : Stamped(SECONDS_1900_1970 + SERVER_TIME).substr(0, 47));
        EXPECT_EQ(TimeManager::ntpSvrIdx(), next);
        Beat(9);
        EXPECT_FALSE(IsAsked());
        Beat(1);
        EXPECT_TRUE(IsAsked(5000));
    }
    Answer(Stamped(0));
    EXPECT_TRUE(WasWarned("catch error: the answer is stamped before 1970"));
    EXPECT_FALSE(TimeManager::IsRemoteTimeInit());
    // With no good answer so far, the remote stamp is 0 and GetAnyUtcTime falls back on the
    // device's time.
    EXPECT_EQ(TimeManager::GetRemoteUtcTimeStamp(), 0u);
    EXPECT_NEAR(TimeManager::GetAnyUtcTime(), TimeTool::GetUtcSecond(), 1);
}

TEST_F(NetworkClockTest, OfflineTellsOfOneRoundOfServersAndRetriesQuietly) {
    const auto failOnce = [this] {
        TimeManager::InitRemoteUtcTimeAsync(true);
        Answer("short");
        const bool warned = WasWarned("the answer has only 5 bytes");
        // Old warnings are dropped so that the next call sees only its own.
        Log::Forget(Log::Level::WARNING);
        return warned;
    };
    TimeManager::Init();
    // The first four failures in a row are logged and later ones are not. A good answer starts the
    // count afresh, so the failure after it is logged again.
    for (int round = 0; round < 4; ++round) EXPECT_TRUE(failOnce()) << round;
    EXPECT_FALSE(failOnce());
    EXPECT_FALSE(failOnce());

    TimeManager::InitRemoteUtcTimeAsync(true);
    Answer(Stamped(SECONDS_1900_1970 + SERVER_TIME));
    EXPECT_TRUE(failOnce());
}

using DeveloperClock = ModelTest;

TEST_F(DeveloperClock, ReportsTheDevicesTimeOnlyInDeveloperMode) {
    TimeManager::SetUseLocalTime(true);
    EXPECT_FALSE(TimeManager::IsRemoteTimeInit());
    game().cheat = true;
    EXPECT_NEAR(TimeManager::GetRemoteUtcTimeStamp(), TimeTool::GetUtcSecond(), 1);
}

}  // namespace
}  // namespace tarnwick
