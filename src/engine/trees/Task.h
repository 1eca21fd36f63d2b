#pragma once

#include "engine/core/Owner.h"

namespace tarnwick {

class SceneObject;

enum class TaskStatus { FAILURE = 1, SUCCESS = 2, RUNNING = 3 };

// A leaf of a behaviour tree. Each tree has its own, which keep their state until it is destroyed.
// Its JSON_FIELDS are the settings that the tree's asset can give; see TaskRegistry.h.
class Task : public Owner {
public:
    // The object of its tree. Not to be used in the constructor.
    SceneObject& object() const { return *_object; }

protected:
    // Once, when the tree is made.
    virtual void OnWake() {}
    // Each run has a start, updates (the first in the same tick) and an end. The end also comes
    // when the run is interrupted, or the tree is disabled or destroyed.
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnFixedStep() {}
    virtual void OnEnd() {}

private:
    friend class BehaviourTree;

    SceneObject* _object = nullptr;
};

// Does something, over as many ticks as it likes.
class ActionTask : public Task {};

// Answers a question at once.
class ConditionalTask : public Task {
protected:
    virtual bool Check() = 0;

private:
    TaskStatus OnUpdate() final { return Check() ? TaskStatus::SUCCESS : TaskStatus::FAILURE; }
};

}  // namespace tarnwick
