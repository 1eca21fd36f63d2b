#include "game/home/screens/Island.h"

#include "engine/core/Format.h"
#include "engine/draw/Template.h"
#include "game/home/SectionChoice.h"
#include "game/ui/UiEffect.h"
#include "widgets/Graph.h"

namespace tarnwick {
namespace {

constexpr const char* ISLAND_EFFECT_PATH = "Perfabs/Main/Island{0}";
constexpr float SCENERY_SCALE = 100;
constexpr float SCENERY_DEPTH = 2000;

}  // namespace

void ShowScenery(const Ref<Graph>& holder, const std::string& templatePath) {
    ShowInHolder(holder, Template::Load(templatePath), SCENERY_SCALE, SCENERY_DEPTH);
}

void ShowIsland(Loader& loader, const char* urlPattern, int sectionIndex) {
    const std::string url = Format(urlPattern, sectionIndex + 1);
    if (loader.url() == url) return;
    loader.SetUrl(url);
    ShowScenery(loader.component()->Get<Graph>("effectHolder"),
                Format(ISLAND_EFFECT_PATH, sectionIndex + 1));
}

void LoadIslands() {
    for (int index = 0; index < SectionChoice::Sections().Count(); ++index) {
        Template::Load(Format(ISLAND_EFFECT_PATH, index + 1));
    }
}

}  // namespace tarnwick
