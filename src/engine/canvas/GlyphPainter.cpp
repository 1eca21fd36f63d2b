/*
 * Turns one glyph into a white bitmap by tracing its path twice: once on a tiny surface just to
 * measure it, then on an image sized to hold the ink and its outline.
 */
#include "engine/canvas/GlyphPainter.h"

#include "engine/canvas/ShapedText.h"
#include "engine/gl/CairoImage.h"

namespace tarnwick {
namespace {

void TraceGlyph(cairo_t* cr, const ShapedGlyph& glyph, float size) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(cr, glyph.face);
    cairo_set_font_size(cr, size);
    const cairo_glyph_t placed{glyph.index, 0, 0};
    cairo_glyph_path(cr, &placed, 1);
}

}  // namespace

Raster PaintGlyph(const ShapedGlyph& glyph, float size, float outline) {
    const CairoImage ruler(1, 1);
    TraceGlyph(ruler.context(), glyph, size);
    glm::dvec2 min, max;
    cairo_path_extents(ruler.context(), &min.x, &min.y, &max.x, &max.y);
    // A glyph without ink, such as a space, ends here with an empty raster.
    if (max.x <= min.x) return {};

    // Rounds outwards: ink from 0.3 to 7.6 with an outline of 1 gives corner -1 and extent 10.
    const glm::ivec2 corner(glm::floor(min - double{outline}));
    const glm::ivec2 extent = glm::ivec2(glm::ceil(max + double{outline})) - corner;
    const CairoImage image(extent.x, extent.y);
    cairo_t* cr = image.context();
    cairo_translate(cr, -corner.x, -corner.y);
    TraceGlyph(cr, glyph, size);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A stroke straddles its path, so half of this width reaches outside.
    cairo_set_line_width(cr, 2 * outline);
    cairo_stroke(cr);
    return {image.ToBitmap(), corner};
}

}  // namespace tarnwick
