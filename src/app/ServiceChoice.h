#pragma once

#include <filesystem>

#include "engine/core/Shared.h"
#include "services/local/LocalConditions.h"

namespace tarnwick {

// Installs the services of one run. This is the place to put a real kit behind an interface.
void ChooseServices(const std::filesystem::path& saveFolder, Shared<LocalConditions> conditions);

}  // namespace tarnwick
