#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/data/Json.h"

namespace tarnwick {

// One line of a script: a word and its arguments, each a JSON value or a bare word.
class CommandLine {
public:
    // Throws if a quote or a bracket is left open.
    explicit CommandLine(std::string_view line);

    // Empty for a blank line.
    const std::string& word() const { return _word; }
    int count() const { return _arguments.Count(); }

    const Json& Value(int index) const { return _arguments[index].value; }
    // A text's contents; anything else as it was spelt, so that "1.50" keeps its zero.
    std::string Text(int index) const;
    double Number(int index) const;
    int Integer(int index) const;

private:
    struct Argument {
        std::string spelling;
        Json value;
    };

    std::string _word;
    List<Argument> _arguments;
};

}  // namespace tarnwick
