#pragma once

#include <string_view>

// What the player has allowed the program to do. A desktop allows everything.
namespace tarnwick::Permissions {

bool IsGranted(std::string_view permission);
// The answer may come frames later, or never: watch IsGranted.
void Request(std::string_view permission);

// For a platform that asks its user, and for tests.
void SetGranted(std::string_view permission, bool granted);
int RequestCount();

}  // namespace tarnwick::Permissions
