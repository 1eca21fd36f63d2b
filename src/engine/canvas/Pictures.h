#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/gl/Bitmap.h"

// The game's SVG pictures, by resource path without the extension. None of this needs a window.
namespace tarnwick::Pictures {

bool Exists(const std::string& path);
// The size that the picture gives itself. A missing picture is reported once, and has no size.
Vec2 SizeOf(const std::string& path);
// The picture stretched to a size in pixels; transparent if it is missing.
Bitmap Rasterise(const std::string& path, int width, int height);

}  // namespace tarnwick::Pictures
