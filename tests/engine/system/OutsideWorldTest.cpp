/*
 * Tests the parts that deal with the network, threads, other programs and the user's language. The
 * servers and the link opener are set up by the tests themselves on this machine. Answers from a
 * Worker arrive while frames run on the main thread, so tests that wait for something use
 * Eventually, which runs frames between its checks.
 */
#include <httplib.h>

#include "engine/data/Files.h"
#include "engine/system/FileDescriptor.h"
#include "engine/system/Http.h"
#include "engine/system/Locale.h"
#include "engine/system/Process.h"
#include "engine/system/Udp.h"
#include "engine/system/Url.h"
#include "engine/system/Worker.h"
#include "support/ScopedVariable.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

template <class F>
bool Eventually(F holds) {
    // Waits for at least ten seconds before giving up. The condition is asked once more after the
    // loop, so it must bear being called again after it has held.
    for (int tries = 0; tries < 10'000 && !holds(); ++tries) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return holds();
}

TEST(HttpTest, GivesBodiesAndTellsFailuresApart) {
    // Keeps a proxy named in the environment from coming between the test and its own server.
    const ScopedVariable direct("no_proxy", "*");
    httplib::Server server;
    server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
        // The zero byte in the middle shows that a body is carried by its length and not cut at
        // the first zero.
        response.body = request.get_param_value("q") + '\0' + request.get_header_value("Tag");
    });
    const std::string host =
        "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });

    // Unescaped, the & would end the parameter and the + would be read as a space.
    const HttpResponse echo =
        Http::Get({host + "/echo?q=" + Url::Escape("a+b &金"), {{"Tag", "t"}}});
    EXPECT_TRUE(echo.ok()) << echo.error;
    EXPECT_EQ(echo.body, std::string("a+b &金") + '\0' + "t");
    const HttpResponse missing = Http::Get({host + "/missing"});
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.ok());
    // The serving thread listens until it is stopped, so joining it first would wait for ever.
    server.stop();
    serving.join();

    EXPECT_FALSE(Http::Get({host + "/echo"}).ok());
    EXPECT_FALSE(Http::Get({"file:///proc/self/status"}).ok());
}

TEST(UdpTest, ReturnsTheAnswerOrTimesOut) {
    const FileDescriptor server(socket(AF_INET, SOCK_DGRAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server.number(), generic, size), 0);
    // The port was left at 0 for the system to choose, and this writes the chosen one into
    // address.
    getsockname(server.number(), generic, &size);
    const int port = ntohs(address.sin_port);

    // Exchange blocks until it is answered, so it runs on a worker while this thread plays the
    // server.
    const WorkerTask<std::string> task(
        [port] { return Udp::Exchange("127.0.0.1", port, "?", 10'000); });
    char request = 0;
    // Overwrites address with the sender's, to which the answer then goes. The server's port was
    // copied out before.
    recvfrom(server.number(), &request, 1, 0, generic, &size);
    sendto(server.number(), "pong", 4, 0, generic, size);
    EXPECT_EQ(task.Take(), "pong");
    // The socket is still bound but nobody reads it now, so the short limit runs out.
    EXPECT_THROW(Udp::Exchange("127.0.0.1", port, "?", 10), std::system_error);
}

TEST(WorkerTest, AnswersOnTheMainThreadUnlessTheOwnerHasGone) {
    const Owner staying;
    auto leaving = std::make_unique<Owner>();
    std::optional<std::thread::id> answeredOn;
    Worker::Run<int>([] { return 1; }, {*leaving, [] { ADD_FAILURE(); }});
    Worker::Run<int>([]() -> int { throw std::runtime_error("no"); },
                     {staying, [&](const WorkerTask<int>& task) {
                          EXPECT_THROW(task.Take(), std::runtime_error);
                          answeredOn = std::this_thread::get_id();
                      }});
    // The owner goes before any frame has run, so its answer must be dropped even if the work is
    // already done.
    leaving.reset();
    EXPECT_FALSE(answeredOn);
    ASSERT_TRUE(Eventually([&] { return answeredOn.has_value(); }));
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST(UrlTest, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    const TempFolder folder;
    const std::filesystem::path opener = folder.path() / "opener";
    // The script writes a bar after each argument, so the link followed by one bar proves that it
    // came as a single argument. A shell in between would have expanded the signs in it.
    Files::Write(opener, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.seen\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const ScopedVariable setting("TARNWICK_URL_OPENER", opener);

    for (const char* notALink : {"", ":", "--help:x", "/etc/a:b"})
        EXPECT_FALSE(Url::Open(notALink));
    const std::string link = "mailto:a@b?subject=$(id); `id` *";
    EXPECT_TRUE(Url::Open(link));
    // Open may return before the script has written its file, hence the wait.
    EXPECT_TRUE(Eventually([&] { return Files::Read(opener.string() + ".seen") == link + "|"; }));
    EXPECT_EQ(Process::Run({folder.path() / "absent"}).status, -1);
}

TEST(LocaleTest, NamesTheLanguageInWords) {
    // The encoding after the dot does not count. For Chinese the region decides: TW and HK give
    // Traditional, CN or no region Simplified.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},
        {"pt_BR", "Portuguese"},
        {"zh_CN", "Chinese Simplified"},
        {"zh", "Chinese Simplified"},
        {"zh_TW", "Chinese Traditional"},
        {"zh_HK.UTF-8", "Chinese Traditional"},
        {"C", "Unknown"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& [name, language] : cases) {
        EXPECT_EQ(Locale::Parse(name).LanguageName(), language) << name;
    }
}

}  // namespace
}  // namespace tarnwick
