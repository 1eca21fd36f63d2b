#include "game/ui/UiEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fault.h"
#include "engine/draw/Template.h"
#include "game/heroes/HeroAssets.h"
#include "game/pets/PetModel.h"
#include "game/pets/screens/PetComponents.h"
#include "widgets/Graph.h"

namespace tarnwick {
namespace {

constexpr Vec3 FACING_VIEWER{0, -180, 0};

}  // namespace

Ref<SceneObject> ShowInHolder(const Ref<Graph>& holder, const Template* prefab, float scale,
                              float depth) {
    const Ref<SceneObject> copy = Must(prefab).Instantiate();
    copy->SetLocalPosition({0, 0, depth});
    copy->SetLocalEulerAngles(Vec3(0));
    copy->SetLocalScale(scale);
    holder->SetObject(copy);
    return copy;
}

void ShowPetInHolder(const Ref<Graph>& holder, int petId, float scale, float depth) {
    if (petId < 1) return holder->SetObject(nullptr);
    const PetData& pet = Must(PetModel::inst()->dicPetData.Find(petId));
    ShowPetModel(holder, pet, LoadPetUiModel(pet), scale, depth);
}

Ref<SceneObject> ShowHeroInHolder(const Ref<Graph>& holder, const std::string& heroId, float scale,
                                  float depth) {
    const Template* prefab = Must(HeroAssets::inst()->dicHeroModel.Find(heroId));
    const Ref<SceneObject> model = ShowInHolder(holder, prefab, scale, depth);
    model->SetLocalEulerAngles(FACING_VIEWER);
    return model;
}

void PoseHeroModel(Animator& animator, const std::string& heroId, WeaponType weapon) {
    const auto& poses = Must(HeroAssets::inst()->dicHeroAnimatorControllers.Find(heroId));
    animator.SetController(Must(poses.Find(weapon)));
}

}  // namespace tarnwick
