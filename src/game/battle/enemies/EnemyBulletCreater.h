#pragma once

#include <string>
#include <string_view>

#include "engine/core/Owner.h"

namespace tarnwick {

struct AttackShootData;
struct BulletData;
class EnemyBulletBehaviour;
class SceneObject;

// Takes enemy bullets from their pools, and places, turns and aims them, in that order. The creator
// is an enemy, a trap or an effect point; the attack target is the hero.
namespace EnemyBulletCreater {

// Active, and not yet started.
Ref<EnemyBulletBehaviour> CreateBullet(int bulletId);
// The path of a bullet's or an effect's template, by its name in the bullet table.
const std::string& TemplatePath(std::string_view name);
// For slot `bulletIndex` of the pattern, from 0.
void UpateBulletCreatePosAndDir(SceneObject& bullet, const AttackShootData& shootData,
                                const SceneObject& firePos, const SceneObject& creater,
                                const SceneObject& attackTarget, int bulletIndex);
void UpdateBulletDirection(EnemyBulletBehaviour& bullet, const BulletData& bulletData,
                           const SceneObject& creater, const SceneObject& attackTarget);
void UpdateBulletTargetPos(EnemyBulletBehaviour& bullet, const BulletData& bulletData,
                           const SceneObject& creater, const SceneObject& attackTarget);

}  // namespace EnemyBulletCreater
}  // namespace tarnwick
