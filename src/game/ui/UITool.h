#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace tarnwick {

// Loads and removes UI packages. One that is named loads by itself; loading ahead spares the wait,
// and removing frees it and has it read anew.
namespace UITool {

// Calls back before it returns, unless the package is missing. A package once loaded without
// `needDisposeWhenRestart` survives RemoveAllPackage.
void LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart = true,
                   const Action& onComplete = nullptr);
void RemovePackage(const std::string& packageName);
void RemoveAllPackage();

}  // namespace UITool
}  // namespace tarnwick
