#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/List.h"

// Small operations on UTF-8 texts.
namespace tarnwick::Text {

std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Keeps empty pieces: "a,,b" gives three, and "" gives one.
List<std::string> Split(std::string_view text, char separator);
// The pieces between blanks, none of them empty.
List<std::string> Words(std::string_view text);

// Change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Count characters, not bytes.
int Length(std::string_view text);
std::string Left(std::string_view text, int count);

template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string result;
    bool first = true;
    for (const auto& item : items) {
        if (!first) result += separator;
        result += ToText(item);
        first = false;
    }
    return result;
}

}  // namespace tarnwick::Text
