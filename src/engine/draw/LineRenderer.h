#pragma once

#include "engine/draw/Renderer.h"

namespace tarnwick {

// A band that faces the viewer. Its width is in world units, whatever its object's scale.
class RibbonRenderer : public Renderer {
public:
    RibbonRenderer() { material.picture = "Sprite/Beam"; }

    template <class V>
    void Fields(V& visit) {
        Renderer::Fields(visit);
        visit("widthMultiplier, widths, colors", widthMultiplier, widths, colors);
    }

    float widthMultiplier = 0.2f;
    // Both are spread evenly from the first point, or a trail's head, to the last.
    List<float> widths;
    List<Color> colors;

protected:
    void DrawThrough(const List<Vec3>& worldPoints, DrawList& list) const;
};

// A line through points: a beam, a bolt of lightning.
class LineRenderer : public RibbonRenderer {
public:
    void SetPositionCount(int count) { positions.resize(std::max(count, 0)); }
    void SetPosition(int index, Vec3 point) { positions[index] = point; }
    void Draw(DrawList& list) const override;

    template <class V>
    void Fields(V& visit) {
        RibbonRenderer::Fields(visit);
        visit("positions, useWorldSpace", positions, useWorldSpace);
    }

    List<Vec3> positions{Vec3(0), Vec3(0, 0, 1)};
    bool useWorldSpace = false;
};

// The streak that a moving object leaves.
class TrailRenderer : public RibbonRenderer {
public:
    TrailRenderer() { widths = {1, 0}; }

    // Call it after a jump, or the trail spans the gap.
    void Clear() { _marks.clear(); }
    void Draw(DrawList& list) const override;

    template <class V>
    void Fields(V& visit) {
        RibbonRenderer::Fields(visit);
        visit("time", time);
    }

    // How long a stretch of it stays, in game seconds.
    float time = 0.15f;

private:
    struct Mark {
        Vec3 position;
        float madeAt;
    };

    void OnDisable() override { Clear(); }
    void OnLateUpdate() override;

    // The newest first. They are few, and a list keeps its room from flight to flight.
    List<Mark> _marks;
};

}  // namespace tarnwick
