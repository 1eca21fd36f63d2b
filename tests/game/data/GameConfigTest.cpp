/*
 * Feeds GameConfig the shipped rows with a few values replaced, to check how factors are looked up
 * and that a bad row is refused with its key in the message.
 */
#include "game/data/GameConfig.h"

#include "game/data/JsonTool.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

Map<std::string, GameConfigData> ShippedRows() {
    return LoadTable<Map<std::string, GameConfigData>>("Data/GameConfig");
}

TEST(GameConfig, FactorsAreCountedFromOneAndEndAtTheLast) {
    auto rows = ShippedRows();
    rows.At("bullet.parallel.modify").configValue1 = "[0.1, 0.2]";
    rows.At("bullet.dartle.modify").configValue1 = "[]";
    GameConfig config;
    config.Init(rows);
    // Count 1 takes the first factor and 2 the second, while 5 runs past the end and takes the
    // last. Counts below 1 give 0, and an empty list gives 0 throughout.
    const std::pair<int, float> cases[] = {{-1, 0}, {0, 0}, {1, 0.1f}, {2, 0.2f}, {5, 0.2f}};
    for (const auto& [count, factor] : cases) {
        EXPECT_EQ(config.GetParallelBulletCorrectionFactor(count), factor);
        EXPECT_EQ(config.GetDartleCorrectionFactor(count), 0);
    }
}

TEST(GameConfig, ABadOrMissingValueIsRefusedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {"hero.move.speed", "1,5"},
        {"svn.version", "1.5"},
        {"AllHeroAttributeStar", "[3, 3]"},
        {"MissileTargetRange", nullptr},
    };
    for (const auto& [key, value] : cases) {
        auto rows = ShippedRows();
        // The row goes first, so that a null value leaves it missing, while the others put it back
        // with a bad value.
        rows.Remove(key);
        if (value) rows.Set(key, {key, value});
        EXPECT_THAT([&] { GameConfig().Init(rows); },
                    testing::ThrowsMessage<Fault>(testing::HasSubstr(key)));
    }
}

}  // namespace
}  // namespace tarnwick
