/*
 * Bakes the navigation mesh for a scene from the rectangle of its first AdSceneGround, which has
 * to exist, and the bounds of its obstacles.
 */
#include "game/adscenes/AdSceneGround.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {

REGISTER_COMPONENT(AdSceneGround);

void AdSceneGround::BakeScene(const SceneObject& scene) {
    const AdSceneGround& ground = *scene.FindInChildren<AdSceneGround>();
    const Vec3 middle = ground.object().position() + Vec3(ground.center.x, 0, ground.center.y);
    // Height stays 0, so the corners differ only in x and z: a size of 20 by 20 reaches 10 each
    // way.
    const Vec3 half{ground.size.x / 2, 0, ground.size.y / 2};
    List<Bounds> obstacles;
    for (const Ref<Collider>& collider : scene.FindAllInChildren<Collider>()) {
        if (collider->tag() == "Obstacle") obstacles.Add(collider->bounds());
    }
    NavMesh::inst()->Bake({middle - half, middle + half}, obstacles,
                          {.agentRadius = ground.agentRadius});
}

}  // namespace tarnwick
