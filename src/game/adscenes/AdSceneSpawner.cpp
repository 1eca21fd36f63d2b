/*
 * Runs an endless routine that waits, checks for room and places one enemy on walkable ground
 * round the player.
 */
#include "game/adscenes/AdSceneSpawner.h"

#include "engine/core/Random.h"
#include "engine/draw/Template.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/adscenes/runner/Advertising2Enemy.h"

namespace tarnwick {

REGISTER_COMPONENT(AdSceneSpawner);

void AdSceneSpawner::OnStart() { StartRoutine(Spawn()); }

Routine AdSceneSpawner::Spawn() {
    const Template& made = *Template::Load(enemy);
    while (true) {
        co_await Seconds(interval);
        // A skipped turn costs a whole interval. Every child of parent counts towards maxCount,
        // whatever it is.
        if (!parent || !around || parent->childCount() >= maxCount) continue;
        const Vec3 place =
            around->position() + Math::YawDirection(Random::Range(0.f, 360.f)) * distance;
        // The chosen spot may lie off the mesh, so the enemy can arrive nearer than distance.
        const Vec3 ground = NavMesh::inst()->NearestPoint(Math::OnGround(place));
        const Ref<SceneObject> arrival = made.Instantiate(ground, Quat{1, 0, 0, 0}, parent);
        // Aims at its own height to keep the enemy upright.
        arrival->LookAt(Math::WithY(around->position(), ground.y));
        if (const Ref<Advertising2Enemy> chaser = arrival->Find<Advertising2Enemy>())
            chaser->playerTransform = around;
    }
}

}  // namespace tarnwick
