/*
 * Turns template source text into a tree of statements. ParseStatements cuts the text into
 * numbered lines, strips the comments and feeds the lines in order to one Outline, which goes by
 * indentation to find the statement each line belongs to. Words are cut by SplitOutsideBrackets
 * and keep their quotes until Unquoted removes them. Fail raises a fault with the place of its
 * line, and Blame lends that place to errors thrown without one.
 */
#include "Statement.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/data/SourceError.h"

namespace tarnwick {
namespace {

// A comment opens with a lone '#', so that colours need no quotes.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        // The start and the end of the line count as spaces here. So "size=3 # wide" is cut before
        // the '#', while "fill=#ff0000" stays whole.
        const bool alone =
            (i == 0 || line[i - 1] == ' ') && (i + 1 == line.size() || line[i + 1] == ' ');
        if (line[i] == '#' && alone && !quoted) return line.substr(0, i);
    }
    return line;
}

bool IsSetting(std::string_view word) {
    const auto end = std::ranges::find_if_not(
        word, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
    // "size=3" passes. "=3" has no name and "a+b=3" stops at the '+', so both are plain words.
    return end != word.begin() && end != word.end() && *end == '=';
}

void AddWord(Statement& statement, const std::string& word) {
    if (!IsSetting(word)) return statement.arguments.push_back(word);
    // Only the first '=' divides, so "a=b=c" gives the name "a" and the value "b=c".
    const size_t equals = word.find('=');
    statement.settings.push_back({word.substr(0, equals), word.substr(equals + 1)});
}

// Builds the tree of statements from their indentation, a line at a time.
class Outline {
public:
    void Add(std::string_view text, const SourcePlace& place) {
        Statement line{.place = place};
        if (text.find('\t') != text.npos) line.Fail("indent with spaces, not tabs");
        std::vector<std::string> words;
        // The splitter knows no place, so its errors are turned into faults of this line.
        line.Blame([&] { words = SplitOutsideBrackets(text, ' '); });
        if (words.empty()) return;

        // Levels at this depth or deeper are finished and get closed. What stays open is the chain
        // of ancestors, with indents that strictly increase.
        const size_t indent = text.find_first_not_of(' ');
        while (!_open.empty() && _open.back().indent >= indent) _open.pop_back();
        if (_open.empty() && indent > 0) line.Fail("this line is indented under nothing");

        // A line of settings opens no level. It adds to the nearest open statement with a smaller
        // indent, even after that statement already has children.
        if (IsSetting(words[0])) {
            if (_open.empty()) line.Fail("these settings belong to no statement");
            for (const auto& word : words) AddWord(*_open.back().statement, word);
            return;
        }
        line.keyword = words[0];
        for (size_t i = 1; i < words.size(); ++i) AddWord(line, words[i]);
        auto& siblings = _open.empty() ? statements : _open.back().statement->children;
        _open.push_back({indent, &siblings.emplace_back(std::move(line))});
    }

    std::vector<Statement> statements;

private:
    struct Level {
        size_t indent;
        // Points into a vector of siblings. That vector grows only once this level has been
        // popped, so reallocation cannot leave an open level dangling.
        Statement* statement;
    };
    std::vector<Level> _open;
};

}  // namespace

const std::string* Statement::Find(std::string_view name) const {
    const auto found = std::find_if(settings.rbegin(), settings.rend(),
                                    [&](const Setting& setting) { return setting.name == name; });
    return found == settings.rend() ? nullptr : &found->value;
}

std::string Statement::Name() const {
    if (arguments.size() != 1) Fail(fmt::format("`{}` takes one name", keyword));
    return Unquoted(arguments[0]);
}

void Statement::ExpectNoChildren() const {
    if (!children.empty()) children[0].Fail(fmt::format("nothing can stand under `{}`", keyword));
}

void Statement::Fail(std::string_view problem) const {
    throw SourceError(place.file, place.line, std::string(problem) + place.trail);
}

void Statement::Blame(const std::function<void()>& work) const {
    try {
        work();
    } catch (const SourceError&) {
        // This error already has a place, perhaps that of a deeper line, which must not be
        // replaced by this one.
        throw;
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

std::vector<Statement> ParseStatements(std::string_view text, const std::string& file) {
    Outline outline;
    for (int number = 1; !text.empty(); ++number) {
        // A last line without a newline ends where the text does. The two minimums keep both cuts
        // inside the text.
        const size_t end = std::min(text.find('\n'), text.size());
        outline.Add(WithoutComment(text.substr(0, end)), {file, number});
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return std::move(outline.statements);
}

std::vector<std::string> SplitOutsideBrackets(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    int depth = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '(' || c == '[' || c == '{')) ++depth;
        if (!quoted && (c == ')' || c == ']' || c == '}')) --depth;
        if (c == separator && depth == 0 && !quoted) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    if (quoted) throw std::invalid_argument("a quote is left open");
    if (depth != 0) throw std::invalid_argument("the brackets do not match");
    // Runs of separators leave empty pieces. An empty text in quotes survives, since its two quote
    // characters are kept.
    std::erase(pieces, "");
    return pieces;
}

std::string Unquoted(std::string_view text) {
    // The length test keeps a lone quote character from counting as both ends.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

}  // namespace tarnwick
