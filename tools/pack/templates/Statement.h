#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// Where a statement was written, and the `use` lines that led there.
struct SourcePlace {
    std::string Text() const { return file + ":" + std::to_string(line); }

    std::string file;
    int line = 0;
    std::string trail;
};

// One line of a template source, with the lines indented under it.
struct Statement {
    struct Setting {
        std::string name;
        std::string value;
    };

    SourcePlace place;
    std::string keyword;
    std::vector<std::string> arguments;
    std::vector<Setting> settings;
    std::vector<Statement> children;

    // The value of the last setting of that name, or null.
    const std::string* Find(std::string_view name) const;
    // The one bare word after the keyword, without its quotes.
    std::string Name() const;
    void ExpectNoChildren() const;
    // Throws a `SourceError`.
    [[noreturn]] void Fail(std::string_view problem) const;
    // Runs `work`, and tells whatever it throws as a fault of this line.
    void Blame(const std::function<void()>& work) const;
};

std::vector<Statement> ParseStatements(std::string_view text, const std::string& file);

// Splits at each separator that stands outside quotes and brackets; drops empty pieces.
// Throws std::invalid_argument when a quote or a bracket is left open.
std::vector<std::string> SplitOutsideBrackets(std::string_view text, char separator);

std::string Unquoted(std::string_view text);

}  // namespace tarnwick
