#pragma once

#include <string>

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"
#include "game/adscenes/AdScenePress.h"

namespace tarnwick {

class Advertising1GameModel;
class Animator;
class AudioSource;
class Button;
class Camera;
class UISniperHud;

// A point that the sniper's rig can be swung to, and how fast, in degrees a second.
class CameraLookTarget : public Component {
public:
    SceneObject& transform() const { return object(); }

    float tweenSpeed = 30;
    JSON_FIELDS(tweenSpeed)
};

// The sniper's rig: it turns by dragging, raises and lowers the scope, fires along its own line of
// sight, and swings to the next look target on D.
class Advertising1GameManager : public Behaviour {
public:
    // The scope toggle, the shot and the swing, as the buttons and keys give them.
    void ToggleSight();
    void Shoot();
    void NextLookTarget();
    int cameraViewPosIndex() const { return _cameraViewPosIndex; }

    // Degrees a second for each pixel that a drag covers in a frame.
    float cameraRotateSensitivity = 6;
    // The field of view through the scope, and without it.
    float sightFieldOfView = 18;
    float openFieldOfView = 52;
    // How far a shot reaches.
    float shootRange = 200;
    List<Ref<CameraLookTarget>> lstCameraLookTarget;
    JSON_FIELDS(cameraRotateSensitivity, sightFieldOfView, openFieldOfView, shootRange,
                lstCameraLookTarget)

    Ref<Button> btnAllowShoot;
    Ref<Button> btnShoot;

    void OnAnimationEvent(std::string_view name, int argument) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void ReadTouch();
    void Turn(Vec3 movement);
    bool IsOverUi(Vec2 screen) const;
    void OnAllowShootChange();

    Advertising1GameModel* _modelGame = nullptr;
    Ref<UISniperHud> _hud;
    Ref<Animator> _animator;
    Ref<AudioSource> _shootAudioSource;
    Ref<Camera> _camera;
    // The drag, and where it was at the previous frame.
    AdScenePress _press;
    bool _touchOnUI = false;
    int _cameraViewPosIndex = -1;
};

}  // namespace tarnwick
