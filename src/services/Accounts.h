#pragma once

#include "engine/core/List.h"
#include "services/Answer.h"

namespace tarnwick {

struct AccountProvider {
    std::string providerId;
    std::string displayName;
};

struct Account {
    std::string userId;
    std::string email;
    bool emailVerified = false;
    std::string photoUrl;
    // Empty for an anonymous account.
    List<AccountProvider> providers;
    std::string idToken;
};

// What an identity provider hands out to prove who the player is. Never log it.
struct Credential {
    std::string providerId;
    std::string idToken;
    std::string rawNonce;
    std::string accessToken;
};

// The player's online account.
class Accounts {
public:
    // A failure may bring a fresh credential, where the one that was tried cannot be used twice.
    using SignInReply = Reply<std::optional<Credential>>;

    virtual ~Accounts() = default;

    // Null when nobody is signed in. It lasts from one run to the next.
    virtual const Account* current() const = 0;

    virtual void SignInAnonymously(SignInReply reply) = 0;
    // As the account that has this identity, or as a new one.
    virtual void SignIn(const Credential& credential, SignInReply reply) = 0;
    // Gives the identity to the current account; fails if another account has it.
    virtual void Link(const Credential& credential, SignInReply reply) = 0;
    virtual void SignOut() = 0;
};

struct IdentityRequest {
    std::string providerId;
    std::string clientId;
    // Succeeds only if the player need not be asked.
    bool silent = false;
    std::string hashedNonce;
};

// The sign-in dialogs of the identity providers.
class Identities {
public:
    virtual ~Identities() = default;

    virtual void Request(const IdentityRequest& request, Reply<Credential> reply) = 0;
    // Makes the next silent request fail.
    virtual void Forget(const std::string& providerId) = 0;
};

}  // namespace tarnwick
