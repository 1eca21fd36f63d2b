#pragma once

#include <string_view>

#include "engine/core/Owner.h"

namespace tarnwick {

class SceneObject;

// One job of a scene object. It wakes once, when its object is first active, and is running while
// it is enabled and the object is active. Game code derives from Behaviour.
class Component : public Owner {
public:
    // Not to be used in the constructor.
    SceneObject& object() const { return *_object; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return _running; }

    // Removes this from its object, which stays.
    void DestroyComponent();

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Only if it has woken.
    virtual void OnDestroy() {}
    // The object's place in the world has changed. Not called again until that place has been read.
    virtual void OnTransformChanged() {}

private:
    friend class SceneObject;

    // For Behaviour, which must not depend on what its subclasses override.
    virtual void OnRunningChanged() {}
    virtual void OnObjectDeactivated() {}

    void FollowObject();
    void SetRunning(bool running);
    void Finish();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _finishing = false;
};

void ReportStepFault(const Component& component, std::string_view step);

// Like Guard, with the component and its object as the place.
template <class F>
void GuardStep(const Component& component, std::string_view step, F&& callback) {
    try {
        callback();
    } catch (...) {
        ReportStepFault(component, step);
    }
}

}  // namespace tarnwick
