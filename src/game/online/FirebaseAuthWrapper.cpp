/*
 * Signs the player in anonymously, with Google or with Apple, and announces a change of user in
 * the log and to analytics. An attempt first passes Begin, which reserves the single slot; Google
 * and Apple then request a credential, which is used for a sign-in or a link. The branches meet in
 * Finish, which posts the result to the waiting caller and frees the slot. The account itself
 * stays with the accounts service and is read afresh by each getter.
 */
#include "game/online/FirebaseAuthWrapper.h"

#include "engine/system/Crypto.h"
#include "game/online/Results.h"
#include "game/online/ThirdEvent.h"
#include "services/AnalyticsService.h"
#include "services/Service.h"

namespace tarnwick {
namespace {

// There are 64 characters here, with no capital W among them. GenerateRandomString goes by the
// size of the string, so its length may change up to 256, the number of values a byte has.
constexpr std::string_view NONCE_ALPHABET =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
constexpr int NONCE_LENGTH = 32;
// The size of one draw, not of the nonce: a quarter of all byte values fall inside the alphabet,
// so 16 bytes give about 4 characters.
constexpr size_t NONCE_DRAW_BYTES = 16;

// The values run on from 1001 to 1004 and are compared with codes that arrive in a ServiceError,
// so the order must stay.
enum AppleError { APPLE_CANCELED = 1001, APPLE_INVALID_RESPONSE, APPLE_NOT_HANDLED, APPLE_FAILED };

const char* AppleErrorText(int code) {
    switch (code) {
        case APPLE_CANCELED: return "user canceled";
        case APPLE_INVALID_RESPONSE: return "invalid response";
        case APPLE_NOT_HANDLED: return "The authorization request wasn't handled";
        case APPLE_FAILED: return "The authorization attempt failed";
        default: return "unknown error";
    }
}

}  // namespace

FirebaseAuthWrapper::FirebaseAuthWrapper(Accounts& accounts, Identities& identities)
    : _accounts(accounts), _identities(identities) {
    // Somebody may already be signed in when the wrapper is built; this announces them without
    // waiting for the first Update.
    AuthStateChanged();
}

const Account& FirebaseAuthWrapper::user() const {
    // Static, because the method returns a reference that has to outlive the call.
    static const Account NOBODY;
    return LoggedIn() ? *_accounts.current() : NOBODY;
}

const AccountProvider* FirebaseAuthWrapper::FindProvider(const std::string& providerId) const {
    // The result points into the account's own list, so use it at once and don't keep it.
    return user().providers.Find(
        [&](const AccountProvider& each) { return each.providerId == providerId; });
}

std::string FirebaseAuthWrapper::GetDisplayName(const std::string& providerId) const {
    const AccountProvider* provider = FindProvider(providerId);
    return provider ? provider->displayName : "";
}

std::string FirebaseAuthWrapper::GetProviderId() const {
    return user().providers.empty() ? "" : user().providers.front().providerId;
}

std::optional<List<std::string>> FirebaseAuthWrapper::GetProviderIds() const {
    // Nobody signed in gives no list at all, while an anonymous account gives an empty one.
    if (!LoggedIn()) return std::nullopt;
    List<std::string> ids;
    for (const AccountProvider& provider : user().providers) ids.Add(provider.providerId);
    return ids;
}

void FirebaseAuthWrapper::AuthStateChanged() {
    // Update comes through here again and again, so an unchanged id must announce nothing.
    if (user().userId == _userId) return;
    const std::string before = std::exchange(_userId, user().userId);
    if (!LoggedIn()) return Log::Info("Firebase Signed out {0}", before);
    Log::Info("Firebase Signed in {0}", _userId);
    if (auto* analytics = Service<AnalyticsService>::Find()) analytics->SetUserId(_userId);
}

bool FirebaseAuthWrapper::Begin(const Done& callback) {
    // The refusal goes to the new callback; _caller belongs to the attempt that is running and
    // must not be overwritten.
    if (_isLoggingIn) {
        Results::PostFailure(callback, "another login process is running",
                             ZORV_FIREBASE_ERROR::LOGINING);
        return false;
    }
    _isLoggingIn = true;
    _caller = callback;
    return true;
}

void FirebaseAuthWrapper::Finish(const std::optional<ServiceError>& error) {
    // The new user is announced before the caller hears of the result.
    AuthStateChanged();
    // The slot is freed only when the result is delivered, so no other attempt can replace _caller
    // in the meantime. The flag is cleared and _caller emptied before the call, which lets the
    // callback start a new attempt itself.
    const Done release{this, [this](const FirebaseAuthResult& result) {
                           _isLoggingIn = false;
                           std::exchange(_caller, nullptr)(result);
                       }};
    if (error) return Results::PostFailure(release, error->message, error->code);
    ThirdThread::MainThreadRun(release, FirebaseAuthResult{{true, 0, ""}});
}

void FirebaseAuthWrapper::FinishCancelled(const std::string& message) {
    Finish(ServiceError{ZORV_FIREBASE_ERROR::UNKNOWN, message});
}

void FirebaseAuthWrapper::SignInAnonymous(Done callback) {
    // Tested before Begin, so that this refusal doesn't occupy the slot.
    if (LoggedIn()) {
        return Results::PostFailure(callback, "firebase already login",
                                    ZORV_FIREBASE_ERROR::HASLOGIN);
    }
    if (Begin(callback)) _accounts.SignInAnonymously(Conclusion("Anonymous login"));
}

void FirebaseAuthWrapper::SignInWithGoogle(const std::string& webClientId, bool silently, bool link,
                                           Done callback) {
    // Begin comes first, so a refused call can't settle the client id.
    if (!Begin(callback)) return;
    if (!_webClientId) _webClientId = webClientId;
    _identities.Request(
        {FIREBASE_PROVIDER_ID::GOOGLE, *_webClientId, silently, ""},
        {this, [=, this](const Answer<Credential>& answer) { OnGoogleAnswer(answer, link); }});
}

void FirebaseAuthWrapper::OnGoogleAnswer(const Answer<Credential>& answer, bool link) {
    // A cancel also arrives as an error, so it has to be tested before the general case.
    if (answer.error && answer.error->cancelled) {
        Log::Info("google login cancel");
        return FinishCancelled("google login canceled");
    }
    if (answer.error) {
        Log::Warning("google login fault:{0}", answer.error->message);
        return Finish(answer.error);
    }
    Log::Info("google login success, continue signin firebase with googlecredential");
    // Linking adds the identity to the anonymous account in use. If nobody is signed in, or the
    // account already has a provider, the flag has no effect.
    if (link && IsAnonymous()) return Link(answer.value, false);
    _accounts.SignIn(answer.value, Conclusion("firebase signin with google"));
}

void FirebaseAuthWrapper::SignInWithApple(bool link, Done callback) {
    if (Begin(callback)) AppleLogin(true, link);
}

void FirebaseAuthWrapper::AppleLogin(bool quick, bool link) {
    // Each request draws its own nonce, the retry included. The request carries only the hash; the
    // raw text waits in the closure and joins the credential, so that the sign-in can match the
    // two.
    const std::string rawNonce = GenerateRandomString(NONCE_LENGTH);
    const auto proceed = [=, this](const Answer<Credential>& answer) {
        if (answer.error) return OnAppleError(*answer.error, quick, link);
        Credential credential = answer.value;
        credential.rawNonce = rawNonce;
        OnAppleCredential(credential, quick, link);
    };
    _identities.Request(
        {FIREBASE_PROVIDER_ID::APPLE, "", quick, GenerateSHA256NonceFromRawNonce(rawNonce)},
        {this, proceed});
}

void FirebaseAuthWrapper::OnAppleError(const ServiceError& error, bool quick, bool link) {
    const int code = error.cancelled ? APPLE_CANCELED : error.code;
    Log::Warning(quick ? "apple quicklogin failed. code={0}, msg={1}"
                       : "apple login error, code={0}, errmsg={1}",
                 code, error.message);
    // Quick is false in the second round, so there are at most two requests. If the quick login
    // fails with 1004, the full one starts; if the player cancels that, the caller gets 1001 and
    // "user canceled".
    if (quick && code != APPLE_CANCELED) return AppleLogin(false, link);
    // The code is passed on, but the text comes from the table: a code outside 1001 to 1004 reads
    // "unknown error", and the service's own text is found only in the log.
    Finish(ServiceError{code, AppleErrorText(code)});
}

void FirebaseAuthWrapper::OnAppleCredential(const Credential& credential, bool quick, bool link) {
    const char* login = quick ? "quicklogin" : "login";
    if (credential.providerId != FIREBASE_PROVIDER_ID::APPLE) {
        Log::Warning("apple {0} error, appleIdCredential is null", login);
        return Finish(ServiceError{ZORV_FIREBASE_ERROR::UNKNOWN, "appleIdCredential is null"});
    }
    Log::Info("apple {0} success, continue signin firebase with AppleIDCredential", login);
    if (link && IsAnonymous()) return Link(credential, true);
    SignInAndRetrieve(credential,
                      quick ? "firebase signin with apple quick" : "firebase signin with apple");
}

// An answer is a success, a cancel or an error that carries its code and text, so a failure never
// arrives without its reason. The answers for one that does ("... with empty exception", -1
// "unknown") are therefore not written: no answer could take that branch, and a failure routed
// there would lose its real code and text.
Accounts::SignInReply FirebaseAuthWrapper::Conclusion(const std::string& prefix, bool retrieve) {
    return {this, [=, this](const SignInAnswer& answer) {
                if (!answer.error) {
                    Log::Info("{0} completed{1}", prefix, retrieve ? " (Sign In AndRetrieve)" : "");
                } else if (answer.error->cancelled) {
                    Log::Info("{0} canceled.{1}", prefix, retrieve ? "(Sign In AndRetrieve)" : "");
                    // FinishCancelled has already called Finish, so this must return or the
                    // attempt would end twice.
                    return FinishCancelled("firebase login canceled");
                } else {
                    LogFailure(prefix, retrieve, *answer.error);
                }
                Finish(answer.error);
            }};
}

void FirebaseAuthWrapper::LogFailure(const std::string& prefix, bool retrieve,
                                     const ServiceError& error) {
    Log::Warning("{0} encounted an error. {1}errCode={2}, errMsg={3}", prefix,
                 retrieve ? "(Sign In AndRetrieve) " : "", error.code, error.message);
}

void FirebaseAuthWrapper::SignInAndRetrieve(const Credential& credential,
                                            const std::string& prefix) {
    const auto proceed = [=, this](const SignInAnswer& answer) {
        // A second try is made only after a plain error that brings a credential with it. That try
        // ends in Conclusion, so there is no third, and the first error is then only logged.
        if (!answer.error || answer.error->cancelled || !answer.value)
            return Conclusion(prefix, true)(answer);
        LogFailure(prefix, true, *answer.error);
        Log::Info("{0} Link And Retrieve update credential", prefix);
        _accounts.SignIn(*answer.value,
                         Conclusion("firebase signin with apple after update credential"));
    };
    _accounts.SignIn(credential, {this, proceed});
}

void FirebaseAuthWrapper::Link(const Credential& credential, bool retrieve) {
    const char* step = retrieve ? "Link And Retrieve" : "Link";
    const auto proceed = [=, this](const SignInAnswer& answer) {
        if (!answer.error) {
            Log::Info("firebase {0} current user login completed", step);
            return Finish(std::nullopt);
        }
        if (answer.error->cancelled) {
            Log::Info("firebase {0} current user login canceled", step);
            return FinishCancelled(retrieve ? "Firebase Link And Retrieve current user canceled"
                                            : "Firebase link current user canceled");
        }
        Log::Info("firebase {0} current user login faulted: errorCode: {1}, {2}", step,
                  answer.error->code, answer.error->message);
        if (retrieve && answer.value) Log::Info("firebase Link And Retrieve update credential");
        // The caller gets the outcome of this sign-in, not the error of the link. With retrieve, a
        // credential that came with the error is preferred, and the original serves if there was
        // none.
        _accounts.SignIn(
            retrieve ? answer.value.value_or(credential) : credential,
            Conclusion(retrieve ? "firebase signin after Link And Retrieve current faulted"
                                : "firebase signin after link current user faulted"));
    };
    _accounts.Link(credential, {this, proceed});
}

void FirebaseAuthWrapper::SignOut() {
    if (!LoggedIn()) return;
    // The provider and the id are read before the sign-out, because afterwards user() is the empty
    // account.
    const bool hadGoogle = HasProvider(FIREBASE_PROVIDER_ID::GOOGLE);
    const std::string userId = GetUserId();
    _accounts.SignOut();
    AuthStateChanged();
    Log::Info("firebase sign out: userid={0}", userId);
    if (hadGoogle && _webClientId) {
        _identities.Forget(FIREBASE_PROVIDER_ID::GOOGLE);
        Log::Info("google sign out");
    }
    ThirdEvent::SendEvent(TET_FIREBASE_LOGOUT);
}

std::string FirebaseAuthWrapper::GenerateRandomString(int length) {
    if (length < 1) Fail("Expected nonce to have positive length");
    std::string nonce;
    while (std::ssize(nonce) < length) {
        for (const char drawn : Crypto::RandomBytes(NONCE_DRAW_BYTES)) {
            const auto index = static_cast<unsigned char>(drawn);
            // Byte 10 gives "A" and byte 63 gives "_", while byte 200 is dropped. Dropping keeps
            // each character equally likely whatever the size of the alphabet.
            if (index < NONCE_ALPHABET.size()) nonce += NONCE_ALPHABET[index];
        }
    }
    // The last draw may add more characters than were needed.
    nonce.resize(static_cast<size_t>(length));
    return nonce;
}

std::string FirebaseAuthWrapper::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    // The hash is taken over the characters of the nonce as text.
    return Crypto::ToHex(Crypto::Sha256(rawNonce));
}

}  // namespace tarnwick
