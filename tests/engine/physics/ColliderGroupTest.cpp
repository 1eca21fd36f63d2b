#include "engine/physics/ColliderGroup.h"

#include <random>
#include <set>

#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// A growing crowd of small areas, a few long walls, and one far away, searched and moved at
// random: each search meets each overlapping member once, and no other.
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

    for (int round = 0; round < 200; ++round) {
        const Area searched = someArea();
        std::multiset<int> met;
        group.Search(searched, [&](int slot) { met.insert(slot); });
        std::multiset<int> expected;
        for (const auto& member : group.members()) {
            if (areas[member.slot].Overlaps(searched)) expected.insert(member.slot);
        }
        ASSERT_EQ(met, expected) << "round " << round;

        // Some stay in their boxes, some wander off, and one leaves.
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
        // The crowd grows, and one goes far away.
        if (round % 2 == 0) add(someArea());
        if (round == 100) add({Vec2(900), Vec2(901)});
    }
}

}  // namespace
}  // namespace tarnwick
