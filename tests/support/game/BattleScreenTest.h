#pragma once

#include "engine/platform/Input.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "support/game/BattleTest.h"

namespace tarnwick {

// A battle that is played through its screen. Points are in stage units.
class BattleScreenTest : public BattleTest {
protected:
    static UIBattleFrame& screen() { return *manager().frmBattle(); }

    // Each of these runs the frames that deliver it.
    static void Press(Vec2 point) { Send(InputEvent::Type::TOUCH_BEGIN, point); }
    static void MoveTo(Vec2 point) { Send(InputEvent::Type::TOUCH_MOVE, point); }
    static void Lift(Vec2 point) { Send(InputEvent::Type::TOUCH_END, point); }
    static void Tap(const Ref<Widget>& widget) {
        const Vec2 centre = widget->RectOnStage().centre();
        Press(centre);
        Lift(centre);
    }

private:
    static void Send(InputEvent::Type type, Vec2 point) {
        constexpr float PIXELS_PER_UNIT = 720.f / 1080;
        Input::inst()->Push({.type = type, .position = point * PIXELS_PER_UNIT});
        Input::inst()->BeginFrame();
        RunFrames();
        Input::inst()->BeginFrame();
    }
};

}  // namespace tarnwick
