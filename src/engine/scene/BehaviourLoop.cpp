#include "engine/scene/BehaviourLoop.h"

namespace tarnwick {

void BehaviourLoop::Add(Behaviour& behaviour) {
    behaviour._loopSlot = _running.size();
    _running.push_back(&behaviour);
    _anyUnstarted |= !behaviour._started;
}

void BehaviourLoop::Remove(Behaviour& behaviour) { _running[behaviour._loopSlot] = nullptr; }

template <class F>
void BehaviourLoop::Pass(std::string_view step, F call) {
    const size_t count = _running.size();
    for (size_t slot = 0; slot < count; ++slot) {
        Behaviour* behaviour = _running[slot];
        if (behaviour) GuardStep(*behaviour, step, [&] { call(*behaviour); });
    }
}

void BehaviourLoop::StartNew() {
    while (std::exchange(_anyUnstarted, false)) {
        Pass("start", [](Behaviour& each) {
            if (!std::exchange(each._started, true)) each.OnStart();
        });
    }
}

void BehaviourLoop::FixedStep() {
    StartNew();
    Pass("fixed", [](Behaviour& each) {
        if (each._wantsFixedStep) each.OnFixedStep();
    });
}

void BehaviourLoop::Update() {
    StartNew();
    Pass("update", [](Behaviour& each) {
        if (each._wantsUpdate) each.OnUpdate();
    });
}

void BehaviourLoop::LateUpdate() {
    StartNew();
    Pass("late update", [](Behaviour& each) {
        if (each._wantsLateUpdate) each.OnLateUpdate();
    });
}

void BehaviourLoop::Pause(bool paused) {
    Pass("pause", [paused](Behaviour& each) { each.OnPause(paused); });
}

void BehaviourLoop::Quit() {
    Pass("quit", [](Behaviour& each) { each.OnQuit(); });
}

void BehaviourLoop::Compact() {
    if (std::erase(_running, nullptr) == 0) return;
    for (size_t slot = 0; slot < _running.size(); ++slot) _running[slot]->_loopSlot = slot;
}

}  // namespace tarnwick
