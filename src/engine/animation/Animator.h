#pragma once

#include <map>
#include <memory>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace tarnwick {

class Rig;
struct NodePose;

struct AnimatorStateInfo {
    bool IsName(std::string_view state) const { return name == WithoutLayer(state); }

    // Empty when there is no such state.
    std::string_view name;
    // Plays of its clip so far; it runs on past 1, whether or not the clip loops.
    float normalizedTime = 0;
};

// Plays a controller's states on the nodes below its object, after the frame's routines. Disabling
// it puts the pose, the states and the parameters back to their start, as a pooled figure needs.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    const AnimatorController* controller() const { return _controller; }
    // Starts over, unless it is the present one. The controller must outlive it; null stops it.
    void SetController(const AnimatorController* controller);

    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetFloat(std::string_view name, float value);
    // At the next update the state of that name starts, in whichever layers have one.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // These start the state from its beginning; its pose shows at the next update.
    void Play(std::string_view state, int layer = 0) { CrossFade(state, 0, layer); }
    void CrossFade(std::string_view state, float seconds, int layer = 0);
    // The frame loop calls this. With 0 it applies triggers and shows the pose at once.
    void Update(float seconds);

    // During a cross-fade, the state that is being left.
    AnimatorStateInfo currentState(int layer = 0) const;
    // The state that a trigger waits to start, or else that is being faded to.
    AnimatorStateInfo nextState(int layer = 0) const;
    // In seconds, of the state of that name in any layer; 0 when there is none.
    float ClipLength(std::string_view state) const;
    void SetLayerWeight(int layer, float weight);

    // 0 freezes it.
    float speed = 1;
    // Runs on while game time is slowed or stands still.
    bool unscaled = false;
    // The name and value of each event passed, before `OnAnimationEvent` of its object's
    // behaviours. A long frame loses none, and a state that is being left sends no more.
    Signal<std::string_view, int> onEvent;

    template <class V>
    void Fields(V& visit) {
        visit("controller, speed, unscaled", _controllerPath, speed, unscaled);
    }

private:
    class Driver;
    using Pose = std::vector<NodePose>;
    using Events = List<const AnimationEvent*>;

    struct Playing {
        const AnimatorState* state = nullptr;
        double normalizedTime = 0;
    };

    struct Layer {
        Playing& leading() { return next.state ? next : current; }

        const AnimatorLayer* plan = nullptr;
        float weight = 1;
        Playing current;
        Playing next;
        const AnimatorState* triggered = nullptr;
        float fadeLength = 0;
        float fadeTime = 0;
        // A fade starts from the pose last shown, so that interrupting one never jumps.
        bool posed = false;
        Pose pose;
        Pose fadeFrom;
    };

    // A state's clip, or the two that it mixes now.
    struct Blend {
        const AnimationClip& main() const { return share < 0.5f ? *first : *second; }
        float length() const { return Math::Lerp(first->length, second->length, share); }

        const AnimationClip* first;
        const AnimationClip* second;
        float share = 0;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { StartOver(); }

    // On first use, since the behaviours beside it may wake before it does.
    void LoadController();
    void StartOver();
    void Enter(Layer& layer, const AnimatorState& state, float fade);
    void TakeTransition(Layer& layer);
    bool Holds(std::string_view conditions) const;
    Blend BlendOf(const AnimatorState& state) const;
    void Advance(Layer& layer, float seconds, Events& passed);
    void Advance(Playing& playing, float seconds) const;
    void Sample(Layer& layer);
    void ShowPose();
    void Send(const AnimationEvent& event);

    std::string _controllerPath;
    const AnimatorController* _controller = nullptr;
    std::map<std::string, float, std::less<>> _parameters;
    List<Layer> _layers;
    // Made at the first update, when the figure is complete.
    std::shared_ptr<Rig> _rig;
    Pose _scratch;
};

}  // namespace tarnwick
