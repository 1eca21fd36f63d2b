/*
 * Turns a press into the runner's controls and carries its own object along with the runner.
 * Whether the press began on the interface is settled once, at its start, and holds until the next
 * one begins.
 */
#include "game/adscenes/runner/Advertising2GameManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/adscenes/AdScenePress.h"
#include "game/adscenes/runner/Advertising2Player.h"

namespace tarnwick {

REGISTER_COMPONENT(Advertising2GameManager);

void Advertising2GameManager::OnStart() {
    _playerOffset = object().position() - player->object().position();
}

void Advertising2GameManager::OnUpdate() {
    switch (_press.Read()) {
        case AdScenePress::Phase::BEGAN:
            _touchOnUI = AdScenePress::IsOverUi(_press.position());
            _touchBeginPosition = _press.position();
            ExcuteTouchBegin();
            ExcuteTouchMoveOrStationary(_press.position());
            break;
        case AdScenePress::Phase::HELD: ExcuteTouchMoveOrStationary(_press.position()); break;
        case AdScenePress::Phase::ENDED: ExcuteTouchEnd(); break;
        case AdScenePress::Phase::NONE:
        case AdScenePress::Phase::CANCELLED: break;
    }
}

void Advertising2GameManager::ExcuteTouchBegin() {
    if (!_touchOnUI) player->StartMove();
}

void Advertising2GameManager::ExcuteTouchMoveOrStationary(Vec2 position) {
    if (_touchOnUI) return;
    // The screen counts y downwards, and its up is the ground's far side.
    const Vec2 drag = Math::Normalized(position - _touchBeginPosition);
    // Only the direction from the press's starting point counts, not the length: a drag from (100,
    // 200) to (100, 150) gives (0, -1), and so the ground direction (0, 0, 1).
    player->MoveAndTryShoot({drag.x, 0, -drag.y}, *enemysTransform);
}

void Advertising2GameManager::ExcuteTouchEnd() {
    if (_touchOnUI) return;
    player->StopMove();
    // StopMove leaves the radius earned in this run as it was, and the blast takes its size from
    // it.
    player->UseSuperSkill();
}

void Advertising2GameManager::OnLateUpdate() {
    object().SetPosition(player->object().position() + _playerOffset);
}

}  // namespace tarnwick
