#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace tarnwick {

// Steps an object along the Bézier curve of six control points, over and over. The points are read
// in the world and the object is placed locally, so its parent should lie at the origin.
class ParticleTarget : public Behaviour {
public:
    // Samples the curve. With too few control points or samples, nothing moves.
    void Init();

    template <class V>
    void Fields(V& visit) {
        visit("points, point_tranList, pointCount", points, point_tranList, pointCount);
        visit("ball, lookTarget, time0, IsMove", ball, lookTarget, time0, IsMove);
    }

    // The control points are the children of `points`, unless they are listed.
    Ref<SceneObject> points;
    List<Ref<SceneObject>> point_tranList;
    int pointCount = 100;
    Ref<SceneObject> ball;
    // The ball faces it until near the end, and else faces its way.
    Ref<SceneObject> lookTarget;
    // Seconds between steps; 0 steps in every frame.
    float time0 = 0;
    bool IsMove = true;

private:
    void OnWake() override { Init(); }
    void OnUpdate() override;

    List<Vec3> _samples;
    int _next = 1;
    float _timer = 0;
};

}  // namespace tarnwick
