/*
 * Hands meshes to the draw list. A ModelRenderer gives its object's present matrix; a PosedModel
 * keeps the meshes and matrices that it found when it was made, and so no longer needs the figure
 * to draw.
 */
#include "engine/draw/ModelRenderer.h"

#include "engine/draw/DrawList.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarnwick {

REGISTER_COMPONENT(ModelRenderer);

void ModelRenderer::Tint(const SceneObject& figure, Color color, float light) {
    for (const auto& renderer : figure.FindAllInChildren<ModelRenderer>()) {
        renderer->material.color = color;
        renderer->material.light = light;
    }
}

void ModelRenderer::Draw(DrawList& list) const {
    list.AddModel(mesh, object().WorldMatrix(), material);
}

PosedModel::PosedModel(const SceneObject& figure) {
    for (const auto& renderer : figure.FindAllInChildren<ModelRenderer>()) {
        // A part that is not running now stays out of the pose for good.
        if (renderer->IsRunning())
            _parts.emplace_back(renderer->mesh, renderer->object().WorldMatrix());
    }
}

void PosedModel::Draw(DrawList& list, const Material& material) const {
    for (const auto& [mesh, toWorld] : _parts) list.AddModel(mesh, toWorld, material);
}

}  // namespace tarnwick
