#include "services/local/LocalServices.h"

#include "services/Service.h"
#include "services/local/LocalServer.h"

namespace tarnwick {

void InstallLocalServices(const std::filesystem::path& deviceFolder,
                          Shared<LocalConditions> conditions) {
    [[maybe_unused]] LocalServer& server =
        Service<LocalServer>::Install<LocalServer>(deviceFolder, std::move(conditions));
}

}  // namespace tarnwick
