/*
 * Decides from a thing's tag, and then from the component that it carries, whether it stops a hero
 * or a bullet; a thing with the right tag but without the component stops nothing.
 */
#include "game/battle/hero/Walls.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/enemies/EnemyBulletBehaviour.h"
#include "game/battle/enemies/ObstacleBehaviour.h"
#include "game/battle/enemies/TrapBehaviourBase.h"

namespace tarnwick::Walls {

bool BlocksHero(const SceneObject& thing, const BattleHeroInfo& hero) {
    if (thing.tag == "Obstacle") {
        const auto obstacle = thing.Find<ObstacleBehaviour>();
        return obstacle && obstacle->CanBlockHero(hero);
    }
    // A trap blocks by a plain flag, the same for each hero, while an obstacle is asked about this
    // hero.
    const auto trap = thing.tag == "Trap" ? thing.Find<TrapBehaviourBase>() : nullptr;
    return trap && trap->canBlockHero;
}

bool BlocksBullet(const SceneObject& thing) {
    const std::string_view tag = thing.tag;
    if (tag != "Obstacle" && tag != "Trap") return false;
    // Obstacles and traps are both asked through this one base.
    const auto obstacle = thing.Find<ObstacleBehaviourBase>();
    return obstacle && obstacle->CanBlockBullet();
}

bool DestroysHeroBullet(const SceneObject& thing) {
    if (thing.tag != "EnemyBullet") return false;
    const auto bullet = thing.Find<EnemyBulletBehaviour>();
    return bullet && bullet->canDestroyPlayerBullet;
}

}  // namespace tarnwick::Walls
