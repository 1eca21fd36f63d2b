#pragma once

#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

class EnemyBulletBehaviour;
class LineRenderer;

// Makes an enemy bullet a beam along its facing, which ends at a wall or is reflected by it as
// often as the bullet may bounce. Each segment is a child with a line and a box collider of its
// own.
class EGA_Laser : public Behaviour {
public:
    List<Ref<LineRenderer>> lstLine;
    // For the segments' ends; there may be fewer.
    List<Ref<SceneObject>> lstHitEffect;
    JSON_FIELDS(lstLine, lstHitEffect)

private:
    void OnWake() override;
    void OnUpdate() override;

    void OnInitCallback() { HideLinesFrom(0); }
    void SetLine(Vec3 position, Vec3 direction, int lineIndex);
    void HideLinesFrom(int lineIndex);

    Ref<EnemyBulletBehaviour> _bullet;
};

}  // namespace tarnwick
