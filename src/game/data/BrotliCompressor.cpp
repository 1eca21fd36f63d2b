/*
 * Passes strings through Brotli with fixed settings, and turns a failed decoding into a Fault for
 * callers that want plain text.
 */
#include "game/data/BrotliCompressor.h"

#include "engine/core/Fault.h"
#include "engine/system/Brotli.h"

namespace tarnwick {
namespace {

// Decompress needs neither number, since a Brotli stream states its own window size.
constexpr int QUALITY = 9;
constexpr int WINDOW_BITS = 19;

}  // namespace

std::string BrotliCompressor::Compress(std::string_view bytes, int, int) {
    return Brotli::Compress(bytes, QUALITY, WINDOW_BITS);
}

std::optional<std::string> BrotliCompressor::Decompress(std::string_view compressedBytes) {
    return Brotli::Decompress(compressedBytes);
}

std::string BrotliCompressor::DecompressToStr(std::string_view compressedBytes) {
    std::optional<std::string> text = Decompress(compressedBytes);
    if (!text) throw Fault("The compressed data cannot be decoded");
    return std::move(*text);
}

}  // namespace tarnwick
