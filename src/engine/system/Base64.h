#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard Base64, padded and without line breaks.
namespace tarnwick::Base64 {

std::string Encode(std::string_view bytes);

// Skips white space; nothing for any other flaw.
std::optional<std::string> Decode(std::string_view text);

}  // namespace tarnwick::Base64
