#pragma once

#include <string>

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

// A decorative portal that opens, idles and closes for ever. Its fields are paths of templates.
class PortalScript : public Behaviour {
public:
    std::string portalOpen;
    std::string portalIdle;
    std::string portalClose;

    JSON_FIELDS(portalOpen, portalIdle, portalClose)

protected:
    void OnStart() override { StartRoutine(PortalLoop()); }

private:
    Routine PortalLoop();
    Ref<SceneObject> Show(const std::string& path) const;
};

}  // namespace tarnwick
