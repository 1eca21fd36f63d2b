#pragma once

namespace tarnwick {

// TRAP is no enemy's kind, but the damage class of traps and their bullets.
enum class EnemyType { NORMAL = 1, ELITE = 2, BOSS = 3, TRAP = 10 };

}  // namespace tarnwick
