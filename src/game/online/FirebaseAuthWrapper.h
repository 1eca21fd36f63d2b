#pragma once

#include "game/online/IZorvFirebaseAuth.h"
#include "services/Accounts.h"

namespace tarnwick {

// Signs the player in, one attempt at a time. Each attempt ends in exactly one result.
class FirebaseAuthWrapper : public IZorvFirebaseAuth, public Owner {
public:
    FirebaseAuthWrapper(Accounts& accounts, Identities& identities);

    void Update() override { AuthStateChanged(); }
    bool LoggedIn() const override { return _accounts.current() != nullptr; }
    std::string GetDisplayName(const std::string& providerId) const override;
    std::string GetUserId() const override { return user().userId; }
    std::string GetUserEmail() const override { return user().email; }
    bool EmailVerified() const override { return user().emailVerified; }
    std::string GetUserPhotoUrl() const override { return user().photoUrl; }
    std::string GetUserToken() const override { return user().idToken; }
    std::string GetProviderId() const override;
    bool HasProvider(const std::string& providerId) const override {
        return FindProvider(providerId);
    }
    std::optional<List<std::string>> GetProviderIds() const override;

    void SignInAnonymous(Done callback) override;
    void SignInWithGoogle(const std::string& webClientId, bool silently, bool link,
                          Done callback) override;
    void SignInWithApple(bool link, Done callback) override;
    void SignOut() override;

    // A nonce from the secure source. Throws for a length below 1.
    static std::string GenerateRandomString(int length);
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

private:
    using SignInAnswer = Answer<std::optional<Credential>>;

    // An empty one while nobody is signed in.
    const Account& user() const;
    const AccountProvider* FindProvider(const std::string& providerId) const;
    bool IsAnonymous() const { return LoggedIn() && user().providers.empty(); }
    void AuthStateChanged();

    // False, with the refusal posted, while another attempt is running.
    bool Begin(const Done& callback);
    void Finish(const std::optional<ServiceError>& error);
    void FinishCancelled(const std::string& message);

    void OnGoogleAnswer(const Answer<Credential>& answer, bool link);
    void AppleLogin(bool quick, bool link);
    void OnAppleError(const ServiceError& error, bool quick, bool link);
    void OnAppleCredential(const Credential& credential, bool quick, bool link);

    // Ends the attempt. `prefix` names it in the log.
    // Logs and reports the end of a sign-in; one that retrieves the account's data says so.
    Accounts::SignInReply Conclusion(const std::string& prefix, bool retrieve = false);
    static void LogFailure(const std::string& prefix, bool retrieve, const ServiceError& error);
    void SignInAndRetrieve(const Credential& credential, const std::string& prefix);
    // Where the link fails, signs in with the same identity instead.
    void Link(const Credential& credential, bool retrieve);

    Accounts& _accounts;
    Identities& _identities;
    // The one that was last announced.
    std::string _userId;
    bool _isLoggingIn = false;
    Done _caller;
    // The first that was given; it serves for the rest of the run.
    std::optional<std::string> _webClientId;
};

}  // namespace tarnwick
