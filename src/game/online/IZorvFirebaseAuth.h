#pragma once

#include <optional>

#include "game/online/ServiceResults.h"

namespace tarnwick {

struct FIREBASE_PROVIDER_ID {
    static constexpr const char* FIREBASE = "firebase";
    static constexpr const char* GOOGLE = "google";
    static constexpr const char* APPLE = "apple";
};

enum FIREBASE_LOGIN_TYPE { FS_LOGIN_ANONYMOUS, FS_LOGIN_GOOGLE, FS_LOGIN_FACEBOOK };

// The player's online account. While nobody is signed in, every text is empty.
class IZorvFirebaseAuth {
public:
    using Done = ResultCallback<FirebaseAuthResult>;

    virtual ~IZorvFirebaseAuth() = default;

    virtual void Update() = 0;
    virtual bool LoggedIn() const = 0;
    virtual std::string GetDisplayName(const std::string& providerId) const = 0;
    virtual std::string GetUserId() const = 0;
    virtual std::string GetUserEmail() const = 0;
    virtual bool EmailVerified() const = 0;
    virtual std::string GetUserPhotoUrl() const = 0;
    virtual std::string GetUserToken() const = 0;
    virtual std::string GetProviderId() const = 0;
    virtual bool HasProvider(const std::string& providerId) const = 0;
    virtual std::optional<List<std::string>> GetProviderIds() const = 0;

    virtual void SignInAnonymous(Done callback) = 0;
    // With `link` an anonymous account keeps its id, unless the identity already has an account.
    virtual void SignInWithGoogle(const std::string& webClientId, bool silently, bool link,
                                  Done callback) = 0;
    virtual void SignInWithApple(bool link, Done callback) = 0;
    virtual void SignOut() = 0;
};

}  // namespace tarnwick
