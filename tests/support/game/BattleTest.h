#pragma once

#include "support/game/ModelTest.h"
#include "support/stage/BattleStage.h"

namespace tarnwick {

// A real battle, with the real pools, screen and actors. Choose the hero, its equipment and pets
// and add table rows first; then start one, and let time pass with RunSeconds or RunUntil.
//
//     AddEnemy(9001).hp = 500;
//     StartArena();
//     GiveSkill(skillId);
//     const auto enemy = Spawn(9001, {0, 0, 4});
//     RunUntil([&] { return !enemy->activeSelf(); });
class BattleTest : public ModelTest, public BattleStage {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Prepare();
    }
};

}  // namespace tarnwick
