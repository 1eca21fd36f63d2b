#pragma once

#include "services/Accounts.h"
#include "services/local/LocalServer.h"

namespace tarnwick {

// Accounts in the server file. The token of a credential is the name of a local profile.
class LocalAccounts : public Accounts {
public:
    static constexpr int INVALID_CREDENTIAL = 4;
    static constexpr int CREDENTIAL_IN_USE = 10;

    explicit LocalAccounts(LocalServer& server);

    const Account* current() const override { return _current ? &*_current : nullptr; }
    void SignInAnonymously(SignInReply reply) override;
    void SignIn(const Credential& credential, SignInReply reply) override;
    void Link(const Credential& credential, SignInReply reply) override;
    void SignOut() override;

private:
    // Makes current the account whose id `find` gives, once the server has committed.
    void Enter(const SignInReply& reply, const std::function<std::string()>& find);
    std::string CreateAccount();
    Account ReadAccount(const std::string& userId);
    std::optional<std::string> FindOwner(const Credential& credential);
    void AddIdentity(const Credential& credential, const std::string& userId);
    void SetCurrent(Account account);

    LocalServer& _server;
    std::optional<Account> _current;
};

}  // namespace tarnwick
