#include "app/ServiceChoice.h"

#include "services/local/LocalServices.h"

namespace tarnwick {

void ChooseServices(const std::filesystem::path& saveFolder, Shared<LocalConditions> conditions) {
    InstallLocalServices(saveFolder, std::move(conditions));
    // PENDING(ServiceSheets): Service<ServicePresenter>::Install<ServiceSheets>();
}

}  // namespace tarnwick
