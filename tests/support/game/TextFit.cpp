#include "support/game/TextFit.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/canvas/ShapedText.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/system/PhraseBreaks.h"
#include "game/battle/screens/SkillCards.h"
#include "game/data/GameText.h"
#include "support/Rects.h"
#include "widgets/Button.h"
#include "widgets/Container.h"
#include "widgets/TextField.h"

namespace tarnwick {
namespace {

// No text is shrunk below this to fit, at the design size; a smaller one is not shrunk at all.
constexpr float SMALLEST_TYPE = 28;
constexpr float TOLERANCE = 1;
// A type size drawn a hair under the smallest is the smallest, rounded.
constexpr float SIZE_ROUNDING = 0.05f;
constexpr float SINGLE_LINE_INK_SHARE = 0.85f;
// At the design size: the ink of a button's top edge and a little air, and its lip below, where
// its words would be cut or lost.
constexpr float BUTTON_EDGE = 6;
constexpr float BUTTON_LIP = 10;
// The ink of a button's side and a little air, which its words keep clear of.
constexpr float BUTTON_SIDE = 10;
constexpr float TALLEST_BUTTON = 240;

// In these faces every letter of their languages is drawn by the one face, so that no word mixes
// two.
bool IsWhole(const LangueConfig& language) { return language.fontName == "RobotoSlab-ExtraBold"; }

bool HasChinese(std::string_view text) {
    // The first bytes of U+3000 to U+9FFF.
    return std::ranges::any_of(text,
                               [](unsigned char byte) { return byte >= 0xE3 && byte <= 0xE9; });
}

int FaceCount(const TextLayout& layout) {
    std::set<const void*> faces;
    for (const ShapedSpan& span : layout.shaped()->spans) {
        for (const ShapedGlyph& glyph : span.glyphs) faces.insert(glyph.face);
    }
    return static_cast<int>(faces.size());
}

// A line of a text of several that holds a number and nothing else, cut from the word that it
// counts ("Wave" above, "5" alone below).
std::optional<std::string> LoneNumberOf(const TextLayout& layout) {
    if (layout.lineCount() < 2 || !layout.shaped()) return std::nullopt;
    for (const std::string& line : layout.shaped()->lines) {
        const std::string_view words = Text::Trim(line);
        if (!words.empty() && std::ranges::all_of(words, [](unsigned char letter) {
                return std::isdigit(letter) || letter == ',' || letter == '.';
            }))
            return Format("leaves the number \"{0}\" alone on a line", words);
    }
    return std::nullopt;
}

// A Thai line that begins with the ordinal "ที่" and its number, cut from the word that it numbers
// ("บท" above, "ที่ 5" below, for "chapter 5").
std::optional<std::string> LoneOrdinalOf(const TextLayout& layout, const LangueConfig& language) {
    constexpr std::string_view ORDINAL = "ที่";
    if (language.langueCode != "th" || layout.lineCount() < 2 || !layout.shaped())
        return std::nullopt;
    for (const std::string& line : layout.shaped()->lines) {
        std::string_view rest = Text::Trim(line);
        if (!rest.starts_with(ORDINAL)) continue;
        rest.remove_prefix(ORDINAL.size());
        for (const std::string_view space : {" ", "\u00A0"}) {
            if (rest.starts_with(space)) rest.remove_prefix(space.size());
        }
        if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front())))
            return Format(
                "begins the line \"{0}\" with an ordinal cut from the word that it numbers",
                Text::Trim(line));
    }
    return std::nullopt;
}

// A text without the spaces and joiners at its end, which a line may keep there.
std::string_view WithoutTrailingJoins(std::string_view text) {
    constexpr std::string_view JOINS[] = {" ", "\n", "\u00A0", "\u2060"};
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view join : JOINS) {
            if (text.ends_with(join)) {
                text.remove_suffix(join.size());
                trimmed = true;
            }
        }
    }
    return text;
}

// The words that take a number right after them in the current language, as the wordings of the
// chapter rewards place their numbers: "Chapter" and "Wave" of "Chapter {0}, Wave {1}",
// "チャプター" of "チャプター{0}", "第" of "第{1}關". A word runs back from its number to a space,
// a mark or another number.
std::vector<std::string> NumberedWords() {
    std::vector<std::string> words;
    for (const SourceText& wording :
         {GameText::ARICHIEVEMENT_REWARD_TOP, GameText::ARICHIEVEMENT_REWARD_HERO_TOP,
          GameText::ARICHIEVEMENT_REWARD_TOP_CHALLENGE,
          GameText::ARICHIEVEMENT_REWARD_HERO_TOP_CHALLENGE, GameText::ARICHIEVEMENT_REWARD_BOTTOM,
          GameText::ARICHIEVEMENT_REWARD_HERO_BOTTOM,
          GameText::ARICHIEVEMENT_REWARD_BOTTOM_CHALLENGE,
          GameText::ARICHIEVEMENT_REWARD_HERO_BOTTOM_CHALLENGE}) {
        const std::string text = wording();
        for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
            const std::string_view before =
                WithoutTrailingJoins(std::string_view(text).substr(0, at));
            size_t start = before.size();
            while (start > 0 && WithoutTrailingJoins(before.substr(0, start)).size() == start &&
                   (static_cast<unsigned char>(before[start - 1]) >= 0x80 ||
                    std::isalpha(static_cast<unsigned char>(before[start - 1]))))
                --start;
            const std::string word(before.substr(start));
            if (!word.empty() && std::ranges::find(words, word) == words.end())
                words.push_back(word);
        }
    }
    return words;
}

// A line that begins with a number while the word that it numbers ends the line above, or the
// tail of that word does ("Chapter" above, "5, Wave 3" below).
std::optional<std::string> NumberCutFromItsWordOf(const TextLayout& layout) {
    if (layout.lineCount() < 2 || !layout.shaped()) return std::nullopt;
    const std::vector<std::string>& lines = layout.shaped()->lines;
    std::vector<std::string> words;
    for (size_t index = 1; index < lines.size(); ++index) {
        const std::string_view below = Text::Trim(lines[index]);
        const std::string_view above = WithoutTrailingJoins(Text::Trim(lines[index - 1]));
        if (below.empty() || above.empty() || !std::isdigit(static_cast<unsigned char>(below[0])))
            continue;
        if (words.empty()) words = NumberedWords();
        for (const std::string& word : words) {
            if (above.ends_with(word) || std::string_view(word).ends_with(above))
                return Format("begins the line \"{0}\" with a number cut from \"{1}\" above", below,
                              above);
        }
    }
    return std::nullopt;
}

// Thai words that its dictionary parts into two that read as other words ("ปลด" release,
// "ล็อก" lock; "พลัง" power, "ชีวิต" life): a line may not end inside one. A word joiner written
// inside one is no break.
constexpr std::string_view THAI_WHOLE_WORDS[] = {"ปลดล็อก", "พลังโจมตี", "พลังชีวิต"};
// Thai numbers written as words, and the counters that go with the number before them ("หนึ่ง"
// "ใบ", one chest).
constexpr std::string_view THAI_NUMBER_WORDS[] = {"หนึ่ง", "สอง", "สาม", "สี่",   "ห้า",
                                                  "หก",  "เจ็ด", "แปด", "เก้า", "สิบ"};
constexpr std::string_view THAI_COUNTERS[] = {"ใบ", "ชิ้น",  "ครั้ง", "ตัว",  "อัน",  "คน",  "นัด",
                                              "ลูก", "ดวง", "ขวด", "รอบ", "เท่า", "ดาว", "ช่อง"};
constexpr std::string_view WORD_JOINER = "\u2060";

bool IsThaiLetter(char32_t letter) { return letter >= U'\u0E01' && letter <= U'\u0E5B'; }

// A Thai vowel or tone mark written above or below the letter before it.
bool IsThaiMark(char32_t letter) {
    return letter == U'\u0E31' || (letter >= U'\u0E34' && letter <= U'\u0E3A') ||
           (letter >= U'\u0E47' && letter <= U'\u0E4E');
}

std::u32string LettersOf(std::string_view text) {
    std::u32string letters;
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t letter = length == 1 ? byte : byte & (0x7F >> length);
        for (int next = 1; next < length && at + next < text.size(); ++next)
            letter = (letter << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        letters += letter;
        at += length;
    }
    return letters;
}

// A line without the spaces and joiners at either end, which a line may keep there.
std::string_view Unjoined(std::string_view line) {
    std::string_view text = WithoutTrailingJoins(Text::Trim(line));
    while (text.starts_with(WORD_JOINER)) text.remove_prefix(WORD_JOINER.size());
    return text;
}

// Where a Thai text parts what it reads as one across two lines: a word of those its dictionary
// parts ("ปลด" above "ล็อก"), a number written as a word from the counter after it ("หนึ่ง"
// above "ใบ"), or a figure from the name of what it adds to ("พลังโจมตี" above "+30%"); or where
// its last line holds one short word alone ("ดี)").
std::optional<std::string> ThaiLineFaultOf(const TextLayout& layout, const LangueConfig& language) {
    if (language.langueCode != "th" || layout.lineCount() < 2 || !layout.shaped())
        return std::nullopt;
    const std::vector<std::string>& lines = layout.shaped()->lines;
    for (size_t line = 0; line + 1 < lines.size(); ++line) {
        if (lines[line].ends_with('\n')) continue;
        const std::string_view above = Unjoined(lines[line]);
        const std::string_view below = Unjoined(lines[line + 1]);
        if (above.empty() || below.empty()) continue;
        for (const std::string_view word : THAI_WHOLE_WORDS) {
            for (size_t cut = 1; cut < word.size(); ++cut) {
                if ((static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) continue;
                if (above.ends_with(word.substr(0, cut)) && below.starts_with(word.substr(cut)))
                    return Format("breaks the word \"{0}\", \"{1}\" above \"{2}\"", word, above,
                                  below);
            }
        }
        const std::u32string next = LettersOf(below);
        const bool counted = std::ranges::any_of(
            THAI_COUNTERS, [&](std::string_view counter) { return below.starts_with(counter); });
        for (const std::string_view number : THAI_NUMBER_WORDS) {
            if (above.ends_with(number) && counted)
                return Format("cuts the number \"{0}\" from its counter, \"{1}\" above \"{2}\"",
                              number, above, below);
        }
        const std::u32string before = LettersOf(above);
        if ((next.front() == U'+' || next.front() == U'-') && next.size() > 1 && next[1] >= U'0' &&
            next[1] <= U'9' && IsThaiLetter(before.back()))
            return Format("cuts the figure from what it adds to, \"{0}\" above \"{1}\"", above,
                          below);
    }
    // A last line of at most this many letters, with their marks, stands alone.
    constexpr int FEWEST_LETTERS_OF_A_LAST_LINE = 3;
    const std::u32string last = LettersOf(Unjoined(lines.back()));
    const auto letters = std::ranges::count_if(
        last, [](char32_t letter) { return IsThaiLetter(letter) && !IsThaiMark(letter); });
    const bool onlyWords = std::ranges::none_of(last, [](char32_t letter) {
        return (letter >= U'0' && letter <= U'9') || (letter >= U'\u0E50' && letter <= U'\u0E59');
    });
    if (letters > 0 && letters < FEWEST_LETTERS_OF_A_LAST_LINE && onlyWords &&
        !lines[lines.size() - 2].ends_with('\n'))
        return Format("leaves \"{0}\" alone on its last line", Text::Trim(lines.back()));
    return std::nullopt;
}

}  // namespace

Rect WordsIn(const TextField& field) {
    Rect letters = field.lettersRect();
    const float room = letters.height / std::max(field.textLayout().lineCount(), 1) *
                       (1 - SINGLE_LINE_INK_SHARE) / 2;
    letters.y += room;
    letters.height -= 2 * room;
    return letters;
}

namespace {

// The words of a text, on the stage.
Rect WordsOf(const TextField& field) { return field.LocalRectToStage(WordsIn(field)); }

// Where the title of a button drawn on a shape stands against its face, if partly off it.
std::optional<std::string> ButtonFaceFaultOf(const TextField& field) {
    const Button* button = ButtonAround(field);
    if (!button || !button->HasSolidShape() || field.name != "title") return std::nullopt;
    const Rect words = WordsOf(field);
    const Rect shape = button->RectOnStage();
    const Rect face = {shape.x, shape.y + BUTTON_EDGE, shape.width,
                       shape.height - BUTTON_EDGE - BUTTON_LIP};
    if (!face.Contains(words.centre())) return std::nullopt;
    if (words.x >= face.x - TOLERANCE && words.right() <= face.right() + TOLERANCE &&
        words.y >= face.y - TOLERANCE && words.bottom() <= face.bottom() + TOLERANCE)
        return std::nullopt;
    return Format("stands from {0:F0} to {1:F0} over a button's face from {2:F0} to {3:F0}",
                  words.y - shape.y, words.bottom() - shape.y, BUTTON_EDGE,
                  face.bottom() - shape.y);
}

// Where a word shown on a button drawn on a shape reaches the button's side. A card that takes
// the tap holds badges in its corners, which stand out of it on purpose.
std::optional<std::string> ButtonSideFaultOf(const TextField& field) {
    const Button* button = ButtonAround(field);
    if (!button || !button->HasSolidShape()) return std::nullopt;
    const Rect words = WordsOf(field);
    const Rect shape = button->RectOnStage();
    if (shape.height > TALLEST_BUTTON || !shape.Contains(words.centre())) return std::nullopt;
    if (words.x >= shape.x + BUTTON_SIDE && words.right() <= shape.right() - BUTTON_SIDE)
        return std::nullopt;
    return Format("stands from {0:F0} to {1:F0} across a button's face from {2:F0} to {3:F0}",
                  words.x - shape.x, words.right() - shape.x, BUTTON_SIDE,
                  shape.width - BUTTON_SIDE);
}

// Where the name under a button by a side of the screen runs out towards that side: it keeps at
// least half of the room that its button leaves there, as a wider name shrinks.
std::optional<std::string> CaptionSideFaultOf(const TextField& field) {
    const Button* button = ButtonAround(field);
    if (!button || !button->HasSolidShape()) return std::nullopt;
    const Rect words = WordsOf(field);
    const Rect shape = button->RectOnStage();
    if (words.centre().y <= shape.bottom() || words.centre().x < shape.x ||
        words.centre().x > shape.right())
        return std::nullopt;
    const Widget* root = &field;
    while (root->parent()) root = root->parent().Get();
    const Rect screen = root->RectOnStage();
    const float left = shape.x - screen.x;
    const float right = screen.right() - shape.right();
    const float room = std::min(left, right) / 2;
    const float kept = left <= right ? words.x - screen.x : screen.right() - words.right();
    if (kept >= room - TOLERANCE) return std::nullopt;
    return Format("stands {0:F0} from the screen's side under a button {1:F0} from it", kept,
                  std::min(left, right));
}

// A shape drawn after a text of a button, on the button too, that covers some of its words: the
// knob of a switch over its "On", a badge over a title.
std::optional<std::string> CoverFaultOf(const TextField& field) {
    const Ref<Container> parent = field.parent();
    if (!parent || !dynamic_cast<const Button*>(parent.Get())) return std::nullopt;
    const Rect words = WordsOf(field);
    bool after = false;
    for (const Ref<Widget>& sibling : parent->children()) {
        if (sibling.Get() == &field) {
            after = true;
        } else if (after && sibling->IsShownOnStage() && sibling->alpha() > 0 &&
                   sibling->HasSolidShape()) {
            const Rect covered = Intersection(words, sibling->RectOnStage());
            if (covered.width > TOLERANCE && covered.height > TOLERANCE)
                return Format("lies {0:F0} wide under {1}", covered.width, sibling->Describe());
        }
    }
    return std::nullopt;
}

// Where a name may go on to a new line: after a space, a middle dot or a hyphen, which shows that
// the word goes on, or before a space or a middle dot.
constexpr std::string_view SPACES_AND_DOTS[] = {" ", "\n", "\u3000", "\u00B7", "\u30FB", "\uFF65"};

bool IsNameBreak(std::string_view text, size_t at) {
    const auto after = [&](std::string_view mark) {
        return at >= mark.size() && text.substr(at - mark.size(), mark.size()) == mark;
    };
    return after("-") || std::ranges::any_of(SPACES_AND_DOTS, [&](std::string_view mark) {
               return after(mark) || text.substr(at, mark.size()) == mark;
           });
}

bool IsSkillCardName(const TextField& field) {
    return field.name == "txtSkillName" &&
           dynamic_cast<const UIPassiveSkillGrid*>(field.parent().Get());
}

// Its parents have been seen to be shown.
void Gather(const Widget& widget, const LangueConfig& language, std::string& faults) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0) return;
    if (const auto* field = dynamic_cast<const TextField*>(&widget)) {
        if (field->text().empty()) return;
        std::optional<std::string> fault = TextFitFaultOf(*field, language);
        if (!fault) fault = ButtonSideFaultOf(*field);
        if (!fault) fault = CaptionSideFaultOf(*field);
        if (!fault && IsSkillCardName(*field)) fault = BrokenNameFaultOf(*field, language);
        if (fault) {
            const std::string line =
                Format("\n{0} \"{1}\": {2}", field->Describe(), field->text(), *fault);
            if (!Text::Contains(faults, line)) faults += line;
        }
    }
    if (const auto* container = dynamic_cast<const Container*>(&widget)) {
        for (const Ref<Widget>& child : container->children()) Gather(*child, language, faults);
    }
}

float DrawnSize(const TextField& field) { return field.fontSize() * field.textLayout().scale(); }

// Beside each other, like cards shrink the same text by amounts that differ by no more than this.
constexpr float MOST_UNEVEN_SHRINK = 1.25f;

// The nearest container around it that stands among others built from the same component, as a
// card in a row or a list does; with those others.
const Container* CardAround(const Widget& widget) {
    for (Ref<Container> up = widget.parent(); up && up->parent(); up = up->parent()) {
        if (up->componentUrl().empty()) continue;
        const auto& row = up->parent()->children();
        const auto alike = std::ranges::count_if(row, [&](const Ref<Widget>& other) {
            const auto* card = dynamic_cast<const Container*>(other.Get());
            return card && card->IsShownOnStage() && card->componentUrl() == up->componentUrl();
        });
        if (alike > 1) return up.Get();
    }
    return nullptr;
}

// The same text of like cards in one row, by the row, the cards' component and the text's name.
using Rows =
    std::map<std::tuple<const Widget*, std::string, std::string>, std::vector<const TextField*>>;

void GatherRows(const Widget& widget, Rows& rows) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0) return;
    if (const auto* field = dynamic_cast<const TextField*>(&widget)) {
        if (field->text().empty()) return;
        if (const Container* card = CardAround(*field))
            rows[{card->parent().Get(), card->componentUrl(), field->name}].push_back(field);
    }
    if (const auto* container = dynamic_cast<const Container*>(&widget)) {
        for (const Ref<Widget>& child : container->children()) GatherRows(*child, rows);
    }
}

// Where like cards in a row show one text shrunk by very different amounts, one line each.
void CheckRows(const Widget& root, std::string& faults) {
    Rows rows;
    GatherRows(root, rows);
    for (const auto& [row, fields] : rows) {
        const auto shrink = [](const TextField* field) { return field->textLayout().scale(); };
        const auto [smallest, largest] = std::ranges::minmax_element(fields, {}, shrink);
        if (shrink(*largest) > shrink(*smallest) * MOST_UNEVEN_SHRINK) {
            faults += Format(
                "\n{0} \"{1}\": shrinks to {2:F1}, where {3} \"{4}\" of a like card "
                "beside it is drawn at {5:F1}",
                (*smallest)->Describe(), (*smallest)->text(), DrawnSize(**smallest),
                (*largest)->Describe(), (*largest)->text(), DrawnSize(**largest));
        }
    }
}

}  // namespace

const Button* ButtonAround(const Widget& widget) {
    for (Ref<Container> up = widget.parent(); up; up = up->parent()) {
        if (const auto* button = dynamic_cast<const Button*>(up.Get())) return button;
    }
    return nullptr;
}

std::optional<std::string> TextFitFaultOf(const TextField& field, const LangueConfig& language) {
    const TextLayout& layout = field.textLayout();
    const float smallest = std::min(SMALLEST_TYPE, field.fontSize());
    if (layout.missingGlyphCount() > 0) return "has letters that no face draws";
    if (layout.brokenPhraseCount() > 0) return "breaks a word across two lines";
    if (const auto lone = LoneNumberOf(layout)) return lone;
    if (const auto ordinal = LoneOrdinalOf(layout, language)) return ordinal;
    if (const auto cut = NumberCutFromItsWordOf(layout)) return cut;
    if (const auto thai = ThaiLineFaultOf(layout, language)) return thai;
    // Chinese captions of the developer tools stay Chinese in every language.
    if (IsWhole(language) && !HasChinese(field.text()) && FaceCount(layout) > 1) {
        return "mixes faces";
    }
    if (field.fontSize() * layout.scale() < smallest - SIZE_ROUNDING) {
        return Format("shrinks to {0:F1}", field.fontSize() * layout.scale());
    }
    const Vec2 text = layout.size();
    const Vec2 box = field.size();
    // A single line may stand out of its box by the empty room above and below its letters.
    const float height = text.y * (layout.lineCount() == 1 ? SINGLE_LINE_INK_SHARE : 1);
    if (text.x > box.x + TOLERANCE || height > box.y + TOLERANCE) {
        return Format("needs {0:F0}x{1:F0} in {2:F0}x{3:F0}", text.x, text.y, box.x, box.y);
    }
    if (const auto fault = ButtonFaceFaultOf(field)) return fault;
    return CoverFaultOf(field);
}

std::optional<std::string> BrokenNameFaultOf(const TextField& field, const LangueConfig& language) {
    const TextLayout& layout = field.textLayout();
    if (layout.lineCount() < 2 || !layout.shaped()) return std::nullopt;
    const std::vector<std::string>& lines = layout.shaped()->lines;
    const std::string whole = Text::Join(lines, "");
    // Where the language has a model of its phrases, a name of several may go on to a new line
    // between two of them ("いばらの" above "コート").
    std::vector<size_t> phraseEnds;
    if (const auto phrases = PhraseBreaks::For(std::string(language.langueCode)))
        phraseEnds = phrases->Of(whole);
    size_t start = 0;
    for (size_t line = 0; line + 1 < lines.size(); ++line) {
        start += lines[line].size();
        if (!IsNameBreak(whole, start) && !std::ranges::binary_search(phraseEnds, start))
            return Format("breaks one phrase of its name, \"{0}\" above \"{1}\"", lines[line],
                          lines[line + 1]);
    }
    return std::nullopt;
}

std::string TextFitFaultsUnder(const Widget& root, const LangueConfig& language) {
    std::string faults;
    Gather(root, language, faults);
    CheckRows(root, faults);
    return faults;
}

}  // namespace tarnwick
