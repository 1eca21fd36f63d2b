#pragma once

#include "game/battle/enemies/ObstacleBehaviourBase.h"
#include "game/battle/hero/BuffDefine.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "support/game/BattleTest.h"

namespace tarnwick {

// An arena whose fight is on, to put map objects in.
class MapObjectTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartArena();
        battle().currMapPassed = false;
        hero().RemoveBuff(BuffDefine::INVINCIBLE_BUFF_ID, true);
    }

    static Ref<SceneObject> Place(const std::string& name, Vec3 position, int mapIndex = 0,
                                  bool inRoom = false) {
        return manager().PlaceObstacle("Perfabs/Obstacles/Universal/" + name, position,
                                       BattleDefine::FACING_HERO, mapIndex, inRoom);
    }
    // Long enough for whatever is there to notice the hero.
    static void StepTo(Vec3 position) {
        manager().hero->SetPosition(position);
        RunFrames(3);
    }
    // As with the joystick, so that walls stop it.
    static void WalkForward(double seconds) {
        battle().isPlayerMoving = true;
        battle().playerMoveDirection = Math::FORWARD;
        RunSeconds(seconds);
        battle().isPlayerMoving = false;
    }
    static Vec3 HeroPosition() { return manager().hero->position(); }
};

}  // namespace tarnwick
