#pragma once

#include "engine/tween/Tween.h"
#include "game/ui/UIParticle.h"

namespace tarnwick {

// Plays particle effects in the UI, and clears them away.
namespace UIParticleTool {

// A negative `childIndex` puts it on top.
Ref<UIParticle> PlayParticle(const Template& effect, const Ref<Container>& parent, Vec2 position,
                             bool autoDestroy = true, int childIndex = -1,
                             Action onComplete = nullptr, bool needZoom = true);
// On the root.
Ref<UIParticle> PlayParticle(const Template& effect, Vec3 position, Action onComplete = nullptr,
                             bool needZoom = true);

// Along points of the stage; three or more are rounded into `smooth` pieces. Fewer than two are an
// error, and the tween is empty. Without a parent it flies on the root.
Tween FlyParticle(const Template& effect, const List<Vec3>& path, float duration,
                  Ref<Container> parent = nullptr, Action onComplete = nullptr,
                  Ease ease = Ease::LINEAR, int smooth = 10);
// `smooth` + 1 points of the Catmull-Rom spline through three or more.
List<Vec3> SmoothPath(const List<Vec3>& path, int smooth);

}  // namespace UIParticleTool
}  // namespace tarnwick
