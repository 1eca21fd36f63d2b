#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/draw/Extent.h"
#include "engine/draw/Material.h"

namespace tarnwick {

class Mesh;
class Texture;

// How a list is looked at. The defaults look along +z, as the UI does.
struct Viewpoint {
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    // In world units.
    float inkWidth = 0.035f;
    bool closeUp = false;
    // Figures in the UI have no ground: their shadows stay at their feet.
    bool hasGround = true;
    // World to clip space. When it is given, models that it cannot see are left out.
    std::optional<glm::mat4> cull;
};

// What one view of one frame shows, in world space, gathered so that each mesh and each picture
// takes one draw call. Gathering needs no graphics device.
class DrawList {
public:
    struct Instance {
        glm::mat3x4 rows;
        glm::vec4 tint;
        float saturation;
    };

    struct ModelBatch {
        std::shared_ptr<const Mesh> mesh;
        bool translucent;
        bool reflected;
        std::vector<Instance> instances;
    };

    struct SpriteVertex {
        Vec3 position;
        Vec2 uv;
        glm::vec<4, uint8_t> color;  // premultiplied
    };

    struct SpriteKey {
        int order;
        std::string picture;
        // Shown in place of the picture: one that was painted while the game runs.
        const Texture* painted = nullptr;

        auto operator<=>(const SpriteKey&) const = default;
    };
    // Four vertices to a quad, by order and picture.
    using SpriteBatches = std::map<SpriteKey, std::vector<SpriteVertex>>;

    struct Quad {
        Vec3 center;
        // From the centre to the picture's right and top edges.
        Vec3 right;
        Vec3 up;
        Color color{1, 1, 1, 1};
    };

    struct RibbonPoint {
        Vec3 position;
        float width;
        Color color;
    };

    explicit DrawList(const Viewpoint& view) : _view(view) {}

    void AddModel(const std::shared_ptr<const Mesh>& mesh, const glm::mat4& toWorld,
                  const Material& material);
    // A painted texture takes the place of the material's picture; the list only refers to it.
    void AddQuads(std::span<const Quad> quads, const Material& material,
                  const Texture* painted = nullptr);
    // A band that faces the viewer, with the picture's width stretched along it.
    void AddRibbon(std::span<const RibbonPoint> points, const Material& material);
    // A quad that faces the viewer, turned anticlockwise, and brought forward to clear the floor.
    Quad Billboard(Vec3 center, Vec2 size, float degrees) const;

    const Viewpoint& view() const { return _view; }
    const std::vector<ModelBatch>& models() const { return _models; }
    const SpriteBatches& sprites() const { return _sprites; }
    // Around all that was added, its ink left out.
    const Extent& extent() const { return _extent; }

private:
    SpriteVertex MakeVertex(Vec3 position, Vec2 uv, Color color, const Material& material);

    Viewpoint _view;
    std::vector<ModelBatch> _models;
    SpriteBatches _sprites;
    Extent _extent;
};

}  // namespace tarnwick
