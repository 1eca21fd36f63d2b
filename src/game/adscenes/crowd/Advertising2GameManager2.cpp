/*
 * Turns presses into the leader's movement and moves its own object after the leader. Each update
 * reads the press once: a press that begins off the UI starts the walk, holding steers it and
 * letting go stops it. The late update then eases towards the leader plus the offset measured at
 * the start.
 */
#include "game/adscenes/crowd/Advertising2GameManager2.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/adscenes/crowd/Advertising2Player2.h"

namespace tarnwick {
namespace {

// How quickly the camera closes on the leader, a second.
constexpr float FOLLOW_RATE = 2;

}  // namespace

REGISTER_COMPONENT(Advertising2GameManager2);

void Advertising2GameManager2::OnStart() {
    _playerOffset = object().position() - player->object().position();
}

void Advertising2GameManager2::OnUpdate() {
    const AdScenePress::Phase phase = _press.Read();
    if (phase == AdScenePress::Phase::BEGAN) {
        // Decided once, when the press begins, and kept until the next one, so a drag that starts
        // on the UI never steers.
        _touchOnUI = AdScenePress::IsOverUi(_press.position());
        if (!_touchOnUI) player->StartMove();
    }
    if ((phase == AdScenePress::Phase::BEGAN || phase == AdScenePress::Phase::HELD) &&
        !_touchOnUI) {
        // The screen counts y downwards, and its up is the course ahead.
        const Vec2 drag = Math::Normalized(_press.position() - _press.beginPosition());
        // A drag straight up, (0, -1), becomes (0, 0, 1).
        player->Move({drag.x, 0, -drag.y});
    }
    if (phase == AdScenePress::Phase::ENDED && !_touchOnUI) player->StopMove();

    const Input& input = *Input::inst();
    if (input.WasPressed(Key::SPACE)) player->AddHp(hpPerKey);
    if (input.WasPressed(Key::S)) player->RandomKillPlayer();
}

void Advertising2GameManager2::OnLateUpdate() {
    SceneObject& self = object();
    self.SetPosition(Math::Lerp(self.position(), player->object().position() + _playerOffset,
                                FOLLOW_RATE * Time::Delta()));
}

}  // namespace tarnwick
