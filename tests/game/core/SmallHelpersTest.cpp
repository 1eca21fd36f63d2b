/*
 * Checks small helpers one by one: weighted rolls, shuffles, cutting text, drawing from a list, an
 * object pool and resource loading. Tests of chance either roll often enough for a wide margin or
 * fix the seed. The test that sets the clock releases it at its end.
 */
#include "engine/data/DateTime.h"
#include "engine/data/Resources.h"
#include "game/core/AssetManager.h"
#include "game/core/Extensions.h"
#include "game/core/ObjPool.h"
#include "game/core/RandomTool.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

TEST(ExtensionsTest, RollsInProportionToWeight) {
    List<int> picks(3);
    // The weights add up to 4, so index 0 should come up 4000 / 4 = 1000 times. The standard
    // deviation is about 27, which leaves the margin of 100 wide.
    for (int roll = 0; roll < 4000; ++roll) {
        ++picks[Extensions::RollIndex(List<int>{1, 0, 3}, std::identity())];
    }
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[1], 0);
    // With a total weight of 0 there is nothing to pick, and the answer is -1.
    EXPECT_EQ(Extensions::RollIndex(List<int>{0, 0}, std::identity()), -1);
}

TEST(ExtensionsTest, ShufflesWithoutLosingAnItem) {
    List<int> ordered(50);
    for (auto [index, item] : Extensions::Enumerate(ordered)) item = index;
    List<int> shuffled = ordered;
    Extensions::Shuffle(shuffled);
    // With fifty items, a shuffle that happens to keep the order is practically impossible.
    EXPECT_NE(shuffled, ordered);
    shuffled.Sort();
    EXPECT_EQ(shuffled, ordered);
}

// The order depends on the seed alone, not on the clock, and a shuffle leaves the game's own draws
// as they were.
TEST(ExtensionsTest, ShufflesAlikeUnderOneSeedAndLeavesTheGamesDrawsAlone) {
    Clock::Set(DateTime::Parse("2025-03-12T12:00:00"));
    const auto shuffled = [](uint64_t seed) {
        Random::Seed(seed);
        List<int> items(20);
        for (auto [index, item] : Extensions::Enumerate(items)) item = index;
        Extensions::Shuffle(items);
        // Moving the clock between the shuffles would change the result if time played a part in
        // it.
        Clock::Advance(0.001);
        Extensions::Shuffle(items);
        return std::pair(items, Random::Source().Next());
    };
    const auto [order, nextDraw] = shuffled(5);
    EXPECT_EQ(shuffled(5).first, order);
    EXPECT_NE(shuffled(6).first, order);
    Random::Seed(5);
    // The draw taken after two shuffles equals the first draw from a fresh seed, so the shuffles
    // took nothing from the shared source.
    EXPECT_EQ(nextDraw, Random::Source().Next());
    Clock::Release();
}

TEST(ExtensionsTest, TruncatesBetweenCharacters) {
    // The limit counts UTF-16 units, of which the emoji needs two. At a limit of 2 it would be
    // split after the letter, so it is left out whole.
    EXPECT_EQ(Extensions::Truncate("a金b", 2), "a金");
    EXPECT_EQ(Extensions::Truncate("a😀b", 2), "a");
    EXPECT_EQ(Extensions::Truncate("a😀b", 4), "a😀b");
}

TEST(RandomToolTest, RepeatsOnlyOnceEveryIndexIsUsed) {
    List<int> drawn = RandomTool::RandomSomeElementFromList(5, List<char>(3));
    EXPECT_THAT(drawn, testing::AllOf(testing::SizeIs(5), testing::Each(testing::Lt(3))));
    // Of five draws from three items, the first three must use each index once; only then may any
    // repeat.
    drawn.resize(3);
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(0, 1, 2));
    EXPECT_TRUE(RandomTool::RandomSomeElementFromList(2, List<char>()).empty());
}

TEST(ObjPoolTest, ResetsWhatWaitedButNotWhatIsNew) {
    int made = 0;
    ObjPool<int> pool([&] { return ++made; }, [](int& object) { object = -object; }, 2);
    // The pool makes 1 and 2 in advance and hands out the last one first. Both are negated by the
    // reset, while 3 is made on demand and stays as it is.
    EXPECT_EQ((List<int>{pool.Get(), pool.Get(), pool.Get()}), (List<int>{-2, -1, 3}));
}

TEST(AssetManagerTest, AMissingResourceIsAWarningAndAnEmptyAnswer) {
    List<bool> found;
    const Callback<std::optional<TextAsset>> note(
        GameLifetime(), [&](std::optional<TextAsset> asset) { found.Add(asset.has_value()); });
    AssetManager::LoadResource<TextAsset>("Data/ItemData", note, true);
    AssetManager::LoadResource<TextAsset>("Data/None", note);
    // The missing resource has answered at once, although it was asked for second; the other load
    // answers in a later frame.
    EXPECT_EQ(found, List<bool>{false});
    EXPECT_TRUE(WasWarned("Failed to load resource   Data/None"));
    RunFrames(2);
    EXPECT_EQ(found, (List<bool>{false, true}));
    Resources::ForgetMissed();
}

}  // namespace
}  // namespace tarnwick
