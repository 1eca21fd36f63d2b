/*
 * Installs the local services for a run, then the presenter whose sheets ask the player on their
 * behalf.
 */
#include "app/ServiceChoice.h"

#include "app/ServiceSheets.h"
#include "services/Service.h"
#include "services/local/LocalServices.h"

namespace tarnwick {

void ChooseServices(const std::filesystem::path& saveFolder, Shared<LocalConditions> conditions) {
    InstallLocalServices(saveFolder, std::move(conditions));
    Service<ServicePresenter>::Install<ServiceSheets>();
}

}  // namespace tarnwick
