#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace tarnwick {

class Widget;
struct Timeline;

// An animation of a component: tweens, settings, sounds and labels along a line of time.
class Transition : public Owner {
public:
    static constexpr int ENDLESS = -1;
    enum class AutoPlay { NEVER, ONCE, LOOP };

    Transition(Widget& widget, std::string name);
    ~Transition() override;

    const std::string& name() const { return _name; }
    bool playing() const { return _playing; }
    float duration() const;

    // Each of these starts afresh; a run that it cuts short does not complete.
    void Play(Action onComplete = nullptr) { Play(1, 0, std::move(onComplete)); }
    void Play(int times, float delay = 0, Action onComplete = nullptr);
    void Loop(float delay = 0) { Play(ENDLESS, delay); }
    void PlayReverse(Action onComplete = nullptr) { PlayReverse(1, 0, std::move(onComplete)); }
    void PlayReverse(int times, float delay = 0, Action onComplete = nullptr);
    // From one time to another; a negative `to` is the end.
    void PlayRange(float from, float to, int times = 1, Action onComplete = nullptr);
    // Jumping to the end applies what was still to come, but runs no hook and plays no sound.
    void Stop(bool jumpToEnd = true, bool runCompletion = false);
    void SetPaused(bool paused) { _paused = paused; }
    // Lets a routine `co_await *transition`.
    Wait Completion() const;

    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    // Whether it slows and stops with the game.
    void SetUsesGameTime(bool uses) { _usesGameTime = uses; }
    // What it does whenever its widget comes on stage.
    void SetAutoPlay(AutoPlay autoPlay);

    // A label that does not exist is a fault. A label has one hook, which a new one replaces.
    void SetHook(std::string_view label, Action hook);
    void ClearHooks();
    float LabelTime(std::string_view label) const;
    // Changes the value at the start or end of a tween.
    void SetValue(std::string_view label, Vec2 value);
    void SetValue(std::string_view label, float value) { SetValue(label, {value, value}); }

    Timeline& timeline() { return *_timeline; }
    const Timeline& timeline() const { return *_timeline; }

private:
    friend class Container;
    friend class Widget;

    void Start(float from, float to, int times, float delay, Action onComplete);
    void BeginPass();
    void Update();
    bool AdvanceTo(float elapsed);
    void Finish();
    void FollowStage();
    size_t FindLabel(std::string_view label) const;

    Widget& _widget;
    std::string _name;
    std::unique_ptr<Timeline> _timeline;
    Action _onComplete;
    AutoPlay _autoPlay = AutoPlay::NEVER;
    // A pass runs from one to the other, backwards if `_to` is the earlier.
    float _from = 0;
    float _to = 0;
    // In this pass; negative during the delay.
    float _elapsed = 0;
    float _timeScale = 1;
    int _passesLeft = 0;
    // Tells a pass that a hook has stopped or restarted it.
    int _run = 0;
    bool _playing = false;
    bool _paused = false;
    bool _usesGameTime = false;
};

}  // namespace tarnwick
