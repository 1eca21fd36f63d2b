#include <algorithm>

#include "engine/canvas/CanvasParts.h"
#include "engine/canvas/GlyphPainter.h"
#include "engine/canvas/ShapedText.h"

namespace tarnwick {
namespace {

// A gradient runs between these heights of a line: from the top of a capital to the baseline.
constexpr float GRADIENT_START = 0.2f;
constexpr float GRADIENT_END = 0.8f;
// Accents and outlines may stand out of a span's bounds by this share of its height.
constexpr float OVERHANG = 0.5f;

}  // namespace

// Letters are drawn one by one from the atlas, so a text never seen before rasterises nothing.
void Canvas::DrawText(const TextLayout& text, Vec2 topLeft, const TextPaint& paint) {
    const ShapedText* shaped = text.shaped();
    if (!shaped) return;
    Parts& parts = *_parts;
    const Scope scope(*this);
    Transform(Affine::Translation(topLeft) * Affine::Scaling(Vec2(shaped->scale)));
    const float restingScale =
        std::exchange(parts.restingScale, parts.restingScale * shaped->scale);

    const auto isVisible = [this](const ShapedSpan& span) {
        const Rect& box = span.bounds;
        const float more = box.height * OVERHANG;
        return IsVisible({box.x - more, box.y - more, box.width + 2 * more, box.height + 2 * more});
    };
    // All outlines come first, or each would cut into the letter before it.
    if (paint.outlineWidth > 0 && paint.outline.a > 0) {
        for (const ShapedSpan& span : shaped->spans)
            if (isVisible(span))
                parts.EmitGlyphs(span, paint.outlineWidth, paint.outline, paint.outline);
    }
    for (const ShapedSpan& span : shaped->spans) {
        if (!isVisible(span)) continue;
        const Color top = span.color.value_or(paint.color);
        const Color bottom = (span.color ? span.bottomColor : paint.bottomColor).value_or(top);
        parts.EmitGlyphs(span, 0, top, bottom);
        if (span.underline) DrawBox(*span.underline, ShapeStyle::Flat(bottom));
        if (!span.picture.empty()) DrawPicture(span.picture, span.bounds);
    }
    parts.restingScale = restingScale;
}

void Canvas::Parts::EmitGlyphs(const ShapedSpan& span, float outlineWidth, const Color& top,
                               const Color& bottom) {
    const float scale = RasterScale();
    Affine toTarget = state.transform * Affine::Scaling(Vec2(1 / scale));
    if (!span.glyphs.empty() && toTarget.xAxis.y == 0) {
        // A baseline on a whole pixel keeps the level strokes crisp.
        const float baseline = state.transform.Apply(span.glyphs.front().pen).y;
        toTarget.origin.y += std::round(baseline) - baseline;
    }

    const glm::vec4 topShade = Shade(top), bottomShade = Shade(bottom);
    const auto shadeAt = [&](float y) {
        const float share = (y / scale - span.bounds.y) / span.bounds.height;
        const float along = (share - GRADIENT_START) / (GRADIENT_END - GRADIENT_START);
        return glm::mix(topShade, bottomShade, std::clamp(along, 0.0f, 1.0f));
    };
    for (const ShapedGlyph& glyph : span.glyphs) {
        const float size = glyph.size * scale, outline = (outlineWidth + glyph.swell) * scale;
        const RasterKey key(uint64_t{reinterpret_cast<uintptr_t>(glyph.face)},
                            uint64_t{glyph.index}, size, outline);
        const AtlasEntry entry = atlas.Get(key, [&] { return PaintGlyph(glyph, size, outline); });
        if (entry.size.x == 0) continue;
        const Vec2 extent = Vec2(entry.size) + 2 * Atlas::REACH;
        const Vec2 min = glyph.pen * scale + Vec2(entry.offset) - Atlas::REACH;
        const Vec2 texel = Vec2(entry.corner) - Atlas::REACH;
        Emit(*entry.texture,
             Patch(min, min + extent, texel, texel + extent, shadeAt(min.y),
                   shadeAt(min.y + extent.y)),
             toTarget);
    }
}

}  // namespace tarnwick
