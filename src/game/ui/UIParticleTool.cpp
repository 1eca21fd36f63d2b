/*
 * Creates UIParticle widgets that start playing at once, either fixed at a point or flown along a
 * path. Both routes go through AddParticle, then hang the clean-up on completion: the effect's own
 * end for PlayParticle, the tween's end for FlyParticle. A path of three or more points is first
 * turned into curve samples by SmoothPath.
 */
#include "game/ui/UIParticleTool.h"

#include "engine/core/Log.h"
#include "engine/draw/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

Ref<UIParticle> AddParticle(const Template& effect, Container& parent, int childIndex,
                            bool needZoom) {
    const auto particle = Widget::Make<UIParticle>(effect, true, needZoom);
    // Pinned, it takes no place in a row or a column.
    particle->Center();
    parent.AddChildAt(particle, childIndex < 0 ? parent.childCount() : childIndex);
    return particle;
}

// Between b and c.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
    // At u = 0 this gives exactly b and at u = 1 exactly c, so neighbouring pieces meet at the
    // path's points.
    return 0.5f * ((-a + 3.f * b - 3.f * c + d) * (u * u * u) +
                   (2.f * a - 5.f * b + 4.f * c - d) * (u * u) + (c - a) * u + 2.f * b);
}

}  // namespace

Ref<UIParticle> UIParticleTool::PlayParticle(const Template& effect, const Ref<Container>& parent,
                                             Vec2 position, bool autoDestroy, int childIndex,
                                             Action onComplete, bool needZoom) {
    const Ref<UIParticle> particle = AddParticle(effect, *parent, childIndex, needZoom);
    particle->SetPosition(position);
    particle->onPlayComplete.Add(particle, [=] {
        // The widget is disposed of before the callback runs, so onComplete must not count on it
        // still being in the UI.
        if (autoDestroy) particle->Dispose();
        onComplete();
    });
    return particle;
}

Ref<UIParticle> UIParticleTool::PlayParticle(const Template& effect, Vec3 position,
                                             Action onComplete, bool needZoom) {
    return PlayParticle(effect, UiRoot::inst(), Vec2(position), true, -1, std::move(onComplete),
                        needZoom);
}

Tween UIParticleTool::FlyParticle(const Template& effect, const List<Vec3>& path, float duration,
                                  Ref<Container> parent, Action onComplete, Ease ease, int smooth) {
    if (path.Count() < 2) {
        Log::Error("@UIParticalTool fly ptah must more than 1 position!");
        return {};
    }
    if (!parent) parent = UiRoot::inst();
    const Ref<UIParticle> particle = AddParticle(effect, *parent, -1, true);
    const auto moveTo = [=](Vec3 point) {
        particle->SetPosition(parent->StageToLocal(Vec2(point)));
    };
    // Moved to the start before the trail is cleared; otherwise the trail could keep a streak from
    // where the widget was created.
    moveTo(path[0]);
    if (const auto trail = particle->particle()->FindInChildren<TrailRenderer>()) trail->Clear();
    return Tweens::Path(particle, path.Count() == 2 ? path : SmoothPath(path, smooth), duration,
                        moveTo)
        .SetEase(ease)
        .OnComplete([=] {
            particle->Dispose();
            onComplete();
        });
}

List<Vec3> UIParticleTool::SmoothPath(const List<Vec3>& path, int smooth) {
    const int last = path.Count() - 1;
    const bool closed = path[0] == path[last];
    // The spline needs a neighbour beyond each end. An open path mirrors one: 0 followed by 10
    // gets -10 in front. A closed path A, B, C, A borrows across the seam and becomes C, A, B, C,
    // A, B, so the curve runs smoothly through A.
    List<Vec3> points{closed ? path[last - 1] : 2.f * path[0] - path[1]};
    for (const Vec3& point : path) points.Add(point);
    points.Add(closed ? path[1] : 2.f * path[last] - path[last - 1]);

    // Zero or less would divide by zero below; one piece gives just the two ends.
    const int pieces = std::max(smooth, 1);
    List<Vec3> samples;
    for (int i = 0; i <= pieces; ++i) {
        // Samples are spread evenly over the legs, whatever their lengths. With four points and
        // ten pieces, i = 5 gives 3 * 5 / 10 = 1.5: leg 1, halfway.
        const float along = static_cast<float>(i * last) / static_cast<float>(pieces);
        // At the last sample along equals last; the clamp keeps the final leg with u = 1, where
        // points[k + 3] is still in range.
        const int k = std::min(static_cast<int>(along), last - 1);
        samples.Add(CatmullRom(points[k], points[k + 1], points[k + 2], points[k + 3],
                               along - static_cast<float>(k)));
    }
    return samples;
}

}  // namespace tarnwick
