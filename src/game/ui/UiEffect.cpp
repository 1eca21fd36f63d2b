#include "game/ui/UiEffect.h"

#include "engine/core/Fault.h"
#include "engine/draw/Template.h"
#include "game/pets/PetModel.h"
#include "game/pets/screens/PetComponents.h"
#include "widgets/Graph.h"

namespace tarnwick {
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

}  // namespace tarnwick
