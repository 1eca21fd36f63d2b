#pragma once

#include "engine/scene/Behaviour.h"
#include "game/bar/BarData.h"

namespace tarnwick {

class Animator;
class BarNpcDialogBubbleBehaviour;

// A character of the bar. Its speech bubble shows while the hero is near and it has a line left.
class BarNpcBehaviour : public Behaviour {
public:
    static constexpr float DIALOG_BUBBLE_TRIGER_SQR_RANGE = 25;

    bool dialogBubbleShow() const { return _dialogBubbleShow; }

    BarNpcType barNpcType{};
    Ref<SceneObject> dialogBubble;
    JSON_FIELDS(barNpcType, dialogBubble)

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void ShowBubble(bool show);

    const BarNpcDialogData* _barNpcDialogData = nullptr;
    bool _dialogBubbleShow = false;
    Ref<Animator> _dialogBubbleAnimator;
};

// A character's speech bubble: a tap opens the character's window. It carries the red point of
// what the character has to give.
class BarNpcDialogBubbleBehaviour : public Behaviour {
public:
    // Whether a tap may reach it: only while it is shown.
    bool IsShown() const;
    void OnTouchBegin();
    void RefreshRedPoint();

    BarNpcType barNpcType{};
    Ref<SceneObject> redPoint;
    JSON_FIELDS(barNpcType, redPoint)

protected:
    void OnWake() override;
    void OnStart() override { RefreshRedPoint(); }

private:
    void OpenWindow() const;
    void OnGuideStepChange();

    const BarNpcDialogData* _barNpcDialogData = nullptr;
    Ref<SceneObject> _fingerGuide;
};

}  // namespace tarnwick
