/*
 * Reads text resources and logs the paths that fail to load.
 */
#include "game/core/AssetManager.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace tarnwick {

std::optional<TextAsset> TextAsset::Load(const std::string& path) {
    std::optional<std::string> text = Resources::ReadText(path);
    // An empty file still yields an asset; only a failed read gives none.
    if (!text) return std::nullopt;
    return TextAsset{std::move(*text)};
}

void AssetManager::WarnMissing(const std::string& url) {
    Log::Warning("Failed to load resource   {0}", url);
}

}  // namespace tarnwick
