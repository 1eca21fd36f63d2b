#include "app/Scenes.h"

#include "engine/scene/Scenes.h"
#include "game/core/Core.h"
#include "game/core/GameAudioControl.h"
#include "game/core/GameInit.h"
#include "game/core/GameManager.h"
#include "game/core/OrvelMainThreadDispatcher.h"
#include "game/core/SoundControll.h"
#include "game/core/Preload.h"
#include "game/ui/FGUIInit.h"

namespace tarnwick {
namespace {

// Each component has an object of its own, as each decides whether that outlives the scene.
template <class T>
Ref<T> Place() {
    return SceneObject::Create(TypeName(typeid(T)))->template Add<T>();
}

void BuildFirstScene() {
    Place<Core>();
    Place<OrvelMainThreadDispatcher>();
    Place<GameManager>();
    Place<FGUIInit>();
    Place<GameAudioControl>();
    Place<SoundControll>()->object().KeepAcrossScenes();
    Place<Preload>();
    Place<GameInit>();
}

void BuildMainScene() {
    // PENDING(MainInit): SceneObject::Create("Main")->Add<MainInit>();
}

void BuildBattleScene() {
    // PENDING(BattleManager): the camera, the light and the battle manager.
}

void BuildBattleTransitionScene() {
    // PENDING(BattleManager): what is shown between the tutorial and section 1.
}

void BuildBarScene() {}

struct SceneEntry {
    const char* name;
    void (*build)();
};

constexpr SceneEntry SCENES[] = {
    {FIRST_SCENE, BuildFirstScene},    {"MainScene", BuildMainScene},
    {"BattleScene", BuildBattleScene}, {"BattleTransitionScene", BuildBattleTransitionScene},
    {"BarScene", BuildBarScene},
};

}  // namespace

void RegisterScenes() {
    for (const SceneEntry& scene : SCENES) Scenes::Register(scene.name, scene.build);
}

}  // namespace tarnwick
