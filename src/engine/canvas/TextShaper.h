#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <pango/pangocairo.h>

#include "engine/canvas/GObjectPtr.h"
#include "engine/canvas/ShapedText.h"
#include "engine/canvas/TextLayout.h"
#include "engine/system/PhraseBreaks.h"

namespace tarnwick {

// Turns runs into glyphs with Pango, and remembers the texts that were asked for lately. Nothing
// is hinted, so a layout is the same at every size of the window.
class TextShaper {
public:
    // More than any screen shows at once, and few enough that the numbers of a run of battles
    // (damage, coins, seconds) do not heap up in memory: at most twice this many are kept.
    static constexpr size_t RECENT_TEXT_COUNT = 1024;

    // Texts that do not wrap, of which the broken lines are kept to be placed in another room.
    static constexpr size_t RECENT_PARAGRAPH_COUNT = 64;

    TextShaper();
    ~TextShaper();

    void SetLanguage(const std::string& tag, bool rightToLeft = false);
    std::shared_ptr<const ShapedText> Shape(const std::vector<TextRun>& runs,
                                            const TextFormat& format);
    size_t rememberedCount() const { return _recent.size() + _older.size(); }

private:
    class Paragraph;
    using Cache = std::unordered_map<uint64_t, std::shared_ptr<const ShapedText>>;
    using Face = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;

    using Paragraphs = std::unordered_map<uint64_t, std::unique_ptr<Paragraph>>;

    ShapedText ShapeAnew(const std::vector<TextRun>& runs, const TextFormat& format);
    cairo_font_face_t* KeepFaceOf(PangoFont* font);

    GObjectPtr<PangoContext> _context;
    std::string _families;
    // Languages written with spaces between words break lines only there.
    bool _breaksAtSpacesOnly = false;
    // Japanese and Chinese keep small kana and punctuation from starting a line, opening brackets
    // from ending one, and a last character from standing alone.
    bool _keepsCjkLineEdges = false;
    // Japanese, Chinese and Thai keep a number on the line of the counter after it; Korean keeps
    // whole words already.
    bool _keepsNumbersWithCounters = false;
    // Thai leaves no space between its words, and its dictionary parts compounds such as
    // "มหากาพย์": a coloured run, a name that the text marks, such as a rarity, is one word.
    bool _keepsColouredWordsWhole = false;
    // Empty in a language whose lines may break between any two of its characters.
    std::unique_ptr<PhraseBreaks> _phrases;
    // Glyphs and the atlas know a face by its address, so none is ever let go.
    std::unordered_map<cairo_font_face_t*, Face> _faces;
    // When the recent texts are too many, they become the older ones and those are forgotten.
    Cache _recent;
    Cache _older;
    Paragraphs _recentParagraphs;
    Paragraphs _olderParagraphs;
};

}  // namespace tarnwick
