/*
 * Fills loaders with floating islands and stands the player's figures on them. ShowIsland sets the
 * loader's address, puts the model into the component's "effectHolder" graph and passes the
 * resulting object on to be dressed. The loader overload of DressIsland finds that object again
 * through the same graph, so the figures can change while the scenery stays. Section indices start
 * at 0, but the numbers in addresses and paths start at 1.
 */
#include "game/home/screens/Island.h"

#include "engine/core/Format.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/heroes/HeroModel.h"
#include "game/home/SectionChoice.h"
#include "game/pets/PetModel.h"
#include "game/pets/screens/PetComponents.h"
#include "game/ui/UiEffect.h"
#include "widgets/Graph.h"

namespace tarnwick {
namespace {

constexpr const char* ISLAND_EFFECT_PATH = "Perfabs/Main/Island{0}";
constexpr float SCENERY_SCALE = 100;
constexpr float SCENERY_DEPTH = 2000;
constexpr const char* HERO_ON_SHOW_PATH = "Perfabs/Player/{0}_show";

// Puts a copy of the template on the island's spot, in place of what stood there; none leaves the
// spot empty.
void StandOn(const Ref<SceneObject>& spot, const Template* figure) {
    if (!spot) return;
    for (const Ref<SceneObject>& old : spot->Children()) old->Destroy();
    if (figure) figure->Instantiate(spot);
}

// Goes through the team in its own order and skips ids that have no pet data. Null means no pet,
// and StandOn then clears the spot.
const Template* FirstTeamPet() {
    const PetModel& pets = *PetModel::inst();
    for (const int petId : pets.lstBattlePet) {
        if (const PetData* pet = pets.dicPetData.Find(petId)) return LoadPetUiModel(*pet);
    }
    return nullptr;
}

}  // namespace

void DressIsland(const Ref<SceneObject>& island) {
    if (!island) return;
    const HeroModel& heroes = *HeroModel::inst();
    const HeroData* hero = heroes.GetHeroData(heroes.selctedHeroId());
    StandOn(island->FindDescendant("Hero"),
            hero ? Template::Load(Format(HERO_ON_SHOW_PATH, hero->resourceName)) : nullptr);
    StandOn(island->FindDescendant("Pet"), FirstTeamPet());
}

Ref<SceneObject> ShowScenery(const Ref<Graph>& holder, const std::string& templatePath) {
    return ShowInHolder(holder, Template::Load(templatePath), SCENERY_SCALE, SCENERY_DEPTH);
}

void ShowIsland(Loader& loader, const char* urlPattern, int sectionIndex) {
    const std::string url = Format(urlPattern, sectionIndex + 1);
    // The early return also leaves the figures as they are, so a new hero or pet on the same
    // island needs DressIsland.
    if (loader.url() == url) return;
    loader.SetUrl(url);
    DressIsland(ShowScenery(loader.component()->Get<Graph>("effectHolder"),
                            Format(ISLAND_EFFECT_PATH, sectionIndex + 1)));
}

void DressIsland(Loader& loader) {
    // A loader without a component has no island to dress yet.
    if (const auto island = loader.component())
        DressIsland(island->Get<Graph>("effectHolder")->object());
}

void LoadIslands() {
    for (int index = 0; index < SectionChoice::Sections().Count(); ++index) {
        Template::Load(Format(ISLAND_EFFECT_PATH, index + 1));
    }
}

}  // namespace tarnwick
