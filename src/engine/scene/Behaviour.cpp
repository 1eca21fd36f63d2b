/*
 * Joins a behaviour to BehaviourLoop while it runs, and keeps handles of its routines so that they
 * can be stopped together.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/BehaviourLoop.h"

namespace tarnwick {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!object().IsActiveInHierarchy()) return {};
    // StopAllRoutines raises this count but cannot reach a handle not yet listed, so a change from
    // 3 to 4 during Start stops the new routine too.
    const int stopsBefore = _routineStops;
    const RoutineHandle handle = Routines::Start(this, std::move(routine));
    // Its first stretch may already have put the object back into a pool.
    if (_routineStops != stopsBefore) handle.Stop();
    _routines.RemoveIf([](const RoutineHandle& each) { return !each; });
    if (handle) _routines.Add(handle);
    return handle;
}

void Behaviour::StopAllRoutines() {
    ++_routineStops;
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

void Behaviour::OnRunningChanged() {
    if (IsRunning()) {
        BehaviourLoop::inst()->Add(*this);
    } else {
        BehaviourLoop::inst()->Remove(*this);
    }
}

}  // namespace tarnwick
