/*
 * Answers questions about text that one global shaper has laid out, holding a shared result that
 * it never changes. That result is in sizes from before shrinking, so lengths are multiplied by
 * the scale on the way out. A default layout holds no result and answers with zeros, empty strings
 * and a scale of 1.
 */
#include "engine/canvas/TextLayout.h"

#include "engine/canvas/TextShaper.h"
#include "engine/core/Global.h"

namespace tarnwick {

TextLayout::TextLayout(const std::string& text, const TextFormat& format)
    : TextLayout(std::vector{TextRun{.text = text}}, format) {}

TextLayout::TextLayout(const std::vector<TextRun>& runs, const TextFormat& format)
    : _shaped(GlobalState<TextShaper>().Shape(runs, format)) {}

void TextLayout::SetLanguage(const std::string& tag, bool rightToLeft) {
    GlobalState<TextShaper>().SetLanguage(tag, rightToLeft);
}

Vec2 TextLayout::size() const { return _shaped ? _shaped->size * _shaped->scale : Vec2(0); }

int TextLayout::lineCount() const { return _shaped ? _shaped->lineCount : 0; }

float TextLayout::scale() const { return _shaped ? _shaped->scale : 1; }

int TextLayout::missingGlyphCount() const { return _shaped ? _shaped->missingGlyphCount : 0; }

int TextLayout::brokenPhraseCount() const { return _shaped ? _shaped->brokenPhraseCount : 0; }

std::string TextLayout::LinkAt(Vec2 point) const {
    if (!_shaped) return {};
    // Points go the other way: at a scale of 0.5, 30 is looked up at 60. The first span hit
    // decides, even without a link.
    for (const ShapedSpan& span : _shaped->spans)
        if (span.bounds.Contains(point / scale())) return span.link;
    return {};
}

Rect TextLayout::endCaret() const {
    if (!_shaped) return {};
    const Rect& caret = _shaped->endCaret;
    return {caret.x * scale(), caret.y * scale(), 0, caret.height * scale()};
}

}  // namespace tarnwick
