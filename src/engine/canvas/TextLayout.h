#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tarnwick {

// A stretch of UTF-8 text in one style, or one picture set in the line. "\n" breaks the line.
struct TextRun {
    std::string text;
    // Unset, the colour that the text is drawn with. With both, a gradient down each line.
    std::optional<Color> color;
    std::optional<Color> bottomColor;
    // Zero is the size of the format.
    float size = 0;
    bool underline = false;
    // What TextLayout::LinkAt answers over this run.
    std::string link;
    std::string picture;
    // Zero is a picture a little taller than the letters, in its own proportions.
    Vec2 pictureSize{0, 0};
};

enum class TextAlign { LEFT, CENTER, RIGHT };

// Everything but the runs that decides where the letters go.
struct TextFormat {
    // The game's own face by name, for a text that keeps it whatever the default font of the UI.
    static constexpr const char* OWN_FONT = "Quicksand";

    // The height of the em square.
    float size = 36;
    // Empty is the game's own face. Other faces stand behind it for the letters that it lacks.
    std::string font;
    // The room for the text; zero is no limit. Lines are aligned within the width, or without one
    // within the longest line.
    float width = 0;
    float height = 0;
    TextAlign align = TextAlign::LEFT;
    bool wrap = false;
    // Makes the text smaller until it fits the room, with no word broken.
    bool shrink = false;
    float lineSpacing = 0;
    float letterSpacing = 0;
    // Heavier than the ordinary face, which is already bold, for a word that has to stand out.
    bool bold = false;
};

// How a layout is coloured. Changing it never lays the text out again.
struct TextPaint {
    Color color{1, 1, 1, 1};
    std::optional<Color> bottomColor;
    Color outline{0, 0, 0, 0};
    // How far the outline reaches beyond the letters: an eighth of the type size suits white text.
    float outlineWidth = 0;
};

struct ShapedText;

// Text that has been shaped and broken into lines, with its top left corner at the origin. It needs
// no window, is cheap to copy, and equal texts share their work.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(const std::string& text, const TextFormat& format);
    TextLayout(const std::vector<TextRun>& runs, const TextFormat& format);

    // The language ("zh-CN", "ja", "th") that picks letter forms for layouts made from now on,
    // and the direction in which their paragraphs run.
    static void SetLanguage(const std::string& tag, bool rightToLeft = false);

    // The width of the longest line and the height of all lines, after shrinking.
    Vec2 size() const;
    int lineCount() const;
    // Below 1 if the text was shrunk.
    float scale() const;
    // Letters for which no installed face has a shape.
    int missingGlyphCount() const;
    // Lines that begin inside a phrase of a language written without spaces, such as Japanese.
    int brokenPhraseCount() const;
    // Empty where there is no link.
    std::string LinkAt(Vec2 point) const;
    // Where the next letter would go; it has no width.
    Rect endCaret() const;

    const ShapedText* shaped() const { return _shaped.get(); }

private:
    std::shared_ptr<const ShapedText> _shaped;
};

}  // namespace tarnwick
