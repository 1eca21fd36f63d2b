/*
 * Turns a sign-in request into a credential in three steps: Request reads the provider's known
 * profiles, Choose settles on one or none, and Grant remembers it and replies. The remembered
 * profile is kept per provider as a device value, and silent requests live on it.
 */
#include "services/local/LocalIdentities.h"

#include "services/Service.h"
#include "services/ServicePresenter.h"
#include "services/local/LocalSchema.h"

namespace tarnwick {
namespace {

using Profiles = List<std::string>;

std::string LastProfileKey(const std::string& providerId) { return "profile." + providerId; }

}  // namespace

void LocalIdentities::Request(const IdentityRequest& request, Reply<Credential> reply) {
    const auto choose = [=, this](const Answer<Profiles>& profiles) {
        if (profiles.error) return reply({profiles.error});
        Choose(request, profiles.value, reply);
    };
    // The rowid order puts the oldest profile first, which a scripted success relies on when it
    // takes the front one.
    _server.Serve(Reply<Profiles>{&_server, choose}, [=, this] {
        Profiles profiles;
        for (const SqlRow& row : _server.database().Query(
                 "SELECT profile FROM identities WHERE provider = ? ORDER BY rowid",
                 {request.providerId})) {
            profiles.Add(CellText(row[0]));
        }
        return profiles;
    });
}

void LocalIdentities::Forget(const std::string& providerId) {
    _server.SetDeviceValue(LastProfileKey(providerId), "");
}

void LocalIdentities::Choose(const IdentityRequest& request, const Profiles& profiles,
                             const Reply<Credential>& reply) {
    using enum LocalConditions::Outcome;
    const Callback<const Choice&> grant{
        &_server, [=, this](const Choice& profile) { Grant(request.providerId, profile, reply); }};
    // The script comes before the silent check, so a silent request uses it up too. A failed read
    // of the profiles never gets here and leaves it waiting.
    const auto scripted = _server.conditions().TakeNext(LocalConditions::Request::SIGN_IN);
    if (scripted == FAIL) return reply({ServiceError{INTERNAL_ERROR, "the sign-in failed"}});
    if (scripted == CANCEL) return grant(std::nullopt);
    if (scripted == SUCCEED) return grant(profiles.empty() ? FIRST_PROFILE : profiles.front());

    // A silent request never opens the sheet: it repeats the last granted profile or fails.
    if (request.silent) {
        const std::string last = _server.DeviceValue(LastProfileKey(request.providerId));
        if (last.empty()) return reply({ServiceError{SIGN_IN_REQUIRED, "no profile was chosen"}});
        return grant(last);
    }
    ServicePresenter* presenter = Service<ServicePresenter>::Find();
    if (!presenter) return grant(std::nullopt);
    presenter->ChooseProfile(profiles, grant);
}

void LocalIdentities::Grant(const std::string& providerId, const Choice& profile,
                            const Reply<Credential>& reply) {
    // No profile means a cancelled sign-in, whether by script, by the player or for want of a
    // presenter; the remembered profile then stays as it was.
    if (!profile) return reply({ServiceError::Cancelled()});
    _server.SetDeviceValue(LastProfileKey(providerId), *profile);
    Credential credential;
    credential.providerId = providerId;
    credential.idToken = *profile;
    reply({std::nullopt, credential});
}

}  // namespace tarnwick
