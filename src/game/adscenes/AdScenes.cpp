#include "game/adscenes/AdScenes.h"

#include <vector>

#include "engine/core/Fault.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Settings.h"

namespace tarnwick {
namespace {

struct AdScene {
    // The setting's value.
    const char* setting;
    const char* scene;
    void (*build)();
};

const std::vector<AdScene> AD_SCENES = {};

}  // namespace

void AdScenes::Register() {
    for (const AdScene& each : AD_SCENES) Scenes::Register(each.scene, each.build);
}

std::optional<std::string> AdScenes::Chosen() {
    const std::optional<std::string> chosen = Settings::Find("SCENE");
    if (!chosen) return std::nullopt;
    std::string known;
    for (const AdScene& each : AD_SCENES) {
        if (*chosen == each.setting) return each.scene;
        known += known.empty() ? each.setting : std::string(", ") + each.setting;
    }
    Fail("TARNWICK_SCENE names no scene: \"{0}\" is none of {1}", *chosen, known);
}

}  // namespace tarnwick
