/*
 * Keeps its own record of the packages loaded through it, so that removal touches just those and
 * bulk removal can pass over the persistent ones.
 */
#include "game/ui/UITool.h"

#include <set>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

struct Packages : Global<Packages> {
    std::set<std::string> added;
    std::set<std::string> persistent;
};

}  // namespace

void UITool::LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart,
                           const Action& onComplete) {
    // Noted before the load, even if the package then turns out to be missing. Nothing here takes
    // a name out again.
    if (!needDisposeWhenRestart) Packages::inst()->persistent.insert(packageName);
    if (!UiPackage::IsAdded(packageName) && !UiPackage::AddPackage(packageName)) {
        return Log::Warning("There is no UI package {0}", packageName);
    }
    Packages::inst()->added.insert(packageName);
    onComplete();
}

void UITool::RemovePackage(const std::string& packageName) {
    if (Packages::inst()->added.erase(packageName)) UiPackage::RemovePackage(packageName);
}

void UITool::RemoveAllPackage() {
    // A copy, since RemovePackage erases from the set while the loop runs.
    const std::set<std::string> added = Packages::inst()->added;
    for (const std::string& name : added) {
        if (!Packages::inst()->persistent.contains(name)) RemovePackage(name);
    }
}

}  // namespace tarnwick
