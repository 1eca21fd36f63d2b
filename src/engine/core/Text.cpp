/*
 * Works on UTF-8 bytes without decoding them, which holds because the bytes of a multi-byte
 * character never look like ASCII.
 */
#include "engine/core/Text.h"

namespace tarnwick::Text {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

// Bytes of the form 10xxxxxx continue a character; any other byte begins one.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // Spans the 26 letters from `from`: for lower case, 'C' is 2 past 'A' and becomes 'c'.
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text as it is. What was put in
    // is not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

List<std::string> Split(std::string_view text, char separator) {
    List<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

List<std::string> Words(std::string_view text) {
    List<std::string> words;
    // The word just taken stands at the front of the trimmed text, so its length is what to cut
    // off.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(BLANKS)));
    }
    return words;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

int Length(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// Once `count` is used up, continuation bytes are still taken, so no character is split: one
// character of "é!" is 2 bytes.
std::string Left(std::string_view text, int count) {
    size_t end = 0;
    while (end < text.size() && (!StartsCharacter(text[end]) || count-- > 0)) ++end;
    return std::string(text.substr(0, end));
}

}  // namespace tarnwick::Text
