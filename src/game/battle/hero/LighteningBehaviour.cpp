/*
 * Redraws a line as a jagged bolt at a set interval, with new inner points and a new frame of its
 * picture each time. It works in the late update, so end points set earlier in the frame are used
 * at once.
 */
#include "game/battle/hero/LighteningBehaviour.h"

#include "engine/core/Time.h"
#include "engine/draw/LineRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {

REGISTER_COMPONENT(LighteningBehaviour);

void LighteningBehaviour::OnWake() {
    // Seeding by object id gives different bolts their own flicker.
    _random = RandomStream(object().id());
    _lineRenderer = object().Get<LineRenderer>();
    _lineRenderer->useWorldSpace = true;
    _lineRenderer->SetPositionCount(positionCount);
    _lineRenderer->material.textureScale = {1.f / textureColumns, 1.f / textureRows};
}

void LighteningBehaviour::OnLateUpdate() {
    // OnEnable sets the last time one interval below zero, so a bolt just enabled is drawn without
    // waiting.
    if (Time::Now() - _lastUpdateTime < updateInterval) return;
    _lastUpdateTime = Time::Now();
    Redraw();
}

void LighteningBehaviour::Redraw() {
    LineRenderer& line = *_lineRenderer;
    const int last = positionCount - 1;
    line.SetPositionCount(positionCount);
    line.SetPosition(0, point1);
    line.SetPosition(last, point2);
    // Two points 10 apart with the default values give 10 * 0.1 / 5 = 0.2 to either side on each
    // axis. The ends never stray.
    const float reach = Math::Distance(point1, point2) * pointsDisplacement / positionCount;
    const auto stray = [&] { return _random.Range(-reach, reach); };
    for (int index = 1; index < last; ++index) {
        const Vec3 straight = Math::Lerp(point1, point2, static_cast<float>(index) / last);
        line.SetPosition(index, straight + Vec3{stray(), stray(), stray()});
    }
    line.material.textureOffset = DrawFrameOffset();
}

// Every odd frame stands for the first.
Vec2 LighteningBehaviour::DrawFrameOffset() {
    const int frame = _random.Range(0, textureColumns * textureRows);
    if (frame % 2 != 0) return {0, 0};
    // In a grid of 2 by 16, frame 6 is column 0 and row 3, which gives the offset (0, 0.1875).
    return Vec2(frame % textureColumns, frame / textureColumns) / Vec2(textureColumns, textureRows);
}

}  // namespace tarnwick
