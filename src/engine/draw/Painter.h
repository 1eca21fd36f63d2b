#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/draw/DrawList.h"
#include "engine/gl/GpuBuffer.h"
#include "engine/gl/Shader.h"
#include "engine/gl/Texture.h"
#include "engine/gl/VertexArray.h"

namespace tarnwick {

// Sends draw lists to the graphics device, and keeps their meshes and pictures there.
class Painter {
public:
    // Needs a current OpenGL context.
    Painter();

    // Draws into the bound target, which must have depth.
    void Paint(const DrawList& list, const glm::mat4& worldToClip);

private:
    struct DeviceMesh {
        GpuBuffer vertices;
        GpuBuffer indices;
        GpuBuffer instances{GpuBuffer::Usage::EVERY_FRAME};
        VertexArray array;
        size_t indexCount = 0;
    };

    void PaintModels(const DrawList& list, bool translucent);
    void UploadSprites(const DrawList& list);
    void PaintSprites(const DrawList& list, bool onGround);
    DeviceMesh& MeshOnDevice(const std::shared_ptr<const Mesh>& mesh, bool closeUp);
    const Texture& PictureOnDevice(const std::string& path, bool closeUp);

    Shader _modelShader;
    Shader _spriteShader;
    std::map<std::pair<std::shared_ptr<const Mesh>, bool>, DeviceMesh> _meshes;
    std::map<std::pair<std::string, bool>, Texture> _pictures;
    GpuBuffer _spriteVertices{GpuBuffer::Usage::EVERY_FRAME};
    GpuBuffer _spriteIndices;
    VertexArray _spriteArray;
    size_t _indexedQuads = 0;
};

}  // namespace tarnwick
