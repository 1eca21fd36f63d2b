#include "engine/canvas/TextShaper.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/canvas/Atlas.h"
#include "engine/canvas/Pictures.h"

namespace tarnwick {
namespace {

// In ems. Lines have one height whichever faces they use, so a layout holds in every language.
constexpr float LINE_HEIGHT = 1.25f;
constexpr float BASELINE_BELOW_MIDDLE = 0.34f;
constexpr float INLINE_PICTURE_HEIGHT = 1.2f;
constexpr float UNDERLINE_DROP = 0.12f;
constexpr float UNDERLINE_HEIGHT = 0.07f;

// Shrinking goes in steps, so that shrunk texts share their glyphs.
constexpr float SHRINK_STEP = 0.95f;
constexpr float SMALLEST_SCALE = 0.25f;
constexpr float FIT_TOLERANCE = 0.5f;
// A single line may stand out of its box by the empty room above and below its letters.
constexpr float SINGLE_LINE_INK_SHARE = 0.85f;
// No face of the languages comes heavier than bold, which every text is, so a bold text swells its
// letters by this many ems on every side, and spaces them by twice that so that they keep apart.
constexpr float BOLD_SWELL = 0.035f;

constexpr const char* OWN_FAMILY = TextFormat::OWN_FONT;

// Faces that are light even at their boldest; swollen by this many ems they match the others.
constexpr std::pair<std::string_view, float> SWELLS[] = {
    {OWN_FAMILY, 0.016f},
    {"NanumSquareRound", 0.03f},
};

// The faces behind the font names that the languages ask for (docs/assets.md). The face of the
// language comes first; the game's own face and the others behind it fill in what it lacks. A name
// that is not here is taken for a family.
constexpr std::pair<std::string_view, std::string_view> NAMED_FACES[] = {
    // The Chinese of these comes from the CJK face behind them all.
    {"FZY4JW", OWN_FAMILY},
    {"Kanit-ExtraBoldItalic", "Quicksand,Noto Sans Thai"},
    {"MochiyPopOne-Regular", "Quicksand,MotoyaLMaru"},
    {"GothicA1-ExtraBold", "NanumSquareRound"},
    {"RobotoSlab-ExtraBold", "Roboto Slab"},
};

std::string FacesNamed(const std::string& name) {
    for (const auto& [known, families] : NAMED_FACES) {
        if (known == name) return std::string(families);
    }
    return name;
}

constexpr const char* OBJECT_REPLACEMENT = "\xef\xbf\xbc";

// Japanese and Chinese lines start with none of these: small kana, the long vowel mark, closing
// brackets and punctuation. Pango already keeps most punctuation back, but not the small kana.
constexpr std::u32string_view NO_LINE_START =
    U"、。，．・：；？！゛゜ヽヾゝゞ々〻ー〜～‐…‥」』）〕］｝〉》】〙〗〟’”｠»"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"｡｣､ｧｨｩｪｫｬｭｮｯｰ,.:;?!)]}%";
// ...and end with none of these opening brackets.
constexpr std::u32string_view NO_LINE_END = U"「『（〔［｛〈《【〘〖〝‘“｟«｢([{";

// A word in katakana (a loanword such as "クリア") reads as one, so it stays on one line unless it
// is long.
constexpr int LONGEST_WHOLE_KATAKANA_WORD = 10;

bool IsKatakana(char32_t letter) {
    return (letter >= U'\u30A1' && letter <= U'\u30FA') || letter == U'\u30FC' ||
           (letter >= U'\uFF66' && letter <= U'\uFF9F');
}

// Whether [start, end) is one character, with nothing after it but what may not start a line.
bool IsOneLetter(const char* start, const char* end) {
    if (start >= end) return false;
    for (const char* at = g_utf8_next_char(start); at < end; at = g_utf8_next_char(at)) {
        if (NO_LINE_START.find(g_utf8_get_char(at)) == std::u32string_view::npos) return false;
    }
    return true;
}

bool IsDigit(char32_t letter) {
    return (letter >= U'0' && letter <= U'9') || (letter >= U'\uFF10' && letter <= U'\uFF19');
}

// A letter of a script written without spaces between its words: the counters that follow a
// number ("秒", "回", "วิ", "초") are among them.
bool IsCounterLetter(char32_t letter) {
    return (letter >= U'\u0E01' && letter <= U'\u0E5B') ||  // Thai
           (letter >= U'\u1100' && letter <= U'\u11FF') ||  // Hangul jamo
           (letter >= U'\u3041' && letter <= U'\u30FF') ||  // kana
           (letter >= U'\u3400' && letter <= U'\u4DBF') ||
           (letter >= U'\u4E00' && letter <= U'\u9FFF') ||
           (letter >= U'\uAC00' && letter <= U'\uD7A3') ||
           (letter >= U'\uF900' && letter <= U'\uFAFF') || letter == U'\u3005';
}

// Forbids a line break anywhere inside the bytes [start, end).
void KeepTogether(PangoAttrList* attributes, size_t start, size_t end) {
    PangoAttribute* together = pango_attr_allow_breaks_new(false);
    together->start_index = static_cast<guint>(start);
    together->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes, together);
}

int ToPango(float length) { return pango_units_from_double(length); }
float FromPango(int units) { return static_cast<float>(units) / PANGO_SCALE; }

std::string FamiliesFor(const std::string& language) {
    const char* region = language.starts_with("ja")   ? "JP"
                         : language.starts_with("ko") ? "KR"
                         : language == "zh-TW" || language == "zh-HK" || language == "zh-Hant"
                             ? "TC"
                             : "SC";
    return OWN_FAMILY + std::string(",Noto Sans,Noto Sans Thai,Noto Sans CJK ") + region;
}

float SwellOf(PangoFont* font) {
    PangoFontDescription* description = pango_font_describe(font);
    const char* family = pango_font_description_get_family(description);
    float swell = 0;
    for (const auto& [swollen, ems] : SWELLS) {
        if (family && family == swollen) swell = ems;
    }
    pango_font_description_free(description);
    return swell;
}

uint64_t Digest(const std::vector<TextRun>& runs, const TextFormat& format) {
    RasterKey key(format.size, format.font, format.width, format.height,
                  static_cast<int>(format.align), format.wrap, format.shrink, format.lineSpacing,
                  format.letterSpacing, format.bold);
    constexpr Color UNSET{-1, -1, -1, -1};
    for (const TextRun& run : runs) {
        key.Add(RasterKey(run.text, run.color.value_or(UNSET), run.bottomColor.value_or(UNSET),
                          run.size, run.underline, run.link, run.picture, run.pictureSize.x,
                          run.pictureSize.y)
                    .digest());
    }
    return key.digest();
}

std::string ValidUtf8(const std::string& text) {
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1),
                                                         g_free);
    return valid.get();
}

float AlignShare(TextAlign align) {
    return align == TextAlign::LEFT ? 0 : align == TextAlign::CENTER ? 0.5f : 1;
}

}  // namespace

// The work on one text.
class TextShaper::Paragraph {
public:
    Paragraph(TextShaper& shaper, const std::vector<TextRun>& runs, const TextFormat& format)
        : _shaper(shaper),
          _runs(runs),
          _format(format),
          _layout(pango_layout_new(shaper._context.get())) {
        SetFont();
        SetRuns();
    }

    ShapedText Shape() {
        pango_layout_set_wrap(_layout.get(),
                              _format.shrink ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
        BreakLines();
        if (!_format.wrap) _broken = _text;
        return Place();
    }

    // The same text in another room. The lines of a text that does not wrap are the same in any
    // room, so only the shrinking and the alignment are done again.
    ShapedText ShapeIn(const TextFormat& room) {
        _format.width = room.width;
        _format.height = room.height;
        _format.align = room.align;
        _text = _broken;
        return Place();
    }

private:
    struct Line {
        std::vector<PangoGlyphItem*> items;
        Vec2 size{0, 0};
        float typeSize = 0;
    };

    ShapedText Place() {
        while (_format.shrink && !Fits() && _text.scale > SMALLEST_SCALE) {
            _text.scale *= SHRINK_STEP;
            if (_format.wrap) BreakLines();
        }
        const float room = _format.width > 0 ? _format.width / _text.scale : _text.size.x;
        float top = 0;
        for (const Line& line : _lines) {
            AddLine(line, {(room - line.size.x) * AlignShare(_format.align), top});
            top += line.size.y + _format.lineSpacing;
        }
        return std::move(_text);
    }

    float SizeOf(const TextRun& run) const { return run.size > 0 ? run.size : _format.size; }

    Vec2 PictureSize(const TextRun& run) const {
        const Vec2 own = glm::max(Pictures::SizeOf(run.picture), 1.0f);
        Vec2 size = run.pictureSize;
        if (size.y <= 0)
            size.y = size.x > 0 ? size.x * own.y / own.x : SizeOf(run) * INLINE_PICTURE_HEIGHT;
        if (size.x <= 0) size.x = size.y * own.x / own.y;
        return size;
    }

    const TextRun& RunAt(int byte) const {
        return _runs[std::ranges::upper_bound(_runEnds, byte) - _runEnds.begin()];
    }

    void SetFont() {
        const std::string families =
            (_format.font.empty() ? "" : FacesNamed(_format.font) + ",") + _shaper._families;
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, families.c_str());
        pango_font_description_set_weight(font,
                                          _format.bold ? PANGO_WEIGHT_HEAVY : PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font, ToPango(std::max(_format.size, 1.0f)));
        pango_layout_set_font_description(_layout.get(), font);
        pango_font_description_free(font);
    }

    void SetRuns() {
        std::string whole;
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
        const float spacing =
            _format.letterSpacing + (_format.bold ? 2 * BOLD_SWELL * _format.size : 0);
        if (spacing != 0)
            pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(ToPango(spacing)));
        for (const TextRun& run : _runs) {
            const auto start = static_cast<guint>(whole.size());
            whole += run.picture.empty() ? ValidUtf8(run.text) : OBJECT_REPLACEMENT;
            const auto add = [&](PangoAttribute* attribute) {
                attribute->start_index = start;
                attribute->end_index = static_cast<guint>(whole.size());
                pango_attr_list_insert(attributes, attribute);
            };
            // The colour is only the run's number: it keeps Pango from joining two runs.
            add(pango_attr_foreground_new(static_cast<guint16>(_runEnds.size()), 0, 0));
            if (run.size > 0) add(pango_attr_size_new_absolute(ToPango(run.size)));
            if (!run.picture.empty()) {
                const PangoRectangle room{0, 0, ToPango(PictureSize(run).x), 0};
                add(pango_attr_shape_new(&room, &room));
            }
            if (_shaper._keepsColouredWordsWhole && run.color && run.picture.empty() &&
                run.text.find(' ') == std::string::npos) {
                _wholeWords.emplace_back(start, whole.size());
            }
            _runEnds.push_back(static_cast<int>(whole.size()));
        }
        if (_shaper._breaksAtSpacesOnly) KeepWordsWhole(whole, attributes);
        if (_shaper._keepsCjkLineEdges) KeepLineEdges(whole, attributes);
        if (_shaper._phrases) KeepPhrasesWhole(whole, attributes);
        if (_shaper._keepsNumbersWithCounters) KeepNumbersWithCounters(whole, attributes);
        KeepNoBreakSpaces(whole, attributes);
        for (const auto& [start, end] : _wholeWords) {
            if (FitsOnALine(whole, start, end)) KeepTogether(attributes, start, end);
        }
        pango_layout_set_auto_dir(_layout.get(), false);
        pango_layout_set_text(_layout.get(), whole.data(), static_cast<int>(whole.size()));
        pango_layout_set_attributes(_layout.get(), attributes);
        _attributes.reset(attributes);
        _whole = std::move(whole);
    }

    // Glues each character that may not start a line to the one before it, each that may not end
    // a line to the one after it, and the letters of a katakana word to one another.
    void KeepLineEdges(const std::string& text, PangoAttrList* attributes) const {
        // A katakana word is kept whole while it takes at most half a line.
        const int wholeWord =
            _format.wrap && _format.width > 0
                ? std::min(LONGEST_WHOLE_KATAKANA_WORD,
                           static_cast<int>(_format.width / std::max(_format.size, 1.0f)) / 2)
                : 0;
        const char* const begin = text.data();
        const char* const end = begin + text.size();
        const char* previous = nullptr;
        const char* word = nullptr;
        int wordLength = 0;
        for (const char* at = begin; at < end; previous = at, at = g_utf8_next_char(at)) {
            const char32_t letter = g_utf8_get_char(at);
            const char* next = g_utf8_next_char(at);
            if (previous && NO_LINE_START.find(letter) != std::u32string_view::npos)
                KeepTogether(attributes, previous - begin, next - begin);
            if (next < end && NO_LINE_END.find(letter) != std::u32string_view::npos)
                KeepTogether(attributes, at - begin, g_utf8_next_char(next) - begin);
            if (IsKatakana(letter)) {
                if (!word) {
                    word = at;
                    wordLength = 0;
                }
                ++wordLength;
            }
            if (word && (!IsKatakana(letter) || next >= end)) {
                const char* wordEnd = IsKatakana(letter) ? next : at;
                if (wordLength > 1 && wordLength <= wholeWord)
                    KeepTogether(attributes, word - begin, wordEnd - begin);
                word = nullptr;
            }
        }
    }

    // A line that ends with "8" and a next that begins with "秒間" read as two numbers, or as
    // none: a number is glued to the counter right after it, and in Thai, which writes a space
    // between them ("8 วิ"), across that one space.
    static void KeepNumbersWithCounters(const std::string& text, PangoAttrList* attributes) {
        const char* const begin = text.data();
        const char* const end = begin + text.size();
        for (const char* at = begin; at < end; at = g_utf8_next_char(at)) {
            if (!IsDigit(g_utf8_get_char(at))) continue;
            const char* counter = g_utf8_next_char(at);
            if (counter < end && *counter == ' ') ++counter;
            if (counter >= end || IsDigit(g_utf8_get_char(counter))) continue;
            if (IsCounterLetter(g_utf8_get_char(counter)))
                KeepTogether(attributes, at - begin, g_utf8_next_char(counter) - begin);
        }
    }

    // A no-break space, or a word joiner between two letters, holds the letters on either side of
    // it on one line, as it does in Latin script, also in Thai, whose word breaking would
    // otherwise break a line at it.
    static void KeepNoBreakSpaces(const std::string& text, PangoAttrList* attributes) {
        const char* const begin = text.data();
        for (const std::string_view noBreak : {"\u00A0", "\u2060"}) {
            for (size_t at = text.find(noBreak); at != std::string::npos;
                 at = text.find(noBreak, at + 1)) {
                const char* before = at > 0 ? g_utf8_find_prev_char(begin, begin + at) : begin + at;
                const char* after = begin + at + noBreak.size();
                if (after < begin + text.size()) after = g_utf8_next_char(after);
                KeepTogether(attributes, before - begin, after - begin);
            }
        }
    }

    // Glues the characters of each phrase that fits on a line to one another, and in a longer
    // one those of each of its words; it breaks between them.
    void KeepPhrasesWhole(const std::string& text, PangoAttrList* attributes) {
        _lineStarts = _shaper._phrases->Of(text);
        if (!_format.wrap || _format.width <= 0) return;
        const long lineLength = static_cast<long>(_format.width / std::max(_format.size, 1.0f));
        const auto glue = [&](size_t start, size_t end) {
            const long length = g_utf8_strlen(text.data() + start, static_cast<long>(end - start));
            if (length > 1 && length <= lineLength) KeepTogether(attributes, start, end);
            return length <= lineLength;
        };
        std::vector<size_t> words;
        const size_t phraseCount = _lineStarts.size();
        size_t start = 0;
        for (size_t index = 0; index <= phraseCount; ++index) {
            const size_t end = index < phraseCount ? _lineStarts[index] : text.size();
            if (!glue(start, end)) {
                if (words.empty()) words = _shaper._phrases->WordsOf(text);
                size_t wordStart = start;
                for (auto word = std::ranges::upper_bound(words, start);
                     word != words.end() && *word < end; ++word) {
                    glue(wordStart, *word);
                    _lineStarts.push_back(wordStart = *word);
                }
                glue(wordStart, end);
            }
            start = end;
        }
        std::ranges::sort(_lineStarts);
    }

    // Whether [start, end) of `text` has no more characters than an em-wide line of the format.
    bool FitsOnALine(const std::string& text, size_t start, size_t end) const {
        if (!_format.wrap || _format.width <= 0) return false;
        const long lineLength = static_cast<long>(_format.width / std::max(_format.size, 1.0f));
        return g_utf8_strlen(text.data() + start, static_cast<long>(end - start)) <= lineLength;
    }

    // How many lines begin inside a phrase, or inside a word of a phrase too long for its line;
    // or inside a word that the language keeps whole and that would fit on a line.
    int BrokenPhraseCount() const {
        const auto insideWord = [&](size_t start) {
            return std::ranges::any_of(_wholeWords, [&](const std::pair<size_t, size_t>& word) {
                return start > word.first && start < word.second &&
                       FitsOnALine(_whole, word.first, word.second);
            });
        };
        int broken = 0;
        for (GSList* node = pango_layout_get_lines_readonly(_layout.get()); node;
             node = node->next) {
            const auto start =
                static_cast<size_t>(static_cast<PangoLayoutLine*>(node->data)->start_index);
            const bool afterNewLine = start > 0 && _whole[start - 1] == '\n';
            if (start == 0 || afterNewLine) continue;
            if ((_shaper._phrases && !std::ranges::binary_search(_lineStarts, start)) ||
                insideWord(start))
                ++broken;
        }
        return broken;
    }

    int WidthOfLayout() const {
        PangoRectangle logical;
        pango_layout_get_extents(_layout.get(), nullptr, &logical);
        return logical.width;
    }

    // A last line of one character (and its punctuation) looks lost: the character before it goes
    // down to join it, unless the text then no longer fits its lines.
    void KeepLastCharacterCompany() {
        pango_layout_set_attributes(_layout.get(), _attributes.get());
        const int count = pango_layout_get_line_count(_layout.get());
        if (count < 2) return;
        const PangoLayoutLine* last = pango_layout_get_line_readonly(_layout.get(), count - 1);
        const char* const begin = _whole.data();
        const char* const start = begin + last->start_index;
        if (!IsOneLetter(start, start + last->length)) return;
        const char* before = g_utf8_find_prev_char(begin, start);
        if (!before || *before == '\n') return;
        const int widest = std::max(WidthOfLayout(), pango_layout_get_width(_layout.get()));
        PangoAttrList* glued = pango_attr_list_copy(_attributes.get());
        KeepTogether(glued, before - begin, start - begin + last->length);
        pango_layout_set_attributes(_layout.get(), glued);
        pango_attr_list_unref(glued);
        if (pango_layout_get_line_count(_layout.get()) != count || WidthOfLayout() > widest)
            pango_layout_set_attributes(_layout.get(), _attributes.get());
    }

    // Korean is broken between any two syllables by default, as Chinese is; each word is kept
    // whole here instead, across runs too. A word wider than the room then overflows or shrinks.
    static void KeepWordsWhole(const std::string& text, PangoAttrList* attributes) {
        constexpr const char* SPACES = " \t\n\r";
        for (size_t start = text.find_first_not_of(SPACES); start != std::string::npos;) {
            const size_t end = std::min(text.find_first_of(SPACES, start), text.size());
            PangoAttribute* whole = pango_attr_allow_breaks_new(false);
            whole->start_index = static_cast<guint>(start);
            whole->end_index = static_cast<guint>(end);
            pango_attr_list_insert(attributes, whole);
            start = text.find_first_not_of(SPACES, end);
        }
    }

    Line Measure(const PangoLayoutLine& source) const {
        Line line;
        for (GSList* node = source.runs; node; node = node->next) {
            auto* item = static_cast<PangoGlyphItem*>(node->data);
            const TextRun& run = RunAt(item->item->offset);
            line.items.push_back(item);
            line.size.x += FromPango(pango_glyph_string_get_width(item->glyphs));
            line.typeSize = std::max(line.typeSize, SizeOf(run));
            if (!run.picture.empty()) line.size.y = std::max(line.size.y, PictureSize(run).y);
        }
        if (line.items.empty()) line.typeSize = _format.size;
        line.size.y = std::max(line.size.y, line.typeSize * LINE_HEIGHT);
        return line;
    }

    void BreakLines() {
        // The tolerance lets a text that is given its own width keep its lines.
        if (_format.wrap && _format.width > 0)
            pango_layout_set_width(_layout.get(),
                                   ToPango((_format.width + FIT_TOLERANCE / 2) / _text.scale));
        if (_shaper._keepsCjkLineEdges && _format.wrap && _format.width > 0)
            KeepLastCharacterCompany();
        _lines.clear();
        _text.size = {0, -_format.lineSpacing};
        _text.lines.clear();
        for (GSList* node = pango_layout_get_lines_readonly(_layout.get()); node;
             node = node->next) {
            const auto& source = *static_cast<PangoLayoutLine*>(node->data);
            _text.lines.push_back(_whole.substr(source.start_index, source.length));
            const Line& line = _lines.emplace_back(Measure(source));
            _text.size.x = std::max(_text.size.x, line.size.x);
            _text.size.y += line.size.y + _format.lineSpacing;
        }
        _text.lineCount = static_cast<int>(_lines.size());
        _text.brokenPhraseCount = BrokenPhraseCount();
    }

    bool Fits() const {
        const Vec2 size = _text.size * _text.scale - FIT_TOLERANCE;
        const float height = size.y * (_lines.size() == 1 ? SINGLE_LINE_INK_SHARE : 1);
        return (_format.width <= 0 || size.x <= _format.width) &&
               (_format.height <= 0 || height <= _format.height);
    }

    void AddLine(const Line& line, Vec2 corner) {
        const float middle = corner.y + line.size.y / 2;
        Vec2 pen(corner.x, middle + line.typeSize * BASELINE_BELOW_MIDDLE);
        for (const PangoGlyphItem* item : line.items) {
            const TextRun& run = RunAt(item->item->offset);
            const float width = FromPango(pango_glyph_string_get_width(item->glyphs));
            ShapedSpan span{.color = run.color,
                            .bottomColor = run.bottomColor,
                            .link = run.link,
                            .picture = run.picture};
            const float size = SizeOf(run);
            if (run.picture.empty()) {
                const float top = pen.y - size * (LINE_HEIGHT / 2 + BASELINE_BELOW_MIDDLE);
                span.bounds = {pen.x, top, width, size * LINE_HEIGHT};
                span.glyphs = Glyphs(*item, pen, size);
            } else {
                const Vec2 picture = PictureSize(run);
                span.bounds = {pen.x, middle - picture.y / 2, picture.x, picture.y};
            }
            if (run.underline)
                span.underline =
                    Rect{pen.x, pen.y + size * UNDERLINE_DROP, width, size * UNDERLINE_HEIGHT};
            _text.spans.push_back(std::move(span));
            pen.x += width;
        }
        _text.endCaret = {pen.x, corner.y, 0, line.size.y};
    }

    std::vector<ShapedGlyph> Glyphs(const PangoGlyphItem& item, Vec2 pen, float size) {
        cairo_font_face_t* face = _shaper.KeepFaceOf(item.item->analysis.font);
        const float bold = _format.bold ? BOLD_SWELL : 0;
        const float swell = face ? size * (SwellOf(item.item->analysis.font) + bold) : 0;
        std::vector<ShapedGlyph> glyphs;
        for (const PangoGlyphInfo& info : std::span(item.glyphs->glyphs, item.glyphs->num_glyphs)) {
            const Vec2 offset(FromPango(info.geometry.x_offset), FromPango(info.geometry.y_offset));
            const bool isMissing = (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
            _text.missingGlyphCount += isMissing;
            // Glyph 0 is a face's own sign for a letter that it lacks.
            if (face && info.glyph != PANGO_GLYPH_EMPTY)
                glyphs.push_back({face, isMissing ? 0 : info.glyph, pen + offset, size, swell});
            pen.x += FromPango(info.geometry.width);
        }
        return glyphs;
    }

    TextShaper& _shaper;
    const std::vector<TextRun> _runs;
    TextFormat _format;
    GObjectPtr<PangoLayout> _layout;
    // The runs' attributes, before any glue for the last line.
    std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)> _attributes{
        nullptr, pango_attr_list_unref};
    std::string _whole;
    // Where a line may begin in `_whole`, in a language that keeps its phrases whole.
    std::vector<size_t> _lineStarts;
    // The byte ranges of `_whole` that are each one word, in a language that keeps them whole.
    std::vector<std::pair<size_t, size_t>> _wholeWords;
    std::vector<int> _runEnds;
    std::vector<Line> _lines;
    ShapedText _text;
    // The text as its lines were broken, before it was shrunk and aligned.
    ShapedText _broken;
};

TextShaper::TextShaper()
    : _context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(_context.get(), false);
    SetLanguage("en");
}

TextShaper::~TextShaper() = default;

void TextShaper::SetLanguage(const std::string& tag, bool rightToLeft) {
    pango_context_set_base_dir(_context.get(),
                               rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    pango_context_set_language(_context.get(), pango_language_from_string(tag.c_str()));
    _families = FamiliesFor(tag);
    _breaksAtSpacesOnly = tag.starts_with("ko");
    _keepsCjkLineEdges = tag.starts_with("ja") || tag.starts_with("zh");
    _keepsNumbersWithCounters = _keepsCjkLineEdges || tag.starts_with("th");
    _keepsColouredWordsWhole = tag.starts_with("th");
    _phrases = PhraseBreaks::For(tag);
    _recent.clear();
    _older.clear();
    _recentParagraphs.clear();
    _olderParagraphs.clear();
}

std::shared_ptr<const ShapedText> TextShaper::Shape(const std::vector<TextRun>& runs,
                                                    const TextFormat& format) {
    const uint64_t digest = Digest(runs, format);
    if (const auto found = _recent.find(digest); found != _recent.end()) return found->second;
    const auto older = _older.find(digest);
    auto text = older != _older.end() ? older->second
                                      : std::make_shared<const ShapedText>(ShapeAnew(runs, format));
    if (_recent.size() >= RECENT_TEXT_COUNT) _older = std::exchange(_recent, {});
    return _recent.emplace(digest, std::move(text)).first->second;
}

// A label is often measured in several rooms as its screen is laid out: first without one, then in
// the room that it is given. A text that does not wrap keeps its lines, which are most of the work.
ShapedText TextShaper::ShapeAnew(const std::vector<TextRun>& runs, const TextFormat& format) {
    if (format.wrap) return Paragraph(*this, runs, format).Shape();
    TextFormat anyRoom = format;
    anyRoom.width = 0;
    anyRoom.height = 0;
    anyRoom.align = TextAlign::LEFT;
    const uint64_t lines = Digest(runs, anyRoom);
    for (Paragraphs* kept : {&_recentParagraphs, &_olderParagraphs}) {
        if (const auto found = kept->find(lines); found != kept->end())
            return found->second->ShapeIn(format);
    }
    auto paragraph = std::make_unique<Paragraph>(*this, runs, format);
    ShapedText text = paragraph->Shape();
    if (_recentParagraphs.size() >= RECENT_PARAGRAPH_COUNT)
        _olderParagraphs = std::exchange(_recentParagraphs, {});
    _recentParagraphs.emplace(lines, std::move(paragraph));
    return text;
}

cairo_font_face_t* TextShaper::KeepFaceOf(PangoFont* font) {
    cairo_scaled_font_t* scaled =
        font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
    if (!scaled) return nullptr;
    cairo_font_face_t* face = cairo_scaled_font_get_font_face(scaled);
    if (!_faces.contains(face))
        _faces.emplace(face, Face(cairo_font_face_reference(face), cairo_font_face_destroy));
    return face;
}

}  // namespace tarnwick
