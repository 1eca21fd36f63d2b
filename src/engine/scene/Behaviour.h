#pragma once

#include "engine/core/Global.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick {

class Collider;

// A component that the frame loop calls: the base of every actor and scene script.
class Behaviour : public Component {
public:
    // Runs it up to its first wait. It ends when the object is deactivated, though not when only
    // this component is disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Physics calls these on running behaviours, after the scripts of a fixed step.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    // An animator on the same object has passed an event of its clip.
    virtual void OnAnimationEvent(std::string_view name, int argument) {}

protected:
    // Once, before the first update or fixed step.
    virtual void OnStart() {}
    virtual void OnPause(bool paused) {}
    virtual void OnQuit() {}

private:
    friend class BehaviourLoop;

    // Override these as you like. They are private since being called here is how the loop learns
    // that a class has no use for a step, and stops calling it.
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }
    virtual void OnFixedStep() { _wantsFixedStep = false; }

    void OnRunningChanged() final;
    void OnObjectDeactivated() final { StopAllRoutines(); }

    // The loop reads these after each call, so they lie beside the start of the object.
    bool _started = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    bool _wantsFixedStep = true;
    // Where the loop keeps it, among all and in the list of each step that it still wants.
    uint32_t _loopSlot = 0;
    uint32_t _stepSlots[3] = {};
    int _routineStops = 0;
    List<RoutineHandle> _routines;
};

// Gives a behaviour its `inst()`, which is empty until one claims it and after that is destroyed.
template <class T>
class SceneSingleton {
public:
    static Ref<T> inst() { return GlobalState<Slot>().instance; }

protected:
    // For the wake step. The first wins; a later one has its object destroyed, and gets false.
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (!inst()) BecomeInstance();
        if (inst() == self) return true;
        self->object().Destroy();
        return false;
    }
    // The latest wins.
    void BecomeInstance() { GlobalState<Slot>().instance = static_cast<T*>(this); }

private:
    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace tarnwick
