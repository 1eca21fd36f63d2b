#include "app/Scenes.h"

#include "engine/scene/Scenes.h"
#include "game/ads/AdAgent.h"
#include "game/adscenes/AdScenes.h"
#include "game/bar/BarScene.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/core/Core.h"
#include "game/core/GameAudioControl.h"
#include "game/core/GameInit.h"
#include "game/core/GameManager.h"
#include "game/core/OrvelMainThreadDispatcher.h"
#include "game/core/Preload.h"
#include "game/core/SoundControll.h"
#include "game/home/screens/MainInit.h"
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
    Place<AdAgent>();
    Place<GameInit>();
}

// Empty: it lets one battle end, and clear its pools, before the next one fills them.
void BuildBattleTransitionScene() {}

struct SceneEntry {
    const char* name;
    void (*build)();
};

constexpr SceneEntry SCENES[] = {
    {FIRST_SCENE, BuildFirstScene},
    {"MainScene", MainInit::BuildScene},
    {"BattleScene", BattleManager::BuildScene},
    {"BattleTransitionScene", BuildBattleTransitionScene},
    {"BarScene", BarManager::BuildScene},
};

}  // namespace

void RegisterScenes() {
    for (const SceneEntry& scene : SCENES) Scenes::Register(scene.name, scene.build);
    AdScenes::Register();
}

std::string StartingScene() { return AdScenes::Chosen().value_or(FIRST_SCENE); }

}  // namespace tarnwick
