/*
 * Walks the hero table and loads one UI model and four animator controllers per hero into two maps
 * keyed by hero id, so the hero table must be loaded first.
 */
#include "game/heroes/HeroAssets.h"

#include "engine/animation/AnimatorController.h"
#include "engine/draw/Template.h"
#include "game/core/AssetManager.h"
#include "game/heroes/HeroModel.h"

namespace tarnwick {

void HeroAssets::LoadHeroAssets(std::string_view folder) {
    using enum WeaponType;
    dicHeroModel.clear();
    dicHeroAnimatorControllers.clear();
    for (const auto& [heroId, hero] : HeroModel::inst()->dicHeroData) {
        const std::string stem = Format("{0}/{1}_", folder, hero.resourceName);
        dicHeroModel[heroId] = AssetManager::Load<Template>(stem + "UI");
        // The enum's number ends the path: a type with value 2 loads "folder/name_2".
        for (const WeaponType type : {NONE, TWO_GUNS, SINGLE_GUN, LONG_GUN}) {
            dicHeroAnimatorControllers[heroId][type] = AssetManager::Load<AnimatorController>(
                stem + std::to_string(static_cast<int>(type)));
        }
    }
}

}  // namespace tarnwick
