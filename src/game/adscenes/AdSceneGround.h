#pragma once

#include "engine/data/JsonFields.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick {

// The walkable floor of an advertising scene, a rectangle on the ground of its object. What stands
// on it with a collider and the tag "Obstacle" keeps walkers off.
class AdSceneGround : public Component {
public:
    // Bakes the ground of the scene that holds the first of these.
    static void BakeScene(const SceneObject& scene);

    // Across (x) and deep (z), and its middle in x and z.
    Vec2 size{20, 20};
    Vec2 center{0, 0};
    // How far walkers keep from what stands in their way.
    float agentRadius = 0.5f;
    JSON_FIELDS(size, center, agentRadius)
};

}  // namespace tarnwick
