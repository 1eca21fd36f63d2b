/*
 * Chooses the implementation behind each service interface, once, at the start. The LocalServer
 * comes first because the services built on it take a reference to it, and through it they share
 * one server file, one device file and one set of conditions.
 */
#include "services/local/LocalServices.h"

#include "engine/system/Settings.h"
#include "services/CloudFunctions.h"
#include "services/Service.h"
#include "services/local/LocalAccounts.h"
#include "services/local/LocalAdMediation.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalBackend.h"
#include "services/local/LocalCloudStorage.h"
#include "services/local/LocalDevice.h"
#include "services/local/LocalDocuments.h"
#include "services/local/LocalIdentities.h"
#include "services/local/LocalPurchases.h"
#include "services/local/LocalRanking.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/LocalServer.h"
#include "services/local/LocalSocial.h"

namespace tarnwick {

void InstallLocalServices(const std::filesystem::path& deviceFolder,
                          Shared<LocalConditions> conditions) {
    // The conditions are moved away here, so anything further down must reach them through the
    // server.
    LocalServer& server =
        Service<LocalServer>::Install<LocalServer>(deviceFolder, std::move(conditions));
    Service<Device>::Install<LocalDevice>(server);
    Service<Backend>::Install<LocalBackend>(server);
    Service<Accounts>::Install<LocalAccounts>(server);
    Service<Identities>::Install<LocalIdentities>(server);
    Service<Documents>::Install<LocalDocuments>(server);
    Service<CloudStorage>::Install<LocalCloudStorage>(server);
    // The constructor already reads the device's saved configuration, so the device file is opened
    // during installation and not at the first request.
    Service<RemoteConfig>::Install<LocalRemoteConfig>(server);
    Service<PurchaseKit>::Install<LocalPurchases>(server);
    // With a host set, the ranking's requests go out over the network.
    if (const auto host = Settings::Find("RANK_HOST")) {
        // This one is not given the server, so the delay and the network state of the conditions
        // do not reach it by that way.
        Service<CloudFunctions>::Install<HttpCloudFunctions>(*host);
    } else {
        Service<CloudFunctions>::Install<LocalCloudFunctions>(server);
    }
    // This service and the next two get the folder in place of the server.
    Service<AnalyticsService>::Install<LocalAnalytics>(deviceFolder);
    Service<SocialService>::Install<LocalSocial>(deviceFolder);
    Service<AttributionService>::Install<LocalAttribution>(deviceFolder);
    Service<AdMediation>::Install<LocalAdMediation>(server);
}

}  // namespace tarnwick
