/*
 * Fills graph holders with models and effects, and fits a title's zoom to the screen. Pets and
 * heroes are looked up by id, and a missing entry is a fault. The hero path goes through
 * ShowInHolder and then turns the copy that it gets back.
 */
#include "game/ui/UiEffect.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Fault.h"
#include "engine/draw/Template.h"
#include "game/heroes/HeroAssets.h"
#include "game/pets/PetModel.h"
#include "game/pets/screens/PetComponents.h"
#include "widgets/Graph.h"
#include "widgets/TextField.h"
#include "widgets/Transition.h"
#include "widgets/UiRoot.h"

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
    // Answered before the lookup, where Must demands an entry.
    if (petId < 1) return holder->SetObject(nullptr);
    const PetData& pet = Must(PetModel::inst()->dicPetData.Find(petId));
    ShowPetModel(holder, pet, LoadPetUiModel(pet), scale, depth);
}

Ref<SceneObject> ShowHeroInHolder(const Ref<Graph>& holder, const std::string& heroId, float scale,
                                  float depth) {
    const Template* prefab = Must(HeroAssets::inst()->dicHeroModel.Find(heroId));
    const Ref<SceneObject> model = ShowInHolder(holder, prefab, scale, depth);
    // Has to follow ShowInHolder, which sets the angles to zero.
    model->SetLocalEulerAngles(FACING_VIEWER);
    return model;
}

void PoseHeroModel(Animator& animator, const std::string& heroId, WeaponType weapon) {
    const auto& poses = Must(HeroAssets::inst()->dicHeroAnimatorControllers.Find(heroId));
    animator.SetController(Must(poses.Find(weapon)));
}

void FitStampOnScreen(Transition& show, std::string_view label, const TextField& title,
                      float fullZoom) {
    const Rect letters = title.LocalRectToStage(title.lettersRect());
    const Rect screen = UiRoot::inst()->RectOnStage();
    const float centre = title.LocalToStage(title.pivot() * title.size()).x;
    // The nearer screen edge sets the limit, and the longer side of the letters is measured
    // against it. On a screen from 0 to 1000, with the centre at 400 and letters from 200 to 600,
    // room is 400 and reach 200, so a `fullZoom` of 5 becomes 2.
    const float room = std::min(centre - screen.x, screen.right() - centre);
    const float reach = std::max(centre - letters.x, letters.right() - centre);
    // A reach of 0 leaves nothing to divide by.
    const float zoom = reach > 0 ? std::min(fullZoom, room / reach) : fullZoom;
    show.SetValue(label, std::max(zoom, 1.f));
}

}  // namespace tarnwick
