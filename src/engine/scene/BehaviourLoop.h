#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Calls the running behaviours, in the order in which they were enabled. One that is enabled during
// a pass joins the next.
class BehaviourLoop : public Global<BehaviourLoop> {
public:
    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);

    void StartNew();
    void FixedStep();
    void Update();
    void LateUpdate();
    void Pause(bool paused);
    void Quit();
    // Closes the gaps that removals left. Not during a pass.
    void Compact();

private:
    template <class F>
    void Pass(std::string_view step, F call);

    std::vector<Behaviour*> _running;
    bool _anyUnstarted = false;
};

}  // namespace tarnwick
