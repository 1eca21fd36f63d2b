#pragma once

#include <string>

#include "engine/core/Format.h"
#include "widgets/Container.h"
#include "widgets/UiRoot.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {

// A screen of the package "Test", its component "Main" the size of the root and holding `children`,
// put on the root; the caller disposes of it.
inline Ref<Container> ShowTestScreen(const std::string& children) {
    UiPackage::AddPackageFromText(
        "Test", Format(R"(<package><component name="Main" size="100%">{0}</component></package>)",
                       children));
    const Ref<Container> main = UiPackage::Create("ui://Test/Main");
    UiRoot::inst()->AddChild(main);
    return main;
}

}  // namespace tarnwick
