#pragma once

#include <optional>
#include <string>
#include <string_view>

// Raw Brotli streams.
namespace tarnwick::Brotli {

std::string Compress(std::string_view bytes, int quality, int windowBits);

// Nothing for a stream that is damaged or cut short.
std::optional<std::string> Decompress(std::string_view stream);

}  // namespace tarnwick::Brotli
