#pragma once

namespace tarnwick {

class SceneObject;
struct BattleHeroInfo;

// What the things on a map stop. Only obstacles and traps stop anything.
namespace Walls {

// Level rays are cast this high, where even water and ground obstacles are in the way.
inline constexpr float RAY_HEIGHT = 0.3f;

bool BlocksHero(const SceneObject& thing, const BattleHeroInfo& hero);
bool BlocksBullet(const SceneObject& thing);
// An enemy bullet of the kind that swallows the hero's.
bool DestroysHeroBullet(const SceneObject& thing);

}  // namespace Walls
}  // namespace tarnwick
