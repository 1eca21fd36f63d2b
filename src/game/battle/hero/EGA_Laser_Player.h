#pragma once

#include "engine/scene/Behaviour.h"

namespace tarnwick {

class NormalBullet;
class LineRenderer;

// Makes a beam of the hero's bullet beside it. When the bullet is fired, this lays its whole way
// out at once, with the bounces and jumps that a flying one would make.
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
    // Where a stretch ends, and on what.
    struct Stop;

    void OnWake() override;
    // Lays the beam out anew, from the muzzle.
    void OnInit();
    // The way a stretch that ends at the stop looks. This beam keeps the way it was sent.
    virtual Vec3 AimAt(const Stop& /*stop*/, Vec3 /*start*/, Vec3 direction) const {
        return direction;
    }
    // Draws the stretch's line from its start to this far ahead.
    virtual void DrawStretch(LineRenderer& line, float length) const;

    Ref<NormalBullet> _bullet;

private:
    // Lays out that stretch and those after it.
    void SetLine(Vec3 start, Vec3 direction, int index);
    Stop FindStop(Vec3 start, Vec3 direction) const;
    bool IsStoppedBy(const SceneObject& thing) const;
    void ShowStretch(int index, Vec3 start, Vec3 direction, float length);
    // Spends a bounce or a jump. Zero when the beam ends there.
    Vec3 TurnAt(const Stop& stop, Vec3 direction);

    Ref<SceneObject> _lastCatapulzEnemy;
};

// A pet's beam. An enemy just behind the muzzle stops it and turns it round, a stretch that
// carries a lightning line is drawn as lightning, and the bullet keeps any set-up it had before.
class PetBulletLaser : public EGA_Laser_Player {
protected:
    void OnWake() override;
    Vec3 AimAt(const Stop& stop, Vec3 start, Vec3 direction) const override;
    void DrawStretch(LineRenderer& line, float length) const override;
};

}  // namespace tarnwick
