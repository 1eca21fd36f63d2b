/*
 * Reads a gettext file line by line into entries. ReadLine sorts each line by its beginning and
 * collects the strings in _entry, while _part remembers whether an id or a translation is being
 * read, which decides where a continued string goes. An entry ends only when the next msgid or the
 * end of the file is reached; Finish then checks and stores it.
 */
#include "PoFile.h"

#include <set>

#include "engine/core/Text.h"

namespace tarnwick {
namespace {

class PoReader {
public:
    explicit PoReader(const Source& source) : _source(source) {}

    std::vector<PoEntry> Read() {
        for (const std::string& raw : Text::Split(_source.Read(), '\n')) {
            ++_number;
            std::string_view line = raw;
            if (line.ends_with('\r')) line.remove_suffix(1);
            ReadLine(Text::Trim(line));
        }
        // No msgid follows the last entry, so it is stored here.
        Finish();
        return std::move(_entries);
    }

private:
    enum class Part { NONE, ID, STR };

    [[noreturn]] void Fail(const std::string& message) const { _source.Fail(message, _number); }

    void ReadLine(std::string_view line) {
        if (line.empty()) return;
        if (line.starts_with("#,")) {
            // The flag stands above the msgid it belongs to, while the previous entry is still
            // open. It therefore waits in _fuzzy until the next msgid takes it and resets it.
            _fuzzy = _fuzzy || Text::Contains(line, "fuzzy");
        } else if (line.starts_with('#')) {
            // Comments for translators, references and obsolete texts.
        } else if (line.starts_with('"')) {
            if (_part == Part::NONE) Fail("a string follows no msgid or msgstr");
            (_part == Part::ID ? _entry.id : _entry.str) += Unquote(line);
        } else if (Keyword(line, "msgid")) {
            Finish();
            _entry = {.id = Unquote(line), .line = _number, .fuzzy = std::exchange(_fuzzy, false)};
            _part = Part::ID;
        } else if (Keyword(line, "msgstr")) {
            // Also catches a second msgstr for the same msgid, as _part is STR by then.
            if (_part != Part::ID) Fail("a msgstr follows no msgid");
            _entry.str = Unquote(line);
            _part = Part::STR;
        } else if (line.starts_with("msgctxt") || line.starts_with("msgid_plural") ||
                   line.starts_with("msgstr[")) {
            Fail("the game's texts have no contexts or plural forms");
        } else {
            Fail("a line is a comment, a msgid, a msgstr or a quoted string");
        }
    }

    // Takes the keyword and the blanks after it off the front of `line`.
    static bool Keyword(std::string_view& line, std::string_view keyword) {
        if (!line.starts_with(keyword) || line.size() == keyword.size()) return false;
        const char after = line[keyword.size()];
        // Without a blank after it the keyword does not count. This keeps "msgid_plural" from
        // being read as a msgid, so that it reaches the fault below. The line is changed only on
        // success.
        if (after != ' ' && after != '\t') return false;
        line = Text::Trim(line.substr(keyword.size()));
        return true;
    }

    std::string Unquote(std::string_view quoted) const {
        // The length is checked because a lone quote would pass as both the first and the last.
        if (quoted.size() < 2 || !quoted.starts_with('"') || !quoted.ends_with('"')) {
            Fail("a string stands between double quotes");
        }
        // The two strings belong together by position: in "a\n" the letter n is found at 0, and
        // MEANINGS has the line feed at 0.
        static constexpr std::string_view ESCAPES = "nt\"\\";
        static constexpr std::string_view MEANINGS = "\n\t\"\\";
        std::string text;
        for (size_t at = 1; at + 1 < quoted.size(); ++at) {
            if (quoted[at] == '"') Fail("a double quote inside a string is written \\\"");
            if (quoted[at] != '\\') {
                text += quoted[at];
                continue;
            }
            const size_t escape =
                ++at + 1 < quoted.size() ? ESCAPES.find(quoted[at]) : ESCAPES.npos;
            if (escape == ESCAPES.npos) Fail("a backslash is followed by n, t, \" or another");
            text += MEANINGS[escape];
        }
        return text;
    }

    void Finish() {
        if (_part == Part::NONE) return;
        // Uses the line of the entry, since _number has already moved on to the next msgid or the
        // end of the file.
        if (_part == Part::ID) _source.Fail("a msgid has no msgstr", _entry.line);
        _part = Part::NONE;
        // The header, which every file begins with.
        if (_entry.id.empty()) {
            if (!_entries.empty()) _source.Fail("an empty msgid comes only first", _entry.line);
            return;
        }
        if (!_ids.insert(_entry.id).second) _source.Fail("this msgid came before", _entry.line);
        _entries.push_back(std::move(_entry));
    }

    const Source& _source;
    int _number = 0;
    Part _part = Part::NONE;
    bool _fuzzy = false;
    PoEntry _entry;
    std::set<std::string> _ids;
    std::vector<PoEntry> _entries;
};

}  // namespace

std::vector<PoEntry> ReadPoFile(const Source& source) { return PoReader(source).Read(); }

}  // namespace tarnwick
