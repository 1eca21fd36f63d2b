#include "game/online/FirebaseAuthWrapper.h"
#include "game/online/RemoteSyncTool.h"
#include "game/online/ThirdSDK.h"
#include "services/Service.h"
#include "services/ServicePresenter.h"
#include "support/game/OnlineTest.h"
#include "support/game/PlayTest.h"

namespace tarnwick {
namespace {

using SignInTest = OnlineTest;
using Request = LocalConditions::Request;
using Outcome = LocalConditions::Outcome;

IZorvFirebaseAuth& Auth() { return *ThirdSDK::GetAuthInterface(); }

struct Chooser : ServicePresenter {
    void ChooseProfile(const List<std::string>& names,
                       Callback<const std::optional<std::string>&> chosen) override {
        offered = names;
        chosen(choice);
    }
    void ConfirmPurchase(const PurchaseOffer&, Callback<bool>) override {}
    void ShowAd(float, Callback<bool>) override {}

    List<std::string> offered;
    std::optional<std::string> choice;
};

TEST_F(SignInTest, TheAccountAndAChosenNameOutlastTheRun) {
    GoOnline();
    const std::string userId = Auth().GetUserId();
    EXPECT_EQ(game().GetPlayerName(), "Player" + userId.substr(0, 6));
    game().SetPlayerName("Wren");
    conditions->networkUp = false;
    SwitchTo("first");
    GoOnline();
    EXPECT_EQ(Auth().GetUserId(), userId);
    EXPECT_EQ(game().GetPlayerName(), "Wren");
}

TEST_F(SignInTest, AProfileKeepsTheAnonymousAccountOrLeadsToItsOwner) {
    SignInWithProfile();
    const std::string owner = Auth().GetUserId();
    EXPECT_EQ(game().GetPlayerName(), "Player" + owner.substr(0, 6));

    SwitchTo("second");
    GoOnline();
    EXPECT_NE(Auth().GetUserId(), owner);
    Chooser& chooser = Service<ServicePresenter>::Install<Chooser>();
    EXPECT_EQ(Await<FirebaseAuthResult>(RemoteSyncTool::SignInForSync).errMsg,
              "google login canceled");
    ASSERT_EQ(chooser.offered.Count(), 1);
    chooser.choice = chooser.offered.front();
    EXPECT_TRUE(Await<FirebaseAuthResult>(RemoteSyncTool::SignInForSync).succeed);
    EXPECT_EQ(Auth().GetUserId(), owner);
    EXPECT_EQ(Auth().GetDisplayName(FIREBASE_PROVIDER_ID::GOOGLE), chooser.choice);

    // The quick login knows no profile yet, so the full one asks.
    EXPECT_TRUE(
        Await<FirebaseAuthResult>([](auto done) { Auth().SignInWithApple(true, done); }).succeed);
    EXPECT_EQ(Auth().GetProviderId(), FIREBASE_PROVIDER_ID::APPLE);
}

TEST_F(SignInTest, RefusalsAndFailuresLeaveTheWayOpen) {
    const auto anonymous = [](auto done) { Auth().SignInAnonymous(done); };
    GoOnline();
    EXPECT_EQ(Await<FirebaseAuthResult>(anonymous).errCode, ZORV_FIREBASE_ERROR::HASLOGIN);
    conditions->SetNext(Request::SIGN_IN, Outcome::FAIL);
    EXPECT_FALSE(Await<FirebaseAuthResult>(RemoteSyncTool::SignInForSync).succeed);
    Auth().SignOut();
    EXPECT_FALSE(Auth().GetProviderIds());
    Auth().SignInAnonymous(nullptr);
    EXPECT_EQ(Await<FirebaseAuthResult>(anonymous).errCode, ZORV_FIREBASE_ERROR::LOGINING);
    EXPECT_TRUE(Auth().LoggedIn());
    EXPECT_THAT(FirebaseAuthWrapper::GenerateRandomString(32),
                testing::MatchesRegex("[-._0-9A-VX-Za-z]{32}"));
}

using SignInPlayTest = PlayTest;

TEST_F(SignInPlayTest, TheGameSignsInOnceTheNetworkIsBack) {
    Do("service network down");
    driver.Launch();
    driver.Wait(7);
    EXPECT_EQ(GameManager::inst()->GetPlayerName(), "Player0001");
    Do("service network up");
    driver.Wait(6);
    ASSERT_TRUE(Auth().LoggedIn());
    EXPECT_EQ(GameManager::inst()->GetPlayerName(), "Player" + Auth().GetUserId().substr(0, 6));

    Do("service signin ok");
    RemoteSyncTool::SignInForSync(nullptr);
    driver.RunFrames(2);
    EXPECT_TRUE(Auth().HasProvider(FIREBASE_PROVIDER_ID::GOOGLE));
    EXPECT_THROW(Do("service signin paid"), Fault);
}

}  // namespace
}  // namespace tarnwick
