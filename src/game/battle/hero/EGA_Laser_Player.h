#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

class NormalBullet;
class LineRenderer;

// Makes a beam of the hero's or pet's bullet beside it. When the bullet is fired, this lays its
// whole way out at once, with the bounces and jumps that a flying one would make.
class EGA_Laser_Player : public Behaviour {
public:
    // The straight stretches, each with a BoxCollider. Their number limits the beam's turns.
    List<Ref<LineRenderer>> lstLine;
    // By stretch; there may be fewer, or none.
    List<Ref<SceneObject>> lstHitEffect;

    template <class V>
    void Fields(V& visit) {
        visit("lstLine, lstHitEffect", lstLine, lstHitEffect);
    }

protected:
    void OnWake() override;

private:
    struct Stop;

    void OnInit();
    // Lays out that stretch and those after it.
    void SetLine(Vec3 start, Vec3 direction, int index);
    Stop FindStop(Vec3 start, Vec3 direction) const;
    bool IsStoppedBy(const SceneObject& thing) const;
    void ShowStretch(int index, Vec3 start, Vec3 direction, float length);
    // Spends a bounce or a jump. Zero when the beam ends there.
    Vec3 TurnAt(const Stop& stop, Vec3 direction);

    Ref<NormalBullet> _bullet;
    Ref<SceneObject> _lastCatapulzEnemy;
};

}  // namespace tarnwick
