/*
 * Turns marked-up text into runs, each with one style and either text or a picture. MarkupReader
 * gathers plain characters in _pending and keeps the open styles on a stack. Whatever changes the
 * style or adds a picture first flushes the pending text, so that it keeps the style it was read
 * under and its place in the order. FillVariables and HasWords work on the raw text: one replaces
 * the placeholders, and the other tells whether there is anything to translate.
 */
#include "widgets/text/Markup.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/canvas/Pictures.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

constexpr size_t NOWHERE = std::string_view::npos;

// The parameter is unsigned because isalpha is undefined for negative values, which bytes of UTF-8
// text have where char is signed.
bool IsLetter(unsigned char c) { return std::isalpha(c); }

// The value of name=value, name='value' or name="value" inside an HTML tag.
std::string HtmlAttribute(std::string_view tag, const std::string& name) {
    // The space in front keeps a name from matching the end of a longer one, such as "width" in
    // "maxwidth".
    const size_t at = tag.find(" " + name + "=");
    if (at == NOWHERE) return {};
    tag.remove_prefix(at + name.size() + 2);
    if (!tag.starts_with('\'') && !tag.starts_with('"'))
        return std::string(tag.substr(0, tag.find(' ')));
    // Reads up to the same kind of quote that opened the value. If it is not closed, the rest of
    // the tag is the value.
    return std::string(tag.substr(1, tag.find(tag.front(), 1) - 1));
}

// With a natural length of 40, "50%" gives 20 and "24" gives 24. Text that is no number gives 0.
float PictureLength(const std::string& written, float natural) {
    const float number = std::strtof(written.c_str(), nullptr);
    return written.ends_with('%') ? natural * number / 100 : number;
}

// Reads a text from left to right, keeping a stack of the styles whose tags are open.
class MarkupReader {
public:
    // The text is only viewed, not copied, so it must outlive the reader.
    MarkupReader(std::string_view text, bool html, std::optional<Color> linkColor)
        : _rest(text), _html(html), _linkColor(linkColor) {}

    std::vector<TextRun> Read() {
        while (!_rest.empty()) {
            // A tag that is not recognised leaves the text untouched, so its first character is
            // added as plain text and reading goes on right behind it. That is how "[x]" stays
            // visible.
            if (ReadBracketTag() || (_html && (ReadHtmlTag() || ReadEntity()))) continue;
            _pending += _rest.front();
            _rest.remove_prefix(1);
        }
        Flush();
        return std::move(_runs);
    }

private:
    // What stands between the two characters at the front of the text.
    std::optional<std::string_view> Enclosed(char open, char close) const {
        if (!_rest.starts_with(open)) return std::nullopt;
        const size_t end = _rest.find(close);
        if (end == NOWHERE) return std::nullopt;
        return _rest.substr(1, end - 1);
    }

    bool ReadBracketTag() {
        const auto tag = Enclosed('[', ']');
        if (!tag) return false;
        const size_t equals = tag->find('=');
        const std::string_view name = tag->substr(0, equals);
        const std::string value(equals == NOWHERE ? "" : tag->substr(equals + 1));
        // The 2 stands for the brackets. _rest itself moves only at the end, once the tag is
        // known.
        std::string_view after = _rest.substr(tag->size() + 2);

        if (name == "color") {
            // The style is opened even if the colour cannot be read, so that the closing tag has
            // its own style to remove.
            SetColor(Open(), value);
        } else if (name == "size") {
            Open().size = std::strtof(value.c_str(), nullptr);
        } else if (name == "url") {
            // Without a value, the text up to the closing tag is the address. It is not skipped,
            // so it is also shown as the link's text.
            OpenLink(value.empty() ? std::string(after.substr(0, after.find("[/url]"))) : value);
        } else if (name == "img") {
            const std::string_view url = after.substr(0, after.find("[/img]"));
            AddPicture(url, "", "");
            // The address is skipped here, and the closing tag is then read as a tag of its own
            // that does nothing.
            after.remove_prefix(url.size());
        } else if (name == "/color" || name == "/size" || name == "/url") {
            // Closing removes the latest style, whichever tag opened it.
            Close();
        } else if (name != "/img" && !ReadSharedTag(name)) {
            return false;
        }
        _rest = after;
        return true;
    }

    bool ReadHtmlTag() {
        const auto tag = Enclosed('<', '>');
        if (!tag) return false;
        // The search starts at 1 to keep the slash of a closing tag: "/a" stays "/a", while "br/"
        // becomes "br".
        const std::string_view name = tag->substr(0, tag->find_first_of(" /", 1));
        if (name == "font") {
            TextRun& style = Open();
            SetColor(style, HtmlAttribute(*tag, "color"));
            const std::string size = HtmlAttribute(*tag, "size");
            if (!size.empty()) style.size = std::strtof(size.c_str(), nullptr);
        } else if (name == "a") {
            OpenLink(HtmlAttribute(*tag, "href"));
        } else if (name == "img") {
            AddPicture(HtmlAttribute(*tag, "src"), HtmlAttribute(*tag, "width"),
                       HtmlAttribute(*tag, "height"));
        } else if (name == "/font" || name == "/a") {
            Close();
        } else if (!ReadSharedTag(name)) {
            return false;
        }
        _rest.remove_prefix(tag->size() + 2);
        return true;
    }

    // The face is bold already, so that tag is accepted and changes nothing.
    bool ReadSharedTag(std::string_view name) {
        if (name == "br") _pending += '\n';
        if (name == "u") Open().underline = true;
        if (name == "/u") Close();
        return name == "br" || name == "u" || name == "/u" || name == "b" || name == "/b";
    }

    bool ReadEntity() {
        static constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
            {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&nbsp;", "\u00a0"}};
        for (const auto& [entity, meaning] : ENTITIES) {
            if (!_rest.starts_with(entity)) continue;
            // The meaning goes straight to the pending text and is not read again, so "&amp;lt;"
            // shows as "&lt;" and cannot form a tag.
            _pending += meaning;
            _rest.remove_prefix(entity.size());
            return true;
        }
        return false;
    }

    // Texts may come from players, so a colour that cannot be read is ignored, not an error.
    static void SetColor(TextRun& style, const std::string& value) {
        const auto palette = UiPackage::FindPalette(UiPackage::THEME, value);
        if (!palette) return;
        style.color = palette->top;
        // Assigned even when empty, so that a flat colour inside a gradient does not keep the
        // outer bottom shade.
        style.bottomColor = palette->bottom;
    }

    void OpenLink(std::string address) {
        TextRun& style = Open();
        style.link = std::move(address);
        style.underline = true;
        if (_linkColor) {
            style.color = _linkColor;
            // Otherwise the gradient of an enclosing style would show through the link colour.
            style.bottomColor.reset();
        }
    }

    void AddPicture(std::string_view url, const std::string& width, const std::string& height) {
        Flush();
        if (url.empty()) return;
        // The picture starts from the current style, so inside a link it carries the link too.
        TextRun run = _styles.back();
        run.picture = UiAddress::Parse(url).picturePath();
        const Vec2 natural = Pictures::SizeOf(run.picture);
        if (!width.empty() && natural.x > 0) {
            // The width scales both sides: a picture of 40 by 20 with width "50%" becomes 20 by
            // 10. A height given as well then replaces the 10. The check above also prevents a
            // division by zero.
            run.pictureSize = natural * (PictureLength(width, natural.x) / natural.x);
            if (!height.empty()) run.pictureSize.y = PictureLength(height, natural.y);
        }
        _runs.push_back(std::move(run));
    }

    TextRun& Open() {
        Flush();
        // The new style begins as a copy of the enclosing one, so nested tags add up. The returned
        // reference holds only until the next call.
        return _styles.emplace_back(TextRun(_styles.back()));
    }

    void Close() {
        Flush();
        // The first style is never removed, so a stray closing tag does no harm and back() is
        // valid.
        if (_styles.size() > 1) _styles.pop_back();
    }

    void Flush() {
        if (!_pending.empty())
            _runs.emplace_back(_styles.back()).text = std::exchange(_pending, {});
    }

    std::string_view _rest;
    bool _html;
    std::optional<Color> _linkColor;
    std::vector<TextRun> _styles{1};
    std::string _pending;
    std::vector<TextRun> _runs;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, Markup markup,
                                 std::optional<Color> linkColor) {
    if (markup != Markup::NONE)
        return MarkupReader(text, markup == Markup::BRACKETS_AND_HTML, linkColor).Read();
    // Unmarked text gives exactly one run, even when it is empty, whereas marked-up text that is
    // empty gives none.
    std::vector<TextRun> runs(1);
    runs.front().text = text;
    return runs;
}

std::string FillVariables(std::string_view text, const TextVariables& variables) {
    std::string filled;
    while (true) {
        const size_t open = text.find('{');
        // Without an opening brace this search also finds nothing, so the rest is appended as it
        // stands.
        const size_t close = text.find('}', open);
        if (close == NOWHERE) return filled.append(text);
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const size_t equals = inside.find('=');
        filled += text.substr(0, open);
        // In "Hi {name=you}!" the variable is "name" and the fallback "you". An unknown variable
        // without a fallback disappears. Filled-in values are not searched again, so braces in
        // them stay as they are.
        if (const auto at = variables.find(inside.substr(0, equals)); at != variables.end()) {
            filled += at->second;
        } else if (equals != NOWHERE) {
            filled += inside.substr(equals + 1);
        }
        text.remove_prefix(close + 1);
    }
}

// Looks for a letter outside placeholders and tags: "Level {n}" has words, "{count} / 5" has none.
bool HasWords(std::string_view text) {
    static constexpr std::string_view OPENERS = "{[<";
    static constexpr std::string_view CLOSERS = "}]>";
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsLetter(text[i])) return true;
        // The address between the picture tags is skipped, as its letters are not words. If the
        // closing tag is absent, the rest of the text is skipped.
        if (text.substr(i).starts_with("[img]"))
            i = std::min(text.find("[/img]", i), text.size() - 1);
        const size_t kind = OPENERS.find(text[i]);
        const size_t close = kind == NOWHERE ? NOWHERE : text.find(CLOSERS[kind], i);
        // Jumps to the closing character. An opener that is never closed is passed over like any
        // other character, and what follows it still counts.
        if (close != NOWHERE) i = close;
    }
    return false;
}

}  // namespace tarnwick
