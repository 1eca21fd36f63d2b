#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The compression of cloud saves and ranking answers: raw Brotli streams, held in strings.
class BrotliCompressor {
public:
    // Every stream is made with the same settings, whatever the last two arguments ask for.
    static std::string Compress(std::string_view bytes, int level = 0, int windowBits = 0);
    // Nothing for a stream that cannot be decoded.
    static std::optional<std::string> Decompress(std::string_view compressedBytes);
    // Throws for such a stream.
    static std::string DecompressToStr(std::string_view compressedBytes);
};

}  // namespace tarnwick
