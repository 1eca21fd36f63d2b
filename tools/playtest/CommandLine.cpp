/*
 * Cuts a line of a script into tokens from left to right. The first becomes the word, and each
 * later one is kept both as it was spelt and as a value, so that the getters can offer either. The
 * getters do not check the index, so callers should look at `count()` first.
 */
#include "playtest/CommandLine.h"

#include "engine/core/Fault.h"
#include "engine/core/Text.h"

namespace tarnwick {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

bool OpensJson(std::string_view token) { return token.find_first_of("\"[{") == 0; }

// Blanks inside quotes and brackets belong to the token.
size_t TokenLength(std::string_view rest) {
    if (!OpensJson(rest)) return std::min(rest.find_first_of(BLANKS), rest.size());
    int depth = 0;
    bool isQuoted = false;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char letter = rest[i];
        if (letter == '"')
            isQuoted = !isQuoted;
        else if (isQuoted)
            i += letter == '\\';
        else
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
        if (depth == 0 && !isQuoted) return i + 1;
    }
    Fail("a quote or a bracket is not closed");
}

Json ValueOf(std::string_view token) {
    try {
        return Json::Parse(token);
    } catch (const Fault&) {
        // A bare word that is no JSON becomes a text, but a broken quote or bracket stays an
        // error.
        if (OpensJson(token)) throw;
        return token;
    }
}

}  // namespace

CommandLine::CommandLine(std::string_view line) {
    for (line = Text::Trim(line); !line.empty();) {
        const std::string_view token = line.substr(0, TokenLength(line));
        if (_word.empty())
            _word = token;
        else
            _arguments.Add({std::string(token), ValueOf(token)});
        line = Text::Trim(line.substr(token.size()));
    }
}

std::string CommandLine::Text(int index) const {
    return Value(index).IsText() ? Value(index).AsText() : _arguments[index].spelling;
}

double CommandLine::Number(int index) const {
    if (!Value(index).IsNumber()) Fail("{0} is not a number", _arguments[index].spelling);
    return Value(index).AsDouble();
}

int CommandLine::Integer(int index) const {
    if (Value(index).kind() != Json::Kind::INTEGER)
        Fail("{0} is not an integer", _arguments[index].spelling);
    return Value(index).AsInt();
}

}  // namespace tarnwick
