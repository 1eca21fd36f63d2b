#pragma once

#include <optional>

#include "engine/core/Map.h"
#include "game/battle/hero/HeroBulletBehaviourBase.h"

namespace tarnwick {

enum class SkillStrengthenBulletType;

// A blade, storm or bomb of a super skill. No hit ends it, walls matter only to an upgrade that
// lets it bounce, and it may pull enemies in, fire at them and heal its hero.
class HeroSuperSkillBulletBehaviour : public HeroBulletBehaviourBase {
public:
    void Init(int bulletId, Shared<BattleHeroInfo> hero, const std::string& path) override;
    void TryDamageToEnemy(SceneObject& enemy);
    void ExcuteWallBounce(Collider& wall);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    // The face that it last bounced off.
    struct Face {
        Vec3 point;
        Vec3 normal;
    };

    void OnUpdate() override;
    void OnFixedStep() override;

    // What the hero's picks add to this row; empty where they add nothing.
    std::optional<float> Upgrade(SkillStrengthenBulletType type) const;
    void AimArc(const SceneObject& target);
    void Move();
    void Follow(const Ref<SceneObject>& leader);
    bool IsDamageWindowOpen() const;
    bool IsDue(const SceneObject& enemy) const;
    void Pull(SceneObject& enemy) const;
    bool CanBounceOff(const Collider& wall) const;
    Vec3 HitPointOn(const Collider& wall) const;

    // By object id.
    Map<int, float> _dicEnemyLastDamageTime;
    // Of an arc; positive is up.
    float _currVelocityY = 0;
    int _wallBouncedCount = 0;
    std::optional<Face> _lastFace;
    // At the start of this fixed step, and whether it has bounced since.
    Vec3 _lastPosition{0};
    bool _wallBouncing = false;
};

}  // namespace tarnwick
