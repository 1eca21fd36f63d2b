#pragma once

#include "game/battle/enemies/ObstacleBehaviourBase.h"

namespace tarnwick {

// A skill pick that is owed, lying near the hero until it is taken.
class PassiveSkillStarBehaviour : public ObstacleBehaviourBase {
public:
    void Init(const std::string& path, bool onSurpriseMap, int index) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine BecomeTouchable();
    Routine OfferSkill();
};

}  // namespace tarnwick
