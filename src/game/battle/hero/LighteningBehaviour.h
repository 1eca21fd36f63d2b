#pragma once

#include "engine/core/Random.h"
#include "engine/data/JsonFields.h"
#include "engine/scene/Behaviour.h"

namespace tarnwick {

class LineRenderer;

// Makes the line on its object a flickering bolt between two points of the world. The line's
// picture is a grid of frames.
class LighteningBehaviour : public Behaviour {
public:
    Vec3 point1{0};
    Vec3 point2{0};
    int textureColumns = 2;
    int textureRows = 16;
    // Seconds between two shapes.
    float updateInterval = 0.03f;
    int positionCount = 5;
    // How far the inner points stray, as a share of the length over the number of points.
    float pointsDisplacement = 0.1f;
    JSON_FIELDS(point1, point2, textureColumns, textureRows, updateInterval, positionCount,
                pointsDisplacement)

protected:
    void OnWake() override;
    void OnEnable() override { _lastUpdateTime = -updateInterval; }

private:
    void OnLateUpdate() override;
    void Redraw();
    Vec2 DrawFrameOffset();

    Ref<LineRenderer> _lineRenderer;
    RandomStream _random;
    float _lastUpdateTime = 0;
};

}  // namespace tarnwick
