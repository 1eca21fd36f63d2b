/*
 * Builds and centres a component only if the address names no picture, which otherwise wins; the
 * component of the load before is disposed of first.
 */
#include "widgets/Loader.h"

#include "widgets/package/UiPackage.h"

namespace tarnwick {

void Loader::Load() {
    if (const Ref<Container> old = std::exchange(_component, nullptr)) old->Dispose();
    const bool isComponent = !UiPackage::HasPicture(url()) && UiPackage::HasComponent(url());
    ShowPicture(isComponent ? "" : url());
    if (!isComponent) return;
    _component = UiPackage::Create(url());
    _component->Center();
    AddChildAt(_component, 0);
}

}  // namespace tarnwick
