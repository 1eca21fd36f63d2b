/*
 * One endless routine, started with the component, instantiates the three templates in turn under
 * the portal's object and destroys each copy when its phase is over.
 */
#include "game/battle/runtime/PortalScript.h"

#include "engine/draw/Template.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {

REGISTER_COMPONENT(PortalScript);

namespace {

// In seconds; one full cycle lasts 0.8 + 2 + 1 = 3.8.
constexpr float OPEN_TIME = 0.8f;
constexpr float IDLE_TIME = 2;
constexpr float CLOSE_TIME = 1;

}  // namespace

Routine PortalScript::PortalLoop() {
    while (true) {
        const Ref<SceneObject> opening = Show(portalOpen);
        co_await Seconds(OPEN_TIME);
        // The opening effect stays up beneath the idle one, so both are destroyed together 2.8
        // seconds into the cycle.
        const Ref<SceneObject> idling = Show(portalIdle);
        co_await Seconds(IDLE_TIME);
        idling->Destroy();
        opening->Destroy();
        const Ref<SceneObject> closing = Show(portalClose);
        co_await Seconds(CLOSE_TIME);
        closing->Destroy();
    }
}

// As a child, so that none is left behind when the portal goes.
Ref<SceneObject> PortalScript::Show(const std::string& path) const {
    return Must(Template::Load(path)).Instantiate(object());
}

}  // namespace tarnwick
