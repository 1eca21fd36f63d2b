#include "engine/physics/ColliderGroup.h"

#include <random>
#include <set>

#include "engine/physics/Volume.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// A crowd of small areas, a few long walls, and one far away, searched and moved at random:
// each search meets each overlapping member once, and no other.
TEST(ColliderGroupTest, SearchesMeetWhatOverlapsOnceThroughMovesAndRemovals) {
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto someArea = [&] {
        const Vec2 at(uniform(-6, 6), uniform(-8, 8));
        const Vec2 size = uniform(0, 1) < 0.1f ? Vec2(uniform(0, 1), uniform(5, 20))
                                               : Vec2(uniform(0, 0.6f), uniform(0, 0.6f));
        return Area{at, at + size};
    };

    ColliderGroup group("Bullet");
    std::vector<Area> areas;
    const auto add = [&](const Area& area) {
        group.SetArea(group.Add(static_cast<int>(areas.size())), area);
        areas.push_back(area);
    };
    for (int index = 0; index < 300; ++index) add(someArea());
    add({Vec2(900), Vec2(901)});

    for (int round = 0; round < 200; ++round) {
        const Area searched = someArea();
        std::multiset<int> met;
        group.Search(searched, [&](int slot) { met.insert(slot); });
        std::multiset<int> expected;
        for (const auto& member : group.members()) {
            if (areas[member.slot].Overlaps(searched)) expected.insert(member.slot);
        }
        ASSERT_EQ(met, expected) << "round " << round;

        // Some stay in their cells, some wander off, and one leaves.
        for (int moves = 0; moves < 20; ++moves) {
            const int place = static_cast<int>(random() % group.members().size());
            const int slot = group.members()[place].slot;
            const Vec2 step(uniform(-0.05f, 0.05f), uniform(-0.05f, 0.05f));
            areas[slot] = uniform(0, 1) < 0.8f
                              ? Area{areas[slot].min + step, areas[slot].max + step}
                              : someArea();
            group.SetArea(place, areas[slot]);
        }
        if (round % 10 == 0) group.Remove(static_cast<int>(random() % group.members().size()));
    }
}

// Contacts need only know whether two volumes touched all through a step, and those that do
// may stop looking early; whatever else they learn must be what the whole test tells.
TEST(VolumeTest, AStretchCutShortAgreesWithTheWholeOneWithinWhatWasAskedFor) {
    std::mt19937 random(11);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const Stretch step{0, 1};
    int cutShort = 0;
    for (int round = 0; round < 5000; ++round) {
        const float turn = uniform(0, 6.3f);
        const Volume box{.center = {uniform(-1, 1), 0, uniform(-1, 1)},
                         .halfSize = {uniform(0.2f, 1), 1, uniform(0.2f, 1)},
                         .right = {std::cos(turn), std::sin(turn)}};
        const Volume ball{
            .center = {uniform(-1.5f, 1.5f), uniform(-0.5f, 0.5f), uniform(-1.5f, 1.5f)},
            .halfSize = Vec3(uniform(0.05f, 0.4f)),
            .round = true};
        const Vec3 motion(uniform(-0.3f, 0.3f), 0, uniform(-0.3f, 0.3f));
        const auto whole = WhenTouching(box, motion, ball);
        const auto part = WhenTouching(box, motion, ball, step);
        ASSERT_EQ(whole.has_value(), part.has_value()) << round;
        if (!whole) continue;
        EXPECT_GE(part->begin, whole->begin) << round;
        EXPECT_LE(part->end, whole->end) << round;
        EXPECT_EQ(std::max(part->begin, step.begin), std::max(whole->begin, step.begin)) << round;
        EXPECT_EQ(std::min(part->end, step.end), std::min(whole->end, step.end)) << round;
        if (part->begin != whole->begin || part->end != whole->end) ++cutShort;
    }
    EXPECT_GT(cutShort, 0);
}

}  // namespace
}  // namespace tarnwick
