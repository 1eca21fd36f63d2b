#include "engine/scene/BehaviourLoop.h"

#include "engine/core/Prefetch.h"

namespace tarnwick {
namespace {

// Closing the gaps renumbers every behaviour behind the first of them, so it waits until they
// are this share of the slots: a quarter in the list of a step, and half in that of all, which
// no step walks.
constexpr size_t STEP_SLOTS_PER_GAP = 4;
constexpr size_t SLOTS_PER_GAP = 2;
// A behaviour's slot in a step that it does not want.
constexpr uint32_t NO_SLOT = UINT32_MAX;
// What the step of a busy behaviour reads of it lies mostly within this much of its start.
constexpr size_t BEHAVIOUR_HEAD = 256;

}  // namespace

void BehaviourLoop::Add(Behaviour& behaviour) {
    behaviour._loopSlot = static_cast<uint32_t>(_running.size());
    _running.push_back(&behaviour);
    const bool wants[STEP_COUNT] = {behaviour._wantsFixedStep, behaviour._wantsUpdate,
                                    behaviour._wantsLateUpdate};
    for (int step = 0; step < STEP_COUNT; ++step) {
        std::vector<Behaviour*>& slots = _steps[step].slots;
        behaviour._stepSlots[step] = wants[step] ? static_cast<uint32_t>(slots.size()) : NO_SLOT;
        if (wants[step]) slots.push_back(&behaviour);
    }
    if (!behaviour._started) _unstarted.push_back(behaviour._loopSlot);
}

void BehaviourLoop::Remove(Behaviour& behaviour) {
    _running[behaviour._loopSlot] = nullptr;
    ++_gaps;
    for (int step = 0; step < STEP_COUNT; ++step) Leave(behaviour, static_cast<Step>(step));
}

void BehaviourLoop::Leave(Behaviour& behaviour, Step step) {
    uint32_t& slot = behaviour._stepSlots[step];
    if (slot == NO_SLOT) return;
    _steps[step].slots[std::exchange(slot, NO_SLOT)] = nullptr;
    ++_steps[step].gaps;
}

template <class F>
void BehaviourLoop::Pass(std::string_view step, F call) {
    const size_t count = _running.size();
    for (size_t slot = 0; slot < count; ++slot) {
        Behaviour* behaviour = _running[slot];
        if (behaviour) GuardStep(*behaviour, step, [&] { call(*behaviour); });
    }
}

// A behaviour that has no use for the step says so by running the default, and leaves its list.
template <class F>
void BehaviourLoop::StepPass(std::string_view name, Step step, F call) {
    StartNew();
    const size_t count = _steps[step].slots.size();
    for (size_t slot = 0; slot < count; ++slot) {
        const std::vector<Behaviour*>& slots = _steps[step].slots;
        // The behaviour, and halfway there the object that it will move.
        if (slot + PREFETCH_AHEAD < count) Prefetch(slots[slot + PREFETCH_AHEAD], BEHAVIOUR_HEAD);
        if (slot + PREFETCH_AHEAD / 2 < count) {
            if (const Behaviour* next = slots[slot + PREFETCH_AHEAD / 2])
                Prefetch(&next->object(), SceneObject::PLACE_BYTES);
        }
        Behaviour* behaviour = slots[slot];
        if (!behaviour) continue;
        bool stillWanted = true;
        GuardStep(*behaviour, name, [&] { stillWanted = call(*behaviour); });
        if (!stillWanted && _steps[step].slots[slot] == behaviour) Leave(*behaviour, step);
    }
}

// Those enabled meanwhile start in a round of their own.
void BehaviourLoop::StartNew() {
    while (!_unstarted.empty()) {
        std::vector<size_t> round;
        round.swap(_unstarted);
        for (const size_t slot : round) {
            Behaviour* behaviour = _running[slot];
            if (!behaviour) continue;
            GuardStep(*behaviour, "start", [&] {
                if (!std::exchange(behaviour->_started, true)) behaviour->OnStart();
            });
        }
        if (_unstarted.empty() && _unstarted.capacity() < round.capacity()) {
            round.clear();
            _unstarted.swap(round);
        }
    }
}

void BehaviourLoop::FixedStep() {
    StepPass("fixed", FIXED_STEP, [](Behaviour& each) {
        each.OnFixedStep();
        return each._wantsFixedStep;
    });
}

void BehaviourLoop::Update() {
    StepPass("update", UPDATE, [](Behaviour& each) {
        each.OnUpdate();
        return each._wantsUpdate;
    });
}

void BehaviourLoop::LateUpdate() {
    StepPass("late update", LATE_UPDATE, [](Behaviour& each) {
        each.OnLateUpdate();
        return each._wantsLateUpdate;
    });
}

void BehaviourLoop::Pause(bool paused) {
    Pass("pause", [paused](Behaviour& each) { each.OnPause(paused); });
}

void BehaviourLoop::Quit() {
    Pass("quit", [](Behaviour& each) { each.OnQuit(); });
}

template <class F>
bool BehaviourLoop::CloseGaps(std::vector<Behaviour*>& slots, size_t& gaps, size_t slotsPerGap,
                              F moved) {
    if (gaps == 0 || gaps * slotsPerGap < slots.size()) return false;
    uint32_t kept = 0;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        Behaviour* behaviour = slots[slot];
        if (!behaviour) continue;
        moved(*behaviour, slot, kept);
        slots[kept++] = behaviour;
    }
    slots.resize(kept);
    gaps = 0;
    return true;
}

void BehaviourLoop::Compact() {
    size_t unstarted = 0;
    size_t unstartedKept = 0;
    const bool closed = CloseGaps(
        _running, _gaps, SLOTS_PER_GAP, [&](Behaviour& behaviour, size_t from, uint32_t to) {
            if (from != to) behaviour._loopSlot = to;
            while (unstarted < _unstarted.size() && _unstarted[unstarted] < from) ++unstarted;
            if (unstarted < _unstarted.size() && _unstarted[unstarted] == from) {
                _unstarted[unstartedKept++] = to;
                ++unstarted;
            }
        });
    if (closed) _unstarted.resize(unstartedKept);
    for (int step = 0; step < STEP_COUNT; ++step) {
        CloseGaps(_steps[step].slots, _steps[step].gaps, STEP_SLOTS_PER_GAP,
                  [step](Behaviour& behaviour, size_t from, uint32_t to) {
                      if (from != to) behaviour._stepSlots[step] = to;
                  });
    }
}

}  // namespace tarnwick
