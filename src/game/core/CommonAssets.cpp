/*
 * Starts an asynchronous load of the shared effect template; a callback tied to this object stores
 * the result.
 */
#include "game/core/CommonAssets.h"

#include "engine/draw/Template.h"
#include "game/core/AssetManager.h"

namespace tarnwick {

void CommonAssets::LoadAssets() {
    const auto keep = [this](const Template* effect) { equipGridBgEffectPrefab = effect; };
    AssetManager::LoadResource<Template>("Perfabs/Wyv_zpgy", {this, keep}, /*isAysnc=*/true);
}

}  // namespace tarnwick
