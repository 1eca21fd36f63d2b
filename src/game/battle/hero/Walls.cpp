#include "game/battle/hero/Walls.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"

namespace tarnwick::Walls {

bool BlocksHero(const SceneObject& thing, const BattleHeroInfo& hero) {
    // PENDING(ObstacleBehaviour): if (thing.tag == "Obstacle") {
    //     const auto obstacle = thing.Find<ObstacleBehaviour>();
    //     return obstacle && obstacle->CanBlockHero(hero);
    // }
    // const auto trap = thing.tag == "Trap" ? thing.Find<TrapBehaviourBase>() : nullptr;
    // return trap && trap->canBlockHero;
    return thing.tag == "Obstacle";
}

bool BlocksBullet(const SceneObject& thing) {
    if (thing.tag != "Obstacle" && thing.tag != "Trap") return false;
    // PENDING(ObstacleBehaviourBase): const auto obstacle = thing.Find<ObstacleBehaviourBase>();
    // return obstacle && obstacle->CanBlockBullet();
    return true;
}

bool DestroysHeroBullet(const SceneObject& thing) {
    if (thing.tag != "EnemyBullet") return false;
    const auto bullet = thing.Find<EnemyBulletBehaviour>();
    return bullet && bullet->canDestroyPlayerBullet;
}

}  // namespace tarnwick::Walls
