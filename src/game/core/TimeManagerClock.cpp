/*
 * Keeps a clock set by time servers: Init sends a first query and adds HeartBeat as a one-second
 * timer, which queries again after a set number of beats. InitRemoteUtcTimeAsync hands AskServer
 * to a worker, and TakeAnswer later stores the result or moves on to the next server. Between
 * answers UpdateRemoteTime adds frame time, so the current time is remoteMilliSeconds plus
 * remoteOffsetTime. The flag remoteSyncing allows one query at a time.
 */
#include <system_error>

#include "engine/core/Fault.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/data/Prefs.h"
#include "engine/system/Settings.h"
#include "engine/system/Udp.h"
#include "engine/system/Worker.h"
#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/PrefsKey.h"
#include "services/Device.h"

namespace tarnwick {

namespace {

// In heartbeats, which come once a second.
constexpr uint32_t INIT_INTV = 10;
constexpr uint32_t RESYNC_INTV = 7200;
constexpr int TIMEOUT_INTV = 8000;  // milliseconds

constexpr int SERVER_COUNT = TimeTool::NTP_SERVERS.size();
constexpr int SNTP_PORT = 123;
constexpr size_t SNTP_SIZE = 48;
// Leap indicator 0, version 3, mode 3 (client): the bits 00 011 011.
constexpr char SNTP_VERSION_3_CLIENT = 0x1B;
constexpr size_t TRANSMIT_SECONDS_AT = 40;
constexpr size_t TRANSMIT_FRACTION_AT = 44;

struct NetworkClock {
    bool useLocalTime = false;
    bool remoteSyncing = false;
    uint32_t heartBeatCount = 0;
    // Since 1970, as of the last answer; 0 until there is one.
    uint64_t remoteMilliSeconds = 0;
    // Frame time since that answer. A float would drift by seconds over hours of small steps.
    double remoteOffsetTime = 0;
    // Queries that failed since the last answer. Offline, one round of the servers is told of,
    // and the retries every ten seconds after it are not.
    int failuresInARow = 0;
};

NetworkClock& State() { return GlobalState<NetworkClock>(); }

bool ReportsDeviceClock() {
    return State().useLocalTime && GameManager::inst() && GameManager::inst()->cheat;
}

// "host" or "host:port"; nothing if the player has turned the queries off.
std::optional<std::string> NextServer() {
    const std::vector<std::string> chosen = Settings::GetList("TIME_SERVERS");
    if (chosen.size() == 1 && chosen[0] == "off") return std::nullopt;

    const int stored = TimeManager::ntpSvrIdx();
    // Puts an index outside the built-in list back to 0, such as the 4 that follows a failure of
    // server 3.
    if (stored < 0 || stored >= SERVER_COUNT) TimeManager::SetNtpSvrIdx(0);
    const size_t index = TimeManager::ntpSvrIdx();
    // The index counts the built-in servers; the remainder fits it to a chosen list, so index 3
    // with two chosen servers asks chosen[1].
    return chosen.empty() ? std::string(TimeTool::NTP_SERVERS[index])
                          : chosen[index % chosen.size()];
}

// Returns 64 bits so that callers can multiply by 1000 without overflow. The unsigned char keeps
// bytes from 0x80 up from turning negative.
uint64_t ReadBigEndian32(std::string_view bytes, size_t position) {
    uint64_t value = 0;
    for (const unsigned char byte : bytes.substr(position, 4)) value = value << 8 | byte;
    return value;
}

// Milliseconds since 1970. It blocks, and runs on a worker thread.
uint64_t AskServer(const std::string& server) {
    const List<std::string> address = Text::Split(server, ':');
    const int port = address.Count() > 1 ? ParseInt(address[1]) : SNTP_PORT;
    std::string request(SNTP_SIZE, '\0');
    request[0] = SNTP_VERSION_3_CLIENT;

    return TimeManager::ReadNtpAnswer(Udp::Exchange(address[0], port, request, TIMEOUT_INTV));
}

void TellOfFailure(const std::string& text) {
    const int failures = ++State().failuresInARow;
    // With 4 servers, failures 1 to 4 are logged, the fourth with the closing message, and the
    // fifth is silent.
    if (failures > SERVER_COUNT) return;
    Log::Warning("{0}", text);
    if (failures == SERVER_COUNT) {
        Log::Info("No time server answers; the game keeps asking every {0} seconds, quietly",
                  INIT_INTV);
    }
}

void TakeAnswer(const std::string& server, const WorkerTask<uint64_t>& query) {
    // Cleared before Take, which can throw; left set, it would block every later query.
    State().remoteSyncing = false;
    try {
        State().remoteMilliSeconds = query.Take();
        State().remoteOffsetTime = 0;
        State().failuresInARow = 0;
        return;
    } catch (const std::system_error& error) {
        TellOfFailure(Format("InitRemoteUtcTime svr {0} catch socket error: {1} {2}", server,
                             error.code().value(), error.what()));
    } catch (const std::exception& error) {
        TellOfFailure(Format("InitRemoteUtcTime svr {0} catch error: {1}", server, error.what()));
    }
    // Reached only after a failure; an earlier answer and its offset stay in use.
    TimeManager::SetNtpSvrIdx(TimeManager::ntpSvrIdx() + 1);
}

void HeartBeat() {
    const bool synced = TimeManager::IsRemoteTimeInit();
    // While not synced, beats 1 to 10 raise the count from 0 to 10 and beat 11 asks. The increment
    // below then makes the count 1, so the next query comes 10 beats later.
    if (State().heartBeatCount >= (synced ? RESYNC_INTV : INIT_INTV)) {
        State().heartBeatCount = 0;
        TimeManager::InitRemoteUtcTimeAsync(synced);
    }
    ++State().heartBeatCount;
}

}  // namespace

uint64_t TimeManager::ReadNtpAnswer(std::string_view answer) {
    if (answer.size() < SNTP_SIZE) Fail("the answer has only {0} bytes", answer.size());
    // The stamp is whole seconds since 1900 and a fraction in units of 1/2^32 second. Seconds
    // 2208988801 with fraction 0x80000000 give 2208988801000 + 500, and 1500 once the years up to
    // 1970 are taken off.
    const uint64_t since1900 =
        ReadBigEndian32(answer, TRANSMIT_SECONDS_AT) * TimeTool::SECOND_MILLISEC +
        (ReadBigEndian32(answer, TRANSMIT_FRACTION_AT) * TimeTool::SECOND_MILLISEC >> 32);
    // Equality fails too, because the result would be 0, which stands for no answer yet. Anything
    // smaller would wrap round in the unsigned subtraction.
    if (since1900 <= TimeTool::MILLISEC_1900_1970) Fail("the answer is stamped before 1970");
    return since1900 - TimeTool::MILLISEC_1900_1970;
}

void TimeManager::Init() {
    InitRemoteUtcTimeAsync(false);
    Add(1, &HeartBeat, true);
}

void TimeManager::InitRemoteUtcTimeAsync(bool bForceInit) {
    if (State().remoteSyncing || ReportsDeviceClock()) return;
    if (IsRemoteTimeInit() && !bForceInit) return;
    if (!Device::Current().IsNetworkReachable()) return;
    const std::optional<std::string> server = NextServer();
    if (!server) return;

    // Set only after the last early return, since TakeAnswer alone clears it.
    State().remoteSyncing = true;
    // Both lambdas hold their own copy of server, because they may run after this function has
    // returned.
    Worker::Run<uint64_t>([server] { return AskServer(*server); },
                          {GameLifetime(), [server](const WorkerTask<uint64_t>& query) {
                               TakeAnswer(*server, query);
                           }});
}

bool TimeManager::IsRemoteTimeInit() {
    return State().remoteMilliSeconds != 0 || ReportsDeviceClock();
}

uint32_t TimeManager::GetRemoteUtcTimeStamp() {
    if (ReportsDeviceClock()) return TimeTool::GetUtcSecond();
    if (!IsRemoteTimeInit()) return 0;
    return static_cast<uint32_t>(State().remoteMilliSeconds / TimeTool::SECOND_MILLISEC) +
           static_cast<uint32_t>(State().remoteOffsetTime);
}

uint32_t TimeManager::GetAnyUtcTime() {
    const uint32_t remote = GetRemoteUtcTimeStamp();
    return remote != 0 ? remote : TimeTool::GetUtcSecond();
}

DateTime TimeManager::GetRemoteUtcTime() {
    const uint32_t remote = GetRemoteUtcTimeStamp();
    return remote != 0 ? TimeTool::GetDatetimeFromUtcsecond(remote) : DateTime();
}

int TimeManager::ntpSvrIdx() { return Prefs::GetInt(PrefsKey::REMOTE_NTP_SERVER_INDEX); }

void TimeManager::SetNtpSvrIdx(int index) {
    Prefs::SetInt(PrefsKey::REMOTE_NTP_SERVER_INDEX, index <= SERVER_COUNT ? index : 0);
}

bool TimeManager::useLocalTime() { return State().useLocalTime; }

void TimeManager::SetUseLocalTime(bool use) { State().useLocalTime = use; }

void TimeManager::UpdateRemoteTime(float deltaTime) {
    if (IsRemoteTimeInit()) State().remoteOffsetTime += deltaTime;
}

}  // namespace tarnwick
