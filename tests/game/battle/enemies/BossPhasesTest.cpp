#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "support/game/BattleTest.h"

namespace tarnwick {
namespace {

// Bosses whose phases show on their bodies: the attack that opens a phase leads a layer of the
// figure into that phase's pose, which later attacks leave as it is.
class BossPhases : public BattleTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int PHASE_LAYER = 2;

    static void Heal() { heroInfo().currHp = heroInfo().hpMax; }
};

TEST_P(BossPhases, EachPhaseOpensWithItsOwnAttackAndStaysOnTheBody) {
    StartArena();
    hero().SetEnabled(false);
    const Ref<SceneObject> boss = Spawn(GetParam(), {0, 0, 4.5f});
    EnemyBehaviour& enemy = *boss->Get<EnemyBehaviour>();
    const Animator& body = *boss->FindInChildren<Animator>();
    const auto shows = [&](std::string_view state) {
        Heal();
        return body.currentState(PHASE_LAYER).IsName(state);
    };

    for (int second = 0; second < 8; ++second) {
        RunSeconds(1);
        EXPECT_TRUE(shows("Calm")) << "second " << second;
    }
    for (const int phase : {2, 3}) {
        enemy.phase = phase;
        const std::string pose = Format("Phase{0}", phase);
        RunUntil([&] { return shows(pose); }, 10);
        for (int second = 0; second < 10; ++second) {
            RunSeconds(1);
            EXPECT_TRUE(shows(pose)) << pose << ", second " << second;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, BossPhases, testing::Values(3004, 3005),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tarnwick
