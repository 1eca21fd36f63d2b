/*
 * Runs the game as one of several devices, each with its own folder for its save and local
 * services, and takes it through start-up and sign-in.
 */
#include "support/game/OnlineTest.h"

#include "engine/data/Prefs.h"
#include "engine/scene/Engine.h"
#include "game/online/LoginController.h"
#include "game/online/RemoteSyncTool.h"
#include "game/online/ThirdInit.h"
#include "services/Service.h"
#include "services/local/LocalServices.h"

namespace tarnwick {

void OnlineTest::SetUp() { SwitchTo("first"); }

void OnlineTest::SwitchTo(const std::string& device) {
    // The old game goes down before its save is closed, and the new save is open before the next
    // game starts. ModelTest::SetUp also puts the clock back to START.
    Engine::Shutdown();
    Prefs::Close();
    Prefs::Open(folder.path() / device / "save.db");
    ModelTest::SetUp();
    InstallLocalServices(folder.path() / device, conditions);
}

void OnlineTest::GoOnline() {
    ThirdInit::inst()->Init();
    RunFrames();
    LoginController::inst()->OnDependencesOver();
    RunFrames();
}

void OnlineTest::SignInWithProfile() {
    GoOnline();
    // Set before the request, because it decides the outcome of the next sign-in.
    conditions->SetNext(LocalConditions::Request::SIGN_IN, LocalConditions::Outcome::SUCCEED);
    ASSERT_TRUE(Await<FirebaseAuthResult>(RemoteSyncTool::SignInForSync).succeed);
}

void OnlineTest::SetRemoteValue(const std::string& key, const std::string& value) {
    server().database().Execute("REPLACE INTO config VALUES (?, ?)", {key, value});
}

LocalServer& OnlineTest::server() { return Must(Service<LocalServer>::Find()); }

}  // namespace tarnwick
