#pragma once

#include "services/Accounts.h"
#include "services/local/LocalServer.h"

namespace tarnwick {

// Lets the player choose among the profiles that the server knows, or name a new one. Profiles
// have no password: whoever can open the server file may be any of them.
class LocalIdentities : public Identities {
public:
    static constexpr int SIGN_IN_REQUIRED = 4;
    static constexpr int INTERNAL_ERROR = 8;
    // What a scripted sign-in takes while the server knows no profile; later it takes the oldest.
    static constexpr const char* FIRST_PROFILE = "Traveller";

    explicit LocalIdentities(LocalServer& server) : _server(server) {}

    void Request(const IdentityRequest& request, Reply<Credential> reply) override;
    void Forget(const std::string& providerId) override;

private:
    using Choice = std::optional<std::string>;

    void Choose(const IdentityRequest& request, const List<std::string>& profiles,
                const Reply<Credential>& reply);
    void Grant(const std::string& providerId, const Choice& profile,
               const Reply<Credential>& reply);

    LocalServer& _server;
};

}  // namespace tarnwick
