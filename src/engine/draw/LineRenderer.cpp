/*
 * Turns lists of points into ribbons of the draw list. DrawThrough gives each point a width and a
 * colour by its place in the list; a line feeds it its positions, a trail the marks that
 * OnLateUpdate lays and drops.
 */
#include "engine/draw/LineRenderer.h"

#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

void RibbonRenderer::DrawThrough(const List<Vec3>& worldPoints, DrawList& list) const {
    if (worldPoints.Count() < 2) return;
    std::vector<DrawList::RibbonPoint> points;
    for (int i = 0; i < worldPoints.Count(); ++i) {
        // The share goes by index, not distance: of 5 points, the second gets 1/4.
        const float t = static_cast<float>(i) / (worldPoints.Count() - 1);
        points.push_back({worldPoints[i], widthMultiplier * SampleEvenly(widths, t, 1.f),
                          SampleEvenly(colors, t, Color())});
    }
    list.AddRibbon(points, material);
}

void LineRenderer::Draw(DrawList& list) const {
    List<Vec3> points = positions;
    if (!useWorldSpace) {
        for (Vec3& point : points) point = object().TransformPoint(point);
    }
    DrawThrough(points, list);
}

void TrailRenderer::OnLateUpdate() {
    constexpr float LEAST_STEP = 0.02f;
    const Vec3 here = object().position();
    while (!_marks.empty() && Time::Now() - _marks.back().madeAt > time) _marks.pop_back();
    // An object at rest loses its marks until none is left, then lays one, which alone draws
    // nothing.
    if (_marks.empty() || Math::Distance(here, _marks.front().position) > LEAST_STEP) {
        _marks.Insert(0, {here, Time::Now()});
    }
}

void TrailRenderer::Draw(DrawList& list) const {
    List<Vec3> points;
    for (const Mark& mark : _marks) points.Add(mark.position);
    DrawThrough(points, list);
}

}  // namespace tarnwick
