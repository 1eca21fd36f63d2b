/*
 * Plays the states of a controller on an object's nodes. For each layer an update first takes a
 * trigger or transition, then advances the time and collects the events passed, then samples a
 * pose; after that the layers are combined and shown, and only then are the events sent. Time is
 * kept in plays of the clip, not in seconds, so clips of different lengths can be mixed in step.
 * The states and clips are pointers into the controller, which must therefore stay alive.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Condition.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RunningList.h"

namespace tarnwick {
namespace {

// For a clip of 2 s, a time of 2.25 plays gives 0.5 s if it loops, and otherwise 2 s, which holds
// the last pose.
float SecondsInto(const AnimationClip& clip, double normalizedTime) {
    const double share = clip.loop ? std::fmod(normalizedTime, 1) : std::min(normalizedTime, 1.0);
    return static_cast<float>(share * clip.length);
}

// From `from` up to but not including `to`, in normalised time.
void CollectEvents(const AnimationClip& clip, double from, double to,
                   List<const AnimationEvent*>& passed) {
    // An event at a clip's very end belongs to the play before.
    const int firstPlay = clip.loop ? std::max(0, Math::FloorToInt(from) - 1) : 0;
    const int lastPlay = clip.loop ? Math::FloorToInt(to) : 0;
    for (int play = firstPlay; play <= lastPlay; ++play) {
        for (const AnimationEvent& event : clip.events) {
            // An event at the very end of play 0 lies at 1.0. An update from 1.0 to 1.2 finds it
            // only because the loop starts one play early. As `from` is included and `to` is not,
            // updates that follow on from each other report an event once.
            const double at = play + static_cast<double>(event.time) / clip.length;
            if (at >= from && at < to) passed.Add(&event);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Animator);

// Updates the running animators in the engine's animation phase, each on the clock that it asks
// for.
class Animator::Driver : public Owner {
public:
    Driver() {
        Engine::On(Phase::ANIMATION).Add(this, [this] {
            animators.ForEach("animation", [](Animator& animator) {
                animator.Update(animator.unscaled ? Time::UnscaledDelta() : Time::Delta());
            });
        });
    }

    RunningList<Animator> animators;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnWake() { LoadController(); }
void Animator::OnEnable() { GlobalState<Driver>().animators.Add(*this); }

void Animator::LoadController() {
    if (!_controllerPath.empty()) SetController(AnimatorController::Load(_controllerPath));
}

void Animator::SetController(const AnimatorController* controller) {
    // Drops a path that still waits to be loaded, so that a later `LoadController` cannot undo
    // this choice. It also turns the repeated calls of `LoadController` into no-ops after the
    // first.
    _controllerPath.clear();
    if (controller == _controller) return;
    // The rig was built for the old controller, so it puts its nodes back to rest and is let go.
    // The member is cleared first, since `Switch` can run hooks that come back here.
    if (const auto rig = std::exchange(_rig, nullptr)) {
        rig->Show(rig->RestPose());
        rig->Switch({}, 0);
    }
    _controller = controller;
    StartOver();
}

void Animator::StartOver() {
    if (_rig) _rig->Show(_rig->RestPose());
    _parameters.clear();
    _layers.clear();
    if (!_controller) return;
    _parameters.insert(_controller->parameters.begin(), _controller->parameters.end());
    for (const AnimatorLayer& plan : _controller->layers) {
        // Each layer begins in its first state, so `current.state` is never null; `Validate`
        // refuses a layer without states.
        _layers.Add({.plan = &plan, .weight = plan.weight, .current = {&plan.states.front()}});
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _parameters.find(name);
    // An unknown parameter reads as 0, and so as false.
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    // Loading comes first, because it starts the parameters over and would wipe a value set before
    // it.
    LoadController();
    if (const auto found = _parameters.find(name); found != _parameters.end()) {
        found->second = value;
    } else {
        _parameters.emplace(name, value);
    }
}

void Animator::SetTrigger(std::string_view name) {
    LoadController();
    for (Layer& layer : _layers) {
        // A trigger is simply the name of a state. A second one before the update replaces the
        // first, and layers without such a state keep what they had waiting.
        if (const AnimatorState* state = layer.plan->FindState(name)) layer.triggered = state;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    for (Layer& layer : _layers) {
        if (layer.triggered && layer.triggered->name == name) layer.triggered = nullptr;
    }
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    LoadController();
    if (!_layers.HasIndex(layer)) return;
    if (const AnimatorState* found = _layers[layer].plan->FindState(state)) {
        Enter(_layers[layer], *found, seconds);
    } else {
        Log::Warning("The animator of \"{0}\" has no state \"{1}\"", object().name, state);
    }
}

AnimatorStateInfo Animator::currentState(int layer) const {
    if (!_layers.HasIndex(layer)) return {};
    const Playing& current = _layers[layer].current;
    return {current.state->name, static_cast<float>(current.normalizedTime)};
}

AnimatorStateInfo Animator::nextState(int layer) const {
    if (!_layers.HasIndex(layer)) return {};
    if (const AnimatorState* triggered = _layers[layer].triggered) return {triggered->name};
    const Playing& next = _layers[layer].next;
    if (!next.state) return {};
    return {next.state->name, static_cast<float>(next.normalizedTime)};
}

float Animator::ClipLength(std::string_view state) const {
    for (const Layer& layer : _layers) {
        // For a blended state the length depends on the present value of its parameter.
        if (const AnimatorState* found = layer.plan->FindState(state))
            return BlendOf(*found).length();
    }
    return 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (_layers.HasIndex(layer)) _layers[layer].weight = weight;
}

void Animator::Update(float seconds) {
    LoadController();
    if (_layers.empty()) return;
    if (!_rig) _rig = std::make_shared<Rig>(object(), *_controller);
    // Events wait until all layers are done and the pose is shown, because a handler may change
    // the controller and with it the list being walked here.
    Events passed;
    for (Layer& layer : _layers) {
        TakeTransition(layer);
        // A negative speed counts as 0: nothing plays backwards.
        Advance(layer, std::max(0.f, seconds * speed), passed);
        Sample(layer);
    }
    ShowPose();
    for (const AnimationEvent* event : passed) {
        // Checked for each event, as the handler of the one before may have stopped this animator.
        if (IsRunning()) Send(*event);
    }
}

// Before its first pose a layer has nothing to fade from.
void Animator::Enter(Layer& layer, const AnimatorState& state, float fade) {
    const bool fades = fade > 0 && layer.posed;
    // Must come before `next` is overwritten, as `leading` reads it. If a fade from A to B is
    // interrupted by C, B becomes the state being left, and A survives only in the pose copied to
    // `fadeFrom`.
    layer.current = fades ? layer.leading() : Playing{&state};
    layer.next = {fades ? &state : nullptr};
    layer.fadeLength = fade;
    layer.fadeTime = 0;
    layer.fadeFrom = layer.pose;
}

void Animator::TakeTransition(Layer& layer) {
    // A trigger goes before all transitions and is used up here, so it starts its state once.
    if (const AnimatorState* triggered = std::exchange(layer.triggered, nullptr)) {
        return Enter(layer, *triggered, triggered->fade);
    }
    // During a fade the transitions are judged from the state being faded to.
    const Playing& playing = layer.leading();
    const std::string& name = playing.state->name;
    for (const AnimatorTransition& transition : layer.plan->transitions) {
        // An empty `from` means any state but the target itself, which would otherwise restart at
        // every update.
        const bool applies =
            transition.from.empty() ? transition.to != name : transition.from == name;
        // The first transition in the list that fits wins. One marked `atEnd` waits until a full
        // play has passed.
        if (applies && (!transition.atEnd || playing.normalizedTime > 1) &&
            Holds(transition.when)) {
            return Enter(layer, Must(layer.plan->FindState(transition.to)), transition.fade);
        }
    }
}

bool Animator::Holds(std::string_view conditions) const {
    // `Take` cuts one condition off the front of the text each time. All must hold, and an empty
    // text holds.
    while (!conditions.empty()) {
        const Condition condition = Condition::Take(conditions);
        if (!condition.HoldsFor(GetFloat(condition.parameter))) return false;
    }
    return true;
}

Animator::Blend Animator::BlendOf(const AnimatorState& state) const {
    if (state.blend.empty()) return {&state.clip, &state.clip};
    const float value = GetFloat(state.blendParameter);
    // With clips at 0, 1 and 3, a value of 2 lies between the last two with a share of 0.5. Below
    // 0 or from 3 up, both ends are the same clip and the share is 0. The search needs the clips
    // in order of `at`.
    const auto above = std::ranges::upper_bound(state.blend, value, {}, &BlendedClip::at);
    const BlendedClip& low = above == state.blend.begin() ? *above : *(above - 1);
    const BlendedClip& high = above == state.blend.end() ? low : *above;
    return {&low.clip, &high.clip, &low == &high ? 0 : Math::InverseLerp(low.at, high.at, value)};
}

void Animator::Advance(Layer& layer, float seconds, Events& passed) {
    Playing& leading = layer.leading();
    const double before = leading.normalizedTime;
    Advance(leading, seconds);
    // Only the leading state reports events, and in a blend only the clip with the greater share.
    CollectEvents(BlendOf(*leading.state).main(), before, leading.normalizedTime, passed);
    if (!layer.next.state) return;
    Advance(layer.current, seconds);
    layer.fadeTime += seconds;
    // The fade is over, so its target becomes the current state with the time it has already
    // played.
    if (layer.fadeTime >= layer.fadeLength) layer.current = std::exchange(layer.next, {});
}

void Animator::Advance(Playing& playing, float seconds) const {
    const std::string& parameter = playing.state->speedParameter;
    const float rate = parameter.empty() ? 1 : std::max(0.f, GetFloat(parameter));
    // Halfway between clips of 1 s and 2 s a play lasts 1.5 s, so 0.3 s adds 0.2 to the time.
    playing.normalizedTime += seconds * rate / BlendOf(*playing.state).length();
}

void Animator::Sample(Layer& layer) {
    const Playing& playing = layer.leading();
    const Blend blend = BlendOf(*playing.state);
    _rig->Sample(*blend.first, SecondsInto(*blend.first, playing.normalizedTime), layer.pose);
    // Both clips are sampled at the same part of their play, at 0.5 s and 1 s for the clips of 1 s
    // and 2 s, so their movements stay in step.
    if (blend.share > 0) {
        _rig->Sample(*blend.second, SecondsInto(*blend.second, playing.normalizedTime), _scratch);
        MixPose(layer.pose, _scratch, blend.share);
    }
    // The old pose fades out: 0.05 s into a fade of 0.2 s it still weighs 0.75. The length cannot
    // be 0 here, since `Enter` sets `next` only for a fade above 0.
    if (layer.next.state)
        MixPose(layer.pose, layer.fadeFrom, 1 - layer.fadeTime / layer.fadeLength);
    layer.posed = true;
}

void Animator::ShowPose() {
    // The first layer is the base and counts in full whatever its weight; the others are added by
    // theirs.
    _scratch = _layers[0].pose;
    for (int index = 1; index < _layers.Count(); ++index) {
        AddPose(_scratch, _layers[index].pose, _layers[index].weight);
    }
    // Switching runs other components' hooks, which may replace the rig.
    const std::shared_ptr<Rig> rig = _rig;
    // A copy, as the hooks may also clear the layers.
    const Playing playing = _layers[0].leading();
    const AnimationClip& clip = BlendOf(*playing.state).main();
    rig->Show(_scratch);
    rig->Switch(clip, SecondsInto(clip, playing.normalizedTime));
}

void Animator::Send(const AnimationEvent& event) {
    onEvent.SendGuarded(event.name, event.name, event.value);
    object().ForComponents([&](Component& component) {
        auto* behaviour = CastComponent<Behaviour>(&component);
        // Asked for each behaviour in turn, since an earlier one may have disabled it.
        if (!behaviour || !behaviour->IsRunning()) return;
        GuardStep(component, event.name,
                  [&] { behaviour->OnAnimationEvent(event.name, event.value); });
    });
}

}  // namespace tarnwick
