#include "engine/draw/Mesh.h"

#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// Positive if the triangles face outwards; far from the true volume if the surface has holes.
float VolumeWithin(const Geometry& geometry, bool ink) {
    float volume = 0;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](int k) { return geometry.vertices[geometry.indices[i + k]]; };
        if ((corner(0).color.a == 0) != ink) continue;
        volume +=
            glm::dot(corner(0).position, glm::cross(corner(1).position, corner(2).position)) / 6;
    }
    return volume;
}

TEST(MeshTest, SolidsAreClosedAndFaceOutwardsWhileTheirInkFacesInwards) {
    constexpr float PI = Math::PI;
    const std::pair<Primitive, float> cases[] = {
        {{.kind = "ball", .size = {2, 4, 2}}, 8 * PI / 3},
        {{.kind = "dome", .size = {2, 1, 2}}, 2 * PI / 3},
        {{.kind = "cone", .size = {2, 3, 2}, .faceted = true}, PI},
        {{.kind = "cylinder", .size = {2, 3, 2}, .top = 0.5f}, 1.75f * PI},
        {{.kind = "capsule", .size = {2, 4, 2}}, 10 * PI / 3},
        {{.kind = "torus", .size = {3, 1, 3}, .round = 0.5f}, PI * PI / 2},
        {{.kind = "box", .size = {1, 2, 3}}, 6},
        {{.kind = "lathe", .points = {{0, 0}, {1, 0}, {1, 2}, {0, 2}}}, 2 * PI},
        {{.kind = "prism", .points = {{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}}}, 3},
    };
    for (auto [primitive, volume] : cases) {
        for (const float side : {1.f, -1.f}) {
            primitive.origin = {3, 4, 5};
            primitive.right = {side, 0, 0};
            const Geometry geometry = Mesh({primitive}).Build(true);
            EXPECT_NEAR(VolumeWithin(geometry, false), volume, volume * 0.03f) << primitive.kind;
            EXPECT_NEAR(VolumeWithin(geometry, true), -volume, volume * 0.03f) << primitive.kind;
        }
    }
}

}  // namespace
}  // namespace tarnwick
