#pragma once

#include <optional>

#include "engine/core/Shared.h"
#include "game/battle/hero/NormalBullet.h"

namespace tarnwick {

struct BattlePetInfo;
struct PetData;

// A bullet of a pet's normal attack, which its upgrades may also throw in an arc.
class PetBulletBehaviour : public NormalBullet {
public:
    void Init(const std::string& path, Shared<BattlePetInfo> shooter,
              HeroBulletBallisticCurve ballisticCurve, bool isParallelBullet,
              Ref<EnemyBehaviour> target, float extraDamageRatio);

    void CreateExplosion() const override;
    Powers powers() const override;
    void OnBeamJumpsFrom(const SceneObject& enemy) override;
    void DamageToEnemy(SceneObject& enemyObject, bool isCatapulz) override;

    Shared<BattlePetInfo> createrBattlePetInfo;

private:
    Ref<SceneObject> Home() const override;
    void Fly() override;
    void ThrowAt(Vec3 target);
    float Bottom() const;

    const PetData* _petData = nullptr;
    // One entry for each touch of an enemy that is to do no damage.
    List<int> _harmlessTouches;
    // Only in an arc.
    std::optional<float> _currVelocityY;
};

}  // namespace tarnwick
