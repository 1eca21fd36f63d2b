#pragma once

namespace tarnwick {

// MAIN is the straight shot and its parallel neighbours.
enum class HeroBulletBallisticCurve { MAIN, SLANTING, SIDE, BACK };

// What the damage rules need to know of one bullet of a normal attack.
struct BulletBrief {
    HeroBulletBallisticCurve ballisticCurve = HeroBulletBallisticCurve::MAIN;
    bool isParallelBullet = false;
    // On its way back to the shooter.
    bool isBack = false;
    // So far: the enemies jumped to, the enemies pierced, and the walls bounced off.
    int catapulzCount = 0;
    int throughCount = 0;
    int wallBounceCount = 0;
    float extraDamageRatio = 0;
};

}  // namespace tarnwick
