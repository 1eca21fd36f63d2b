#pragma once

#include "engine/data/JsonFields.h"
#include "game/core/Singleton.h"

// Small scripts that scenes and templates put on their objects.
namespace tarnwick {

class Camera;

// Scales its camera so that the width of the design fills the screen, whatever its shape.
class CameraAutoAdapt : public Behaviour {
public:
    void AdaptTo(Vec2 screen);

    int designWidth = 1080;
    int designHeight = 1920;
    float designSize = 9.6f;
    float designFieldOfView = 60;
    JSON_FIELDS(designWidth, designHeight, designSize, designFieldOfView)

private:
    void OnStart() override;
};

// Moves its child "BottomWall" further on tall screens.
class SetUIRect : public Behaviour {
public:
    // To `y2` on a tall screen, else to `y1`.
    static void ChangePosY(SceneObject& parent, std::string_view childName, float y1, float y2);

private:
    void OnStart() override;
};

// Scrolls a background to the right, in a loop.
class BackImgMove : public Behaviour {
public:
    float speed = 2;
    JSON_FIELDS(speed)

private:
    void OnUpdate() override;
};

// Turns its object while the player drags from its collider.
class MouseDownRotation : public Behaviour {
public:
    bool IsDrag = false;

private:
    void OnUpdate() override;
    bool LiesUnder(Vec2 touch) const;

    float _lastX = 0;
};

// The object of the UI that outlives scenes, and the camera that it first met.
class WindowsDonDestry : public OrvelSingleton<WindowsDonDestry> {
public:
    Ref<Camera> worldCamera;

private:
    void OnWake() override;
};

}  // namespace tarnwick
