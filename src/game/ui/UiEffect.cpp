#include "game/ui/UiEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fault.h"
#include "engine/draw/Template.h"
#include "game/pets/PetModel.h"
#include "widgets/Graph.h"

namespace tarnwick {
namespace {

constexpr float PET_OFFSET_SCALE = 100;
constexpr float PET_ANIMATION_SPEED = 0.5f;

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
    const Ref<SceneObject> model =
        ShowInHolder(holder, Template::Load(Format("Perfabs/Pets/{0}_UI", pet.resourceName)),
                     pet.modelScaleOnUI * scale);
    model->SetLocalPosition({0, pet.posYOffsetOnUI * PET_OFFSET_SCALE, depth});
    model->SetLocalEulerAngles({0, 180, 0});
    model->ChildAt(0)->Get<Animator>()->speed = PET_ANIMATION_SPEED;
}

}  // namespace tarnwick
