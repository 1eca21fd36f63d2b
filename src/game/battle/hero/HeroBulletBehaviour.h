#pragma once

#include "engine/core/Shared.h"
#include "game/battle/hero/NormalBullet.h"

namespace tarnwick {

struct BattleHeroInfo;
enum class SkillTriggerType;

// A bullet of a hero's normal attack. What it can do is read from its shooter's record.
class HeroBulletBehaviour : public NormalBullet {
public:
    // Once the holder is placed and turned. The target may be empty.
    void Init(const std::string& path, Shared<BattleHeroInfo> shooter,
              HeroBulletBallisticCurve ballisticCurve, bool isParallelBullet,
              Ref<EnemyBehaviour> target, float extraDamageRatio);

    // The hit effect of the weapon worn.
    void CreateExplosion() const override;
    Powers powers() const override;
    void DamageToEnemy(SceneObject& enemyObject, bool isCatapulz) override;

    Shared<BattleHeroInfo> createrHeroBattleInfo;

private:
    Ref<SceneObject> Home() const override;
    bool IsBornBehindWall() const;
    // Returns what they add to the chance of a critical hit.
    float TriggerHitEffects(SkillTriggerType trigger, EnemyBehaviour& enemy);
};

}  // namespace tarnwick
