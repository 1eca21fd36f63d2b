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
    // Closes the gaps that removals left, once they are many. Not during a pass.
    void Compact();

private:
    // The steps that a behaviour still wants, kept beside it, so that a pass goes past the others
    // without reaching into them. Empty once it is removed.
    enum Wants : uint8_t { FIXED_STEP = 1, UPDATE = 2, LATE_UPDATE = 4 };
    struct Slot {
        Behaviour* behaviour;
        uint8_t wants;
    };

    template <class F>
    void Pass(std::string_view step, F call);
    template <class F>
    void StepPass(std::string_view step, Wants wanted, F call);

    std::vector<Slot> _running;
    // The slots of those that have not started, in order.
    std::vector<size_t> _unstarted;
    size_t _gaps = 0;
};

}  // namespace tarnwick
