#pragma once

#include <memory>

#include "engine/core/Global.h"
#include "engine/core/List.h"
#include "engine/physics/Volume.h"

namespace tarnwick {

// The ground that walkers may cover: baked once from a flat floor and the upright boxes that stand
// on it, when a scene is built. A walker keeps its body's radius clear of every box and edge.
class NavMesh : public Global<NavMesh> {
public:
    struct Shape {
        // Of the walkers, in world units.
        float agentRadius = 0.4f;
        float agentHeight = 1.8f;
        // The grid that the ground is sampled on; finer is truer and slower to bake.
        float cellSize = 0.1f;
    };

    NavMesh();
    ~NavMesh();

    // Replaces what was baked before. The floor is the box's bottom face; it throws if nothing of
    // it can be walked.
    void Bake(const Bounds& floor, const List<Bounds>& obstacles, Shape shape);
    void Bake(const Bounds& floor, const List<Bounds>& obstacles) { Bake(floor, obstacles, {}); }
    void Clear();
    bool IsBaked() const;

    // The corners of the shortest way, the last of them the goal or the walkable point nearest to
    // it; empty when the start is off the ground or the goal cannot be reached at all.
    List<Vec3> FindPath(Vec3 from, Vec3 to) const;
    // The walkable point nearest to one, or the point itself when there is no ground near.
    Vec3 NearestPoint(Vec3 point) const;

private:
    struct Baked;
    std::unique_ptr<Baked> _baked;
};

}  // namespace tarnwick
