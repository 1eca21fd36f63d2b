/*
 * Hosts a particle effect inside a zero-sized Graph. The first Play instantiates the effect and
 * attaches a monitor, which measures the duration when it starts, waits that long and then passes
 * completion on to the widget's signal. Stop and SetScaleLength do nothing until that instance
 * exists.
 */
#include "game/ui/UIParticle.h"

#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Template.h"
#include "game/ui/ParticleSystemTool.h"
#include "widgets/Graph.h"

namespace tarnwick {
namespace {

constexpr float ZOOM = 100;

void StopParticles(const SceneObject& effect) {
    for (const auto& system : effect.FindAllInChildren<ParticleSystem>()) system->Stop(false);
}

}  // namespace

void UIParticleMonitor::OnStart() {
    if (!autoPlay) StopParticles(object());
    duration = ParticleSystemTool::GetParticleSystemTime(object());
    // A negative duration marks an endless effect, so no wait is started and completion is not
    // reported.
    if (duration >= 0) StartRoutine(AwaitEnd());
}

Routine UIParticleMonitor::AwaitEnd() {
    co_await Seconds(duration);
    onPlayComplete();
}

UIParticle::UIParticle(const Template& effect, bool autoPlay, bool needZoom)
    : _effect(effect), _holder(Widget::Make<Graph>()), _autoPlay(autoPlay), _needZoom(needZoom) {
    _holder->SetSize(0, 0);
    AddChild(_holder);
    if (_autoPlay) Play();
}

Ref<SceneObject> UIParticle::particle() const { return _holder->object(); }

void UIParticle::Instantiate() {
    // The template is held by reference, so it must still exist at the first play, which may come
    // long after construction.
    const Ref<SceneObject> instance = _effect.Instantiate();
    if (_needZoom) instance->SetLocalScale(ZOOM);
    instance->Add<UIParticleMonitor>()->onPlayComplete = {this, [this] { onPlayComplete.Send(); }};
    _holder->SetObject(instance);
}

void UIParticle::Play() {
    if (!particle()) Instantiate();
    for (const auto& system : particle()->FindAllInChildren<ParticleSystem>()) system->Play(false);
}

void UIParticle::Stop() {
    if (particle()) StopParticles(*particle());
}

void UIParticle::SetAutoPlay(bool autoPlay) {
    // The exchange stores the new value and yields the old one; setting the same value again
    // neither restarts nor stops the effect.
    if (std::exchange(_autoPlay, autoPlay) == autoPlay) return;
    autoPlay ? Play() : Stop();
}

void UIParticle::SetScaleLength(float length) {
    if (!particle()) return;
    if (const auto system = particle()->FindInChildren<ParticleSystem>())
        system->lengthScale = length;
}

}  // namespace tarnwick
