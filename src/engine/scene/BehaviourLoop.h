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
    // Each step has a list of its own, of those that still want it, so that a pass neither walks
    // nor reaches into the many that have no use for it. A slot is empty once its behaviour is
    // removed or wants the step no more.
    enum Step : uint8_t { FIXED_STEP, UPDATE, LATE_UPDATE, STEP_COUNT };
    struct StepList {
        std::vector<Behaviour*> slots;
        size_t gaps = 0;
    };

    template <class F>
    void Pass(std::string_view step, F call);
    template <class F>
    void StepPass(std::string_view name, Step step, F call);
    void Leave(Behaviour& behaviour, Step step);
    // Tells `moved` of each that is kept, with its slot before and after; those ahead of the first
    // gap keep theirs, and are best left untouched.
    template <class F>
    static bool CloseGaps(std::vector<Behaviour*>& slots, size_t& gaps, size_t slotsPerGap,
                          F moved);

    // All of them, for starting, pausing and quitting.
    std::vector<Behaviour*> _running;
    size_t _gaps = 0;
    StepList _steps[STEP_COUNT];
    // The slots of those that have not started, in order.
    std::vector<size_t> _unstarted;
};

}  // namespace tarnwick
