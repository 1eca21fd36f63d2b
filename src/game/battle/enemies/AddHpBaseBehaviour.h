#pragma once

#include "engine/data/JsonFields.h"
#include "game/battle/enemies/ObstacleBehaviourBase.h"

namespace tarnwick {

// A pad that heals the hero once.
class AddHpBaseBehaviour : public ObstacleBehaviourBase {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;
    void OnTriggerEnter(Collider& other) override;

    // Seen until the pad is spent.
    Ref<SceneObject> addHpEffect;

    JSON_FIELDS(addHpEffect)

private:
    void SetCharged(bool charged);
};

}  // namespace tarnwick
