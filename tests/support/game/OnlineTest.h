#pragma once

#include "game/online/ServiceResults.h"
#include "services/local/LocalServer.h"
#include "support/ScopedVariable.h"
#include "support/game/ModelTest.h"

namespace tarnwick {

// The models and the local services, on one of several devices that share a server. A test begins
// before the services have started.
class OnlineTest : public ModelTest {
protected:
    void SetUp() override;

    // Starts the services as the game does, which signs in anonymously.
    void GoOnline();
    // Quits, and starts the game of that device with its own save. The first is "first".
    void SwitchTo(const std::string& device);
    // Goes online, and signs in with the server's oldest profile.
    void SignInWithProfile();
    static void SetRemoteValue(const std::string& key, const std::string& value);
    static LocalServer& server();

    // Hands `request` a callback, and runs until that has been called, once and not too early.
    template <class Result, class Request>
    static Result Await(Request request) {
        Owner caller;
        List<Result> results;
        request(Callback<const Result&>{&caller, [&](const Result& each) { results.Add(each); }});
        EXPECT_TRUE(results.empty()) << "answered inside the call";
        RunFrames(2);
        EXPECT_EQ(results.Count(), 1);
        return results.empty() ? Result() : results.front();
    }

    TempFolder folder;
    Shared<LocalConditions> conditions = MakeShared<LocalConditions>();

private:
    ScopedVariable _serverFolder{"TARNWICK_SERVER_DIR", folder.path() / "server"};
};

}  // namespace tarnwick
