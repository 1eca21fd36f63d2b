#pragma once

#include <memory>

#include "engine/draw/Renderer.h"

namespace tarnwick {

class Mesh;

// Draws the primitives of one node. A template gives one to each node that has shapes.
class ModelRenderer : public Renderer {
public:
    // Sets "_Color" and "_Light" of a whole figure. White and 1 give it its own colours.
    static void Tint(const SceneObject& figure, Color color, float light = 1);

    void Draw(DrawList& list) const override;

    std::shared_ptr<const Mesh> mesh;
};

// A figure as it stood at one moment, for after-images. It outlives the figure.
class PosedModel {
public:
    PosedModel() = default;
    explicit PosedModel(const SceneObject& figure);

    void Draw(DrawList& list, const Material& material) const;

private:
    List<std::pair<std::shared_ptr<const Mesh>, Mat4>> _parts;
};

}  // namespace tarnwick
