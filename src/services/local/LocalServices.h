#pragma once

#include <filesystem>

#include "engine/core/Shared.h"
#include "services/local/LocalConditions.h"

namespace tarnwick {

// Installs the LocalServer, and on it the local implementation of every service.
void InstallLocalServices(const std::filesystem::path& deviceFolder,
                          Shared<LocalConditions> conditions);

}  // namespace tarnwick
