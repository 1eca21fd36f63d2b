#pragma once

#include <string>
#include <string_view>

// The characters of a UTF-8 text as a reader sees them, by the system's Unicode library.
namespace tarnwick::Characters {

// What of `typed` a line of text can show, in order. Bytes that are not UTF-8 and the code points
// that no font draws are left out: controls, format marks (the zero-width space, the byte order
// mark), private and unassigned code points, and the line and paragraph separators.
std::string Shown(std::string_view typed);

// The byte offset at which the last character that a reader sees begins, a letter with its
// accents or an emoji with its modifiers being one; 0 for an empty text.
size_t LastStart(std::string_view text);

}  // namespace tarnwick::Characters
