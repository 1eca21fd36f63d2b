/*
 * Checks signing in from three sides: through the local services, through FirebaseAuthWrapper over
 * scripted accounts, and in the running game. The first group follows an account across runs and
 * profiles, with Chooser standing in for the player who picks a profile. The scripted group feeds
 * a wrapper one answer per account call and compares the result and the log lines. The last test
 * lets the game itself recover from a missing network. Anonymous sign-in comes first in most
 * flows, and a profile is then linked to that account or leads to the one that already owns it.
 */
#include "engine/core/Log.h"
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

// Plays the player in the profile dialog. It keeps the names it was offered and answers within the
// call with choice, where an empty choice means that the player cancels. Purchases and ads are
// left unanswered, so a test that waits for either cannot use it.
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
    // A new account names the player after the first six characters of its id.
    EXPECT_EQ(game().GetPlayerName(), "Player" + userId.substr(0, 6));
    game().SetPlayerName("Wren");
    // Offline, the second run cannot get its account from the network, so the same id and name
    // must come from what was kept.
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
    // The second profile folder starts with an anonymous account of its own, which makes the later
    // move to the owner visible.
    EXPECT_NE(Auth().GetUserId(), owner);
    Chooser& chooser = Service<ServicePresenter>::Install<Chooser>();
    // The chooser's choice is still empty here, so the dialog counts as cancelled; its list of
    // names is filled all the same.
    EXPECT_EQ(Await<FirebaseAuthResult>(RemoteSyncTool::SignInForSync).errMsg,
              "google login canceled");
    // Stops the test if no name was offered, because the next line takes the first one.
    ASSERT_EQ(chooser.offered.Count(), 1);
    chooser.choice = chooser.offered.front();
    EXPECT_TRUE(Await<FirebaseAuthResult>(RemoteSyncTool::SignInForSync).succeed);
    // The profile already belongs to the first account, so signing in leaves the anonymous one and
    // goes there instead of linking.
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
    // GoOnline has already signed in, so a further anonymous sign-in is refused.
    EXPECT_EQ(Await<FirebaseAuthResult>(anonymous).errCode, ZORV_FIREBASE_ERROR::HASLOGIN);
    conditions->SetNext(Request::SIGN_IN, Outcome::FAIL);
    EXPECT_FALSE(Await<FirebaseAuthResult>(RemoteSyncTool::SignInForSync).succeed);
    Auth().SignOut();
    EXPECT_FALSE(Auth().GetProviderIds());
    // Starts a sign-in without waiting for it, so that the next request meets it under way and
    // gets LOGINING. By the time that refusal has been awaited, the first has finished and the
    // player is signed in.
    Auth().SignInAnonymous(nullptr);
    EXPECT_EQ(Await<FirebaseAuthResult>(anonymous).errCode, ZORV_FIREBASE_ERROR::LOGINING);
    EXPECT_TRUE(Auth().LoggedIn());
    // The pattern allows 64 characters: ten digits, 26 small letters, 25 capitals (no W) and three
    // signs.
    EXPECT_THAT(FirebaseAuthWrapper::GenerateRandomString(32),
                testing::MatchesRegex("[-._0-9A-VX-Za-z]{32}"));
}

// Accounts and identity dialogs that answer as a test scripts them, in turn.
struct ScriptedAccounts : Accounts, Identities {
    using SignInAnswer = Answer<std::optional<Credential>>;

    // No account exists until an answer without an error has come, as with a player who has never
    // signed in.
    const Account* current() const override { return signedIn ? &account : nullptr; }
    void SignInAnonymously(SignInReply reply) override { Next(reply); }
    void SignIn(const Credential&, SignInReply reply) override { Next(reply); }
    void Link(const Credential&, SignInReply reply) override { Next(reply); }
    void SignOut() override { signedIn = false; }
    void Request(const IdentityRequest& request, Reply<Credential> reply) override {
        // Grants a credential for whatever provider is asked for, so the outcome of a case depends
        // on the account answers alone.
        reply({std::nullopt, {request.providerId, "token", "", ""}});
    }
    void Forget(const std::string&) override {}

    // Hands out the next scripted answer. It is copied and removed before the reply, because the
    // reply may sign in again at once and must then get the one after it. The signed-in state is
    // also set first, so the callback finds the account; an error does not sign anyone out. An
    // answer must be left for every call.
    void Next(const SignInReply& reply) {
        SignInAnswer answer = answers.front();
        answers.RemoveAt(0);
        signedIn = signedIn || !answer.error;
        reply(answer);
    }

    Account account{"someone", "", false, "", {}, ""};
    bool signedIn = false;
    List<SignInAnswer> answers;
};

// Puts the information lines before the warnings, so the order between the two levels is lost and
// callers can ask only whether a line is there.
std::vector<std::string> Logged() {
    std::vector<std::string> lines = Log::Recent(Log::Level::INFO);
    const std::vector<std::string> warnings = Log::Recent(Log::Level::WARNING);
    lines.insert(lines.end(), warnings.begin(), warnings.end());
    return lines;
}

// A sign-in that also retrieves the account's data says so in each of its ends, and a failure
// that brings a fresh credential signs in again with that.
TEST_F(SignInTest, AnAppleSignInLogsEachEndOfItsRetrievingStep) {
    using testing::Contains;
    GoOnline();
    const ServiceError failed{17, "in use"};
    const Credential fresh{FIREBASE_PROVIDER_ID::APPLE, "fresh", "", ""};
    struct Case {
        List<ScriptedAccounts::SignInAnswer> answers;
        // link signs in anonymously beforehand, which uses up the first answer, and is also passed
        // on to the Apple sign-in.
        bool link, succeeds;
        std::vector<std::string> logged;
    };
    for (const Case& each : {
             // An empty answer is a success. In the last case the first {} serves the anonymous
             // sign-in, {failed, fresh} the link, and the final {} the sign-in with the fresh
             // credential.
             Case{{{}},
                  false,
                  true,
                  {"firebase signin with apple quick completed (Sign In AndRetrieve)"}},
             Case{{{ServiceError::Cancelled()}},
                  false,
                  false,
                  {"firebase signin with apple quick canceled.(Sign In AndRetrieve)"}},
             Case{{{failed}},
                  false,
                  false,
                  {"firebase signin with apple quick encounted an error. (Sign In AndRetrieve) "
                   "errCode=17, errMsg=in use"}},
             Case{{{failed, fresh}, {}},
                  false,
                  true,
                  {"firebase signin with apple quick encounted an error. (Sign In AndRetrieve) "
                   "errCode=17, errMsg=in use",
                   "firebase signin with apple quick Link And Retrieve update credential",
                   "firebase signin with apple after update credential completed"}},
             Case{{{}, {failed, fresh}, {}},
                  true,
                  true,
                  {"firebase Link And Retrieve update credential",
                   "firebase signin after Link And Retrieve current faulted completed"}},
         }) {
        ScriptedAccounts accounts;
        accounts.answers = each.answers;
        // One object plays both parts, the accounts and the identity dialogs.
        FirebaseAuthWrapper auth(accounts, accounts);
        if (each.link) auth.SignInAnonymous(nullptr);
        // Lets the anonymous sign-in finish; otherwise the Apple one would meet it still under
        // way.
        RunFrames(2);
        const auto result =
            Await<FirebaseAuthResult>([&](auto done) { auth.SignInWithApple(each.link, done); });
        EXPECT_EQ(result.succeed, each.succeeds) << each.logged.front();
        for (const std::string& line : each.logged) EXPECT_THAT(Logged(), Contains(line));
        // Leftover answers would mean that a step, such as the retry with the fresh credential,
        // never took place.
        EXPECT_TRUE(accounts.answers.empty()) << each.logged.front();
        // The error line is expected by two cases, so lines left over from one could satisfy the
        // next.
        Log::Forget(Log::Level::INFO);
        Log::Forget(Log::Level::WARNING);
    }
}

using SignInPlayTest = PlayTest;

TEST_F(SignInPlayTest, TheGameSignsInOnceTheNetworkIsBack) {
    Do("service network down");
    driver.Launch();
    driver.Wait(7);
    EXPECT_EQ(GameManager::inst()->GetPlayerName(), "Player0001");
    Do("service network up");
    // No test code asks for a sign-in here: the game has to try again by itself within these
    // seconds.
    driver.Wait(6);
    ASSERT_TRUE(Auth().LoggedIn());
    EXPECT_EQ(GameManager::inst()->GetPlayerName(), "Player" + Auth().GetUserId().substr(0, 6));

    Do("service signin ok");
    RemoteSyncTool::SignInForSync(nullptr);
    driver.RunFrames(2);
    EXPECT_TRUE(Auth().HasProvider(FIREBASE_PROVIDER_ID::GOOGLE));
    // A purchase outcome is no outcome for a sign-in, and the command refuses it with a Fault.
    EXPECT_THROW(Do("service signin paid"), Fault);
}

}  // namespace
}  // namespace tarnwick
