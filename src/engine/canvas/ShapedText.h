#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

typedef struct _cairo_font_face cairo_font_face_t;

namespace tarnwick {

// One shape of one face, at the place of its pen on the baseline.
struct ShapedGlyph {
    cairo_font_face_t* face;
    unsigned index;
    Vec2 pen;
    float size;
    // How much thicker than its face it is drawn, on every side.
    float swell;
};

// What one line shows of one run.
struct ShapedSpan {
    Rect bounds;
    std::vector<ShapedGlyph> glyphs;
    std::optional<Color> color;
    std::optional<Color> bottomColor;
    std::optional<Rect> underline;
    std::string link;
    // Fills the bounds.
    std::string picture;
};

// The result of laying text out, before `scale` shrinks it.
struct ShapedText {
    std::vector<ShapedSpan> spans;
    Vec2 size{0, 0};
    float scale = 1;
    int lineCount = 0;
    int missingGlyphCount = 0;
    // Lines that begin inside a phrase of a language written without spaces.
    int brokenPhraseCount = 0;
    // The words of each line, in order, as the line breaks left them.
    std::vector<std::string> lines;
    Rect endCaret;
};

}  // namespace tarnwick
