#pragma once

namespace tarnwick {

// How the hero is hurt. These are bits: a trap's bullet is BULLET | TRAP.
enum class EnemyDamageType { COLLIDE = 1, BULLET = 2, TRAP = 4 };

constexpr EnemyDamageType operator|(EnemyDamageType a, EnemyDamageType b) {
    return static_cast<EnemyDamageType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasKind(EnemyDamageType kinds, EnemyDamageType kind) {
    return (static_cast<int>(kinds) & static_cast<int>(kind)) != 0;
}

}  // namespace tarnwick
