#pragma once

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"
#include "game/bar/BarData.h"

namespace tarnwick {

class Animator;
class AudioClip;
class BarModel;
class CapsuleCollider;
class UIBarFrame;

// Runs one visit of the bar: shows its characters, brings the hero in, and lays the bar screen
// beneath every window. The room template carries it; `inst()` is empty outside the bar.
class BarManager : public Behaviour, public SceneSingleton<BarManager> {
public:
    // Builds the scene "BarScene".
    static void BuildScene();
    // Reads the room's model, which is large, so that the bar is entered in one short frame.
    static void LoadRoom();

    Ref<SceneObject> hero;
    // Always shown, and two of the others.
    List<Ref<SceneObject>> lstNpcGroup;
    List<Ref<SceneObject>> lstRandomNpcGroup;
    JSON_FIELDS(lstNpcGroup, lstRandomNpcGroup)

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowNpcGroups();
    void CreateHero();
    Routine ShowHero();

    Ref<UIBarFrame> _frmBar;
};

// Keeps the hero in sight: it follows the hero's depth, and sideways as far as the room allows.
class BarCameraBehaviour : public Behaviour {
public:
    static constexpr float BAR_WIDTH = 19.37f;
    static constexpr float BAR_LENGTH = 19.2f;

    // The largest distance from the room's centre line for a screen of that aspect; never below 0,
    // so a screen wider than the room keeps the camera on the line.
    static float PosXMax(float aspect);

    Ref<SceneObject> heroTransform;

protected:
    void OnWake() override;

private:
    void OnLateUpdate() override;

    float _posXMax = 0;
};

// The door's trigger: walking into it asks whether to leave.
class BarDoorBehaviour : public Behaviour {
public:
    // The same question as the bar screen's close button.
    static void AskToLeave();

protected:
    void OnTriggerEnter(Collider& other) override;
};

// The arrow of the first visit's walk lesson, with the marks and the ring that lead from it to the
// lesson's spot; the hero reaching the spot ends the step.
class BarGuideArrowBehaviour : public Behaviour {
public:
    static constexpr Vec3 TARGET_POS{3, 0, -1.5f};
    // The hero is there once this near the spot; the ring's edge lies a little inside.
    static constexpr float REACH = 2;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void LayTheWay();
};

}  // namespace tarnwick
