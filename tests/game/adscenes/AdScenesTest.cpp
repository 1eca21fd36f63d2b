/*
 * Checks how the TARNWICK_SCENE variable picks the starting scene, from no choice through the
 * known names to an unknown one, which throws.
 */
#include "game/adscenes/AdScenes.h"

#include "app/Scenes.h"
#include "support/ScopedVariable.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

TEST(AdScenes, TheSettingChoosesTheFirstSceneAndUnsetLeavesTheGamesOwn) {
    EXPECT_EQ(StartingScene(), FIRST_SCENE);
    EXPECT_EQ(AdScenes::Chosen(), std::nullopt);
    {
        const ScopedVariable empty("TARNWICK_SCENE", "");
        EXPECT_EQ(StartingScene(), FIRST_SCENE);
    }
    const struct {
        const char* setting;
        const char* scene;
    } cases[] = {
        {"sniper", "AdSniperScene"}, {"twingun", "AdTwinGunScene"}, {"crowd", "AdCrowdScene"}};
    for (const auto& each : cases) {
        // Declared inside the loop, so that each setting lasts for one turn and does not reach the
        // next case.
        const ScopedVariable chosen("TARNWICK_SCENE", each.setting);
        EXPECT_EQ(StartingScene(), each.scene);
    }
    const ScopedVariable unknown("TARNWICK_SCENE", "battle");
    EXPECT_THROW(StartingScene(), std::exception);
}

}  // namespace
}  // namespace tarnwick
