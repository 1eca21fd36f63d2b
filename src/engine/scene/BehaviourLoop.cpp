#include "engine/scene/BehaviourLoop.h"

namespace tarnwick {
namespace {

// Closing the gaps renumbers every behaviour behind the first of them, so it waits until they
// are this share of the slots.
constexpr size_t GAPS_PER_SLOT = 4;

}  // namespace

void BehaviourLoop::Add(Behaviour& behaviour) {
    behaviour._loopSlot = _running.size();
    const uint8_t wants = (behaviour._wantsFixedStep ? FIXED_STEP : 0) |
                          (behaviour._wantsUpdate ? UPDATE : 0) |
                          (behaviour._wantsLateUpdate ? LATE_UPDATE : 0);
    _running.push_back({&behaviour, wants});
    if (!behaviour._started) _unstarted.push_back(behaviour._loopSlot);
}

void BehaviourLoop::Remove(Behaviour& behaviour) {
    _running[behaviour._loopSlot] = {nullptr, 0};
    ++_gaps;
}

template <class F>
void BehaviourLoop::Pass(std::string_view step, F call) {
    const size_t count = _running.size();
    for (size_t slot = 0; slot < count; ++slot) {
        Behaviour* behaviour = _running[slot].behaviour;
        if (behaviour) GuardStep(*behaviour, step, [&] { call(*behaviour); });
    }
}

// A behaviour that has no use for the step says so by running the default, and is passed by from
// then on.
template <class F>
void BehaviourLoop::StepPass(std::string_view step, Wants wanted, F call) {
    StartNew();
    const size_t count = _running.size();
    for (size_t slot = 0; slot < count; ++slot) {
        if (!(_running[slot].wants & wanted)) continue;
        Behaviour* behaviour = _running[slot].behaviour;
        bool stillWanted = true;
        GuardStep(*behaviour, step, [&] { stillWanted = call(*behaviour); });
        if (!stillWanted && _running[slot].behaviour == behaviour) _running[slot].wants &= ~wanted;
    }
}

// Those enabled meanwhile start in a round of their own.
void BehaviourLoop::StartNew() {
    while (!_unstarted.empty()) {
        std::vector<size_t> round;
        round.swap(_unstarted);
        for (const size_t slot : round) {
            Behaviour* behaviour = _running[slot].behaviour;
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

void BehaviourLoop::Compact() {
    if (_gaps == 0 || _gaps * GAPS_PER_SLOT < _running.size()) return;
    size_t kept = 0;
    size_t unstarted = 0;
    size_t unstartedKept = 0;
    for (size_t slot = 0; slot < _running.size(); ++slot) {
        const bool isUnstarted = unstarted < _unstarted.size() && _unstarted[unstarted] == slot;
        if (isUnstarted) ++unstarted;
        Behaviour* behaviour = _running[slot].behaviour;
        if (!behaviour) continue;
        if (isUnstarted) _unstarted[unstartedKept++] = kept;
        if (kept != slot) {
            behaviour->_loopSlot = kept;
            _running[kept] = _running[slot];
        }
        ++kept;
    }
    _running.resize(kept);
    _unstarted.resize(unstartedKept);
    _gaps = 0;
}

}  // namespace tarnwick
