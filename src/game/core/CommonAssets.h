#pragma once

#include "engine/core/Global.h"
#include "engine/core/Owner.h"

namespace tarnwick {

class Template;

// Resources that several screens share.
class CommonAssets : public Owner, public Global<CommonAssets> {
public:
    void LoadAssets();

    // The light behind an item of high quality; null until it has loaded.
    const Template* equipGridBgEffectPrefab = nullptr;
};

}  // namespace tarnwick
