/*
 * Drives the sniper's camera rig from drags, buttons and keys. ToggleSight only flips an animator
 * flag; events in the animation then open or close the shot in the model, and the model's own
 * event swaps the scope picture and the dot. Shoot, the lens and the swing to a look target all go
 * by that model flag, not by the animator's.
 */
#include "game/adscenes/sniper/Advertising1GameManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/adscenes/sniper/Advertising1Enemy.h"
#include "game/adscenes/sniper/Advertising1GameModel.h"
#include "widgets/Button.h"
#include "widgets/Stage.h"
#include "widgets/UiRoot.h"

namespace tarnwick {

// The sniper's screen: the scope's picture over the world, and its two buttons.
class UISniperHud : public Container {
public:
    UI_COMPONENT(UISniperHud, "AdScenes/SniperHud");

    Child<Button> btnAllowShoot{this, "btnAllowShoot"};
    Child<Button> btnShoot{this, "btnShoot"};
    Child<Widget> imgScope{this, "imgScope"};
    Child<Widget> imgDot{this, "imgDot"};
};

namespace {

constexpr const char* SIGHT = "Sight";
// How quickly the lens follows the scope, a second.
constexpr float ZOOM_RATE = 10;

}  // namespace

REGISTER_COMPONENT(CameraLookTarget);
REGISTER_COMPONENT(Advertising1GameManager);

void Advertising1GameManager::OnWake() {
    _modelGame = Advertising1GameModel::inst();
    // The model is global, so a value left from before is cleared here. Written directly, it sends
    // no event while there is no HUD to answer it.
    _modelGame->_allowShoot = false;
    _animator = object().Get<Animator>();
    _shootAudioSource = object().Get<AudioSource>();
    _camera = object().Get<Camera>();
    _cameraViewPosIndex = -1;
    _touchOnUI = false;

    _hud = UISniperHud::CreateInstance();
    _hud->MakeFullScreen();
    UiRoot::inst()->AddChild(_hud);
    btnAllowShoot = _hud->btnAllowShoot;
    btnShoot = _hud->btnShoot;
    // No event has gone out yet, so the picture is hidden by hand to match the cleared flag.
    _hud->imgScope->SetVisible(false);
    _modelGame->AddListener(Advertising1GameEvent::ALLOW_SHOOT_CHANGE, this,
                            &Advertising1GameManager::OnAllowShootChange);
}

void Advertising1GameManager::OnDestroy() {
    if (_hud) _hud->Dispose();
}

void Advertising1GameManager::OnEnable() {
    // Paired with the removal in OnDisable: a handler added twice would toggle the sight twice on
    // one click and leave it unchanged.
    if (btnAllowShoot) btnAllowShoot->onClick.Add(this, &Advertising1GameManager::ToggleSight);
    if (btnShoot) btnShoot->onClick.Add(this, &Advertising1GameManager::Shoot);
}

void Advertising1GameManager::OnDisable() {
    if (btnAllowShoot) btnAllowShoot->onClick.Remove(this, &Advertising1GameManager::ToggleSight);
    if (btnShoot) btnShoot->onClick.Remove(this, &Advertising1GameManager::Shoot);
}

void Advertising1GameManager::OnUpdate() {
    ReadTouch();
    const Input& input = *Input::inst();
    if (input.WasPressed(Key::SPACE)) ToggleSight();
    if (input.WasPressed(Key::S)) Shoot();
    if (input.WasPressed(Key::D)) NextLookTarget();
}

void Advertising1GameManager::ReadTouch() {
    // Must be taken before Read, which brings the position up to this frame.
    const Vec2 last = _press.position();
    switch (_press.Read()) {
        case AdScenePress::Phase::BEGAN: _touchOnUI = IsOverUi(_press.position()); break;
        case AdScenePress::Phase::HELD:
            // The screen counts y downwards; the turn counts a drag upwards as positive.
            Turn({_press.position().x - last.x, last.y - _press.position().y, 0});
            break;
        default: break;
    }
}

// The full-screen HUD itself is no control: only what lies on it.
bool Advertising1GameManager::IsOverUi(Vec2 screen) const {
    const Ref<Widget> target = Stage::inst()->HitTest(Stage::FromScreen(screen));
    return target && target.Get() != UiRoot::inst() && target.Get() != _hud.Get();
}

void Advertising1GameManager::Turn(Vec3 movement) {
    if (_touchOnUI) return;
    // A drag sideways turns about the upright axis, and one upwards lowers the pitch angle. At a
    // sensitivity of 6, ten pixels to the right in a frame of 1/60 second turn the rig by 10 * 6 /
    // 60 = 1 degree.
    const Vec3 turn =
        Vec3(-movement.y, movement.x, movement.z) * cameraRotateSensitivity * Time::Delta();
    object().SetLocalEulerAngles(object().localEulerAngles() + turn);
}

void Advertising1GameManager::ToggleSight() {
    // The shot is not open yet at this point: that waits for the animation to reach its
    // OnAllowShoot event.
    _animator->SetBool(SIGHT, !_animator->GetBool(SIGHT));
}

void Advertising1GameManager::NextLookTarget() {
    // Stops at the last target and does not wrap: with three targets the index goes from -1
    // through 0 and 1 to 2, and stays there.
    if (_cameraViewPosIndex < lstCameraLookTarget.Count() - 1) ++_cameraViewPosIndex;
}

void Advertising1GameManager::OnAnimationEvent(std::string_view name, int argument) {
    // The sight may have been lowered again while the raising animation still played, and its late
    // event must not open the shot.
    if (name == "OnAllowShoot" && _animator->GetBool(SIGHT)) _modelGame->SetAllowShoot(true);
    if (name == "OnNotAllowShoot") _modelGame->SetAllowShoot(false);
}

void Advertising1GameManager::OnAllowShootChange() {
    _hud->imgScope->SetVisible(_modelGame->allowShoot());
    _hud->imgDot->SetVisible(!_modelGame->allowShoot());
}

void Advertising1GameManager::Shoot() {
    if (!_modelGame->allowShoot()) return;
    _animator->SetTrigger("Shoot");
    _shootAudioSource->Play();
    _hud->imgScope->PlayEffect("punch");
    const SceneObject& rig = object();
    // The first thing on the line takes the shot: a crate, wall or house shields whoever stands
    // behind it.
    const List<RayHit> hits = Physics::RaycastAll(rig.position(), rig.forward(), shootRange);
    // Relies on the hits coming nearest first. Only the front one is looked at, so an enemy behind
    // anything else is not hit.
    if (hits.empty() || hits.front().tag() != "Enemy") return;
    if (const Ref<Advertising1Enemy> enemy = hits.front().collider->Find<Advertising1Enemy>())
        enemy->OnHit(hits.front().point);
}

void Advertising1GameManager::OnLateUpdate() {
    const float fieldOfView = _modelGame->allowShoot() ? sightFieldOfView : openFieldOfView;
    // Covers a share of the remaining gap each frame, quick at first and then slower. At 1/60
    // second the share is a sixth, so the way from 52 to 18 begins with a step of about 5.7.
    _camera->fieldOfView = Math::Lerp(_camera->fieldOfView, fieldOfView, ZOOM_RATE * Time::Delta());
    // An index of -1 means that no target has been chosen. One chosen while the scope is down
    // waits until it is up.
    if (_cameraViewPosIndex < 0 || !_modelGame->allowShoot()) return;
    const Ref<CameraLookTarget>& target = lstCameraLookTarget[_cameraViewPosIndex];
    SceneObject& rig = object();
    const Quat look = Math::LookRotation(target->transform().position() - rig.position());
    // The step is capped, so the swing keeps an even pace: 30 degrees a second is half a degree in
    // a frame of 1/60 second.
    rig.SetRotation(Math::RotateTowards(rig.rotation(), look, target->tweenSpeed * Time::Delta()));
}

}  // namespace tarnwick
