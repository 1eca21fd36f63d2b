/*
 * Takes a component through waking, enabling, disabling and destruction. Changes to the component
 * or its object lead to FollowObject, which works out the running state and leaves the switch to
 * SetRunning; Finish ends it for good.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace tarnwick {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_object) FollowObject();
}

void Component::DestroyComponent() {
    if (_finishing) return;
    Finish();
    _object->Release(*this);
}

// Any hook may switch or destroy the object again, so each step looks at the state anew.
void Component::FollowObject() {
    if (_finishing) return;
    if (!_awake && _object->IsActiveInHierarchy()) {
        _awake = true;
        GuardStep(*this, "wake", [this] { OnWake(); });
    }
    // Waking comes first, so OnEnable never precedes OnWake.
    SetRunning(!_finishing && _enabled && _object->IsActiveInHierarchy());
    if (!_object->IsActiveInHierarchy()) OnObjectDeactivated();
}

void Component::SetRunning(bool running) {
    if (running == _running) return;
    // Set before the hooks, so that a hook asking for the same state returns at once instead of
    // recursing.
    _running = running;
    OnRunningChanged();
    if (running) {
        GuardStep(*this, "enable", [this] { OnEnable(); });
    } else {
        GuardStep(*this, "disable", [this] { OnDisable(); });
    }
}

void Component::Finish() {
    // A destroy hook that destroys the component again stops here, so OnDestroy runs at most once.
    if (std::exchange(_finishing, true)) return;
    SetRunning(false);
    if (_awake) GuardStep(*this, "destroy", [this] { OnDestroy(); });
    EndLife();
}

void ReportStepFault(const Component& component, std::string_view step) {
    ReportFault(Format("the {0} step of {1} on \"{2}\"", step, TypeName(typeid(component)),
                       component.object().name));
}

}  // namespace tarnwick
