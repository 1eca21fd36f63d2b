/*
 * Builds one scene object that carries the core and then the manager, initialised within the call.
 */
#include "support/stage/GameStart.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"

namespace tarnwick {

void StartGame() {
    const Ref<SceneObject> object = SceneObject::Create("Game");
    object->Add<Core>();
    object->Add<GameManager>()->InitAtOnce();
}

}  // namespace tarnwick
