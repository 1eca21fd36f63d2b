/*
 * Samples a curve into points once, in Init, and then moves the ball to the next of them at each
 * step of OnUpdate.
 */
#include "game/ui/ParticleTarget.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {
namespace {

constexpr int CONTROL_POINTS = 6;
constexpr int FINAL_APPROACH_STEPS = 10;

// Takes the points by value because it overwrites them: each pass blends neighbours and leaves one
// point fewer, until one remains.
Vec3 Bezier(std::array<Vec3, CONTROL_POINTS> points, float t) {
    for (int count = CONTROL_POINTS - 1; count > 0; --count) {
        for (int i = 0; i < count; ++i) points[i] = Math::Lerp(points[i], points[i + 1], t);
    }
    return points[0];
}

}  // namespace

REGISTER_COMPONENT(ParticleTarget);

void ParticleTarget::Init() {
    if (points && point_tranList.empty()) point_tranList = points->Children();
    _samples.clear();
    _next = 1;
    // The walk starts and restarts at index 1, so it needs two samples.
    if (point_tranList.Count() < CONTROL_POINTS || pointCount < 2) return;
    std::array<Vec3, CONTROL_POINTS> controls;
    for (int i = 0; i < CONTROL_POINTS; ++i) controls[i] = point_tranList[i]->position();
    for (int i = 0; i < pointCount; ++i) {
        // The fraction stops short of 1: with 100 samples the last lies at 0.99.
        _samples.Add(Bezier(controls, static_cast<float>(i) / static_cast<float>(pointCount)));
    }
}

void ParticleTarget::OnUpdate() {
    if (_samples.empty()) return;
    _timer += Time::Delta();
    if (_timer <= time0 || !IsMove) return;
    _timer = 0;
    const bool watching = lookTarget && _next < _samples.Count() - FINAL_APPROACH_STEPS;
    ball->LookAt(watching ? lookTarget->position() : _samples[_next]);
    ball->SetLocalPosition(_samples[_next]);
    if (++_next == _samples.Count()) _next = 1;
}

}  // namespace tarnwick
