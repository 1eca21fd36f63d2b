#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Behaviour.h"
#include "game/battle/hero/SkillTypes.h"

namespace tarnwick {

struct BattleHeroInfo;
struct SkillEffectData;

// A ball or laser that orbits a hero. It fires skill effects at the enemies that it touches.
class SkillBall : public Behaviour {
public:
    // `skillEffectId` is the effect group of the skill that made it.
    void Init(Shared<BattleHeroInfo> hero, SurroundObjectType type, int skillEffectId);
    void OnTriggerEnter(Collider& other) override;

private:
    void TryFire(const SkillEffectData& effect, SceneObject& enemy) const;

    Shared<BattleHeroInfo> _createrHeroBattleInfo;
    SurroundObjectType _surroundObjType{};
    int _skillEffectId = 0;
};

}  // namespace tarnwick
