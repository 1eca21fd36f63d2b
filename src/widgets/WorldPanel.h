#pragma once

#include "engine/data/JsonFields.h"
#include "engine/scene/Component.h"
#include "widgets/Container.h"

namespace tarnwick {

// Shows a UI component, centred, where the main camera sees this object: a bar over a head, a sign
// on a door. Panels lie under the root, the nearer ones on top, and take no touches.
class WorldPanel : public Component {
public:
    // Built when it is first asked for, or when the panel is first enabled.
    Ref<Container> ui();
    template <class T>
    Ref<T> uiAs() {
        return ui()->Expect<T>();
    }

    // "Package/Name"
    std::string component;
    float scale = 1;
    JSON_FIELDS(component, scale)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow();

    // The panel moves and hides this, so that the component's own place and visibility are the
    // game's.
    Ref<Container> _mount;
    Ref<Container> _ui;
};

}  // namespace tarnwick
