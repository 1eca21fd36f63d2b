#pragma once

#include <string>

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

// Keeps a scene's fight going for as long as a clip runs: a new enemy walks in every so often, at
// the edge of the ground round the player, while there are fewer than a number of them.
class AdSceneSpawner : public Behaviour {
public:
    std::string enemy;
    // Where they go, and whom they come for.
    Ref<SceneObject> parent;
    Ref<SceneObject> around;
    // Seconds between arrivals, and how far from the player they arrive.
    float interval = 1.5f;
    float distance = 12;
    int maxCount = 8;
    JSON_FIELDS(enemy, parent, around, interval, distance, maxCount)

private:
    void OnStart() override;
    Routine Spawn();
};

}  // namespace tarnwick
