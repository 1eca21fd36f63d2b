#pragma once

#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/core/Map.h"
#include "game/equipment/WeaponType.h"

namespace tarnwick {

struct AnimatorController;
class Template;

// Each hero's menu model, and its animations for each way of holding a weapon.
class HeroAssets : public Global<HeroAssets> {
public:
    void LoadHeroAssets(std::string_view folder);

    // By hero id; null where the resource is missing.
    Map<std::string, const Template*> dicHeroModel;
    Map<std::string, Map<WeaponType, const AnimatorController*>> dicHeroAnimatorControllers;
};

}  // namespace tarnwick
