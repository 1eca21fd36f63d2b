/*
 * Keeps one table that ties a setting's value to a scene's name and builder. Register passes names
 * and builders to the engine, and Chosen answers with a name from the same table, so whatever it
 * returns has a builder.
 */
#include "game/adscenes/AdScenes.h"

#include <vector>

#include "engine/core/Fault.h"
#include "engine/draw/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Settings.h"
#include "game/adscenes/AdSceneGround.h"
#include "game/adscenes/sniper/Advertising1GameModel.h"

namespace tarnwick {
namespace {

struct AdScene {
    // The setting's value.
    const char* setting;
    const char* scene;
    void (*build)();
};

// Each scene is one template, whose ground is baked once it stands.
void BuildFrom(const std::string& path) {
    const Template* scene = Template::Load(path);
    // Fail throws, so the template is known to exist below.
    if (!scene) Fail("the scene {0} is missing", path);
    AdSceneGround::BakeScene(*scene->Instantiate());
}

void BuildSniperScene() {
    // The model is set up before any object of the scene is made.
    Advertising1GameModel::inst()->Init();
    BuildFrom("Perfabs/AdScenes/Sniper/Scene");
}

// The crowd's row bypasses BuildFrom, so no ground is baked for it.
const std::vector<AdScene> AD_SCENES = {
    {"sniper", "AdSniperScene", BuildSniperScene},
    {"twingun", "AdTwinGunScene", [] { BuildFrom("Perfabs/AdScenes/TwinGun/Scene"); }},
    {"crowd", "AdCrowdScene",
     [] { Template::Load("Perfabs/AdScenes/Crowd/Scene")->Instantiate(); }},
};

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
    // Reached only after the whole table was tried, so the message lists every value: "sniper,
    // twingun, crowd".
    Fail("TARNWICK_SCENE names no scene: \"{0}\" is none of {1}", *chosen, known);
}

}  // namespace tarnwick
