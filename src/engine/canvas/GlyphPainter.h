#pragma once

#include "engine/canvas/Atlas.h"

namespace tarnwick {

struct ShapedGlyph;

// The glyph in white, `size` pixels to the em and swollen by `outline` pixels, placed from its pen.
Raster PaintGlyph(const ShapedGlyph& glyph, float size, float outline);

}  // namespace tarnwick
