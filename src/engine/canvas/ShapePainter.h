#pragma once

#include <span>

#include "engine/canvas/ShapeStyle.h"
#include "engine/gl/Bitmap.h"

// Paints shapes into bitmaps. Every length here, those of the style too, is in pixels.
namespace tarnwick::ShapePainter {

// How far from a box's sides (x) and from its top and bottom (y) its details reach. Between
// those borders it can be stretched.
glm::ivec2 BoxBorder(const ShapeStyle& style, float glossHeight);

// The gradient is `topShare` of the way along at the top border's end, and as far from its end
// at the bottom border's start: so a box that is painted short looks right when stretched.
Bitmap Box(glm::ivec2 size, const ShapeStyle& style, float glossHeight, float topShare);
Bitmap Ellipse(glm::ivec2 size, const ShapeStyle& style);
Bitmap Polygon(glm::ivec2 size, std::span<const Vec2> points, const ShapeStyle& style);

}  // namespace tarnwick::ShapePainter
