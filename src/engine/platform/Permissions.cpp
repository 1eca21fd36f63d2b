/*
 * Keeps the answers given so far in one global record, which SetGranted writes and IsGranted
 * reads; Request only counts and logs.
 */
#include "engine/platform/Permissions.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Map.h"

namespace tarnwick::Permissions {
namespace {

struct Answers : Global<Answers> {
    Map<std::string, bool> granted;
    int requests = 0;
};

}  // namespace

bool IsGranted(std::string_view permission) {
    // The fallback is true, so a permission without an answer counts as granted and a refusal must
    // be set.
    return Answers::inst()->granted.Get(std::string(permission), true);
}

void Request(std::string_view permission) {
    ++Answers::inst()->requests;
    Log::Info("Waiting for the permission {0}", permission);
}

void SetGranted(std::string_view permission, bool granted) {
    Answers::inst()->granted.Set(std::string(permission), granted);
}

int RequestCount() { return Answers::inst()->requests; }

}  // namespace tarnwick::Permissions
